#pragma once

#include <wx/image.h>

// An image whose file loads go through the toolkit's file system, so a
// resource inside the program's archive ("res.zip#zip:name.png") loads as
// readily as a plain file. False when the location cannot be opened.
class wxImageFS : public wxImage
{
public:
    using wxImage::LoadFile;
    using wxImage::wxImage;

    bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY, int index = -1) override;
    bool LoadFile(const wxString& name, const wxString& mimetype, int index = -1) override;
};
