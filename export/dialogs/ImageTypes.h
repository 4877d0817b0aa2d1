#pragma once

// The raster formats the image export writes, by the type code that the
// export dialog stores and the view's renderer receives: 0 BMP, 1 JPEG,
// 2 TIFF, 3 PNG, 4 XPM. (The renderer's code 5, the clipboard, is no file
// type and has no entry here.)

#include <wx/image.h>
#include <wx/string.h>

constexpr int ImageTypeCount = 5;

// The type's extension without the dot ("bmp", "jpg", "tif", "png", "xpm");
// empty for any other code.
wxString ExtensionOfType(int type);

// The code whose extension equals the text ignoring case, or -1.
int TypeOfExtension(const wxString& extension);

// The type's description as the save dialog's filter names it, before
// translation ("BMP file (*.bmp)"); empty for any other code.
const char* DescriptionOfType(int type);

// Writes the image to the path in the type's format, marked with the
// resolution in dots per inch ("ResolutionUnit" inches and "Resolution";
// JPEG at "quality" 100, TIFF with "Compression" 1, none). The image's own
// options are left as they were. True when the format's writer wrote the
// file; false for a code outside 0 to 4 or when the writer failed (it tells
// the toolkit's log why).
bool SaveExportImage(const wxImage& image, const wxString& path, int type, int dpi);
