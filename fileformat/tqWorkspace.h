#pragma once

#include <cstddef>
#include <functional>
#include <vector>
#include <wx/docview.h>
#include <wx/string.h>

class tqDoc;
class wxInputStream;
class wxOutputStream;

// A workbook (".qvw"): a zip archive whose entries are document files, so
// that several figures open and save together. The workspace is the
// toolkit document of an opened workbook: it owns no figure but lists the
// member documents its template created (the document manager owns them).
//
// Entry names are never paths: a member's entry name serves only as its
// title, and each member is read from a copy in a private temporary folder
// under a name of its own.
class tqWorkspace : public wxDocument
{
public:
    // One member: its document and the position of its entry in the
    // archive, which tells apart entries of equal names.
    struct Member
    {
        tqDoc* document;
        size_t entry;
    };

    // Reads every member from its entry. A member read from a workbook has
    // no file name, so that saving it asks for a path, and its title is
    // its entry's name. A member that cannot be read stays empty after its
    // failure message. True only when every member was read; the failed
    // ones are listed by GetFailedMembers.
    bool DoOpenDocument(const wxString& path) override;
    // Empties the member list without touching the documents.
    void ClearMembers();
    void AddMember(tqDoc* document, size_t entry) { members.push_back({document, entry}); }
    const std::vector<Member>& GetMembers() const { return members; }
    size_t GetMemberCount() const { return members.size(); }
    // The titles of the members the last opening could not read.
    const std::vector<wxString>& GetFailedMembers() const { return failedMembers; }

    // Reads the members from the archive's entries (for the fuzz target and
    // DoOpenDocument); the same result.
    bool ReadMembers(wxInputStream& archive);

    // The most members a workbook opens: each becomes an open document
    // with its view, and an archive read unchecked could ask for millions.
    static constexpr size_t MaxMembers = 100;

    // The titles the archive's entries give their documents, in archive
    // order: each entry name's last part, a name of its own for an entry
    // named by a folder alone; the walk ends at one title past MaxMembers.
    // False when the stream is not a zip archive or holds no entries.
    static bool ListEntries(wxInputStream& archive, std::vector<wxString>& titles);

    // Writes the documents into a zip archive, each deflated in an entry
    // named after its file with the extension "qv" (an unsaved one after
    // its title); an equal name gets " (2)", " (3)" ... before ".qv". False
    // when an entry or the archive cannot be written.
    static bool WriteWorkbook(wxOutputStream& stream, const std::vector<tqDoc*>& documents);
    // The workbook of every figure of the document manager, saved into the
    // file of the path, which then joins the manager's recent files. False,
    // and the path left as it was, when the file cannot be written.
    static bool SaveWorkbook(const wxString& path, wxDocManager& manager);
    // The entry names WriteWorkbook gives the documents, in their order.
    static std::vector<wxString> EntryNames(const std::vector<tqDoc*>& documents);

    // What the shell does when at least one member was read: show the
    // first member's tab. Nothing without one.
    static inline std::function<void()> ShowFirstMember;

private:
    std::vector<Member> members;
    std::vector<wxString> failedMembers;
};

// The template that opens workbooks: each opening makes one member
// document (a tqDoc with a view of the given class) per entry of the
// archive, after the open documents were closed, and answers its one
// embedded workspace, which then reads them.
class tqWorkspaceTemplate : public wxDocTemplate
{
public:
    tqWorkspaceTemplate(wxDocManager* manager, wxClassInfo* viewClassInfo);

    // None when the file cannot be opened, is not an archive with entries,
    // holds more than tqWorkspace::MaxMembers of them (reported as the
    // failure to open, before any open document is closed), or an open
    // document refuses to close.
    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    tqWorkspace& GetWorkspace() { return workspace; }

private:
    tqWorkspace workspace;
};
