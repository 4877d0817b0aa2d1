#pragma once

#include <cstddef>
#include <string>
#include <wx/string.h>

// A folder only this user can enter, made anew (mkdtemp) under the system's
// temporary folder, removed with everything in it when the object goes.
// Its files are created exclusively, so no other process can put a file of
// its own, or a link, in place of one.
class PrivateFolder
{
public:
    explicit PrivateFolder(const std::string& prefix = "quorrin-");
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool IsMade() const { return !path.empty(); }
    const std::string& Path() const { return path; }

    // Creates the empty file of the name, which must not exist yet, for a
    // writer that replaces its contents; its path, or empty when it cannot
    // be made.
    wxString CreateFile(const std::string& leaf);
    // Creates the file of the name with the bytes; its path, or empty when
    // it cannot be made whole.
    wxString Write(const std::string& leaf, const void* bytes, size_t length);

private:
    std::string path;
};
