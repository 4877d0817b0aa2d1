#include "widgets/ResourceArchive.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <set>

namespace
{
const wxString Protocol = "zip";

// An entry's bytes as a stream that keeps them alive, so a file opened from
// the archive may outlive the handler.
class SharedBytesStream : public wxMemoryInputStream
{
public:
    explicit SharedBytesStream(const std::shared_ptr<const std::vector<char>>& bytes)
        : wxMemoryInputStream(bytes->empty() ? "" : bytes->data(), bytes->size()), bytes(bytes)
    {
    }

private:
    std::shared_ptr<const std::vector<char>> bytes;
};

// The toolkit keeps its file system handlers in a list of its file system
// class; the first handler that opens a location serves it, so the archive's
// handler goes in front of the toolkit's own archive handler.
class FileSystemHandlers : public wxFileSystem
{
public:
    static void Prepend(wxFileSystemHandler* handler) { m_Handlers.Insert(handler); }
};

// The archive's file named as the toolkit names files, or empty when the
// name is relative and so depends on the working directory.
wxString AbsolutePath(const wxString& location)
{
    const wxFileName name =
        location.StartsWith("file:") ? wxFileSystem::URLToFileName(location) : wxFileName(location);
    if (!name.IsAbsolute())
        return wxString();
    wxFileName normal(name);
    normal.MakeAbsolute();
    return normal.GetFullPath();
}

wxString MadeAbsolute(const wxString& location)
{
    wxFileName name = location.StartsWith("file:") ? wxFileSystem::URLToFileName(location) : wxFileName(location);
    name.MakeAbsolute();
    return name.GetFullPath();
}

// The entry's name in a location's right part, as the toolkit's archive
// handler reads it: "." and ".." steps taken, no leading "/".
wxString EntryName(wxString right)
{
    if (right.Contains("./"))
    {
        if (!right.StartsWith("/"))
            right = "/" + right;
        wxFileName steps(right, wxPATH_UNIX);
        steps.Normalize(wxPATH_NORM_DOTS, "/", wxPATH_UNIX);
        right = steps.GetFullPath(wxPATH_UNIX);
    }
    if (right.StartsWith("/"))
        right = right.Mid(1);
    return right;
}

ResourceArchiveFSHandler* installed = nullptr;
} // namespace

ResourceArchiveFSHandler::ResourceArchiveFSHandler(const wxString& path) : archivePath(MadeAbsolute(path))
{
    wxFFile file;
    {
        // A missing archive is the caller's to report.
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
            return;
    }
    const wxFileOffset length = file.Length();
    if (length < 0)
        return;
    std::vector<char> bytes(static_cast<size_t>(length));
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != bytes.size())
        return;
    Read(bytes.data(), bytes.size());
}

ResourceArchiveFSHandler::ResourceArchiveFSHandler(const wxString& path, const void* bytes, size_t size)
    : archivePath(MadeAbsolute(path))
{
    Read(bytes, size);
}

void ResourceArchiveFSHandler::Read(const void* bytes, size_t size)
{
    // The toolkit's messages about a damaged archive come when its own
    // handler reads it.
    wxLogNull quiet;
    wxMemoryInputStream archive(size == 0 ? "" : bytes, size);
    wxZipInputStream zip(archive);
    size_t unpacked = 0;
    std::vector<Entry> read;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        auto content = std::make_shared<std::vector<char>>();
        if (!entry->IsDir())
        {
            char chunk[16384];
            while (zip.IsOk() && !zip.Eof())
            {
                const size_t got = zip.Read(chunk, sizeof chunk).LastRead();
                unpacked += got;
                if (unpacked > MaxUnpackedBytes)
                    return;
                content->insert(content->end(), chunk, chunk + got);
                if (got == 0)
                    break;
            }
            // A damaged entry (a wrong checksum, a short stream) is read as
            // the toolkit reads it, by its own handler.
            if (zip.GetLastError() != wxSTREAM_EOF)
                return;
        }
        read.push_back(Entry{entry->GetName(wxPATH_UNIX), entry->IsDir(), entry->GetDateTime(), std::move(content)});
    }
    if (zip.GetLastError() != wxSTREAM_EOF)
        return;
    entries = std::move(read);
    // The toolkit's handler answers a name that occurs twice with its last entry.
    for (size_t i = 0; i < entries.size(); ++i)
        byName[entries[i].name] = i;
    ok = true;
}

bool ResourceArchiveFSHandler::IsThisArchive(const wxString& left)
{
    const auto known = knownLefts.find(left);
    if (known != knownLefts.end())
        return known->second;
    const wxString absolute = AbsolutePath(left);
    if (absolute.empty())
        return MadeAbsolute(left) == archivePath;
    return knownLefts[left] = absolute == archivePath;
}

bool ResourceArchiveFSHandler::CanOpen(const wxString& location)
{
    return ok && GetProtocol(location) == Protocol && IsThisArchive(GetLeftLocation(location));
}

wxFSFile* ResourceArchiveFSHandler::OpenFile(wxFileSystem&, const wxString& location)
{
    if (!CanOpen(location))
        return nullptr;
    const wxString name = EntryName(GetRightLocation(location));
    const auto found = byName.find(name);
    if (found == byName.end())
        return nullptr;
    const Entry& entry = entries[found->second];
    return new wxFSFile(new SharedBytesStream(entry.bytes), GetLeftLocation(location) + "#" + Protocol + ":" + name,
                        wxEmptyString, GetAnchor(location), entry.time);
}

wxString ResourceArchiveFSHandler::FindFirst(const wxString& spec, int flags)
{
    found.clear();
    nextFound = 0;
    if (!CanOpen(spec))
        return wxString();
    const wxString key = GetLeftLocation(spec) + "#" + Protocol + ":";
    wxString right = GetRightLocation(spec);
    if (right.EndsWith("/"))
        right.RemoveLast();
    const bool files = flags != wxDIR;
    const bool folders = flags != wxFILE;
    const wxString pattern = right.AfterLast('/');
    wxString base = right.BeforeLast('/');
    if (base.StartsWith("/"))
        base = base.Mid(1);
    // The archive's root, asked for as a folder.
    if (folders && right.empty())
        found.push_back(spec);
    // Folders are those named in the entries' paths, each reported once, as
    // the toolkit's handler writes them: parent, "/", name.
    std::set<wxString> seenFolders;
    for (const Entry& entry : entries)
    {
        if (folders)
            for (wxString folder = entry.name.BeforeLast('/'); !folder.empty() && seenFolders.insert(folder).second;)
            {
                const wxString leaf = folder.AfterLast('/');
                folder = folder.BeforeLast('/');
                if (!leaf.empty() && folder == base && wxMatchWild(pattern, leaf, false))
                    found.push_back(key + folder + "/" + leaf);
            }
        const wxString leaf = entry.name.AfterLast('/');
        if (files && !leaf.empty() && entry.name.BeforeLast('/') == base && wxMatchWild(pattern, leaf, false))
            found.push_back(key + entry.name);
    }
    return FindNext();
}

wxString ResourceArchiveFSHandler::FindNext()
{
    return nextFound < found.size() ? found[nextFound++] : wxString();
}

bool ResourceArchiveFSHandler::Install(const wxString& path)
{
    if (installed != nullptr)
    {
        delete wxFileSystem::RemoveHandler(installed);
        installed = nullptr;
    }
    if (path.empty())
        return false;
    auto handler = std::make_unique<ResourceArchiveFSHandler>(path);
    if (!handler->IsOk())
        return false;
    installed = handler.release();
    FileSystemHandlers::Prepend(installed);
    return true;
}
