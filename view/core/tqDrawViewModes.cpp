#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqViewHost.h"
#include "view/drawing/MeasuringContext.h"

#include <wx/menu.h>
#include <wx/utils.h>

namespace
{
bool zoomByDefault = true;

tqDrawView::ZoomKeyHandler& InstalledZoomKeyHandler()
{
    static tqDrawView::ZoomKeyHandler handler;
    return handler;
}

bool IsInPlaceEditingKind(int kind)
{
    return kind == ModeKind::EditExpression || kind == ModeKind::EditLabel || kind == ModeKind::EditSymbolic ||
           kind == ModeKind::EditAnnotation;
}
}

tqDrawView::ModePtr tqDrawView::GetCurrentMode() const
{
    return m_modes.empty() ? nullptr : m_modes.front();
}

int tqDrawView::GetCurrentModeKind() const
{
    return m_modes.empty() ? -1 : m_modes.front()->GetKind();
}

void tqDrawView::PushMode(ModePtr mode)
{
    ModePtr previous = GetCurrentMode();
    m_modes.push_front(std::move(mode));
    SwitchMode(std::move(previous));
}

void tqDrawView::PopMode()
{
    if (m_modes.empty())
        return;
    ModePtr popped = std::move(m_modes.front());
    m_modes.pop_front();
    SwitchMode(std::move(popped));
}

void tqDrawView::SwitchMode(ModePtr previous)
{
    if (previous)
        previous->Deactivate();
    if (m_canvas && m_canvas->HasCapture())
        ReleaseMouse(false);
    UpdateStatusText();
    UpdateCursor();
    if (ModePtr current = GetCurrentMode())
    {
        current->Activate();
        Notify(1, current->GetKind());
    }
    ClearModifierState();
    OnUpdate(nullptr, nullptr);
}

void tqDrawView::SetMode(ModePtr mode)
{
    if (ModePtr current = GetCurrentMode(); current && mode && mode->GetKind() == current->GetKind())
        mode = ModeFactory::MakeToolMode(ModeKind::Select, this);
    ClearModes();
    PushMode(std::move(mode));
}

void tqDrawView::ClearModes()
{
    while (!m_modes.empty())
        PopMode();
    Notify(0, 0);
}

void tqDrawView::InstallSelectMode()
{
    SetMode(ModeFactory::MakeToolMode(ModeKind::Select, this));
}

bool tqDrawView::EndInPlaceEditing()
{
    if (!IsInPlaceEditingKind(GetCurrentModeKind()))
        return true;
    PopMode();
    tqDoc* doc = GetDoc();
    if (auto conflict = doc ? doc->TakeConflictStep() : nullptr)
    {
        StartConflictResolution(std::move(conflict));
        return false;
    }
    return true;
}

void tqDrawView::DeselectAllAndResetMode()
{
    m_hoverSelected.clear();
    if (tqDoc* doc = GetDoc())
        doc->DeselectAll();
    if (ModePtr mode = GetCurrentMode())
        mode->Reset();
}

void tqDrawView::StartConflictResolution(std::shared_ptr<tqDoc::PendingConstraintStep> conflict)
{
    tqDoc* doc = GetDoc();
    if (!doc || !conflict || m_resolvingConflict)
        return;
    SetBusy(true);
    m_resolvingConflict = true;
    if (ModeFactory::ConflictInvolvesAxes(*doc) && !m_axesProperties.GetVisible(11))
        m_axesProperties.SetVisible(true);
    if (ModePtr mode = ModeFactory::MakeConflictMode(this, std::move(conflict)))
        PushMode(std::move(mode));
}

void tqDrawView::EndConflictResolution()
{
    m_resolvingConflict = false;
    SetBusy(false);
}

void tqDrawView::SetBusy(bool busy)
{
    if (busy == m_busy)
        return;
    if (tqViewHost* frame = GetFrame())
        frame->SetConflictResolution(busy);
    HideOutputWindowTemporarily(busy);
    m_busy = busy;
}

void tqDrawView::Notify(int code, int kind)
{
    tqViewHost* frame = GetFrame();
    if (!frame)
        return;
    frame->NotifyToolPanel("wxID_PANEL_DRAWING_AUI", code, kind);
    frame->NotifyToolPanel("wxID_PANEL_ANNOTATIONS_AUI", code, kind);
}

void tqDrawView::UpdateCursor()
{
    if (!m_canvas)
        return;
    ModePtr mode = GetCurrentMode();
    m_canvas->SetCursor(mode ? mode->GetCursor() : *wxSTANDARD_CURSOR);
}

void tqDrawView::UpdateStatusText()
{
    ModePtr mode = GetCurrentMode();
    SetStatusText(mode ? mode->GetStatusText() : wxString());
}

void tqDrawView::SetStatusText(const wxString& text)
{
    if (tqViewHost* frame = GetFrame())
        frame->SetStatusField(1, text);
}

void tqDrawView::ShowPointerPosition(const s_point& model)
{
    // The status bar paints itself at once when its text changes, and with
    // it all of the window that waits to be painted: set in the pointer
    // handling, the read-out would paint the canvas once more per move. It
    // goes out once the events at hand are handled, the last one's only.
    m_pointerText = wxString::Format("(%g,%g)", model.x.Value(), model.y.Value());
    if (m_pointerTextPending)
        return;
    m_pointerTextPending = true;
    CallAfter(
        [this]
        {
            m_pointerTextPending = false;
            if (tqViewHost* frame = GetFrame())
                frame->SetStatusField(2, m_pointerText);
        });
}

