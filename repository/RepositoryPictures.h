#pragma once

#include <cstddef>
#include <vector>
#include <wx/bitmap.h>
#include <wx/image.h>

// Pictures of the figure stores travel as PNG files (database blobs, Base64
// in replies). Bytes that are no PNG give an invalid bitmap, silently: they
// come from outside the program.
wxBitmap BitmapFromPng(const void* bytes, size_t length);
// The image written as a PNG file; empty for an invalid image.
std::vector<unsigned char> PngBytes(const wxImage& image);
