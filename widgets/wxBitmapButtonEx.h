#pragma once

#include <wx/bmpbuttn.h>

// A bitmap button with two looks, toggled and untoggled, chosen by a flag its
// owner sets (the variables panel's lock and animation buttons). Pressing it
// always shows the other look.
class wxBitmapButtonEx : public wxBitmapButton
{
public:
    wxBitmapButtonEx() = default;
    wxBitmapButtonEx(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxBU_AUTODRAW, const wxValidator& validator = wxDefaultValidator,
                     const wxString& name = wxButtonNameStr);

    // The untoggled image is the button's bitmap, the toggled one its
    // pressed bitmap.
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBU_AUTODRAW,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = wxButtonNameStr);

    // Each stores the image and refreshes the looks.
    void SetToggledBitmap(const wxBitmap& bitmap);
    void SetUntoggledBitmap(const wxBitmap& bitmap);

    // Only stores the flag: the owner refreshes the looks with Update.
    void SetToggled(bool toggled) { this->toggled = toggled; }
    bool IsToggled() const { return toggled; }

    // Shows the toggled image when toggled and the untoggled one while
    // pressed, or the reverse; the size follows the images.
    void Update() override;

private:
    bool toggled = false;
    wxBitmap toggledBitmap;
    wxBitmap untoggledBitmap;

    wxDECLARE_DYNAMIC_CLASS(wxBitmapButtonEx);
};
