#include "repository/RepositoryPictures.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
void EnsurePngHandler()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
}
} // namespace

wxBitmap BitmapFromPng(const void* bytes, size_t length)
{
    if (bytes == nullptr || length == 0)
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
