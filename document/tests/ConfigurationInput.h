#pragma once

// Loads the category defaults from configuration text as a program reads it
// at start-up, and checks that every entry is fit to draw with. The fuzz
// target of the loader and the test that replays its inputs share it.

#include "document/properties/CategoryDefaults.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>

// Whether every category's effective record gives a usable pen, brush and
// fonts after loading the text over the start-up values.
inline bool LoadsUsableDefaults(const uint8_t* data, size_t size)
{
    InitCategoryDefaults(32);
    wxMemoryInputStream stream(data, size);
    wxFileConfig config(stream, wxConvUTF8);
    LoadCategoryDefaults(config);
    for (int category = 0; category < CategoryCount; ++category)
    {
        const tqDisplayProperties record(tqDisplayProperties(), category);
        if (!record.GetLinePen(category).IsOk() || !record.GetFillBrush(category).IsOk() ||
            !record.GetTextFont(category).IsOk() || !record.GetPlotProperties(category).axesFont.IsOk() ||
            !record.GetTableProperties(category).textFont.IsOk())
            return false;
    }
    return true;
}
