#pragma once

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <memory>

// A strip for owner-drawn buttons, its background in the button-face colour
// drawn through an off-screen bitmap of its size.
class awxToolbar : public wxWindow
{
public:
    awxToolbar();
    awxToolbar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // Re-creates the background at the toolbar's size when that changed and
    // clears it.
    virtual void RenderBackground();

protected:
    wxBitmap background{20, 20};
    // Laid out with the toolbar's margins but not installed as its sizer.
    std::unique_ptr<wxBoxSizer> sizer;
    int width = 20;
    int height = 20;
    bool backgroundResized = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(awxToolbar);
    wxDECLARE_EVENT_TABLE();
};
