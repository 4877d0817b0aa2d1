#include "app/ProgramStartup.h"
#include "app/tests/ConfigurationScope.h"
#include "app/tests/FrameFixture.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/tqToolPanel.h"
#include "app/wxDocManagerEx.h"
#include "app/wxPageSetupDialogEx.h"
#include "app/wxXmlResourceEx.h"
#include "document/core/tqDoc.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/settings/PageSetup.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"
#include "widgets/ProgramFolder.h"
#include "widgets/tests/ModalStep.h"
#include "widgets/tests/WindowTestSupport.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/fs_arc.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <tuple>
#include <vector>

namespace
{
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

struct AcceleratorCase
{
    int index;
    int flags;
    int key;
    const char* command; // null: the key has no entry
};

std::ostream& operator<<(std::ostream& out, const AcceleratorCase& c)
{
    return out << "table " << c.index << ", key " << c.key << " with flags " << c.flags;
}

class AcceleratorTable : public testing::TestWithParam<AcceleratorCase>
{
};

TEST_P(AcceleratorTable, GivesTheKeyItsCommand)
{
    const AcceleratorCase& c = GetParam();
    int found = 0;
    int command = wxID_NONE;
    for (const wxAcceleratorEntry& entry : tqFrame::AcceleratorEntries(c.index))
        if (entry.GetFlags() == c.flags && entry.GetKeyCode() == c.key)
        {
            ++found;
            command = entry.GetCommand();
        }
    if (c.command == nullptr)
    {
        EXPECT_EQ(found, 0);
        return;
    }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(command, XRCID(c.command));
}

// The in-place editing's table turns the arrows into the view's CURSOR
// commands; the idle and the locked tables hold nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceleratorTable,
    testing::Values(AcceleratorCase{1, wxACCEL_NORMAL, WXK_DOWN, "CURSOR_DOWN"},
                    AcceleratorCase{1, wxACCEL_NORMAL, WXK_LEFT, "CURSOR_LEFT"},
                    AcceleratorCase{1, wxACCEL_NORMAL, WXK_RIGHT, "CURSOR_RIGHT"},
                    AcceleratorCase{1, wxACCEL_NORMAL, WXK_UP, "CURSOR_UP"},
                    AcceleratorCase{1, wxACCEL_SHIFT, WXK_DOWN, "CURSOR_DOWN_SHIFT"},
                    AcceleratorCase{1, wxACCEL_SHIFT, WXK_LEFT, "CURSOR_LEFT_SHIFT"},
                    AcceleratorCase{1, wxACCEL_SHIFT, WXK_RIGHT, "CURSOR_RIGHT_SHIFT"},
                    AcceleratorCase{1, wxACCEL_SHIFT, WXK_UP, "CURSOR_UP_SHIFT"},
                    AcceleratorCase{1, wxACCEL_CTRL, WXK_UP, nullptr},
                    AcceleratorCase{1, wxACCEL_NORMAL, WXK_HOME, nullptr},
                    AcceleratorCase{0, wxACCEL_NORMAL, WXK_UP, nullptr},
                    AcceleratorCase{2, wxACCEL_NORMAL, WXK_UP, nullptr}));

TEST(AcceleratorTables, OnlyTheEditingTableHoldsKeys)
{
    EXPECT_EQ(tqFrame::AcceleratorEntries(0).size(), 0u);
    EXPECT_EQ(tqFrame::AcceleratorEntries(1).size(), 8u);
    EXPECT_EQ(tqFrame::AcceleratorEntries(2).size(), 0u);
    EXPECT_EQ(tqFrame::AcceleratorEntries(3).size(), 0u);
}

TEST_F(Frame, BuildsTheThreeTablesAndInstallsNone)
{
    EXPECT_FALSE(frame->GetAcceleratorTableAt(0).IsOk());
    EXPECT_TRUE(frame->GetAcceleratorTableAt(1).IsOk());
    EXPECT_FALSE(frame->GetAcceleratorTableAt(2).IsOk());
    EXPECT_FALSE(frame->GetAcceleratorTableAt(3).IsOk());
    EXPECT_FALSE(frame->GetAcceleratorTable()->IsOk());
}

