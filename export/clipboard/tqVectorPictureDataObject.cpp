#include "export/clipboard/tqVectorPictureDataObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

std::string DeclarePixelSize(std::string svg, const wxSize& size)
{
    const size_t open = svg.find("<svg ");
    const size_t close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos)
        return svg;
    // Each attribute's value replaced inside the element's own text, the
    // later one first so that the earlier one's place stays.
    const auto valueOf = [&](const char* name) -> std::pair<size_t, size_t>
    {
        const std::string key = std::string(" ") + name + "=\"";
        const size_t at = svg.find(key, open);
        if (at == std::string::npos || at > close)
            return {std::string::npos, 0};
        const size_t start = at + key.size();
        const size_t end = svg.find('"', start);
        return end == std::string::npos || end > close ? std::pair{std::string::npos, size_t(0)}
                                                       : std::pair{start, end - start};
    };
    const auto width = valueOf("width");
    const auto height = valueOf("height");
    if (width.first == std::string::npos || height.first == std::string::npos)
        return svg;
    const std::string widthText = std::to_string(size.x) + "px";
    const std::string heightText = std::to_string(size.y) + "px";
    if (width.first > height.first)
    {
        svg.replace(width.first, width.second, widthText);
        svg.replace(height.first, height.second, heightText);
    }
    else
    {
        svg.replace(height.first, height.second, heightText);
        svg.replace(width.first, width.second, widthText);
    }
    return svg;
}

namespace
{
// The file's bytes; empty when it cannot be read or is empty.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    wxFFile file(path, "rb");
    const wxFileOffset length = file.IsOpened() ? file.Length() : 0;
    if (length > 0)
    {
        bytes.resize(static_cast<size_t>(length));
        if (file.Read(bytes.data(), bytes.size()) != bytes.size())
            bytes.clear();
    }
    return bytes;
}
} // namespace

bool DeclarePixelSizeOfFile(const wxString& path, const wxSize& size)
{
    const std::string text = FileBytes(path);
    if (text.empty())
        return false;
    const std::string declared = DeclarePixelSize(text, size);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(declared.data(), declared.size()) == declared.size() && file.Close();
}

tqVectorPictureDataObject::tqVectorPictureDataObject() : wxCustomDataObject(PictureFormat()) {}

wxDataFormat tqVectorPictureDataObject::PictureFormat()
{
    return wxDataFormat("image/svg+xml");
}

tqVectorPictureDataObject* tqVectorPictureDataObject::Render(const wxSize& size,
                                                             const std::function<void(wxDC&)>& draw)
{
    const wxString path = wxFileName::CreateTempFileName("quorrin-picture");
    if (path.empty())
        return nullptr;
    {
        // The device writes its file when it is destroyed.
        wxSVGFileDC dc(path, std::max(size.x, 1), std::max(size.y, 1), SvgPixelsPerInch);
        if (!dc.IsOk())
        {
            wxRemoveFile(path);
            return nullptr;
        }
        // The picture travels alone: its bitmaps go inside it, not into
        // files beside the scratch file that would outlive it.
        dc.SetBitmapHandler(new wxSVGBitmapEmbedHandler());
        draw(dc);
    }
    const std::string bytes = FileBytes(path);
    wxRemoveFile(path);
    if (bytes.empty())
        return nullptr;
    const std::string declared = DeclarePixelSize(bytes, wxSize(std::max(size.x, 1), std::max(size.y, 1)));
    auto* picture = new tqVectorPictureDataObject();
    picture->SetData(declared.size(), declared.data());
    return picture;
}
