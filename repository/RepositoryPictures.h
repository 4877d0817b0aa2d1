#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Pictures of the figure stores travel as PNG files (database blobs, Base64
// in replies). Bytes that are no PNG give an invalid bitmap, silently: they
// come from outside the program. So does a picture beyond the bounds below,
// which are read from the file's header before anything is decoded: a small
// file can declare a picture of billions of pixels, and decoding one took
// minutes and gigabytes. The largest picture a store keeps, the full one of
// a saved figure, is 688 × 585.
inline constexpr size_t PictureByteLimit = size_t{16} * 1024 * 1024;
inline constexpr uint32_t PictureSideLimit = 4096;
inline constexpr uint64_t PicturePixelLimit = uint64_t{4096} * 1024;

// The width and height a PNG file's header declares; none for bytes that do
// not begin as a PNG file does (signature, then the IHDR chunk of 13 bytes).
std::optional<wxSize> PngDeclaredSize(const void* bytes, size_t length);
// Whether the size lies within the bounds.
bool IsPictureSizeWithinBounds(const wxSize& size);

wxBitmap BitmapFromPng(const void* bytes, size_t length);
// The image written as a PNG file; empty for an invalid image.
std::vector<unsigned char> PngBytes(const wxImage& image);
// The picture scaled down, its proportions kept, to fit the box; a picture
// that fits is given back as it is, and an invalid one stays invalid.
wxBitmap FittedPicture(const wxBitmap& picture, const wxSize& box);