struct PageImageCase
{
    const char* what;
    bool withList;
    size_t page;
    int image;
    bool set;
};

std::ostream& operator<<(std::ostream& out, const PageImageCase& c)
{
    return out << c.what;
}

class PageImage : public Frame, public testing::WithParamInterface<PageImageCase>
{
protected:
    static wxBitmap Square(const wxColour& colour)
    {
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
        return wxBitmap(image);
    }
};

// A tab shows the list's image of the index it was given, or none.
TEST_P(PageImage, ComesFromTheListWhenTheIndexIsInIt)
{
    const PageImageCase& c = GetParam();
    auto* notebook = static_cast<wxAuiNotebookEx*>(frame->GetNotebook());
    if (c.withList)
    {
        auto* images = new wxImageList(16, 16, false, 2);
        images->Add(Square(*wxRED));
        images->Add(Square(*wxBLUE));
        notebook->AssignImageList(images);
    }
    else
        notebook->SetImageList(nullptr);
    ASSERT_TRUE(notebook->AddPageWithImage(new wxPanel(notebook), "page", true, c.image));
    const size_t added = notebook->GetPageCount() - 1;
    const wxBitmap shown = notebook->GetPageBitmap(added);
    EXPECT_EQ(shown.IsOk(), c.set);
    if (c.set)
    {
        const wxImage pixels = shown.ConvertToImage();
        const wxColour expected = c.image == 0 ? *wxRED : *wxBLUE;
        EXPECT_EQ(wxColour(pixels.GetRed(8, 8), pixels.GetGreen(8, 8), pixels.GetBlue(8, 8)), expected);
    }
    EXPECT_EQ(notebook->SetPageImage(added + c.page, c.image), c.set && c.page == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageImage,
                         testing::Values(PageImageCase{"the first image", true, 0, 0, true},
                                         PageImageCase{"the second image", true, 0, 1, true},
                                         PageImageCase{"an index past the list", true, 0, 2, false},
                                         PageImageCase{"no image", true, 0, -1, false},
                                         PageImageCase{"a page that does not exist", true, 1, 1, true},
                                         PageImageCase{"no list", false, 0, 0, false}));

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

// The Variables pane as the frame sees it: a tool panel under its resource
// name, which records what it is told.
class RecordingPanel : public tqToolPanel
{
public:
    explicit RecordingPanel(wxWindow* parent) { Create(parent, XRCID("wxID_PANEL_VARIABLES_AUI")); }
    int UpdateState(const tqToolPanelUpdate& update) override
    {
        updates.push_back(update);
        return 1;
    }
    std::vector<tqToolPanelUpdate> updates;
};

class FrameWithVariablesPane : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        // The recording panel takes the place of the frame's own.
        wxAuiManager* docking = wxAuiManager::GetManager(frame);
        if (wxWindow* own = docking->GetPane("Variables").window)
        {
            docking->DetachPane(own);
            own->Destroy();
        }
        panel = new RecordingPanel(frame);
        docking->AddPane(panel, wxAuiPaneInfo().Name("Variables").Right());
        first = manager->CreateDocument(wxString(), wxDOC_NEW);
        second = manager->CreateDocument(wxString(), wxDOC_NEW);
        ASSERT_EQ(manager->GetCurrentDocument(), second);
        Settle();
        panel->updates.clear();
    }

    static wxCommandEvent Notice(wxDocument* document, int code)
    {
        wxCommandEvent event(tqEVT_VARIABLES_CHANGED);
        event.SetEventObject(document);
        event.SetInt(code);
        return event;
    }

    // Kind, document and code of each update the pane got.
    std::vector<std::tuple<int, wxDocument*, int>> Received() const
    {
        std::vector<std::tuple<int, wxDocument*, int>> seen;
        for (const tqToolPanelUpdate& update : panel->updates)
            seen.emplace_back(update.kind, update.document, update.code);
        return seen;
    }

    RecordingPanel* panel = nullptr;
    wxDocument* first = nullptr;
    wxDocument* second = nullptr;
};

