#include "app/frame/tqLayoutStore.h"
#include "app/tests/FrameFixture.h"
#include "app/wxLocaleEx.h"
#include "cmake/TestFolders.h"
#include "widgets/tests/ModalStep.h"
#include "widgets/tests/ToolkitSettle.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/checklst.h>
#include <wx/choicdlg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <clocale>

namespace
{
std::vector<wxString> Strings(const wxArrayString& names)
{
    return {names.begin(), names.end()};
}

const char* const toolPanes[] = {"Draw",    "Constrain (Input)",  "Annotate",          "Construct",
                                 "Calculate (Output)", "Symbols", "Annotation Symbols", "Variables"};

class Layouts : public Frame
{
protected:
    // Room for the six shown panes one below the other.
    Layouts() { frameSize = wxSize(1000, 900); }

    wxAuiManagerEx& Docking() { return frame->GetDockingManager(); }

    // The pane names that are hidden.
    std::vector<wxString> Hidden()
    {
        std::vector<wxString> hidden;
        for (const char* name : toolPanes)
            if (!Docking().FindPane(name).IsShown())
                hidden.push_back(name);
        return hidden;
    }

    void ExpectAllDockedRight()
    {
        for (const char* name : toolPanes)
        {
            const wxAuiPaneInfo& pane = Docking().FindPane(name);
            ASSERT_TRUE(pane.IsOk()) << name;
            EXPECT_TRUE(pane.IsDocked()) << name;
            EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_RIGHT) << name;
        }
    }

    // The menu command as the menu sends it: the simulator cannot open the
    // frame's menus under the virtual display, so the event is processed.
    void Command(const char* name, bool checked = false)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID(name));
        command.SetInt(checked ? 1 : 0);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
    }

    wxUpdateUIEvent Update(const char* name)
    {
        wxUpdateUIEvent update(XRCID(name));
        update.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(update);
        return update;
    }

    // Runs the set or delete command with its dialog answered by the step.
    static wxArrayString ChoiceNames(wxDialog* dialog)
    {
        wxArrayString names;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child))
                names = list->GetStrings();
        return names;
    }

    void ApplyLayout(const wxString& name)
    {
        ModalStep answer(
            [&](wxDialog* dialog)
            {
                auto* choice = dynamic_cast<wxSingleChoiceDialog*>(dialog);
                ASSERT_NE(choice, nullptr);
                const int index = ChoiceNames(dialog).Index(name);
                ASSERT_NE(index, wxNOT_FOUND) << name;
                choice->SetSelection(index);
                PressButton(dialog, wxID_OK);
            });
        Command("VIEW_TOOL_CONFIG_SET");
        EXPECT_EQ(answer.shown, 1);
    }
};

TEST_F(Layouts, StartUpWithoutASavedLayoutShowsTheConstructionLayout)
{
    frame->RestoreLayout();
    ExpectAllDockedRight();
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Annotate", "Annotation Symbols"}));
    const wxAuiPaneInfo& toolbar = Docking().FindPane("Main Toolbar");
    ASSERT_TRUE(toolbar.IsOk());
    // The docking manager hands the pane's gripper to the toolbar itself.
    EXPECT_TRUE(toolbar.HasGripper() || toolbar.window->HasFlag(wxAUI_TB_GRIPPER));
    // The panes have the states the built-in layouts give them.
    const wxString layout = Docking().SavePerspective();
    EXPECT_NE(layout.Find("name=Draw;caption=Draw;state=18876156;"), wxNOT_FOUND) << layout;
    EXPECT_NE(layout.Find("name=Annotate;caption=Annotate;state=18876158;"), wxNOT_FOUND) << layout;
}

