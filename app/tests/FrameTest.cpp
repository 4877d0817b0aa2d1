#include "app/ProgramStartup.h"
#include "app/tests/ConfigurationScope.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/wxDocManagerEx.h"
#include "app/wxXmlResourceEx.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "widgets/ProgramFolder.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/fs_arc.h>
#include <wx/menu.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

namespace
{
// A main frame over the program's resources from the folder, with its own
// document manager and a configuration in a scratch folder.
class Frame : public testing::Test
{
protected:
    void SetUp() override
    {
        InitializeProgram();
        wxConfigEx::Get(true);
        InitCategoryDefaults();
        if (!wxFileSystem::HasHandlerForPath("a.zip#zip:b"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxInitAllImageHandlers();
        delete wxXmlResourceEx::Set(nullptr);
        app.m_resourcesFromArchive = false;
        app.LoadResources();
        RegisterDocumentTemplates(*manager, false);
        frame = new tqFrame(manager.get(), nullptr, "Quorrin", wxDefaultPosition, wxSize(640, 480),
                            wxDEFAULT_FRAME_STYLE);
        frame->Show();
    }

    void TearDown() override
    {
        manager->CloseDocuments(true);
        CloseFrame();
        manager.reset();
        delete wxXmlResourceEx::Set(nullptr);
        FreeDefaultTable();
    }

    void CloseFrame()
    {
        if (frame != nullptr)
        {
            delete frame;
            frame = nullptr;
        }
    }

    void ChooseAngleMode(int item)
    {
        auto* choice = wxDynamicCast(wxWindow::FindWindowById(XRCID("ANGLE_MODE_CHANGE"), frame), wxChoice);
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(item);
        event.SetEventObject(choice);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    ConfigurationScope configuration;
    tqApp app;
    std::unique_ptr<wxDocManagerEx> manager = std::make_unique<wxDocManagerEx>();
    tqFrame* frame = nullptr;
};

TEST_F(Frame, FindsAMenuItemByItsIdOrWithTheUpperBitsSet)
{
    const int id = XRCID("RECENT_FILES");
    ASSERT_NE(frame->FindItemInMenuBar(id), nullptr);
    EXPECT_EQ(frame->FindItemInMenuBar(id & 0xFFFF), frame->FindItemInMenuBar(id));
    EXPECT_EQ(frame->FindItemInMenuBar(12345), nullptr);
}

TEST_F(Frame, TheAngleChoiceSetsTheModeAndRefreshesEveryDocument)
{
    wxDocument* first = manager->CreateDocument(wxString(), wxDOC_NEW);
    wxDocument* second = manager->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_TRUE(first && second);
    ChooseAngleMode(0);
    EXPECT_EQ(GetCurrentAngleMode(), 1);
    ChooseAngleMode(1);
    EXPECT_EQ(GetCurrentAngleMode(), 0);
    frame->UpdateAngleModeChoice();
    auto* choice = wxDynamicCast(wxWindow::FindWindowById(XRCID("ANGLE_MODE_CHANGE"), frame), wxChoice);
    EXPECT_EQ(choice->GetSelection(), 1);
}

TEST_F(Frame, LockingTwiceChangesNothingMoreAndUnlockingEnablesTheCommands)
{
    // Unlocking gives each command back the state the document manager
    // gives it.
    const int commands[] = {wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_UNDO, wxID_REDO};
    auto enabled = [this](int id)
    {
        wxUpdateUIEvent update(id);
        frame->ProcessWindowEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    };
    std::vector<bool> before;
    for (int id : commands)
        before.push_back(enabled(id));
    manager->FileHistoryUseMenu(frame->GetRecentFilesMenu());
    manager->AddFileToHistory("/tmp/a.qv");
    frame->acceleratorIndex = 1;
    frame->LockCommands(true);
    frame->LockCommands(true);
    EXPECT_EQ(frame->acceleratorIndex, 2);
    for (int id : commands)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_FALSE(manager->GetEvtHandlerEnabled());
    for (wxMenuItem* item : frame->GetRecentFilesMenu()->GetMenuItems())
        EXPECT_FALSE(item->IsEnabled());
    frame->LockCommands(false);
    EXPECT_EQ(frame->acceleratorIndex, 1);
    EXPECT_TRUE(manager->GetEvtHandlerEnabled());
    std::vector<bool> after;
    for (int id : commands)
        after.push_back(enabled(id));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(enabled(wxID_NEW));
    for (wxMenuItem* item : frame->GetRecentFilesMenu()->GetMenuItems())
        EXPECT_TRUE(item->IsEnabled());
}

struct SizeCase
{
    int width, height;
    bool written;
};

class FrameSize : public Frame, public testing::WithParamInterface<SizeCase>
{
};

TEST_P(FrameSize, IsWrittenOnlyFromTheSmallestUsefulSize)
{
    frame->SetMinSize(wxSize(10, 10));
    frame->SetSize(GetParam().width, GetParam().height);
    const wxSize size = frame->GetSize();
    CloseFrame();
    wxConfigEx* config = wxConfigEx::Get(true);
    EXPECT_EQ(config->HasEntry("/Frame.Width"), GetParam().written);
    EXPECT_EQ(config->HasEntry("/Frame.Height"), GetParam().written);
    EXPECT_EQ(config->HasEntry("/Frame.FullScreen"), GetParam().written);
    if (GetParam().written)
        EXPECT_EQ(config->ReadLong("/Frame.Height", 0), size.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameSize,
                         testing::Values(SizeCase{350, 250, false}, SizeCase{350, 300, true},
                                         SizeCase{400, 250, true}));

TEST_F(Frame, TheHelpBookIsTheLanguagesWhenItExists)
{
    EXPECT_EQ(tqFrame::HelpBookPath(), GetProgramFolder() + "help.zip");
    wxConfigEx::Get(true)->Write("/Locale", static_cast<long>(wxLANGUAGE_GERMAN_GERMANY));
    EXPECT_EQ(tqFrame::HelpBookPath(), GetProgramFolder() + "help.zip");
    const wxString folder = GetProgramFolder() + "locale/de";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileOutputStream(folder + "/help.zip").Write("PK", 2);
    EXPECT_EQ(tqFrame::HelpBookPath(), folder + "/help.zip");
    wxFileName::Rmdir(GetProgramFolder() + "locale", wxPATH_RMDIR_RECURSIVE);
}

TEST_F(Frame, AVariablesChangeOfAnotherDocumentIsDropped)
{
    wxDocument* first = manager->CreateDocument(wxString(), wxDOC_NEW);
    wxDocument* second = manager->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_EQ(manager->GetCurrentDocument(), second);
    wxCommandEvent event(tqEVT_VARIABLES_CHANGED);
    event.SetEventObject(first);
    frame->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame->variablesNotices, 0);
    event.SetEventObject(second);
    frame->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame->variablesNotices, 1);
}

TEST_F(Frame, ShowsReadyAndHostsTheDocumentPages)
{
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 5);
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    EXPECT_EQ(frame->FindDocumentPage(nullptr), -1);
    EXPECT_EQ(static_cast<wxAuiNotebook*>(frame->GetNotebook())->GetPageCount(), 1u);
}
} // namespace
