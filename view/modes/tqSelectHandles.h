#pragma once

#include "document/items/tqItem.h"
#include "document/undo/tqDocUndo.h"
#include "numeric/s_vector.h"
#include "view/modes/tqSelectMode.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

class bzDC;

// The handle of a single selected infinite line: a drag on its handle point
// moves the line parallel to itself, a drag near the line elsewhere turns it
// about the handle point. The pointer is only recorded on mouse events; the
// line follows at idle time. Each drag that moved the line is one "Drag
// Selection" step.
class tqDrawView::SelectMode::LineInfinite
{
public:
    enum State
    {
        NoHandle = 0,
        Ready = 1,
        Moving = 2,
        Turning = 3
    };

    LineInfinite(tqDrawView* view, const tqItemPtr& line, const wxPoint& click);

    // True when the event was the handle's: the selection tool leaves it.
    bool OnMouse(tqDrawView* view, wxMouseEvent& event);
    void OnIdle(tqDrawView* view);
    void Draw(tqDrawView* view, bzDC& dc);

    int GetState() const { return state; }
    const s_point& GetAnchor() const { return anchor; }
    bool IsNearLine() const { return nearLine; }
    bool ShowsTurningCue() const { return rotateCue; }

private:
    // The handle circle's radius in pixels.
    int HandleRadius() const;

    tqItemWeakPtr item;
    int state = NoHandle;
    s_point anchor{0, 0};
    wxPoint pointer{0, 0};
    wxPoint lastStep{0, 0};
    bool stepReady = false;
    bool rotateCue = false;
    bool nearLine = false;
    tqDocUndoPtr dragUndo;
};
