#pragma once

#include <wx/bitmap.h>

// A bitmap read through the toolkit's file system, so images load from
// inside the resource archive as well as from plain files. An image of any
// format; one that cannot be read leaves the bitmap invalid.
class wxBitmapFS : public wxBitmap
{
public:
    wxBitmapFS() = default;
    wxBitmapFS(const wxString& name, wxBitmapType type);

    // The type is not looked at: the file's content tells the format.
    bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxBitmapFS);
};
