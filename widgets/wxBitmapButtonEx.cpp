#include "widgets/wxBitmapButtonEx.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxBitmapButtonEx, wxBitmapButton);

wxBitmapButtonEx::wxBitmapButtonEx(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& position,
                                   const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, bitmap, position, size, style, validator, name);
}

bool wxBitmapButtonEx::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& position,
                              const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    if (!wxBitmapButton::Create(parent, id, bitmap, position, size, style, validator, name))
        return false;
    toggled = false;
    untoggledBitmap = GetBitmapLabel();
    toggledBitmap = GetBitmapPressed();
    return true;
}

void wxBitmapButtonEx::SetToggledBitmap(const wxBitmap& bitmap)
{
    toggledBitmap = bitmap;
    Update();
}

void wxBitmapButtonEx::SetUntoggledBitmap(const wxBitmap& bitmap)
{
    untoggledBitmap = bitmap;
    Update();
}

void wxBitmapButtonEx::Update()
{
    SetBitmapLabel(toggled ? toggledBitmap : untoggledBitmap);
    SetBitmapPressed(toggled ? untoggledBitmap : toggledBitmap);
    InvalidateBestSize();
    SetSize(GetBestSize());
    Refresh();
    wxBitmapButton::Update();
}