TEST_F(Layouts, ALayoutSavedUnderABlankedNameIsFoundAndApplied)
{
    // Typed into the real dialog.
    ModalStep typing(
        [](wxDialog* dialog)
        {
            wxUIActionSimulator simulator;
            simulator.Text("  Mine  ");
            simulator.Char(WXK_RETURN);
            SettleUntil([dialog] { return !dialog->IsModal(); }, std::chrono::seconds(2));
        });
    Command("VIEW_TOOL_PANEL_VARIABLES", false);
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Annotate", "Annotation Symbols", "Variables"}));
    Command("VIEW_TOOL_CONFIG_ADD");
    EXPECT_EQ(typing.shown, 1);
    EXPECT_NE(tqLayoutStore().Get("Mine"), "");
    Command("VIEW_TOOL_PANEL_VARIABLES", true);
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Annotate", "Annotation Symbols"}));
    ApplyLayout("Mine");
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Annotate", "Annotation Symbols", "Variables"}));
}

TEST_F(Layouts, GeometryPublishingDocksAllEightAndHidesTheOutputAndTheVariables)
{
    ApplyLayout("Geometry Publishing");
    ExpectAllDockedRight();
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Calculate (Output)", "Variables"}));
    // Captions come from the names, not from the text.
    EXPECT_EQ(Docking().FindPane("Draw").caption, "Draw");
}

TEST_F(Layouts, ALayoutStoredUnderABuiltInNameIsAppliedInstead)
{
    ApplyLayout("Geometry Publishing");
    wxAuiPaneInfo& draw = Docking().FindPane("Draw");
    draw.Hide();
    Docking().Update();
    tqLayoutStore().Save("Dynamic Geometry", Docking().SavePerspective());
    ApplyLayout("Geometry Publishing");
    EXPECT_TRUE(Docking().FindPane("Draw").IsShown());
    ApplyLayout("Dynamic Geometry");
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Draw", "Calculate (Output)", "Variables"}));
}

TEST_F(Layouts, TheDeleteAndSetDialogsListTheBuiltInNamesWithNothingStored)
{
    for (const char* command : {"VIEW_TOOL_CONFIG_DELETE", "VIEW_TOOL_CONFIG_SET"})
    {
        wxArrayString listed;
        ModalStep look([&](wxDialog* dialog) { listed = ChoiceNames(dialog); });
        Command(command);
        EXPECT_EQ(look.shown, 1) << command;
        EXPECT_EQ(Strings(listed), (std::vector<wxString>{"Dynamic Geometry", "Geometry Publishing"}))
            << command;
        EXPECT_TRUE(Update(command).GetEnabled()) << command;
    }
}

TEST_F(Layouts, DeletingRemovesTheChosenStoredLayoutOnly)
{
    const tqLayoutStore store;
    store.Save("Mine", "layout2|a|");
    store.Save("Yours", "layout2|b|");
    ModalStep answer(
        [&](wxDialog* dialog)
        {
            auto* choice = dynamic_cast<wxMultiChoiceDialog*>(dialog);
            ASSERT_NE(choice, nullptr);
            const wxArrayString names = ChoiceNames(dialog);
            wxArrayInt chosen;
            chosen.Add(names.Index("Mine"));
            chosen.Add(names.Index("Dynamic Geometry"));
            choice->SetSelections(chosen);
            PressButton(dialog, wxID_OK);
        });
    Command("VIEW_TOOL_CONFIG_DELETE");
    EXPECT_EQ(store.Get("Mine"), "");
    EXPECT_EQ(store.Get("Yours"), "layout2|b|");
    EXPECT_EQ(store.Get("Dynamic Geometry"), tqLayoutStore::DynamicGeometryLayout());
    EXPECT_EQ(store.Count(), 3);
}

TEST_F(Layouts, TheInitialLayoutComesBack)
{
    ApplyLayout("Geometry Publishing");
    Command("VIEW_TOOL_CONFIG_DEFAULT");
    EXPECT_EQ(Hidden(), (std::vector<wxString>{"Annotate", "Annotation Symbols"}));
}

TEST_F(Layouts, ARestoredLayoutHasAToolbarWithoutGripperOfBestWidth855)
{
    wxAuiPaneInfo& toolbar = Docking().FindPane("Main Toolbar");
    toolbar.BestSize(300, toolbar.best_size.y);
    Docking().FindPane("Symbols").Hide();
    Docking().Update();
    tqLayoutStore().SaveCurrent(Docking().SavePerspective());
    Docking().FindPane("Symbols").Show();
    Docking().Update();
    frame->RestoreLayout();
    const wxAuiPaneInfo& restored = Docking().FindPane("Main Toolbar");
    EXPECT_FALSE(restored.HasGripper());
    EXPECT_FALSE(restored.window->HasFlag(wxAUI_TB_GRIPPER));
    EXPECT_EQ(restored.best_size.x, 855);
    EXPECT_FALSE(Docking().FindPane("Symbols").IsShown());
}

