#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <wx/string.h>

// One applet input, applet output or HTML output of an export: its name, the
// label shown with it, the kind of control that shows it and whether it is
// shown. An input also keeps the place of its variable (or function) in the
// engine's table when it was chosen, which the export believes only while
// that place still holds the entry's name; a drag handle keeps the places of
// two variables and carries the point it drags.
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
    // Places in the variable or function table; -1 when not set.
    int32_t index = -1;
    int32_t index2 = -1;
    // The dragged point's size and its engine point (drag handles only). The
    // point is held, not merely named, so that it can never stand for another
    // object once the figure has dropped it.
    ZRReal size = ZRReal(0);
    RefCountPtr pointKey;
};
