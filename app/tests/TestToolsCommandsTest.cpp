// The frame's test tools with the program's test switch: the Test menu and
// its commands, the regression runner over a suite chosen in the open dialog
// and the test program generator over chosen descriptions.

#include "app/tests/FrameFixture.h"
#include "cmake/TestFolders.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/tests/DocTestSupport.h"
#include "widgets/tests/RootCapture.h"
#include "widgets/tests/WindowTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>
#include <vector>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <cstdlib>

namespace
{
namespace fs = std::filesystem;

// Answers each file dialog with the next path, noting its title.
class FileDialogAnswers : public wxModalDialogHook
{
public:
    explicit FileDialogAnswers(std::vector<wxString> paths) : paths(std::move(paths)) { Register(); }
    ~FileDialogAnswers() override { Unregister(); }

    std::vector<wxString> titles;
    // The message boxes shown, answered with OK.
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (files == nullptr || titles.size() >= paths.size())
            return wxID_CANCEL;
        titles.push_back(files->GetMessage());
        const wxString& path = paths[titles.size() - 1];
        files->SetPath(path);
        // GTK's chooser takes a chosen file of an open dialog only once it
        // has read the file's folder.
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        for (int wait = 0; wait < 300 && Chosen(*files) != path; ++wait)
            loop.DispatchTimeout(10);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    static wxString Chosen(const wxFileDialog& files)
    {
        if (!files.HasFlag(wxFD_MULTIPLE))
            return files.GetPath();
        wxArrayString chosen;
        files.GetPaths(chosen);
        return chosen.size() == 1 ? chosen[0] : wxString();
    }

    std::vector<wxString> paths;
};

// The test tools' folder, beside the fuzz folder the tests know.
const fs::path TestToolsFolder = fs::path(TestFolders::Fuzz) / ".." / "testtools";

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TestTools : public Frame
{
protected:
    void SetUp() override
    {
        // The frame reads the switch from the application object when it is
        // made.
        wxAppConsole* previous = wxApp::GetInstance();
        app.m_testMenu = true;
        wxApp::SetInstance(&app);
        Frame::SetUp();
        wxApp::SetInstance(previous);
        folder = fs::temp_directory_path() / ("quorrin-test-tools-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        Frame::TearDown();
        fs::remove_all(folder);
    }

    void Send(const char* name)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID(name));
        frame->GetEventHandler()->ProcessEvent(command);
    }

    fs::path folder;
};

TEST_F(TestTools, TheTestMenuIsAppendedWithTheTestCommands)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int index = bar->FindMenu("Test");
    ASSERT_NE(index, wxNOT_FOUND);
    EXPECT_EQ(static_cast<size_t>(index), bar->GetMenuCount() - 1);
    wxMenu* menu = bar->GetMenu(static_cast<size_t>(index));
    for (const char* name : {"TEST_RUN_SUITE", "TEST_CREATE_CPP", "TEST_EVALUATE_EXPRESSION", "TEST_GEOMETRY_MODULE",
                             "TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_SAVE_FIGURE_TO_DB",
                             "TEST_EDIT_FIGURE_CATEGORIES"})
        EXPECT_NE(menu->FindItem(XRCID(name)), nullptr) << name;
    // The two tools are no longer held disabled.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(menu->IsEnabled(XRCID("TEST_RUN_SUITE")));
    EXPECT_TRUE(menu->IsEnabled(XRCID("TEST_CREATE_CPP")));
}

// F10 opens the first menu of the bar and Left wraps round to the last one,
// the Test menu.
TEST_F(TestTools, TheTestMenuOpensFromTheKeyboard)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenu* test = bar->GetMenu(bar->GetMenuCount() - 1);
    wxMenu* opened = nullptr;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        opened = event.GetMenu();
        event.Skip();
    });
    frame->Raise();
    Settle();
    wxUIActionSimulator keys;
    keys.Char(WXK_F10);
    EXPECT_TRUE(Settle([&] { return opened != nullptr; }, 300));
    keys.Char(WXK_LEFT);
    EXPECT_TRUE(Settle([&] { return opened == test; }, 300));
    Settle();
    const wxImage screen = CaptureRootWithXlib(wxRect(0, 0, 1280, 1024));
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
        screen.SaveFile(wxString(keep) + "/test-menu.png", wxBITMAP_TYPE_PNG);
    keys.Char(WXK_ESCAPE);
    keys.Char(WXK_ESCAPE);
    Settle();
}

