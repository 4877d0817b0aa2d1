#pragma once

#include <wx/datetime.h>
#include <wx/filesys.h>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

// The toolkit's file system handler for the program's resource archive. The
// toolkit's own archive handler opens the archive file again and reads its
// entry's header for every location inside it, and the resource loader asks
// for every resource file's time before each window it builds, so start-up
// read the archive hundreds of times. This handler reads the archive once,
// unpacks its entries into memory and answers every location inside it
// ("<archive>#zip:<entry>", the archive named by its path or by a "file:"
// URL) with the name, bytes and time the toolkit's handler gives. Locations
// inside other archives, and everything when the archive cannot be read
// whole, are left to the toolkit's handler.
class ResourceArchiveFSHandler : public wxFileSystemHandler
{
public:
    // The largest total of unpacked bytes kept: an archive that unpacks to
    // more is left to the toolkit's handler, which reads entries on demand.
    static constexpr size_t MaxUnpackedBytes = 64 * 1024 * 1024;

    // Reads the archive file at path.
    explicit ResourceArchiveFSHandler(const wxString& path);
    // An archive whose bytes are given, answering for locations inside path.
    ResourceArchiveFSHandler(const wxString& path, const void* bytes, size_t size);

    // Whether the archive was read whole; false for a missing or damaged one.
    bool IsOk() const { return ok; }
    // The number of entries (files and folders), in the archive's order.
    size_t EntryCount() const { return entries.size(); }

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
    wxString FindFirst(const wxString& spec, int flags = 0) override;
    wxString FindNext() override;

    // Serves the archive at path to every wxFileSystem from now on, before the
    // toolkit's handlers, in place of the one installed before; answers
    // whether it could be read. An empty path just removes the one before.
    static bool Install(const wxString& path);

private:
    struct Entry
    {
        wxString name;
        bool isFolder = false;
        wxDateTime time;
        std::shared_ptr<const std::vector<char>> bytes;
    };

    void Read(const void* bytes, size_t size);
    // Whether the left part of a location names this archive.
    bool IsThisArchive(const wxString& left);

    wxString archivePath;
    bool ok = false;
    std::vector<Entry> entries;
    std::map<wxString, size_t> byName;
    // The left parts seen so far that were absolute, with their answer.
    std::map<wxString, bool> knownLefts;
    // The matches of the last FindFirst not yet handed out.
    std::vector<wxString> found;
    size_t nextFound = 0;
};
