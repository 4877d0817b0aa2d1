#pragma once

#include <wx/dc.h>
#include <wx/string.h>

// A device context that writes what is drawn on it as a Windows enhanced
// metafile (EMF), so that the figure can be exported as vector graphics on a
// system whose toolkit has no metafile device. One logical unit at user
// scale 1 is one pixel of the metafile, at 96 pixels to the inch. The
// drawing calls become plain GDI records: lines, polylines, polygons with
// their fill rule, rectangles, ellipses, arcs, text with its font, colour
// and character advances, bitmaps (with their alpha through an alpha-blend
// record), pens, brushes and rectangular clipping. GDI records carry no
// transparency of their own: semi-transparent pens and brushes are written
// opaque. Nothing reaches the target file before Close.
class tqEmfFileDC : public wxDC
{
public:
    // A metafile of width × height pixels for the path, with an optional
    // description stored in its header.
    tqEmfFileDC(const wxString& path, int width, int height, const wxString& description = wxString());
    // Closes the metafile when Close was not called.
    ~tqEmfFileDC() override;

    // Writes the metafile into a temporary file beside the path and puts it
    // in the path's place once it is complete; false when it could not be
    // written, and then any earlier file of that name is left as it was and
    // no temporary file remains. Later calls give the same answer.
    bool Close();

    // The resolution the metafile's pixels are given.
    static constexpr int PixelsPerInch = 96;

private:
    wxDECLARE_NO_COPY_CLASS(tqEmfFileDC);
};