using UpdateList = std::vector<std::tuple<int, wxDocument*, int>>;

TEST_F(FrameWithVariablesPane, AVariablesChangeOfAnotherDocumentIsDropped)
{
    wxCommandEvent other = Notice(first, 7);
    frame->GetEventHandler()->ProcessEvent(other);
    tqViewHost::Get()->OnDocumentUpdateEvent(other);
    EXPECT_EQ(Received(), UpdateList{});
    wxCommandEvent current = Notice(second, 7);
    frame->GetEventHandler()->ProcessEvent(current);
    tqViewHost::Get()->OnDocumentUpdateEvent(current);
    EXPECT_EQ(Received(), (UpdateList{{2, second, 7}, {2, second, 7}}));
}

TEST_F(FrameWithVariablesPane, TheViewPassesItsDocumentsNoticeOnAndAPageChangeRefreshesThePane)
{
    // The document's own notice goes to its first view.
    wxPostEvent(second->GetFirstView(), Notice(second, 5));
    Settle();
    EXPECT_EQ(Received(), (UpdateList{{2, second, 5}}));
    panel->updates.clear();
    auto* firstView = dynamic_cast<tqDrawView*>(first->GetFirstView());
    ASSERT_NE(firstView, nullptr);
    ASSERT_TRUE(frame->ActivateDocumentPage(firstView->GetPage()));
    Settle();
    EXPECT_EQ(manager->GetCurrentDocument(), first);
    EXPECT_EQ(Received(), (UpdateList{{2, first, 2}}));
}

TEST_F(FrameWithVariablesPane, AViewResolvingAConflictLocksTheFrameUntilItEnds)
{
    auto* view = dynamic_cast<tqDrawView*>(second->GetFirstView());
    ASSERT_NE(view, nullptr);
    view->SetBusy(true);
    EXPECT_TRUE(frame->IsLocked());
    EXPECT_EQ(frame->acceleratorIndex, 2);
    view->SetBusy(false);
    EXPECT_FALSE(frame->IsLocked());
    EXPECT_EQ(frame->acceleratorIndex, 0);
    // A view closed while busy leaves the frame unlocked.
    view->SetBusy(true);
    manager->CloseDocument(second, true);
    EXPECT_FALSE(frame->IsLocked());
}

TEST_F(FrameWithVariablesPane, ToolNoticesOfTheViewReachThePaneOfTheirName)
{
    tqViewHost::Get()->NotifyToolPanel("wxID_PANEL_VARIABLES_AUI", 3, 0);
    tqViewHost::Get()->NotifyToolPanel("wxID_PANEL_DRAWING_AUI", 1, 4);
    ASSERT_EQ(panel->updates.size(), 1u);
    EXPECT_EQ(panel->updates[0].kind, 3);
    EXPECT_EQ(frame->UpdateToolPanel(XRCID("wxID_PANEL_DRAWING_AUI"), tqToolPanelUpdate{}), 0);
    EXPECT_EQ(frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), tqToolPanelUpdate{}), 1);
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

