#include "repository/dialogs/PrivateFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <wx/filename.h>

PrivateFolder::PrivateFolder(const std::string& prefix)
{
    std::string pattern = (wxFileName::GetTempDir() + "/").utf8_string() + prefix + "XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr)
        path = pattern;
}

PrivateFolder::~PrivateFolder()
{
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

wxString PrivateFolder::CreateFile(const std::string& leaf)
{
    return Write(leaf, nullptr, 0);
}

wxString PrivateFolder::Write(const std::string& leaf, const void* bytes, size_t length)
{
    if (path.empty() || leaf.empty() || leaf.find('/') != std::string::npos)
        return wxString();
    const std::string name = path + "/" + leaf;
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return wxString();
    const auto* next = static_cast<const char*>(bytes);
    size_t left = length;
    while (left > 0)
    {
        const ssize_t written = write(descriptor, next, left);
        if (written <= 0)
            break;
        next += written;
        left -= static_cast<size_t>(written);
    }
    return close(descriptor) == 0 && left == 0 ? wxString::FromUTF8(name) : wxString();
}
