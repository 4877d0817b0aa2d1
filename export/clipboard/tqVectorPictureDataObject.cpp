#include "export/clipboard/tqVectorPictureDataObject.h"

#include <memory>
#include <vector>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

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
        wxSVGFileDC dc(path, std::max(size.x, 1), std::max(size.y, 1));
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
    std::vector<char> bytes;
    {
        wxFFile file(path, "rb");
        if (file.IsOpened())
        {
            const wxFileOffset length = file.Length();
            if (length > 0)
            {
                bytes.resize(static_cast<size_t>(length));
                if (file.Read(bytes.data(), bytes.size()) != bytes.size())
                    bytes.clear();
            }
        }
    }
    wxRemoveFile(path);
    if (bytes.empty())
        return nullptr;
    auto* picture = new tqVectorPictureDataObject();
    picture->SetData(bytes.size(), bytes.data());
    return picture;
}
