#pragma once

#include <cstdint>
#include <wx/string.h>

// One applet input, applet output or HTML output of an export: its name, the
// label shown with it, the kind of control that shows it and whether it is
// shown.
class tqExportItem
{
public:
    tqExportItem() = default;
    tqExportItem(const wxString& name, const wxString& label, int32_t uiType, bool shown)
        : name(name), label(label), uiType(uiType), shown(shown)
    {
    }

    wxString name;
    wxString label;
    int32_t uiType = 0;
    bool shown = true;
};
