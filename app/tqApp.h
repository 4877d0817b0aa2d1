#pragma once

#include <wx/app.h>
#include <wx/cmdline.h>

#include <vector>

// The application object: reads the command line, starts the program and
// shuts it down in order.
class tqApp : public wxApp
{
public:
    tqApp();

    // The toolkit's parse of the program's arguments: OnCmdLineParsed runs
    // when they are accepted; a rejected line or a help request shows the
    // usage text and keeps the values above.
    bool ParseCommandLine() { return wxApp::OnInit(); }

    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Where the named resource is: inside "res.zip" or in the folder "res"
    // beside the program, as a location of the toolkit's file system.
    wxString GetResourcePath(const wxString& name) const;
    // Loads every XRC file of the archive, or the listed files one by one
    // from the folder (the test files too with the test switch).
    void LoadResources();

    // The command line's files (absolute, in the order given) and switches.
    std::vector<wxString> m_filesToOpen;
    bool m_testMenu = false;
    bool m_skipSplash = false;
    bool m_resourcesFromArchive = true;
    bool m_xmlEnabled = false;
    bool m_convertOnLoad = false;
    int m_port = -1;
};
