// The frame's program-level commands: workbooks, dropped files, About and
// the socket server.

#include "app/frame/tqDropTarget.h"
#include "app/tests/FrameFixture.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "fileformat/tqWorkspace.h"
#include "links/socket/tqSocketServer.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "widgets/tests/WindowTestSupport.h"

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Answers every modal dialog at once without showing it, noting the
// message boxes' texts and the dialogs shown.
class AnswerEveryDialog : public wxModalDialogHook
{
public:
    explicit AnswerEveryDialog(int answer) : answer(answer) { Register(); }
    ~AnswerEveryDialog() override { Unregister(); }

    std::vector<wxString> messages;
    std::vector<wxDialog*> dialogs;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialogs.push_back(dialog);
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
            messages.push_back(box->GetMessage());
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    int answer;
};

class FrameCommandsFixture : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        folder = fs::temp_directory_path() / ("quorrin-frame-commands-" + std::to_string(::getpid()));
        fs::create_directories(folder / "one");
        fs::create_directories(folder / "two");
    }
    void TearDown() override
    {
        for (wxDocument* document : manager->GetDocumentsVector())
            document->Modify(false);
        Frame::TearDown();
        fs::remove_all(folder);
    }

    // A new figure under the file name (none for an empty one) with as many
    // points.
    tqDoc* Figure(const fs::path& file, int points)
    {
        auto* document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        if (!file.empty())
            document->SetFilename(wxString(file.wstring()), true);
        for (int i = 0; i < points; ++i)
            document->AddPoint(s_point(ZRReal(i), ZRReal(2 * i)), ZRReal(0));
        return document;
    }
    static std::vector<wxString> Entries(const fs::path& path)
    {
        wxFFileInputStream file(path.wstring());
        wxZipInputStream zip(file);
        std::vector<wxString> names;
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
            names.push_back(entry->GetName());
        return names;
    }
    bool Enabled(const char* command)
    {
        wxUpdateUIEvent update(XRCID(command));
        update.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }
    wxString Workbook(const char* name) const { return wxString((folder / name).wstring()); }

    fs::path folder;
};
}

TEST_F(FrameCommandsFixture, AWorkbookHoldsEveryFigureUnderAUniqueEntryName)
{
    Figure(folder / "one" / "a.qv", 1);
    Figure(folder / "b.xml", 2);
    tqDoc* unsaved = Figure({}, 0);
    Figure(folder / "two" / "a.qv", 3);
    ASSERT_TRUE(frame->OnSaveWorkbook(Workbook("w.qvw")));
    const wxString unsavedEntry = unsaved->GetTitle() + ".qv";
    EXPECT_EQ(Entries(folder / "w.qvw"), (std::vector<wxString>{"a.qv", "b.qv", unsavedEntry, "a (2).qv"}));
}

