#pragma once

#include <functional>
#include <string>
#include <wx/dataobj.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// A vector picture on the clipboard, offered as "image/svg+xml": the
// clipboard's picture of formulas and of the drawing where other platforms
// offer a metafile.
// The pictures' pixels are those of the canvas they show, and an SVG pixel
// is a 96th of an inch: the toolkit's SVG device is made at that resolution.
constexpr int SvgPixelsPerInch = 96;

// The toolkit's SVG device declares its picture's size in centimetres to two
// decimals, which viewers round to a pixel more or less: the picture's
// outermost element is given its width and height in pixels instead. The
// text is the device's own; a text without that element comes back as it is.
std::string DeclarePixelSize(std::string svg, const wxSize& size);
// The same for a file the device wrote; false when it cannot be rewritten.
bool DeclarePixelSizeOfFile(const wxString& path, const wxSize& size);

class tqVectorPictureDataObject : public wxCustomDataObject
{
public:
    tqVectorPictureDataObject();

    // The format every vector picture is offered under.
    static wxDataFormat PictureFormat();

    // A new picture of the given size drawn by the function onto the
    // toolkit's SVG device, which declares the size in pixels; the device
    // writes a private temporary file, read back into memory and deleted at
    // once. Null when the device cannot be made or writes nothing.
    static tqVectorPictureDataObject* Render(const wxSize& size, const std::function<void(wxDC&)>& draw);
};
