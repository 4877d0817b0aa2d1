#pragma once

#include "document/settings/tqExportSettings.h"
#include "numeric/s_region.h"

#include <cstdint>
#include <wx/string.h>

// The settings with which a document's figure is exported as an applet: its
// size, whether it scales with its page, and the texts around it.
class tqAppletSettings : public tqExportSettings
{
public:
    bool autoScale = true;
    uint32_t width = 350;
    uint32_t height = 350;
    wxString title;
    wxString header;
    wxString footer;
    // Takes the region's bounds and its non-empty flag.
    void SetRegion(const s_region& value) { region = value; }

    // The model region the page shows when it does not scale automatically;
    // chosen at export time and not kept in the file.
    s_region region;
};