TEST_F(FrameCommandsFixture, ASavedWorkbookIsRecentAndUnchangedUntilADocumentChanges)
{
    tqDoc* figure = Figure(folder / "a.qv", 1);
    manager->m_workbookChanged = true;
    ASSERT_TRUE(frame->OnSaveWorkbook(Workbook("w.qvw")));
    EXPECT_EQ(manager->m_workbookPath, Workbook("w.qvw"));
    ASSERT_GE(manager->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(manager->GetHistoryFile(0), Workbook("w.qvw"));
    figure->Modify(false);
    EXPECT_FALSE(Enabled("FILE_SAVE_WORKSPACE"));
    EXPECT_TRUE(Enabled("FILE_SAVE_WORKSPACE_AS"));
    figure->Modify(true);
    EXPECT_TRUE(Enabled("FILE_SAVE_WORKSPACE"));
}

TEST_F(FrameCommandsFixture, AWorkbookThatCannotBeWrittenIsReportedAndKeepsTheChangedState)
{
    Figure(folder / "a.qv", 1);
    // A file where the folder should be: not even the administrator can
    // write there.
    {
        wxFFileOutputStream blocker((folder / "blocker").wstring());
    }
    manager->m_workbookChanged = true;
    manager->m_workbookPath = Workbook("old.qvw");
    AnswerEveryDialog answer(wxID_OK);
    EXPECT_FALSE(frame->OnSaveWorkbook(wxString((folder / "blocker" / "w.qvw").wstring())));
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(answer.messages[0], "Sorry, could not open this file for saving.");
    EXPECT_TRUE(manager->m_workbookChanged);
    EXPECT_EQ(manager->m_workbookPath, Workbook("old.qvw"));
}

struct CloseQuestionCase
{
    const char* what;
    const char* path;
    const char* question;
};

std::ostream& operator<<(std::ostream& out, const CloseQuestionCase& c)
{
    return out << c.what;
}

class FrameCommandsCloseQuestion : public FrameCommandsFixture,
                                   public testing::WithParamInterface<CloseQuestionCase>
{
};

TEST_P(FrameCommandsCloseQuestion, AsksAboutTheWorkbookAndCancelKeepsEverything)
{
    Figure(folder / "a.qv", 1);
    manager->m_workbookChanged = true;
    manager->m_workbookPath = GetParam().path;
    AnswerEveryDialog answer(wxID_CANCEL);
    EXPECT_FALSE(frame->QuerySaveWorkbook());
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(answer.messages[0], GetParam().question);
    EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_TRUE(manager->m_workbookChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCommandsCloseQuestion,
                         testing::Values(CloseQuestionCase{"no path", "", "Do you want to save the workbook?"},
                                         CloseQuestionCase{"a path", "/figures/w.qvw",
                                                           "Do you want to save changes to workbook w.qvw?"},
                                         CloseQuestionCase{"a name with a percent", "/figures/100%d.qvw",
                                                           "Do you want to save changes to workbook 100%d.qvw?"}));

TEST_F(FrameCommandsFixture, ClosingWithoutSavingClosesEveryDocumentAndForgetsTheWorkbook)
{
    tqDoc* figure = Figure(folder / "a.qv", 1);
    figure->Modify(false);
    manager->m_workbookChanged = true;
    manager->m_workbookPath = Workbook("w.qvw");
    AnswerEveryDialog answer(wxID_NO);
    EXPECT_TRUE(frame->QuerySaveWorkbook());
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
    EXPECT_TRUE(manager->m_workbookPath.empty());
    EXPECT_FALSE(manager->m_workbookChanged);
}

struct WorkbookNameCase
{
    const char* typed;
    const char* saved;
};

class FrameCommandsWorkbookName : public testing::TestWithParam<WorkbookNameCase>
{
};

TEST_P(FrameCommandsWorkbookName, GetsTheWorkbookExtensionOnlyWithoutOne)
{
    EXPECT_EQ(tqFrame::CompleteWorkbookPath(GetParam().typed), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCommandsWorkbookName,
                         testing::Values(WorkbookNameCase{"/figures/w", "/figures/w.qvw"},
                                         WorkbookNameCase{"/figures/w.qvw", "/figures/w.qvw"},
                                         WorkbookNameCase{"/figures/w.zip", "/figures/w.zip"},
                                         WorkbookNameCase{"/fig.ures/w", "/fig.ures/w.qvw"},
                                         WorkbookNameCase{"", ""}));

// Drops.

struct DropCase
{
    const char* name;
    bool picture;
};

std::ostream& operator<<(std::ostream& out, const DropCase& c)
{
    return out << c.name;
}

class FrameCommandsDrop : public FrameCommandsFixture, public testing::WithParamInterface<DropCase>
{
};

TEST_P(FrameCommandsDrop, InsertsPicturesOfTheKnownExtensionsOnly)
{
    tqDoc* figure = Figure({}, 0);
    Settle();
    const fs::path file = folder / GetParam().name;
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 200, 30, 30);
    ASSERT_TRUE(image.SaveFile(wxString(file.wstring()), wxBITMAP_TYPE_PNG));
    const size_t documents = manager->GetDocumentsVector().size();
    tqDropTarget target(manager.get());
    wxArrayString names;
    names.Add(wxString(file.wstring()));
    EXPECT_TRUE(target.OnDropFiles(10, 10, names));
    EXPECT_EQ(AllItemsOf<tqPicture>(*figure).size(), GetParam().picture ? 1u : 0u);
    EXPECT_EQ(manager->GetDocumentsVector().size(), documents);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCommandsDrop,
                         testing::Values(DropCase{"PIC.PNG", true}, DropCase{"pic.png", true},
                                         DropCase{"a.jpeg", false}, DropCase{"a.tif", false},
                                         DropCase{"w.qvw", false}));

TEST_F(FrameCommandsFixture, ADroppedFigureOpensSilently)
{
    tqDoc* figure = Figure(folder / "a.qv", 2);
    ASSERT_TRUE(figure->OnSaveDocument(Workbook("a.qv")));
    manager->CloseDocuments(true);
    tqDropTarget target(manager.get());
    wxArrayString names;
    names.Add(Workbook("a.qv"));
    EXPECT_TRUE(target.OnDropFiles(0, 0, names));
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    auto* opened = dynamic_cast<tqDoc*>(manager->GetDocumentsVector()[0]);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(AllItemsOf<tqPoint>(*opened).size(), 2u);
    EXPECT_TRUE(target.OnDropFiles(0, 0, wxArrayString()));
}

// About.

TEST_F(FrameCommandsFixture, AboutShowsOneDialogWithTheVersionFilledOnce)
{
    AnswerEveryDialog answer(wxID_OK);
    wxCommandEvent about(wxEVT_MENU, XRCID("HELP_ABOUT"));
    frame->GetEventHandler()->ProcessEvent(about);
    wxDialog* first = frame->GetAboutDialog();
    ASSERT_NE(first, nullptr);
    frame->GetEventHandler()->ProcessEvent(about);
    EXPECT_EQ(frame->GetAboutDialog(), first);
    EXPECT_EQ(answer.dialogs, (std::vector<wxDialog*>{first, first}));
    auto* build = dynamic_cast<wxStaticText*>(first->FindWindow(XRCID("DA_BUILD")));
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->GetLabel(), "Version 3.0.8");
    auto* engine = dynamic_cast<wxStaticText*>(first->FindWindow(XRCID("DA_ENGINE")));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetLabel(), "Geometry engine 3.0.8");
}

