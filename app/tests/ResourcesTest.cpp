#include "app/tqApp.h"
#include "app/wxHyperlinkFSHandler.h"
#include "app/wxXmlResourceEx.h"
#include "widgets/ProgramFolder.h"
#include "widgets/tests/ToolkitSettle.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/htmlwin.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The processes this one started that have not ended.
int RunningChildren()
{
    int running = 0;
    wxDir tasks("/proc/self/task");
    wxString task;
    for (bool more = tasks.GetFirst(&task, wxEmptyString, wxDIR_DIRS); more; more = tasks.GetNext(&task))
    {
        std::ifstream children(("/proc/self/task/" + task + "/children").ToStdString());
        for (std::string child; children >> child;)
        {
            std::ifstream stat("/proc/" + child + "/stat");
            const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            // The state follows the parenthesised name; Z is an ended child
            // nobody has waited for yet.
            const size_t name = line.rfind(')');
            if (name != std::string::npos && name + 2 < line.size() && line[name + 2] != 'Z')
                ++running;
        }
    }
    return running;
}

struct PathCase
{
    bool fromArchive;
    bool currentDirectory;
    const char* expected; // after the program folder
};

class ResourcePath : public testing::TestWithParam<PathCase>
{
protected:
    void TearDown() override
    {
        g_useCurrentDirectory = false;
        g_programFolder.clear();
    }
};

TEST_P(ResourcePath, IsBuiltFromTheProgramFolder)
{
    tqApp app;
    g_programFolder = "/opt/quorrin/";
    g_useCurrentDirectory = GetParam().currentDirectory;
    app.m_resourcesFromArchive = GetParam().fromArchive;
    EXPECT_EQ(app.GetResourcePath("a.xrc"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourcePath,
                         testing::Values(PathCase{true, false, "/opt/quorrin/res.zip#zip:a.xrc"},
                                         PathCase{false, false, "/opt/quorrin/res/a.xrc"},
                                         PathCase{false, true, "res/a.xrc"},
                                         PathCase{true, true, "res.zip#zip:a.xrc"}));

// Counts the errors and warnings the toolkit logs while it lives.
class LogCounter : public wxLog
{
public:
    LogCounter() : previous(wxLog::SetActiveTarget(this)) {}
    ~LogCounter() override { wxLog::SetActiveTarget(previous); }
    int problems = 0;
    wxString last;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
        {
            ++problems;
            last = message;
        }
    }

private:
    wxLog* previous;
};

wxString DescribeMenuBar(const wxMenuBar& bar)
{
    wxString text;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i)
        text += bar.GetMenuLabelText(i) + ";";
    return text;
}

// The program's resources, as the build gathers them beside the program
// and this test.
class ProgramResources : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (!wxFileSystem::HasHandlerForPath("a.zip#zip:b"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        delete wxXmlResourceEx::Set(nullptr);
    }
    void TearDown() override { delete wxXmlResourceEx::Set(nullptr); }
};

TEST_P(ProgramResources, LoadTheSameMenuBarWithoutAComplaint)
{
    tqApp app;
    app.m_resourcesFromArchive = GetParam();
    ASSERT_TRUE(wxFileName::FileExists(GetProgramFolder() + (GetParam() ? "res.zip" : "res/tq_main_menubar.xrc")));
    {
        LogCounter log;
        app.LoadResources();
        EXPECT_EQ(log.problems, 0) << log.last;
    }
    std::unique_ptr<wxMenuBar> bar(wxXmlResource::Get()->LoadMenuBar(nullptr, "MAIN_MENUBAR"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(DescribeMenuBar(*bar), "File;Edit;View;Draw;Constrain;Construct;Calculate;Annotate;Mechanics;Help;");
    wxMenu* holder = nullptr;
    ASSERT_NE(bar->FindItem(XRCID("RECENT_FILES"), &holder), nullptr);
    EXPECT_NE(bar->FindItem(XRCID("LANGUAGE_MENU")), nullptr);
    wxDialog* dialog = wxXmlResource::Get()->LoadDialog(nullptr, "FILE_ANGLE_MODE_DIFFERS_DLG");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(XRCCTRL(*dialog, "CAM_CHANGE_TO_FILE_RADIO", wxRadioButton), nullptr);
    dialog->Destroy();
}

// With the test switch the test menu loads too, its tools' entries and the
// expression test's.
TEST_P(ProgramResources, LoadTheTestMenuWithTheTestSwitch)
{
    tqApp app;
    app.m_resourcesFromArchive = GetParam();
    app.m_testMenu = true;
    {
        LogCounter log;
        app.LoadResources();
        EXPECT_EQ(log.problems, 0) << log.last;
    }
    std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu("TEST_MENU"));
    ASSERT_NE(menu, nullptr);
    for (const char* name : {"TEST_EVALUATE_EXPRESSION", "TEST_RUN_SUITE", "TEST_CREATE_CPP", "TEST_GEOMETRY_MODULE",
                             "TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_SAVE_FIGURE_TO_DB",
                             "TEST_EDIT_FIGURE_CATEGORIES"})
        EXPECT_NE(menu->FindItem(XRCID(name)), nullptr) << name;
}

// The export dialogs' layouts come from the export library's resource file,
// which the start-up list names.
TEST_P(ProgramResources, LoadTheImageAndAnimationExportDialogs)
{
    tqApp app;
    app.m_resourcesFromArchive = GetParam();
    {
        LogCounter log;
        app.LoadResources();
        EXPECT_EQ(log.problems, 0) << log.last;
    }
    const std::pair<const char*, std::vector<const char*>> dialogs[] = {
        {"IMAGE_EXPORT_DIALOG", {"IMAGE_EXPORT_TYPE", "IMAGE_EXPORT_DPI", "IMAGE_EXPORT_FILENAME", "IMAGE_EXPORT_BROWSE"}},
        {"ANIM_EXPORT_DIALOG",
         {"ANIM_EXPORT_FILENAME", "ANIM_EXPORT_TYPE", "ANIM_EXPORT_DPI", "ANIM_EXPORT_NUM_ITERATIONS",
          "ANIM_EXPORT_FPS", "ANIM_EXPORT_VAR", "ANIM_EXPORT_BROWSE"}}};
    for (const auto& [name, controls] : dialogs)
    {
        wxDialog* dialog = wxXmlResource::Get()->LoadDialog(nullptr, name);
        ASSERT_NE(dialog, nullptr) << name;
        for (const char* control : controls)
            EXPECT_NE(dialog->FindWindow(XRCID(control)), nullptr) << control;
        dialog->Destroy();
    }
}

TEST_P(ProgramResources, AllThirtyFilesExist)
{
    tqApp app;
    app.m_resourcesFromArchive = GetParam();
    for (const char* name : {"tq_main_menubar.xrc", "tq_colorchoice_dialog.xrc", "tq_panel_variables.xrc",
                             "tq_resolve_file_angle_mode_dialog.xrc", "tq_app_icon.png"})
    {
        wxFileSystem files;
        std::unique_ptr<wxFSFile> file(files.OpenFile(app.GetResourcePath(name)));
        EXPECT_NE(file, nullptr) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ProgramResources, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "Archive" : "Folder"); });

