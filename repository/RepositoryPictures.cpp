#include "repository/RepositoryPictures.h"

#include <algorithm>
#include <cstring>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
void EnsurePngHandler()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
}

uint32_t BigEndian32(const unsigned char* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}
} // namespace

std::optional<wxSize> PngDeclaredSize(const void* bytes, size_t length)
{
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, the IHDR chunk's length and type, width and height.
    if (bytes == nullptr || length < 24)
        return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (std::memcmp(data, signature, sizeof signature) != 0 || BigEndian32(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = BigEndian32(data + 16);
    const uint32_t height = BigEndian32(data + 20);
    // PNG allows 1 to 2^31 - 1 each way; anything else is no PNG.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return std::nullopt;
    // Beyond an int's reach the size is beyond every bound too.
    return wxSize(static_cast<int>(width), static_cast<int>(height));
}

bool IsPictureSizeWithinBounds(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return false;
    const auto width = static_cast<uint64_t>(size.x);
    const auto height = static_cast<uint64_t>(size.y);
    return width <= PictureSideLimit && height <= PictureSideLimit && width * height <= PicturePixelLimit;
}

wxBitmap BitmapFromPng(const void* bytes, size_t length)
{
    if (bytes == nullptr || length == 0 || length > PictureByteLimit)
        return wxBitmap();
    const std::optional<wxSize> declared = PngDeclaredSize(bytes, length);
    if (!declared || !IsPictureSizeWithinBounds(*declared))
        return wxBitmap();
    EnsurePngHandler();
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes, length);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk())
        return wxBitmap();
    return wxBitmap(image);
}

std::vector<unsigned char> PngBytes(const wxImage& image)
{
    std::vector<unsigned char> bytes;
    if (!image.IsOk())
        return bytes;
    EnsurePngHandler();
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return bytes;
    bytes.resize(static_cast<size_t>(stream.GetLength()));
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxBitmap FittedPicture(const wxBitmap& picture, const wxSize& box)
{
    if (!picture.IsOk())
        return picture;
    if (box.x <= 0 || box.y <= 0)
        return wxBitmap();
    if (picture.GetWidth() <= box.x && picture.GetHeight() <= box.y)
        return picture;
    const double scale = std::min(static_cast<double>(box.x) / picture.GetWidth(),
                                  static_cast<double>(box.y) / picture.GetHeight());
    const int width = std::max(1, static_cast<int>(picture.GetWidth() * scale));
    const int height = std::max(1, static_cast<int>(picture.GetHeight() * scale));
    return wxBitmap(picture.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_HIGH));
}
