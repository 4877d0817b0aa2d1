#pragma once

// Loads the category defaults from configuration text as a program reads it
// at start-up, and checks that every entry is fit to draw with. The fuzz
// target of the loader and the test that replays its inputs share it.

#include "document/properties/CategoryDefaults.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

// The toolkit's configuration parser checks its own bookkeeping with
// assertions that malformed text trips (a group given twice, say); they tell
// nothing about the loader, so they pass unreported while the text is parsed.
inline void IgnoreParserAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&) {}

// Whether every category's effective record gives a usable pen, brush and
// fonts after loading the text over the start-up values.
inline bool LoadsUsableDefaults(const uint8_t* data, size_t size)
{
    InitCategoryDefaults(32);
    wxMemoryInputStream stream(data, size);
    const wxAssertHandler_t previous = wxSetAssertHandler(IgnoreParserAssertion);
    std::unique_ptr<wxFileConfig> config;
    {
        // The parser reports each line it cannot read; such text is the
        // point here, not news.
        const wxLogNull quiet;
        config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
    }
    wxSetAssertHandler(previous);
    LoadCategoryDefaults(*config);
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
