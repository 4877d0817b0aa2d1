#include "fileformat/tqWorkspace.h"

#include "document/core/tqCatalogueFormat.h"
#include "document/core/tqDoc.h"
#include "fileformat/tqDocIO.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace
{
namespace fs = std::filesystem;

const wxString UnnamedMember = L"unnamed";
const wxString MemberExtension = L".qv";

// Walks the file entries of the archive in order, numbered from 0 (folder
// entries are passed over), until the visit answers false. False when the
// stream is not a zip archive.
template <class Visit> bool WalkEntries(wxInputStream& archive, Visit visit)
{
    // A damaged archive is reported by the caller, not by the toolkit's log.
    wxLogNull quiet;
    wxZipInputStream zip(archive, wxConvUTF8);
    if (!zip.IsOk())
        return false;
    size_t index = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        if (entry->IsDir())
            continue;
        if (!visit(index++, *entry, zip))
            break;
    }
    return true;
}

// The title an entry gives its document: the last part of its name, which
// is never used as a path.
wxString TitleOf(const wxZipEntry& entry)
{
    const wxString name = entry.GetInternalName();
    const size_t slash = name.find_last_of(L"/\\");
    wxString title = slash == wxString::npos ? name : name.Mid(slash + 1);
    if (title.empty() || title == L"." || title == L"..")
        title = UnnamedMember + MemberExtension;
    return title;
}

// A folder of this process's own for the copies of the members, or an empty
// path when none can be made.
fs::path MakePrivateFolder()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        return fs::path();
    std::string pattern = (base / "quorrin-workbook-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? fs::path(made) : fs::path();
}

// Copies the entry's bytes into a new file; false when the file cannot be
// made, the entry cannot be read whole or inflates past the document cap.
bool CopyEntry(wxZipInputStream& zip, const fs::path& file)
{
    wxFFileOutputStream output(file.wstring(), L"wbx");
    if (!output.IsOk())
        return false;
    size_t total = 0;
    char chunk[65536];
    while (true)
    {
        zip.Read(chunk, sizeof chunk);
        const size_t got = zip.LastRead();
        if (got == 0)
            break;
        total += got;
        if (total > tqDocIO::MaxDocumentBytes)
            return false;
        if (!output.WriteAll(chunk, got))
            return false;
    }
    const wxStreamError state = zip.GetLastError();
    return (state == wxSTREAM_NO_ERROR || state == wxSTREAM_EOF) && output.Close();
}

// An entry whose header says that its name is UTF-8, so that other tools
// read it so. It is marked as made on Unix (a plain file readable by all
// and writable by its owner): some tools take the names of entries made on
// MS-DOS in its code page whatever the header says.
class Utf8ZipEntry : public wxZipEntry
{
public:
    Utf8ZipEntry(const wxString& name, const wxDateTime& time) : wxZipEntry(name, time)
    {
        SetFlags(GetFlags() | wxZIP_LANG_ENC_UTF8);
        SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
        SetMode(0644);
    }
};

// The failure box, with the reason after the message when there is one.
void ReportFailure(const wxString& reason = wxString())
{
    if (tqDoc::ShowOpenFailure)
        tqDoc::ShowOpenFailure(tqDoc::OpenFailureMessage(reason), tqDoc::OpenFailureCaption());
}
} // namespace

void tqWorkspace::ClearMembers()
{
    members.clear();
}

bool tqWorkspace::DoOpenDocument(const wxString& path)
{
    wxFFileInputStream file(path);
    if (!file.IsOk())
    {
        failedMembers.clear();
        for (const Member& member : members)
            failedMembers.push_back(member.document->GetTitle());
        return false;
    }
    return ReadMembers(file);
}

bool tqWorkspace::ReadMembers(wxInputStream& archive)
{
    failedMembers.clear();
    const fs::path folder = MakePrivateFolder();
    size_t next = 0;
    size_t read = 0;
    WalkEntries(archive,
                [&](size_t index, const wxZipEntry& entry, wxZipInputStream& zip)
                {
                    while (next < members.size() && members[next].entry < index)
                        ++next;
                    if (next == members.size())
                        return false;
                    if (members[next].entry != index)
                        return true;
                    tqDoc& document = *members[next].document;
                    const wxString title = TitleOf(entry);
                    const fs::path copy = folder / ("member-" + std::to_string(index) + ".qv");
                    bool opened = false;
                    if (!folder.empty() && CopyEntry(zip, copy))
                        opened = document.OnOpenDocument(wxString(copy.wstring()));
                    else
                        ReportFailure();
                    std::error_code ignored;
                    fs::remove(copy, ignored);
                    // The copy is gone: the member has no file until it is saved.
                    document.SetFilename(wxEmptyString, false);
                    document.SetTitle(title);
                    document.SetDocumentSaved(false);
                    if (opened)
                        ++read;
                    else
                        failedMembers.push_back(title);
                    ++next;
                    return true;
                });
    // Members whose entries the archive no longer reached.
    for (; next < members.size(); ++next)
        failedMembers.push_back(members[next].document->GetTitle());
    if (!folder.empty())
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    if (read > 0 && ShowFirstMember)
        ShowFirstMember();
    return failedMembers.empty();
}

