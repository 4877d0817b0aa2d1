#pragma once

#include <wx/bitmap.h>

// A bitmap read through the toolkit's file system, so images load from
// inside the resource archive as well as from plain files. An image that
// cannot be read as the type named leaves the bitmap invalid.
class wxBitmapFS : public wxBitmap
{
public:
    wxBitmapFS() = default;
    wxBitmapFS(const wxString& name, wxBitmapType type);

    // The resources name their type, PNG for the program's own; with the
    // type left to the content the toolkit reads the location as seekable.
    bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxBitmapFS);
};
