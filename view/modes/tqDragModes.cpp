#include "view/modes/tqDragModes.h"

#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"

#include <wx/intl.h>

namespace
{
// The modifier of the event's own key counts as held: the toolkit reports
// the modifiers as they were before the key went down or up.
bool ControlHeld(const wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_CONTROL)
        return event.GetEventType() == wxEVT_KEY_DOWN;
    return event.ControlDown();
}
} // namespace

tqDrawView::DragGridMode::DragGridMode(tqDrawView* view, bool panView, bool startedByCommand)
    : Mode(view), panView(panView), startedByCommand(startedByCommand)
{
    Refresh();
}

void tqDrawView::DragGridMode::ChooseFromCommand(tqDrawView* view, bool panView)
{
    if (!view || view->GetCurrentModeKind() == (panView ? ModeKind::PanView : ModeKind::MoveGeometry))
        return;
    view->SetMode(std::make_shared<DragGridMode>(view, panView, true));
}

void tqDrawView::DragGridMode::OnKeyDown(wxKeyEvent& event)
{
    if (ControlHeld(event) && !panView)
    {
        SetPanView(true);
        panByControl = true;
    }
    SkipEvent(event);
}

void tqDrawView::DragGridMode::OnKeyUp(wxKeyEvent& event)
{
    if (!ControlHeld(event) && panView && panByControl)
    {
        SetPanView(false);
        panByControl = false;
    }
    SkipEvent(event);
}

void tqDrawView::DragGridMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    view->ShowPointerPositionAt(event.GetPosition());
    const bool dragButton = startedByCommand ? event.LeftIsDown() : event.RightIsDown();
    if (!event.Dragging() || !dragButton)
    {
        EndMoveStep();
        return;
    }
    if (!dragging)
    {
        dragging = true;
        if (tqDoc* doc = view->GetDoc(); doc && !panView && !moveStep)
            moveStep = std::make_unique<tqDocUndo>(doc, wxGetTranslation("Move Geometry"));
    }
    else if (DragStep(event.GetX() - lastX, event.GetY() - lastY))
        Refresh();
    lastX = event.GetX();
    lastY = event.GetY();
}

wxString tqDrawView::DragGridMode::GetStatusText()
{
    return panView ? wxGetTranslation("Panning view") : wxGetTranslation("Moving geometry");
}

int tqDrawView::DragGridMode::GetKind()
{
    return panView ? ModeKind::PanView : ModeKind::MoveGeometry;
}

wxCursor tqDrawView::DragGridMode::GetCursor()
{
    return tqCursorSet::Lookup(panView ? tqCursorSet::DragGrid : tqCursorSet::DragGeometry);
}

void tqDrawView::DragGridMode::SetPanView(bool pan)
{
    if (pan == panView)
        return;
    panView = pan;
    // The drag under way ends here; the next motion starts a new one, with
    // its own step when it moves the geometry.
    EndMoveStep();
    if (view && view->GetCanvas())
        view->GetCanvas()->SetCursor(GetCursor());
}

bool tqDrawView::DragGridMode::DragStep(int dx, int dy)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return false;
    const s_vector shift = zoom->DeviceOffsetToPage(wxSize(dx, dy));
    if (panView)
    {
        zoom->Pan(shift);
        panned = true;
    }
    else
    {
        const s_point origin = zoom->GetModelOriginInPage();
        zoom->MoveModelOriginTo(s_point(origin.x + shift.x, origin.y + shift.y));
    }
    if (moveStep)
        moveStep->unchanged = false;
    moved = true;
    return true;
}

void tqDrawView::DragGridMode::Refresh()
{
    if (!view)
        return;
    if (panView && dragging)
    {
        if (!panExtent)
            panExtent = view->GetFigurePageExtent();
        view->UpdateScrollbars(*panExtent);
    }
    else
        view->UpdateScrollbars();
    tqDoc* doc = view->GetDoc();
    if (!doc)
        return;
    // A pan step changes no item: the canvas moves its picture.
    if (panView && dragging)
        view->PanStepUpdate();
    else
        doc->UpdateAllViews();
    if (dragging && !panView)
        doc->Modify(true);
}