bool tqWorkspace::ListEntries(wxInputStream& archive, std::vector<wxString>& titles)
{
    titles.clear();
    const bool archiveRead = WalkEntries(archive,
                                         [&](size_t, const wxZipEntry& entry, wxZipInputStream&)
                                         {
                                             titles.push_back(TitleOf(entry));
                                             return titles.size() <= MaxMembers;
                                         });
    return archiveRead && !titles.empty();
}

std::vector<wxString> tqWorkspace::EntryNames(const std::vector<tqDoc*>& documents)
{
    std::vector<wxString> names;
    std::set<wxString> used;
    for (tqDoc* document : documents)
    {
        wxString base = wxFileName(document->GetFilename()).GetName();
        if (base.empty())
            base = wxFileName(document->GetUserReadableName()).GetName();
        if (base.empty())
            base = UnnamedMember;
        wxString name = base + MemberExtension;
        for (int copy = 2; used.count(name) != 0; ++copy)
            name = wxString::Format(L"%s (%d)%s", base, copy, MemberExtension);
        used.insert(name);
        names.push_back(name);
    }
    return names;
}

bool tqWorkspace::WriteWorkbook(wxOutputStream& stream, const std::vector<tqDoc*>& documents)
{
    wxZipOutputStream zip(stream, -1, wxConvUTF8);
    const std::vector<wxString> names = EntryNames(documents);
    const wxDateTime now = wxDateTime::Now();
    for (size_t i = 0; i < documents.size(); ++i)
    {
        auto* entry = new Utf8ZipEntry(names[i], now);
        entry->SetMethod(wxZIP_METHOD_DEFLATE);
        if (!zip.PutNextEntry(entry) || !tqDocIO::SaveDocument(*documents[i], zip, true) || !zip.CloseEntry())
            return false;
    }
    return zip.Close() && stream.IsOk();
}

bool tqWorkspace::SaveWorkbook(const wxString& path, wxDocManager& manager)
{
    std::vector<tqDoc*> documents;
    for (wxDocument* document : manager.GetDocumentsVector())
        if (auto* figure = dynamic_cast<tqDoc*>(document))
            documents.push_back(figure);
    wxTempFileOutputStream file(path);
    if (!file.IsOk() || !WriteWorkbook(file, documents) || !file.Commit())
    {
        file.Discard();
        return false;
    }
    manager.AddFileToHistory(path);
    return true;
}

tqWorkspaceTemplate::tqWorkspaceTemplate(wxDocManager* manager, wxClassInfo* viewClassInfo)
    : wxDocTemplate(manager, wxGetTranslation("Quorrin Workbook Files"), L"*.qvw", wxEmptyString, L"qvw",
                    L"QV Doc", L"QV View", CLASSINFO(tqDoc), viewClassInfo)
{
}

wxDocument* tqWorkspaceTemplate::CreateDocument(const wxString& path, long flags)
{
    std::vector<wxString> titles;
    {
        wxFFileInputStream file(path);
        if (!file.IsOk() || !tqWorkspace::ListEntries(file, titles))
            return nullptr;
    }
    if (titles.size() > tqWorkspace::MaxMembers)
    {
        ReportFailure(wxString::Format(CatalogueFormat("The workbook holds more than %zu documents."),
                                       tqWorkspace::MaxMembers));
        return nullptr;
    }
    wxDocManager* manager = GetDocumentManager();
    if (manager != nullptr && !manager->CloseDocuments(false))
        return nullptr;
    workspace.ClearMembers();
    workspace.SetFilename(path, false);
    for (size_t entry = 0; entry < titles.size(); ++entry)
    {
        wxDocument* made = DoCreateDocument();
        auto* member = dynamic_cast<tqDoc*>(made);
        if (member == nullptr)
        {
            delete made;
            continue;
        }
        // The document initialisation deletes a document it cannot open a
        // view for.
        if (!InitDocument(member, titles[entry], flags))
            continue;
        member->SetFilename(wxEmptyString, false);
        member->SetTitle(titles[entry]);
        workspace.AddMember(member, entry);
    }
    return &workspace;
}
