#include "app/tests/ConfigurationScope.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/wxDocManagerEx.h"
#include "widgets/ProgramFolder.h"
#include "document/core/tqDoc.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgout.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <clocale>
#include <cstdio>

#include <string>
#include <vector>

namespace
{
// Runs the program's start-up in this process, as the toolkit's entry
// would, with the application object installed for the run and a
// configuration in a scratch folder.
class Startup : public testing::Test
{
protected:
    void SetUp() override
    {
        delete wxMessageOutput::Set(new wxMessageOutputStderr);
        previous = wxApp::GetInstance();
        directory = wxGetCwd();
    }

    void TearDown() override
    {
        Stop();
        wxSetWorkingDirectory(directory);
    }

    void Start(const std::vector<wxString>& arguments = {})
    {
        app = new tqApp;
        wxApp::SetInstance(app);
        if (!programFolder.empty())
            g_programFolder = programFolder;
        texts = {L"quorrin"};
        for (const wxString& argument : arguments)
            texts.push_back(argument.ToStdWstring());
        argv.clear();
        for (std::wstring& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        app->argc = static_cast<int>(texts.size());
        app->argv.Init(app->argc, argv.data());
        ASSERT_TRUE(app->OnInit());
        Settle();
    }

    // Closes the main window as the user would and shuts the program down.
    void Stop()
    {
        if (app == nullptr)
            return;
        if (g_mainFrame != nullptr)
        {
            for (wxDocument* document : app->GetDocManager()->GetDocumentsVector())
                document->Modify(false);
            g_mainFrame->Close(true);
            Settle();
        }
        app->OnExit();
        // The application object's destructor uninstalls it.
        delete app;
        app = nullptr;
        wxApp::SetInstance(previous);
    }

    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            app->ProcessPendingEvents();
            app->ProcessIdle();
            wxYield();
        }
    }

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        g_mainFrame->ProcessWindowEvent(event);
        Settle();
    }

    size_t DocumentCount() const { return app->GetDocManager()->GetDocumentsVector().size(); }

    wxString Scratch() const { return configuration.Folder(); }

    // A program folder in the scratch folder holding a copy of the program's
    // resources, for a start-up from resources or catalogues of the test's own.
    wxString MakeProgramFolder()
    {
        programFolder = Scratch() + "/program/";
        wxFileName::Mkdir(programFolder + "res", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const wxString real = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/res";
        wxArrayString files;
        wxDir::GetAllFiles(real, &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            wxCopyFile(file, programFolder + "res/" + wxFileName(file).GetFullName());
        return programFolder;
    }

    static void WriteSetting(const wxString& key, long value)
    {
        auto* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
        config->Write(key, value);
        delete config;
    }

    ConfigurationScope configuration;
    wxString programFolder;
    tqApp* app = nullptr;
    wxAppConsole* previous = nullptr;
    wxString directory;
    std::vector<std::wstring> texts;
    std::vector<wchar_t*> argv;
};

TEST_F(Startup, NoArgumentsMakeExactlyOneNewDocument)
{
    Start();
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_TRUE(g_mainFrame->IsShown());
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(wxApp::GetInstance()->GetAppName(), "Quorrin");
    EXPECT_NE(tqApp::GetEditMenu(), nullptr);
}

TEST_F(Startup, FileArgumentsOpenInOrderAndNoEmptyOne)
{
    // Two saved figures first.
    Start();
    for (const char* name : {"first.qv", "second.qv"})
    {
        wxDocument* document = app->GetDocManager()->GetCurrentDocument();
        document->SetFilename(Scratch() + "/" + name);
        document->SetDocumentSaved(true);
        document->Modify(true);
        ASSERT_TRUE(document->Save());
        break;
    }
    Stop();
    ASSERT_TRUE(wxFileExists(Scratch() + "/first.qv"));
    wxCopyFile(Scratch() + "/first.qv", Scratch() + "/second.qv");

    wxSetWorkingDirectory(Scratch());
    Start({"first.qv", "second.qv"});
    const wxDocVector documents = app->GetDocManager()->GetDocumentsVector();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(wxFileName(documents[0]->GetFilename()).GetFullName(), "first.qv");
    EXPECT_EQ(wxFileName(documents[1]->GetFilename()).GetFullName(), "second.qv");
}

struct SavedSizeCase
{
    int width, height;
    bool fullScreen;
    wxSize expected; // 0 by 0: the screen's size
    bool centred;
};

class SavedSize : public Startup, public testing::WithParamInterface<SavedSizeCase>
{
};

TEST_P(SavedSize, DecidesTheFramesSize)
{
    auto* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
    config->Write("/Frame.Width", static_cast<long>(GetParam().width));
    config->Write("/Frame.Height", static_cast<long>(GetParam().height));
    config->Write("/Frame.FullScreen", GetParam().fullScreen);
    delete config;
    Start();
    const wxSize screen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X), wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
    const wxSize expected = GetParam().expected == wxSize(0, 0) ? screen : GetParam().expected;
    EXPECT_EQ(g_mainFrame->GetSize(), expected);
    // Without a window manager a maximised frame keeps its size; a frame
    // that is not maximised stands in the middle of the screen.
    if (GetParam().centred)
        EXPECT_EQ(g_mainFrame->GetPosition(), wxPoint((screen.x - expected.x) / 2, (screen.y - expected.y) / 2));
}

// A saved size under 400 by 300 gives way to the screen, maximised; a
// larger one stands, within the frame's least size of 400 by 300.
INSTANTIATE_TEST_SUITE_P(Cases, SavedSize,
                         testing::Values(SavedSizeCase{300, 200, false, wxSize(0, 0), false},
                                         SavedSizeCase{500, 400, false, wxSize(500, 400), true},
                                         SavedSizeCase{500, 200, true, wxSize(500, 300), false}));