TEST_F(Layouts, TheLayoutLeftAtExitIsStored)
{
    Command("VIEW_TOOL_PANEL_SYMBOLS", false);
    CloseFrame();
    const wxString stored = tqLayoutStore().LoadCurrent();
    EXPECT_NE(stored.Find("name=Symbols;caption=Symbols;state=18876158;"), wxNOT_FOUND) << stored;
}

TEST_F(Layouts, WhileLockedTheToggleAreDisabledAndTheTabsStay)
{
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    auto* notebook = static_cast<wxAuiNotebookEx*>(frame->GetNotebook());
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    ASSERT_EQ(notebook->GetSelection(), 1);
    EXPECT_TRUE(Update("VIEW_TOOL_PANEL_DRAWING").GetEnabled());
    frame->LockCommands(true);
    EXPECT_FALSE(Update("VIEW_TOOL_PANEL_DRAWING").GetEnabled());
    Settle();
    // A click on the first tab as the tab control reports it: the
    // simulator's click does not reach the tab control under the virtual
    // display, so its notice is sent through the control itself.
    wxAuiTabCtrl* tabs = nullptr;
    for (wxWindow* child : notebook->GetChildren())
        if (auto* control = dynamic_cast<wxAuiTabCtrl*>(child))
            tabs = control;
    ASSERT_NE(tabs, nullptr);
    auto clickFirstTab = [&]
    {
        wxAuiNotebookEvent changing(wxEVT_AUINOTEBOOK_PAGE_CHANGING, tabs->GetId());
        changing.SetSelection(0);
        changing.SetOldSelection(1);
        changing.SetEventObject(tabs);
        tabs->GetEventHandler()->ProcessEvent(changing);
        Settle();
    };
    clickFirstTab();
    EXPECT_EQ(notebook->GetSelection(), 1);
    // A close of the page as the tab's button sends it.
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
    close.SetSelection(1);
    close.SetEventObject(notebook);
    notebook->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(close.IsAllowed());
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    frame->LockCommands(false);
    EXPECT_TRUE(Update("VIEW_TOOL_PANEL_DRAWING").GetEnabled());
    clickFirstTab();
    EXPECT_EQ(notebook->GetSelection(), 0);
}

struct ToggleCase
{
    const char* command;
    const char* pane; // null: the command names no pane of the frame
};

std::ostream& operator<<(std::ostream& out, const ToggleCase& c)
{
    return out << c.command;
}

class PaneToggle : public Layouts, public testing::WithParamInterface<ToggleCase>
{
};

