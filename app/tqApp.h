#pragma once

#include "app/wxLocaleEx.h"
#include "links/commands/tqCommandParser.h"
#include "links/mathlink/tqMathLink.h"

#include <wx/app.h>
#include <wx/cmdline.h>

#include <memory>
#include <vector>

// The application object: reads the command line, starts the program and
// shuts it down in order.
class tqFrame;
class wxDocManagerEx;
class wxMenu;

// The main window; null before start-up made it and after it closed.
extern tqFrame* g_mainFrame;

class tqApp : public wxApp
{
public:
    tqApp();
    ~tqApp() override;

    // Starts the toolkit without its probe of OpenGL (StartToolkitWithoutOpenGL).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;

    // A saved size under 400 by 300 gives way to the screen's, full screen,
    // and the docking layout is not restored (false); otherwise it stands
    // (true).
    static bool ReadFrameSize(int& width, int& height, bool& fullScreen, bool useScreen);
    // The menu of the main frame's menu bar that holds Undo, or null.
    static wxMenu* GetEditMenu();

    wxDocManagerEx* GetDocManager() const { return m_docManager; }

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

    wxLocaleEx m_locale;
    wxDocManagerEx* m_docManager = nullptr;
    // The XML command language, from start-up to shutdown.
    std::unique_ptr<tqCommandParser> m_commandParser;

    // The link to a Mathematica front end, opened on first use; the
    // destructor closes it without asking the front end to quit.
    tqMathLinkApi::Link OpenMathLink() { return m_mathLink.OpenMathLink(); }
    bool CloseMathLink(bool sendExit) { return m_mathLink.CloseMathLink(sendExit); }
    tqMathLink& GetMathLink() { return m_mathLink; }

private:
    // The start-up steps, in their order.
    void InstallConfiguration();
    void StartLanguage();
    void AddFileSystemHandlers();
    void InstallLowerLibraryHooks();
    void CreateMainFrame();
    void UseRecentFilesMenu();
    void FillLanguageMenu();
    void ShowMainFrame();
    void OpenStartingDocuments();

    tqMathLink m_mathLink;
    int m_language = wxLANGUAGE_ENGLISH;
    bool m_restoreLayout = false;
    bool m_fullScreen = true;
};
