#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqOutputPane.h"
#include "view/core/tqViewHost.h"

#include "render/transform/tqZoom.h"

#include <wx/cmdproc.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

namespace
{
// Which way a key enlarges: 1 for the plus keys, -1 for the minus keys, 0
// for any other. The toolkit names a key pressed with modifiers by its
// unshifted character, so the '+' typed with Shift on a US layout comes as
// '=' (in the key code and the Unicode key alike); a layout with a key of
// its own for '+' gives '+'; the keypad's keys come with codes of their own
// and no Unicode key.
int ZoomKeyDirection(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    const wxChar character = event.GetUnicodeKey();
    if (code == WXK_NUMPAD_ADD || code == '+' || code == '=' || character == '+' || character == '=')
        return 1;
    if (code == WXK_NUMPAD_SUBTRACT || code == '-' || character == '-')
        return -1;
    return 0;
}
} // namespace

void tqDrawView::OnMouseEvent(wxMouseEvent& event)
{
    // 1. Whether the pointer is inside.
    const bool enterOrLeave = event.Leaving() || event.Entering();
    if (event.Leaving())
        m_pointerInside = false;
    else if (event.Entering())
        m_pointerInside = true;
    // 3. A right-button drag pans (or moves the geometry) through a pushed
    // grid-drag mode, which the first other event pops.
    bool moved = false;
    if (event.Dragging() && event.RightIsDown())
    {
        if (!m_rightDragPan)
        {
            if (ModePtr drag = ModeFactory::MakeDragGridMode(this, !ZoomChoice(), 0))
            {
                PushMode(std::move(drag));
                m_rightDragPan = true;
            }
        }
    }
    else if (ModePtr current = GetCurrentMode(); m_rightDragPan && current)
    {
        if (std::optional<bool> dragMoved = ModeFactory::DragGridMoved(*current))
        {
            m_rightDragPan = false;
            moved = *dragMoved;
            PopMode();
        }
    }
    // 4. The mode sees the event, with the last click position kept first.
    ModePtr mode = GetCurrentMode();
    if (!mode)
    {
        event.Skip();
        return;
    }
    if (enterOrLeave && mode->TracksPointer())
        OnUpdate(nullptr, nullptr);
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if ((event.LeftIsDown() || event.RightIsDown()) && doc && zoom)
        doc->SetLastClickPosition(zoom->DevicePixelToModel(event.GetPosition()));
    event.Skip(false);
    mode->OnMouse(event);
    // 5. The release that ends a pan opens no context menu.
    const bool modeSkipped = event.GetSkipped();
    event.Skip(!(moved && !modeSkipped));
}

void tqDrawView::OnMouseWheel(wxMouseEvent& event)
{
    // The mouse routing before has given the event to the mode already. The
    // zoom keeps the point under the pointer, and the event ends here: left
    // to the toolkit, it would scroll the canvas's bars as well.
    m_zoomAnchor = event.GetPosition();
    if (event.GetWheelRotation() >= 1)
        RunZoomKey(ZoomChoice() ? ZoomKey::ScaleUp : ZoomKey::ZoomIn);
    else
        RunZoomKey(ZoomChoice() ? ZoomKey::ScaleDown : ZoomKey::ZoomOut);
    m_zoomAnchor.reset();
    event.Skip(false);
}

void tqDrawView::OnEnterFromOutside(wxMouseEvent& event)
{
    if (!m_canvas || m_canvas->HasCapture() || !event.LeftIsDown())
        return;
    if (ModePtr mode = ModeFactory::MakeDragFromOutsideMode(this))
        PushMode(std::move(mode));
}

void tqDrawView::OnKeyDown(wxKeyEvent& event)
{
    m_altDown = event.AltDown();
    m_controlDown = event.ControlDown();
    m_shiftDown = event.ShiftDown();
    if (event.AltDown() || event.ControlDown())
        if (const int direction = ZoomKeyDirection(event))
        {
            // Alt scales the geometry and Control zooms the view, as the
            // zoom choice has it; the event's own modifiers tell which,
            // since the key may be handled after they were let go.
            const bool scale = event.AltDown();
            if (direction > 0)
                RunZoomKey(scale ? ZoomKey::ScaleUp : ZoomKey::ZoomIn);
            else
                RunZoomKey(scale ? ZoomKey::ScaleDown : ZoomKey::ZoomOut);
            return;
        }
    ModePtr mode = GetCurrentMode();
    if (event.GetKeyCode() == WXK_ESCAPE)
    {
        if (mode)
            mode->Cancel();
        InstallSelectMode();
        OnUpdate(this, nullptr);
        return;
    }
    if (mode)
        mode->OnKeyDown(event);
    else if (event.GetKeyCode() != 0)
        event.Skip();
}

void tqDrawView::OnKeyUp(wxKeyEvent& event)
{
    m_altDown = event.AltDown();
    m_controlDown = event.ControlDown();
    m_shiftDown = event.ShiftDown();
    if (ModePtr mode = GetCurrentMode())
        mode->OnKeyUp(event);
    else
        event.Skip();
}

void tqDrawView::OnChar(wxKeyEvent& event)
{
    if (ModePtr mode = GetCurrentMode())
    {
        event.Skip(false);
        mode->OnChar(event);
    }
    else
        event.Skip();
    if (!event.GetSkipped())
        return;
    // What the mode left: Backspace and Delete act on the selection here,
    // and then no menu key of theirs acts a second time. Every other key
    // stays skipped for the frame.
    const int code = event.GetKeyCode();
    if (code == WXK_BACK && event.ControlDown())
        HideSelection();
    else if (code == WXK_BACK || code == WXK_DELETE)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID("EDIT_DELETE"));
        DeleteSelection(command);
    }
    else
        return;
    event.Skip(false);
}

