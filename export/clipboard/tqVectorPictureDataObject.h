#pragma once

#include <functional>
#include <wx/dataobj.h>
#include <wx/gdicmn.h>

class wxDC;

// A vector picture on the clipboard, offered as "image/svg+xml": the
// clipboard's picture of formulas and of the drawing where other platforms
// offer a metafile.
class tqVectorPictureDataObject : public wxCustomDataObject
{
public:
    tqVectorPictureDataObject();

    // The format every vector picture is offered under.
    static wxDataFormat PictureFormat();

    // A new picture of the given size drawn by the function onto the
    // toolkit's SVG device; the device writes a private temporary file,
    // read back into memory and deleted at once. Null when the device
    // cannot be made or writes nothing.
    static tqVectorPictureDataObject* Render(const wxSize& size, const std::function<void(wxDC&)>& draw);
};