namespace
{
// The frame and its bar keep the theme's font and colours as their own, so
// that their paints at every pointer move ask the theme for none of them:
// with them the frame looks as it does without them.
TEST_F(Frame, LooksTheSameWithTheThemesFontAndColoursAsItsOwn)
{
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(frame->UseForegroundColour());
    EXPECT_TRUE(frame->UseBackgroundColour());
    EXPECT_TRUE(bar->UseForegroundColour());
    EXPECT_TRUE(bar->UseBackgroundColour());
    frame->SetSize(700, 500);
    bar->SetStatusText("x: 12.5  y: -3.25", 0);
    const wxImage kept = CaptureWindow(frame);
    ASSERT_TRUE(kept.IsOk());
    for (wxWindow* window : {static_cast<wxWindow*>(frame), static_cast<wxWindow*>(bar)})
    {
        window->SetOwnFont(wxNullFont);
        window->SetOwnForegroundColour(wxNullColour);
        window->SetOwnBackgroundColour(wxNullColour);
        window->Refresh();
    }
    const wxImage themed = CaptureWindow(frame);
    ASSERT_TRUE(themed.IsOk());
    ASSERT_EQ(themed.GetSize(), kept.GetSize());
    long differing = 0;
    for (int y = 0; y < kept.GetHeight(); ++y)
        for (int x = 0; x < kept.GetWidth(); ++x)
            if (kept.GetRed(x, y) != themed.GetRed(x, y) || kept.GetGreen(x, y) != themed.GetGreen(x, y) ||
                kept.GetBlue(x, y) != themed.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}
} // namespace

namespace
{
// The status bar is laid out after the frame's own size handler has run, so
// the angle choice has to follow the bar's field, not the frame's size.
class StatusChoicePlace : public Frame, public testing::WithParamInterface<wxSize>
{
};

TEST_P(StatusChoicePlace, SitsInFieldThreeAfterAResize)
{
    frame->SetSize(GetParam());
    Settle();
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    auto* choice = wxDynamicCast(wxWindow::FindWindowById(XRCID("ANGLE_MODE_CHANGE"), frame), wxChoice);
    ASSERT_NE(choice, nullptr);
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(3, field));
    EXPECT_EQ(choice->GetPosition(), field.GetTopLeft() + wxPoint(3, 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusChoicePlace,
                         testing::Values(wxSize(700, 500), wxSize(1000, 600), wxSize(520, 400)));
} // namespace

namespace
{
// The frame with one new document, for a user of the U.S. measurement
// system.
class PageSetupCommand : public Frame
{
protected:
    void SetUp() override
    {
        SetMeasurementSystemQuery([] { return 2; });
        Frame::SetUp();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    }
    void TearDown() override
    {
        Frame::TearDown();
        SetMeasurementSystemQuery({});
        if (!path.empty())
            wxRemoveFile(path);
    }

    // Runs the frame's page-setup command, typing the left margin into the
    // dialog and answering it with the button; whether it showed inches.
    bool RunCommand(const wxString& left, int button)
    {
        bool shownInInches = false;
        ModalStep step(
            [&](wxDialog* shown)
            {
                auto* dialog = dynamic_cast<wxPageSetupDialogEx*>(shown);
                ASSERT_NE(dialog, nullptr);
                shownInInches = dialog->IsImperial();
                dialog->m_marginLeftText->SetValue(left);
                PressButton(dialog, button);
            });
        wxCommandEvent command(wxEVT_MENU, wxID_PRINT_SETUP);
        frame->ProcessWindowEvent(command);
        EXPECT_EQ(step.shown, 1);
        return shownInInches;
    }

    tqDoc* document = nullptr;
    wxString path;
};

TEST_F(PageSetupCommand, AnInchMarginIsStoredExactlyAndKeptThroughAFile)
{
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPageSetup().GetPaperId(), wxPAPER_LETTER) << "a new document's paper";
    document->Modify(false);
    EXPECT_TRUE(RunCommand("1", wxID_OK));
    EXPECT_EQ(document->GetPageSetup().GetMarginLeftInches(), 1.0);
    EXPECT_EQ(document->GetPageSetup().GetMarginTopLeft().x, 25);
    EXPECT_TRUE(document->IsModified());

    const wxString scratch = wxFileName::CreateTempFileName("pagesetup");
    wxRemoveFile(scratch);
    path = scratch + ".qv";
    ASSERT_TRUE(document->OnSaveDocument(path));
    manager->CloseDocuments(true);
    auto* reopened = dynamic_cast<tqDoc*>(manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPageSetup().GetMarginLeftInches(), 1.0);
    EXPECT_EQ(reopened->GetPageSetup().GetMarginTopLeft().x, 25);
}

TEST_F(PageSetupCommand, CancellingLeavesTheDocumentAlone)
{
    ASSERT_NE(document, nullptr);
    document->Modify(false);
    RunCommand("2", wxID_CANCEL);
    EXPECT_EQ(document->GetPageSetup().GetMarginLeftInches(), 0.0);
    EXPECT_FALSE(document->IsModified());
}
} // namespace
