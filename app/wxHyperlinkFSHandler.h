#pragma once

#include <wx/filesys.h>

// Answers a web address that an HTML window follows with a short page
// saying the address was opened in the user's browser. It opens nothing
// itself: loading a page must never start a browser, so the link-click
// handlers of the HTML windows launch it (OpenWebLink), and an address's
// query is never taken for a location.
class wxHyperlinkFSHandler : public wxFileSystemHandler
{
public:
    // An http or https address that parses.
    bool CanOpen(const wxString& location) override;
    // Null when the address does not parse.
    wxFSFile* OpenFile(wxFileSystem& files, const wxString& location) override;
};
