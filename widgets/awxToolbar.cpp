#include "widgets/awxToolbar.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(awxToolbar, wxWindow);

wxBEGIN_EVENT_TABLE(awxToolbar, wxWindow)
    EVT_PAINT(awxToolbar::OnPaint)
    EVT_SIZE(awxToolbar::OnSize)
    EVT_ERASE_BACKGROUND(awxToolbar::OnEraseBackground)
wxEND_EVENT_TABLE()

awxToolbar::awxToolbar() : sizer(std::make_unique<wxBoxSizer>(wxHORIZONTAL)) {}

awxToolbar::awxToolbar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size), sizer(std::make_unique<wxBoxSizer>(wxHORIZONTAL))
{
    // Two pixels at the sides, one at top and bottom.
    sizer->SetDimension(wxPoint(2, 1), wxSize(width - 4, height - 2));
}

void awxToolbar::RenderBackground()
{
    if (background.GetWidth() != width || background.GetHeight() != height)
    {
        background.Create(std::max(width, 1), std::max(height, 1));
        backgroundResized = true;
    }
    wxMemoryDC dc(background);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
}

void awxToolbar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.DrawBitmap(background, 0, 0);
}

void awxToolbar::OnSize(wxSizeEvent& event)
{
    width = event.GetSize().x;
    height = event.GetSize().y;
    RenderBackground();
}

void awxToolbar::OnEraseBackground(wxEraseEvent& event)
{
    GetClientSize(&width, &height);
    RenderBackground();
    if (wxDC* dc = event.GetDC())
        dc->DrawBitmap(background, 0, 0);
}