void tqDrawView::DeleteSelection(wxCommandEvent& command)
{
    ModePtr mode = GetCurrentMode();
    if (mode && mode->OnDelete(command))
        return;
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    doc->RemoveSelectedItems();
    if (mode)
        mode->Reset();
}

void tqDrawView::OnScroll(wxScrollWinEvent& event)
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!zoom || !doc || !m_canvas)
        return;
    const int orient = event.GetOrientation();
    const int pos = m_canvas->GetScrollPos(orient);
    const int thumb = m_canvas->GetScrollThumb(orient);
    const int range = m_canvas->GetScrollRange(orient);
    const int max = range - thumb;
    const int line = thumb / 10;
    const wxEventType type = event.GetEventType();
    int position;
    if (type == wxEVT_SCROLLWIN_TOP)
        // A thumb larger than the range scrolls to a negative "top", as before.
        position = max < 0 ? max : 0;
    else
    {
        if (type == wxEVT_SCROLLWIN_BOTTOM)
            position = range;
        else if (type == wxEVT_SCROLLWIN_LINEUP)
            position = pos - line;
        else if (type == wxEVT_SCROLLWIN_LINEDOWN)
            position = pos + line;
        else if (type == wxEVT_SCROLLWIN_PAGEUP)
            position = pos - thumb;
        else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
            position = pos + thumb;
        else
            position = event.GetPosition();
        if (position < 0)
            position = 0;
        else if (position > max)
            position = max;
    }
    m_canvas->SetScrollPos(orient, position, true);
    if (orient == wxHORIZONTAL)
        zoom->SetOriginX(-(position + m_scrollOrigin.x.Value()));
    else
        zoom->SetOriginY(-(position + m_scrollOrigin.y.Value()));
    OnUpdate(this, nullptr);
    doc->InvalidateCurveCaches();
}

void tqDrawView::OnIdle(wxIdleEvent& event)
{
    if (ModePtr mode = GetCurrentMode())
    {
        if (tqDoc* doc = GetDoc())
            if (auto conflict = doc->TakeConflictStep())
                StartConflictResolution(std::move(conflict));
        mode->OnIdle(event);
    }
    if (m_outputWindow)
        m_outputWindow->UpdateOnIdle();
    RecordShapesWhileIdle(event);
}

void tqDrawView::OnSetFocus(wxFocusEvent&) {}

void tqDrawView::OnUndo(wxCommandEvent& event)
{
    // A mode that holds an unfinished step takes it back and keeps the
    // event; otherwise it goes on, skipped, to the document manager, which
    // undoes the document's last step.
    if (ModePtr mode = GetCurrentMode())
        mode->OnUndo(event);
    else
        event.Skip();
    DeselectAllAndResetMode();
}

void tqDrawView::OnRedo(wxCommandEvent& event)
{
    if (ModePtr mode = GetCurrentMode())
        mode->OnRedo(event);
    else
        event.Skip();
    DeselectAllAndResetMode();
}

void tqDrawView::OnUpdateUndoRedo(wxUpdateUIEvent& event)
{
    // While the current mode holds an unfinished step, Undo names that step
    // and Redo waits; otherwise the document manager shows the history's
    // state. Both are decided here then, since the history sets the labels
    // of both items whenever it is asked for either.
    const ModePtr mode = GetCurrentMode();
    const wxString step = mode ? mode->GetPendingStep() : wxString();
    wxCommandProcessor* history = GetDocument() ? GetDocument()->GetCommandProcessor() : nullptr;
    if (step.empty() || !history)
    {
        event.Skip();
        return;
    }
    if (event.GetId() == wxID_UNDO)
    {
        event.Enable(!m_busy);
        event.SetText(_("&Undo ") + step + history->GetUndoAccelerator());
    }
    else
    {
        event.Enable(false);
        event.SetText(history->GetRedoMenuLabel());
    }
}

void tqDrawView::OnSaveCommand(wxCommandEvent& event)
{
    if (tqDoc* doc = GetDoc(); doc && (doc->GetFilename().empty() || !doc->GetDocumentSaved()))
        EndInPlaceEditing();
    event.Skip();
}

void tqDrawView::OnLeaveDocumentCommand(wxCommandEvent& event)
{
    // A drawing whose ended edit left a conflict stays open until the
    // conflict is resolved.
    if (!EndInPlaceEditing() && event.GetId() != wxID_SAVEAS)
        return;
    event.Skip();
}

void tqDrawView::OnUpdateSave(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    event.Enable(!m_busy && doc && doc->IsModified() && !doc->GetFilename().empty());
}

void tqDrawView::OnMoveOrPanMode(wxCommandEvent&)
{
    if (ModePtr mode = ModeFactory::MakeDragGridMode(this, !ZoomChoice(), 1))
        SetMode(std::move(mode));
}

void tqDrawView::OnUpdateMoveOrPanMode(wxUpdateUIEvent& event)
{
    const int kind = GetCurrentModeKind();
    event.Check(kind == ModeKind::MoveGeometry || kind == ModeKind::PanView);
    SetLabelByZoomChoice(event, _("Pan by dragging"), _("Move geometry"));
    event.Enable(!m_busy);
}

void tqDrawView::OnDocumentUpdateEvent(wxCommandEvent& event)
{
    if (tqViewHost* frame = GetFrame())
        frame->OnDocumentUpdateEvent(event);
    // Traces may follow the variables that changed.
    if (m_canvas)
        m_canvas->ClearEnvelopeBuffers();
    OnUpdate(nullptr, nullptr);
}
