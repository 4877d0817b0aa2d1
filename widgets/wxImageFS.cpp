#include "widgets/wxImageFS.h"

#include <memory>
#include <wx/filesys.h>

namespace
{
std::unique_ptr<wxFSFile> OpenLocation(const wxString& name)
{
    wxFileSystem files;
    return std::unique_ptr<wxFSFile>(files.OpenFile(name, wxFS_READ | wxFS_SEEKABLE));
}
} // namespace

bool wxImageFS::LoadFile(const wxString& name, wxBitmapType type, int index)
{
    std::unique_ptr<wxFSFile> file = OpenLocation(name);
    if (file == nullptr || file->GetStream() == nullptr)
        return false;
    return wxImage::LoadFile(*file->GetStream(), type, index);
}

bool wxImageFS::LoadFile(const wxString& name, const wxString& mimetype, int index)
{
    std::unique_ptr<wxFSFile> file = OpenLocation(name);
    if (file == nullptr || file->GetStream() == nullptr)
        return false;
    return wxImage::LoadFile(*file->GetStream(), mimetype, index);
}