void tqDrawView::ShowPointerPositionAt(const wxPoint& device)
{
    if (m_canvas && m_canvas->GetZoom())
        ShowPointerPosition(m_canvas->GetZoom()->DevicePixelToModel(device));
}

bool tqDrawView::CaptureMouse(bool force)
{
    if (FrameHasCapture() || !m_canvas || (!force && m_canvas->HasCapture()))
        return false;
    m_canvas->CaptureMouse();
    return true;
}

void tqDrawView::ReleaseMouse(bool force)
{
    if (m_canvas && (force || m_canvas->HasCapture()) && m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
}

bool tqDrawView::FrameHasCapture() const
{
    tqViewHost* frame = GetFrame();
    return frame && frame->HasMouseCapture();
}

void tqDrawView::FocusCanvas()
{
    if (m_canvas)
        m_canvas->SetFocus();
}

void tqDrawView::ClearModifierState()
{
    m_altDown = m_controlDown = m_shiftDown = false;
}

bool tqDrawView::ZoomChoice()
{
    if (wxGetKeyState(WXK_ALT))
        return true;
    if (wxGetKeyState(WXK_CONTROL))
        return false;
    return zoomByDefault;
}

void tqDrawView::SetZoomByDefault(bool zoom)
{
    zoomByDefault = zoom;
}

bool tqDrawView::SetLabelByZoomChoice(wxUpdateUIEvent& event, const wxString& zoomLabel, const wxString& scaleLabel)
{
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    wxMenuItem* item = menu ? menu->FindItem(event.GetId()) : nullptr;
    if (!item)
        return false;
    // The accelerator after the tab stays with the item whatever its text.
    wxString label = ZoomChoice() ? scaleLabel : zoomLabel;
    const wxString current = item->GetItemLabel();
    if (const int tab = current.Find('\t'); tab != wxNOT_FOUND && label.Find('\t') == wxNOT_FOUND)
        label += current.Mid(tab);
    // Setting an equal label would still rebuild the item's widget.
    if (label != current)
        item->SetItemLabel(label);
    return true;
}

void tqDrawView::InstallZoomKeyHandler(ZoomKeyHandler handler)
{
    InstalledZoomKeyHandler() = std::move(handler);
}

void tqDrawView::RunZoomKey(ZoomKey key)
{
    if (const ZoomKeyHandler& handler = InstalledZoomKeyHandler())
    {
        handler(*this, key);
        return;
    }
    switch (key)
    {
    case ZoomKey::ScaleUp: ScaleGeometry(true); break;
    case ZoomKey::ScaleDown: ScaleGeometry(false); break;
    case ZoomKey::ZoomIn: ZoomIn(); break;
    case ZoomKey::ZoomOut: ZoomOut(); break;
    }
}

wxRect tqDrawView::MeasureOverlay()
{
    const ModePtr mode = GetCurrentMode();
    tqZoom* zoom = GetZoom();
    if (!m_canvas || !zoom || !mode || (mode->TracksPointer() && !m_pointerInside))
        return wxRect();
    // What the overlay would paint is recorded, not painted.
    MeasuringContext measuring(*m_canvas);
    bzDC& context = measuring.Get();
    context.BeginRecording(0);
    mode->DrawOverlay(context, zoom);
    context.EndRecording();
    return DrawnBounds(context);
}

wxRect tqDrawView::OverlayForPaint()
{
    // The overlay is drawn for a measure at every pointer move: the paint
    // that follows need not draw it once more to measure it again.
    const bool current = m_overlayRectCurrent && m_overlayPointerInside == m_pointerInside;
    m_overlayRectCurrent = false;
    return current ? m_overlayRect : MeasureOverlay();
}

void tqDrawView::RefreshOverlay(bool everything)
{
    if (!m_canvas)
        return;
    const wxRect now = MeasureOverlay();
    if (everything)
    {
        OnUpdate(nullptr, nullptr);
        m_overlayRect = now;
        KeepOverlayMeasure();
        return;
    }
    if (m_overlayRect.IsEmpty() && now.IsEmpty())
    {
        KeepOverlayMeasure();
        return;
    }
    // The figure under the overlay is as it was, unless OnUpdate asks for
    // more before the paint; the document's changes all reach it.
    m_overlayPaintOnly = true;
    if (!m_overlayRect.IsEmpty())
        m_canvas->RefreshRect(m_overlayRect, false);
    if (!now.IsEmpty())
        m_canvas->RefreshRect(now, false);
    m_overlayRect = now;
    KeepOverlayMeasure();
}

void tqDrawView::RefreshOverlayArea(const wxRect& area)
{
    if (!m_canvas || area.IsEmpty())
        return;
    // The paint measures the overlay afresh: the mode drew it otherwise.
    m_overlayRectCurrent = false;
    m_overlayPaintOnly = true;
    m_canvas->RefreshRect(area, false);
}

void tqDrawView::KeepOverlayMeasure()
{
    m_overlayRectCurrent = true;
    m_overlayPointerInside = m_pointerInside;
}
