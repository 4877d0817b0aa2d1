#include "widgets/wxBitmapFS.h"

#include "widgets/wxImageFS.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxBitmapFS, wxBitmap);

wxBitmapFS::wxBitmapFS(const wxString& name, wxBitmapType type)
{
    LoadFile(name, type);
}

bool wxBitmapFS::LoadFile(const wxString& name, wxBitmapType type)
{
    wxImageFS image;
    if (!image.LoadFile(name, type) || !image.IsOk())
        return false;
    *static_cast<wxBitmap*>(this) = wxBitmap(image);
    return true;
}