TEST_F(TestTools, RunTestSuiteLogsEachTestOfTheChosenSuite)
{
    const fs::path documents = TestToolsFolder / "documents";
    std::ofstream(folder / "suite.xml")
        << "<test_suite name=\"frame\" logfile=\"run.log\" mode=\"w\">"
        << "<test name=\"triangle\" file=\"" << (documents / "triangle.xml").string() << "\"/>"
        << "<test name=\"gone\" file=\"gone.xml\"/></test_suite>";
    FileDialogAnswers answers({wxString((folder / "suite.xml").string())});
    Send("TEST_RUN_SUITE");
    EXPECT_EQ(answers.titles, std::vector<wxString>{"Select Test Suite"});
    const std::string log = FileText(folder / "run.log");
    EXPECT_NE(log.find("Test suite \"frame\" started\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tTest \"triangle\" ("), std::string::npos) << log;
    EXPECT_NE(log.find("\tTest \"gone\" (gone.xml)\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    // The documents were opened and closed by the runner, not the shell.
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
}

// The documents go into the suite's output folder as the command-line
// runner saves them: plain XML for a ".xml" test document, although the
// program runs without its "xml" switch.
TEST_F(TestTools, RunTestSuiteSavesEachDocumentIntoTheOutputFolder)
{
    const fs::path documents = TestToolsFolder / "documents";
    fs::create_directories(folder / "out");
    std::ofstream(folder / "suite.xml") << "<test_suite name=\"frame\" logfile=\"run.log\" mode=\"w\" outdir=\"out\">"
                                        << "<test name=\"triangle\" file=\"" << (documents / "triangle.xml").string()
                                        << "\"/></test_suite>";
    FileDialogAnswers answers({wxString((folder / "suite.xml").string())});
    Send("TEST_RUN_SUITE");
    EXPECT_TRUE(answers.messages.empty());
    const std::string saved = FileText(folder / "out" / "triangle.xml");
    ASSERT_FALSE(saved.empty()) << "the document was not saved";
    // The saved file opens again as the same drawing.
    tqDoc reopened;
    EXPECT_TRUE(reopened.OnOpenDocument((folder / "out" / "triangle.xml").string()));
    EXPECT_EQ(AllItemsOf<tqLineSegment>(reopened).size(), 3u);
    const std::string log = FileText(folder / "run.log");
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

// A suite that cannot be read is said to be so, with the reason.
TEST_F(TestTools, RunTestSuiteSaysWhyASuiteCannotBeRun)
{
    std::ofstream(folder / "suite.xml") << "<other/>";
    FileDialogAnswers answers({wxString((folder / "suite.xml").string())});
    Send("TEST_RUN_SUITE");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], "The test suite cannot be run: it holds no \"test_suite\" element.");
}

TEST_F(TestTools, CreateCppTestsWritesTheProgramText)
{
    const fs::path description = TestToolsFolder / "cppgen" / "tests" / "data" / "circle-radius.xml";
    const fs::path program = folder / "generated.cpp";
    FileDialogAnswers answers({wxString(description.string()), wxString(program.string())});
    Send("TEST_CREATE_CPP");
    EXPECT_EQ(answers.titles, (std::vector<wxString>{"Select Test Files", "Output File"}));
    const std::string text = FileText(program);
    EXPECT_NE(text.find("void circle_radius()\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tSymScalar bz5=engine.MeasureRadius(obj3);\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("int main(int argc, char **argv)\r\n{\r\n\tcircle_radius();\r\n"), std::string::npos)
        << text;
}
} // namespace