TEST_P(PaneToggle, ShowsAndHidesItsPaneAndChecksItsItem)
{
    const ToggleCase& c = GetParam();
    EXPECT_EQ(tqFrame::PaneNameOfToggle(XRCID(c.command)).empty(), false);
    for (bool shown : {false, true, false})
    {
        Command(c.command, shown);
        const wxUpdateUIEvent update = Update(c.command);
        if (c.pane == nullptr)
        {
            EXPECT_FALSE(update.GetChecked());
            continue;
        }
        EXPECT_EQ(Docking().FindPane(c.pane).IsShown(), shown);
        EXPECT_EQ(update.GetChecked(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaneToggle,
                         testing::Values(ToggleCase{"VIEW_TOOL_PANEL_MAIN", "Main Toolbar"},
                                         ToggleCase{"VIEW_TOOL_PANEL_DRAWING", "Draw"},
                                         ToggleCase{"VIEW_TOOL_PANEL_CONSTRAINTS", "Constrain (Input)"},
                                         ToggleCase{"VIEW_TOOL_PANEL_ANNOTATIONS", "Annotate"},
                                         ToggleCase{"VIEW_TOOL_PANEL_CONSTRUCTIONS", "Construct"},
                                         ToggleCase{"VIEW_TOOL_PANEL_CALCULATIONS", "Calculate (Output)"},
                                         ToggleCase{"VIEW_TOOL_PANEL_MECHANICS_INPUT", nullptr},
                                         ToggleCase{"VIEW_TOOL_PANEL_MECHANICS_OUTPUT", nullptr},
                                         ToggleCase{"VIEW_TOOL_PANEL_OUTPUT", nullptr},
                                         ToggleCase{"VIEW_TOOL_PANEL_SYMBOLS", "Symbols"},
                                         ToggleCase{"VIEW_TOOL_PANEL_ANNOTATION_SYMBOLS", "Annotation Symbols"},
                                         ToggleCase{"VIEW_TOOL_PANEL_VARIABLES", "Variables"}));

// With the menu in German the toggles still find their panes: the menu's
// label is no longer the pane's name.
class GermanLayouts : public Layouts
{
protected:
    void SetUp() override
    {
        locale = std::make_unique<wxLocaleEx>();
        locale->ScanLanguages(wxString(TestFolders::CatalogueFixtures) + "/three");
        locale->Start(wxLANGUAGE_GERMAN, wxString(TestFolders::CatalogueFixtures) + "/three");
        Layouts::SetUp();
    }
    void TearDown() override
    {
        Layouts::TearDown();
        locale.reset();
        std::setlocale(LC_ALL, "C");
    }

    std::unique_ptr<wxLocaleEx> locale;
};

TEST_F(GermanLayouts, TheTogglesStillShowAndHideTheirPanes)
{
    wxMenuItem* item = frame->GetMenuBar()->FindItem(XRCID("VIEW_TOOL_PANEL_VARIABLES"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), "Variablen");
    EXPECT_EQ(Docking().FindPane("Variables").caption, "Variablen");
    Command("VIEW_TOOL_PANEL_VARIABLES", false);
    EXPECT_FALSE(Docking().FindPane("Variables").IsShown());
    EXPECT_FALSE(Update("VIEW_TOOL_PANEL_VARIABLES").GetChecked());
    Command("VIEW_TOOL_PANEL_VARIABLES", true);
    EXPECT_TRUE(Docking().FindPane("Variables").IsShown());
    EXPECT_TRUE(Update("VIEW_TOOL_PANEL_VARIABLES").GetChecked());
}

// Panes docked beyond the window (a layout of a larger screen) float at
// the window's left edge, one below the other.
using DockingRescue = Frame;

TEST_F(DockingRescue, FloatsPanesOutsideTheWindowAtItsLeftEdge)
{
    auto* window = new wxFrame(nullptr, wxID_ANY, "rescue", wxPoint(50, 50), wxSize(600, 400));
    {
        wxAuiManagerEx docking(window);
        for (int layer = 0; layer < 4; ++layer)
        {
            auto* panel = new wxPanel(window, wxID_ANY, wxDefaultPosition, wxSize(300, 100));
            docking.AddPane(panel, wxAuiPaneInfo()
                                       .Name(wxString::Format("layer%d", layer))
                                       .Left()
                                       .Layer(layer)
                                       .MinSize(300, 100)
                                       .BestSize(300, 100));
        }
        window->Show();
        Settle();
        docking.UpdateAndRescue();
        Settle();
        const wxPoint corner = window->GetScreenPosition();
        wxAuiDockArt* art = docking.GetArtProvider();
        const int step =
            art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
        std::vector<wxPoint> floated;
        for (int layer = 0; layer < 4; ++layer)
        {
            const wxAuiPaneInfo& pane = docking.GetPane(wxString::Format("layer%d", layer));
            if (pane.IsFloating())
                floated.push_back(pane.floating_pos);
        }
        ASSERT_EQ(floated.size(), 2u);
        EXPECT_EQ(floated[0], corner);
        EXPECT_EQ(floated[1], corner + wxPoint(0, step));
        docking.UnInit();
    }
    window->Destroy();
    Settle();
}
} // namespace