// The socket server.

struct SocketCase
{
    const char* what;
    // A port that is free when the test runs for 0.
    int port;
    bool allowRemote;
    bool listens;
    const char* boundTo;
};

std::ostream& operator<<(std::ostream& out, const SocketCase& c)
{
    return out << c.what;
}

class FrameCommandsSocket : public FrameCommandsFixture, public testing::WithParamInterface<SocketCase>
{
};

TEST_P(FrameCommandsSocket, ListensOnThisComputerUnlessTheSettingOpensIt)
{
    const SocketCase& c = GetParam();
    if (c.allowRemote)
        wxConfigBase::Get()->Write("/Socket/AllowRemote", true);
    // A port that was free a moment ago.
    int port = c.port;
    if (port == 0)
    {
        wxIPV4address any;
        any.Hostname("127.0.0.1");
        any.Service(0);
        wxSocketServer probe(any);
        ASSERT_TRUE(probe.IsOk());
        wxIPV4address local;
        probe.GetLocal(local);
        port = local.Service();
    }
    frame->StartSocketServer(port);
    tqSocketServer* server = frame->GetSocketServer();
    ASSERT_EQ(server != nullptr && server->IsListening(), c.listens);
    if (!c.listens)
        return;
    wxIPV4address bound;
    ASSERT_TRUE(server->GetLocal(bound));
    EXPECT_EQ(bound.IPAddress(), c.boundTo);
    wxIPV4address target;
    target.Hostname("127.0.0.1");
    target.Service(static_cast<unsigned short>(port));
    wxSocketClient client;
    EXPECT_TRUE(client.Connect(target, true));
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCommandsSocket,
                         testing::Values(SocketCase{"this computer", 0, false, true, "127.0.0.1"},
                                         SocketCase{"opened by the setting", 0, true, true, "0.0.0.0"},
                                         SocketCase{"no port", -1, false, false, ""},
                                         SocketCase{"beyond the ports", 70000, false, false, ""}));

TEST_F(FrameCommandsFixture, APortOfZeroStartsNoServer)
{
    frame->StartSocketServer(0);
    EXPECT_EQ(frame->GetSocketServer(), nullptr);
}
