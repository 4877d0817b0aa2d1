#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqItem.h"
#include "document/undo/tqDocUndo.h"
#include "numeric/s_vector.h"
#include "view/modes/tqSelectMode.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <vector>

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

// The handle of a single selected function graph. Grabbing the graph away
// from its control points and dragging adds a control point there, which
// drives one of the graph's free parameters that no other point drives;
// grabbing a control point drags it again. The control points stay while
// the graph stays selected, each drawn as a white circle with its value.
// Mouse events only record the pointer and move the parameters; the
// document follows at idle time. Each drag that moved the graph is one
// "Drag Selection" step.
class tqDrawView::SelectMode::Function
{
public:
    struct ControlPoint
    {
        s_point position;
        // The parameter the point drives.
        SymScalar parameter;
    };

    Function(tqDrawView* view, const tqItemPtr& function, const wxPoint& click);

    // True when the event was the handle's: the selection tool leaves it.
    bool OnMouse(tqDrawView* view, wxMouseEvent& event);
    void OnIdle(tqDrawView* view);
    void Draw(tqDrawView* view, bzDC& dc);

    bool Holds(const tqItemPtr& function) const { return item.lock() == function; }
    // The last press was on the graph or on a control point.
    bool IsGraphGrabbed() const { return graphGrabbed; }
    bool IsPointGrabbed() const { return pointGrabbed; }
    const s_point& GetAnchor() const { return anchor; }
    const std::vector<ControlPoint>& GetControlPoints() const { return controlPoints; }
    // The control point being dragged; -1 for none.
    int GetPointIndex() const { return pointIndex; }

private:
    tqItemWeakPtr item;
    wxPoint pointer{0, 0};
    wxPoint lastStep{0, 0};
    bool stepReady = false;
    s_point anchor{0, 0};
    bool addPointOnDrag = false;
    bool pointGrabbed = false;
    bool graphGrabbed = false;
    // A parameter changed since the last idle step.
    bool graphMoved = false;
    int pointIndex = -1;
    SymScalar parameter;
    tqDocUndoPtr dragUndo;
    std::vector<ControlPoint> controlPoints;
};
