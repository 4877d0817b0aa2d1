#include "view/modes/tqZoomSelectMode.h"

#include "document/core/tqDoc.h"
#include "document/undo/tqDocUndo.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCursorSet.h"
#include "view/modes/RubberBand.h"

#include <wx/translation.h>

void tqZoomSelectMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    const wxPoint position = event.GetPosition();
    last = position;
    if (event.LeftDown())
    {
        start = position;
        current = position;
    }
    else if (event.Dragging() && event.LeftIsDown())
    {
        view->ShowPointerPositionAt(position);
        MoveCorner(position);
    }
    else if (event.LeftUp())
    {
        MoveCorner(position);
        if (start != current)
            Apply(RubberBand::Spanned(start, current));
        // The view takes over from here: the previous tool comes back and the
        // canvas repaints without the rectangle. Nothing of this mode is
        // touched after the pop.
        view->PopMode();
    }
}

void tqZoomSelectMode::MoveCorner(const wxPoint& position)
{
    if (position == current)
        return;
    current = position;
    view->OnUpdate(nullptr, nullptr);
}

void tqZoomSelectMode::Apply(const wxRect& rect)
{
    tqDoc* doc = view->GetDoc();
    if (scale)
    {
        view->ScaleGeometryToDeviceRect(rect);
        if (doc)
        {
            // The snapshot taken now, after the scaling, is the step.
            tqDocUndo step(doc, _("Scale to Selection"));
            step.unchanged = false;
        }
    }
    else
    {
        view->ZoomToDeviceRect(rect);
    }
    if (doc)
        doc->Modify(true);
}

void tqZoomSelectMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    RubberBand::Draw(dc, RubberBand::Spanned(start, current));
}

wxString tqZoomSelectMode::GetStatusText()
{
    return scale ? _("Selecting Scale Region") : _("Selecting Zoom Region");
}

wxCursor tqZoomSelectMode::GetCursor()
{
    return tqCursorSet::Lookup(scale ? tqCursorSet::ScaleSelect : tqCursorSet::ZoomSelect);
}