void tqDrawView::DragGridMode::EndMoveStep()
{
    moveStep.reset();
    dragging = false;
    panExtent.reset();
    if (panned && view)
        view->EndPanDrag();
    panned = false;
}

tqDrawView::DragMode::DragMode(tqDrawView* view, const wxPoint& press)
    : Mode(view), lastPixel(press), currentPixel(press)
{
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
        dragStep = std::make_unique<tqDocUndo>(doc, wxGetTranslation("Drag"));
    BeginDrag();
}

void tqDrawView::DragMode::OnIdle(wxIdleEvent&)
{
    if (currentPixel == lastPixel)
        return;
    const bool accepted = DragStep(lastPixel, currentPixel);
    lastPixel = currentPixel;
    if (!accepted)
        Finish();
}

void tqDrawView::DragMode::OnMouse(wxMouseEvent& event)
{
    currentPixel = event.GetPosition();
    if (view && event.Dragging() && event.LeftIsDown())
        return;
    // A release that comes before the idle time still takes the movement
    // since the last step, which would otherwise be lost.
    if (view && event.LeftUp() && currentPixel != lastPixel)
    {
        DragStep(lastPixel, currentPixel);
        lastPixel = currentPixel;
    }
    Finish();
}

wxString tqDrawView::DragMode::GetStatusText()
{
    return wxGetTranslation("Dragging");
}

int tqDrawView::DragMode::GetKind()
{
    return ModeKind::Drag;
}

bool tqDrawView::DragMode::DragStep(const wxPoint& from, const wxPoint& to)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return false;
    // The step repaints what follows the moved objects, not the figure.
    view->BeginFigureStep();
    doc->DragSelection(zoom->DevicePixelToModel(from), zoom->DevicePixelToModel(to), zoom->DevicePixelToPage(from),
                       zoom->DevicePixelToPage(to));
    view->EndDragStep();
    moved = true;
    if (dragStep)
        dragStep->unchanged = false;
    s_point position(0, 0);
    if (tqItemPtr single = doc->GetSingleSelectedItem().lock(); single && single->GetPosition(position))
        view->ShowPointerPosition(position);
    return true;
}

void tqDrawView::DragMode::BeginDrag()
{
    if (view)
        view->HideEnvelopesOnDrag(true);
}

void tqDrawView::DragMode::EndDrag()
{
    if (!view)
        return;
    view->HideEnvelopesOnDrag(false);
    // A press and release in place moved nothing and leaves no trace.
    if (tqDoc* doc = view->GetDoc(); doc && moved)
        doc->DragSelectedItems();
}

void tqDrawView::DragMode::Finish()
{
    EndDrag();
    if (view && view->GetCurrentMode().get() == this)
        view->PopMode();
}

void tqDrawView::DragFromOutsideMode::OnMouse(wxMouseEvent& event)
{
    // Taking the mode off may destroy it: nothing may follow.
    if (view && !event.LeftIsDown() && view->GetCurrentMode().get() == this)
        view->PopMode();
}

int tqDrawView::DragFromOutsideMode::GetKind()
{
    return ModeKind::DragFromOutside;
}

void InstallDragModes()
{
    ModeFactory::InstallDragFromOutsideMode(
        [](tqDrawView* view) { return std::make_shared<tqDrawView::DragFromOutsideMode>(view); });
    ModeFactory::InstallDragGridMode(
        [](tqDrawView* view, bool pan, int how) { return std::make_shared<tqDrawView::DragGridMode>(view, pan, how != 0); },
        [](tqDrawView::Mode& mode) -> std::optional<bool> {
            auto* drag = dynamic_cast<tqDrawView::DragGridMode*>(&mode);
            return drag ? std::optional<bool>(drag->HasMoved()) : std::nullopt;
        });
}
