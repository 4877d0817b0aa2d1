#include "links/socket/SocketFileFolder.h"

#include <filesystem>
#include <system_error>
#include <wx/config.h>
#include <wx/stdpaths.h>

wxString SocketFileFolder()
{
    wxString folder;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Read("/Socket/Folder", &folder);
    if (folder.empty())
        folder = wxStandardPaths::Get().GetDocumentsDir();
    return folder;
}

bool ConfineToFolder(const wxString& folder, const wxString& path, wxString& resolved)
{
    namespace fs = std::filesystem;
    resolved.clear();
    if (folder.empty() || path.empty())
        return false;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(fs::path(folder.utf8_string()), error), error);
    if (error || root.empty())
        return false;
    fs::path wanted(path.utf8_string());
    if (wanted.is_relative())
        wanted = root / wanted;
    const fs::path full = fs::weakly_canonical(wanted, error);
    if (error)
        return false;
    // Compared by whole components, so "/a/bc" is not inside "/a/b".
    auto inside = full.begin();
    for (auto part = root.begin(); part != root.end(); ++part, ++inside)
    {
        if (part->empty() && std::next(part) == root.end())
            break; // a trailing separator of the folder
        if (inside == full.end() || *inside != *part)
            return false;
    }
    if (inside == full.end() || inside->empty())
        return false; // the folder itself is no file
    resolved = wxString::FromUTF8(full.string());
    return true;
}