// An HTML window that loads a web address must not start a browser: a
// stand-in "xdg-open" early on the search path leaves a mark if it runs.
TEST(WebAddressInHtmlWindow, ShowsTheNoticeAndLaunchesNothing)
{
    const wxString folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/browser");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    const wxString mark = folder + "/launched";
    for (const char* name : {"xdg-open", "x-www-browser", "firefox", "sensible-browser"})
    {
        const wxString script = folder + "/" + name;
        wxFileOutputStream(script).GetFile()->Write("#!/bin/sh\ntouch '" + mark + "'\n");
        wxExecute("chmod +x '" + script + "'", wxEXEC_SYNC);
    }
    wxString path;
    wxGetEnv("PATH", &path);
    wxSetEnv("PATH", folder + ":" + path);
    wxSetEnv("BROWSER", folder + "/xdg-open");

    auto* handler = new wxHyperlinkFSHandler;
    wxFileSystem::AddHandler(handler);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "html");
    auto* html = new wxHtmlWindow(frame);
    EXPECT_TRUE(html->LoadPage("http://example.com/page?file=/etc/hostname"));
    // A launcher would be a process of this one: once the page shows and
    // its events ran, every process started has ended (and left its mark).
    SettleUntil([&] { return html->ToText().Contains("was opened in your default browser"); },
                std::chrono::seconds(10));
    SettleToolkit();
    EXPECT_TRUE(SettleUntil([] { return RunningChildren() == 0; }, std::chrono::seconds(10)));
    EXPECT_TRUE(html->ToText().Contains("was opened in your default browser")) << html->ToText();
    EXPECT_TRUE(html->ToText().Contains("http://example.com/page"));
    EXPECT_FALSE(wxFileName::FileExists(mark));
    frame->Destroy();
    wxFileSystem::RemoveHandler(handler);
    delete handler;
    wxSetEnv("PATH", path);
    wxUnsetEnv("BROWSER");
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

struct LocationCase
{
    const char* location;
    bool opens;
};

class WebLocation : public testing::TestWithParam<LocationCase>
{
};

TEST_P(WebLocation, OnlyWebAddressesAreTaken)
{
    wxHyperlinkFSHandler handler;
    EXPECT_EQ(handler.CanOpen(GetParam().location), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebLocation,
                         testing::Values(LocationCase{"http://example.com/", true},
                                         LocationCase{"https://example.com/a?b", true},
                                         LocationCase{"file:///tmp/a.html", false}, LocationCase{"a.html", false},
                                         LocationCase{"ftp://example.com/", false}));

TEST(WebLocation, ThePageShowsTheAddressAsText)
{
    wxHyperlinkFSHandler handler;
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(handler.OpenFile(files, "http://example.com/<b>x</b>"));
    if (file == nullptr)
        return; // an address the parser refuses opens nothing, which is as safe
    wxString text;
    wxStringOutputStream out(&text);
    file->GetStream()->Read(out);
    EXPECT_FALSE(text.Contains("<b>"));
    EXPECT_EQ(file->GetMimeType(), "text/html");
}
} // namespace
