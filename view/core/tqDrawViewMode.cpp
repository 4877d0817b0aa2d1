#include "view/core/tqDrawViewMode.h"

#include <cstdlib>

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

void tqDrawView::Mode::OnUndo(wxCommandEvent& event)
{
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

void tqDrawView::Mode::OnChar(wxKeyEvent&) {}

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