TEST(FrameSizeRule, ASmallSavedSizeGivesWayToTheScreen)
{
    ConfigurationScope configuration;
    int width = 300, height = 200;
    bool fullScreen = false;
    EXPECT_FALSE(tqApp::ReadFrameSize(width, height, fullScreen, true));
    EXPECT_EQ(width, wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
    EXPECT_TRUE(fullScreen);
    width = 500;
    height = 200;
    EXPECT_TRUE(tqApp::ReadFrameSize(width, height, fullScreen, true));
    EXPECT_EQ(width, 500);
    width = 300;
    EXPECT_FALSE(tqApp::ReadFrameSize(width, height, fullScreen, false));
    EXPECT_EQ(width, 300);
}

// The user's round: a new document by the menu, Save As through the file
// dialog, close, reopen from the recent files, quit; the second start
// restores the size.
TEST_F(Startup, SaveCloseReopenAndQuitKeepTheSettings)
{
    Start();
    Command(wxID_NEW);
    EXPECT_EQ(DocumentCount(), 2u);
    const wxString path = Scratch() + "/figure.qv";
    // GTK's native file dialog does not take a path from the toolkit's
    // modal test hook, so the name is given as the dialog would give it.
    wxDocument* document = app->GetDocManager()->GetCurrentDocument();
    document->SetFilename(path, true);
    document->SetDocumentSaved(true);
    document->Modify(true);
    Command(wxID_SAVE);
    app->GetDocManager()->AddFileToHistory(path);
    ASSERT_TRUE(wxFileExists(path));
    Command(wxID_CLOSE);
    EXPECT_EQ(DocumentCount(), 1u);
    Command(wxID_FILE1);
    ASSERT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(app->GetDocManager()->GetCurrentDocument()->GetFilename(), path);
    Command(wxID_CLOSE);
    ASSERT_NE(app->GetDocManager()->CreateDocument(path, wxDOC_SILENT), nullptr);
    ASSERT_EQ(DocumentCount(), 2u);
    g_mainFrame->Restore();
    g_mainFrame->SetSize(700, 500);
    Settle();
    const wxSize size = g_mainFrame->GetSize();
    Stop();

    // Shutdown forbade making a configuration on demand for good.
    wxConfigEx* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
    wxConfigEx::Set(config);
    EXPECT_EQ(config->ReadLong("/Frame.Width", 0), size.x);
    EXPECT_EQ(config->ReadLong("/Frame.Height", 0), size.y);
    EXPECT_TRUE(config->HasEntry("/Frame.FullScreen"));
    EXPECT_EQ(config->Read("/MRU/file1", wxString()), path);
    delete wxConfigEx::Set(nullptr);

    Start();
    EXPECT_EQ(g_mainFrame->GetSize(), size);
    EXPECT_EQ(app->GetDocManager()->GetHistoryFile(0), path);
}
struct MenuBarCase
{
    const char* what;
    bool withPdfExport;
};

class MenuBarStartup : public Startup, public testing::WithParamInterface<MenuBarCase>
{
};

// The PDF export item is taken out of the menu bar when there is one; a
// menu bar without it starts just the same, with the recent files in place.
TEST_P(MenuBarStartup, StartsNormallyAndHasNoPdfExport)
{
    const wxString folder = MakeProgramFolder();
    if (GetParam().withPdfExport)
    {
        const wxString path = folder + "res/tq_main_menubar.xrc";
        wxString text;
        {
            wxFFile file(path, "r");
            ASSERT_TRUE(file.ReadAll(&text));
        }
        const wxString recent = "<object class=\"wxMenu\" name=\"RECENT_FILES\">";
        ASSERT_EQ(text.Replace(recent,
                               "<object class=\"wxMenuItem\" name=\"FILE_EXPORT_PDF\"><label>PDF</label></object>" +
                                   recent),
                  1u);
        wxFFile file(path, "w");
        ASSERT_TRUE(file.Write(text));
    }
    Start({"-r"});
    ASSERT_NE(g_mainFrame, nullptr);
    ASSERT_NE(g_mainFrame->GetMenuBar(), nullptr);
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_TRUE(g_mainFrame->IsShown());
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(g_mainFrame->GetMenuBar()->FindItem(XRCID("FILE_EXPORT_PDF")), nullptr);
    EXPECT_NE(g_mainFrame->GetMenuBar()->FindItem(XRCID("RECENT_FILES")), nullptr);
    EXPECT_EQ(app->GetDocManager()->GetFileHistory()->GetMenus().GetCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBarStartup,
                         testing::Values(MenuBarCase{"ShippedWithoutPdfExport", false},
                                         MenuBarCase{"WithPdfExport", true}),
                         [](const testing::TestParamInfo<MenuBarCase>& info) { return info.param.what; });

// The saved language's catalogue reaches the frame's first status field,
// while numbers keep printing with a point.
TEST_F(Startup, SavedGermanTranslatesTheStatusLineAndKeepsThePoint)
{
    const wxString folder = MakeProgramFolder();
    const wxString german = wxString(QUORRIN_CATALOGUE_FIXTURES) + "/three/de/";
    wxFileName::Mkdir(folder + "locale/de", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const char* name : {"QV.mo", "wx.mo"})
        ASSERT_TRUE(wxCopyFile(german + name, folder + "locale/de/" + name));
    WriteSetting("/Locale", wxLANGUAGE_GERMAN);
    Start({"-r"});
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Bereit");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    EXPECT_STREQ(printed, "1.5");
    EXPECT_EQ(wxString::Format("%.1f", 2.5), "2.5");
    Stop();
    std::setlocale(LC_ALL, "C");
}
} // namespace
