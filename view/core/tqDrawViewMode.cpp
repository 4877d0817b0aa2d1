#include "view/core/tqDrawViewMode.h"

#include <cstdlib>
#include <wx/translation.h>

bool tqDrawView::Mode::TracksPointer()
{
    return false;
}

void tqDrawView::Mode::SkipEvent(wxEvent& event)
{
    event.Skip();
}

void tqDrawView::Mode::ConstrainToAxis(wxMouseEvent& event, const wxPoint& anchor)
{
    const int dx = event.GetX() - anchor.x;
    const int dy = event.GetY() - anchor.y;
    if (std::abs(dx) < std::abs(dy))
        event.SetX(anchor.x);
    else
        event.SetY(anchor.y);
}

wxString tqDrawView::Mode::PointStep(bool underWay)
{
    return underWay ? _("Point") : wxString();
}

void tqDrawView::Mode::OnUndo(wxCommandEvent& event)
{
    SkipEvent(event);
}

void tqDrawView::Mode::OnRedo(wxCommandEvent& event)
{
    if (GetPendingStep().empty())
        SkipEvent(event);
}

void tqDrawView::Mode::OnIdle(wxIdleEvent&) {}

void tqDrawView::Mode::OnKeyDown(wxKeyEvent& event)
{
    SkipEvent(event);
}

void tqDrawView::Mode::OnKeyUp(wxKeyEvent& event)
{
    SkipEvent(event);
}

// The tools leave the selection alone: Backspace and Delete do nothing
// while one is current. Every other character goes on.
void tqDrawView::Mode::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code != WXK_BACK && code != WXK_DELETE)
        SkipEvent(event);
}

void tqDrawView::Mode::OnMouse(wxMouseEvent&) {}

void tqDrawView::Mode::OnOperation(wxCommandEvent&) {}

bool tqDrawView::Mode::OnDelete(wxCommandEvent&)
{
    return false;
}

bool tqDrawView::Mode::OnCopy(wxCommandEvent&)
{
    return false;
}

bool tqDrawView::Mode::OnCut(wxCommandEvent&)
{
    return false;
}

bool tqDrawView::Mode::OnPaste(wxCommandEvent&)
{
    return false;
}

wxString tqDrawView::Mode::GetPendingStep()
{
    return wxString();
}

wxString tqDrawView::Mode::GetStatusText()
{
    return wxString();
}

void tqDrawView::Mode::DrawOverlay(bzDC&, tqZoom*) {}

wxCursor tqDrawView::Mode::GetCursor()
{
    return *wxSTANDARD_CURSOR;
}

void tqDrawView::Mode::Activate() {}

void tqDrawView::Mode::Deactivate() {}

void tqDrawView::Mode::Cancel() {}

void tqDrawView::Mode::Reset() {}
