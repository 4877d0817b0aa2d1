#include "links/socket/SocketFileFolder.h"

#include "links/socket/UserDirsFile.h"
#include "platform/ProgramVersion.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
namespace fs = std::filesystem;

fs::path PathOf(const wxString& text)
{
    return fs::path(text.utf8_string());
}

// The value of the environment variable when it is an absolute path.
fs::path AbsoluteFromEnvironment(const char* name)
{
    wxString value;
    if (!wxGetEnv(name, &value) || value.empty())
        return fs::path();
    const fs::path path = PathOf(value);
    return path.is_absolute() ? path : fs::path();
}

// An existing folder other than the home folder itself.
bool IsFolderBesidesHome(const fs::path& folder, const fs::path& home)
{
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return false;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    return resolved != fs::weakly_canonical(home, error);
}

fs::path UserDirsDocuments(const fs::path& home)
{
    fs::path configuration = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (configuration.empty())
        configuration = home / ".config";
    std::ifstream file(configuration / "user-dirs.dirs", std::ios::binary);
    if (!file)
        return fs::path();
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return fs::path(DocumentsFolderInUserDirs(text, home.string()));
}
} // namespace

wxString UserDocumentsFolder()
{
    const fs::path home = PathOf(wxGetHomeDir());
    for (const fs::path& folder : {UserDirsDocuments(home), AbsoluteFromEnvironment("XDG_DOCUMENTS_DIR"),
                                   home.empty() ? fs::path() : home / "Documents"})
        if (IsFolderBesidesHome(folder, home))
            return wxString::FromUTF8(folder.string());
    return wxString();
}

wxString ProgramDataFolder()
{
    fs::path data = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (data.empty())
        data = PathOf(wxGetHomeDir()) / ".local" / "share";
    return wxString::FromUTF8((data / wxString(ApplicationName).utf8_string()).string());
}

wxString SocketFileFolder()
{
    wxString folder;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Read("/Socket/Folder", &folder);
    if (!folder.empty())
        return folder;
    folder = UserDocumentsFolder();
    if (!folder.empty())
        return folder;
    folder = ProgramDataFolder() + "/Socket";
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return wxString();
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
