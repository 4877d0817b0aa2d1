#pragma once

#include <wx/image.h>
#include <wx/string.h>

// The Base64 text of the image's RGB bytes (width × height × 3, row by row),
// as the picture store keeps pixels inside documents. True when the text is
// not empty.
bool ImageToBase64(const wxImage& image, wxString& text);
