#pragma once

#include "view/tests/ViewTestSupport.h"

#include <wx/uiaction.h>

// The key on the real keyboard into the new item's open value editor, then
// Enter unless the key was Escape; painted first, so that the editor holds
// its value selected.
inline void TypeIntoValue(tqDrawView& view, wxUIActionSimulator& simulator, int key)
{
    view.FocusCanvas();
    view.PaintNow();
    Settle();
    TypeKey(simulator, key);
    view.PaintNow();
    if (key != WXK_ESCAPE)
        TypeKey(simulator, WXK_RETURN);
    Settle();
}
