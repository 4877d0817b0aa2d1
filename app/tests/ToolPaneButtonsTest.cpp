#include "app/frame/tqLayoutStore.h"
#include "app/tests/FrameFixture.h"
#include "document/core/tqDoc.h"
#include "document/items/tqItem.h"
#include "document/items/tqPoint.h"
#include "widgets/awxButton.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// The real frame at a size where every pane is docked, with the buttons of
// the Constrain, Construct, Calculate, Symbols and Annotation Symbols panes.
class ToolPaneButtons : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        frame->SetSize(1000, 900);
        Settle();
    }

    wxWindow* Pane(const char* name) { return frame->GetDockingManager().FindPaneById(XRCID(name)).window; }

    awxButton* Button(const char* pane, const char* id)
    {
        return dynamic_cast<awxButton*>(wxWindow::FindWindowById(XRCID(id), Pane(pane)));
    }
};

struct PaneButtonCase
{
    const char* pane;
    const char* id;
};

std::ostream& operator<<(std::ostream& out, const PaneButtonCase& c)
{
    return out << c.id;
}

class ToolPaneButtonCommand : public ToolPaneButtons, public testing::WithParamInterface<PaneButtonCase>
{
};

// The pane shows the button whole, in the last row too; a click sends the
// button's id up to the frame as the menu item of that id would, and the
// button does not stay pressed as a tool's does.
TEST_P(ToolPaneButtonCommand, AClickSendsTheCommandOfItsId)
{
    const PaneButtonCase& c = GetParam();
    awxButton* button = Button(c.pane, c.id);
    ASSERT_NE(button, nullptr) << c.id << " is not a button of " << c.pane;
    EXPECT_EQ(dynamic_cast<awxRadioButton*>(button), nullptr);
    wxWindow* pane = Pane(c.pane);
    const wxRect shown(pane->GetScreenPosition(), pane->GetClientSize());
    EXPECT_TRUE(shown.Contains(button->GetScreenRect())) << shown.GetBottom() << " " << button->GetScreenRect().GetBottom();
    // With no figure the view's rules would keep it disabled.
    button->Enable();
    std::vector<int> sent;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { sent.push_back(event.GetId()); });
    ClickInMiddle(button);
    EXPECT_EQ(sent, std::vector<int>{XRCID(c.id)});
    EXPECT_FALSE(button->IsPressed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPaneButtonCommand,
    testing::Values(PaneButtonCase{"wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_DISTANCE"},
                    PaneButtonCase{"wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_EQUATION_IMPLICIT"},
                    PaneButtonCase{"wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_MIDPOINT"},
                    PaneButtonCase{"wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_TRANSLATION"},
                    PaneButtonCase{"wxID_PANEL_CALCULATIONS_AUI", "CALC_DISTANCE_SYMBOLIC"},
                    PaneButtonCase{"wxID_PANEL_CALCULATIONS_AUI", "CALC_EQUATION_PARAMETRIC_REAL"},
                    PaneButtonCase{"wxID_PANEL_SYMBOLS_AUI", "SYMBOL_LC_ALPHA"},
                    PaneButtonCase{"wxID_PANEL_SYMBOLS_AUI", "OPERATION_SUBSCRIPT"}));

// The built-in layout's text gives the Constrain pane the height of two rows
// of the old, narrower pane; the pane keeps the height its rows need at the
// layout's width, so its last row still shows.
TEST_F(ToolPaneButtons, TheLastRowShowsAfterABuiltInLayoutsFixedHeight)
{
    awxButton* last = Button("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_EQUATION_IMPLICIT");
    ASSERT_NE(last, nullptr);
    wxWindow* pane = Pane("wxID_PANEL_CONSTRAINTS_AUI");
    const auto whole = [&] { return wxRect(pane->GetScreenPosition(), pane->GetClientSize()).Contains(last->GetScreenRect()); };
    EXPECT_TRUE(whole());
    frame->GetDockingManager().LoadLayout(tqLayoutStore::DynamicGeometryLayout(), false);
    frame->GetDockingManager().UpdateAndRescue();
    Settle();
    EXPECT_TRUE(whole());
}

// Every button of a pane is there, those of the panes hidden at start too.
struct PaneHoldsCase
{
    const char* pane;
    const char* id;
    size_t buttons;
};

std::ostream& operator<<(std::ostream& out, const PaneHoldsCase& c)
{
    return out << c.id;
}

class ToolPaneHolds : public ToolPaneButtons, public testing::WithParamInterface<PaneHoldsCase>
{
};

TEST_P(ToolPaneHolds, TheButtonAmongItsCount)
{
    const PaneHoldsCase& c = GetParam();
    EXPECT_NE(Button(c.pane, c.id), nullptr);
    size_t count = 0;
    std::function<void(wxWindow*)> scan = [&](wxWindow* parent)
    {
        for (wxWindow* child : parent->GetChildren())
        {
            count += dynamic_cast<awxButton*>(child) != nullptr;
            scan(child);
        }
    };
    scan(Pane(c.pane));
    EXPECT_EQ(count, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPaneHolds,
    testing::Values(PaneHoldsCase{"wxID_PANEL_ANNOTATION_SYMBOLS_AUI", "CREATE_PERPENDICULAR_ANNOTATION", 11},
                    PaneHoldsCase{"wxID_PANEL_CALCULATIONS_AUI", "CALC_EQUATION_PARAMETRIC_REAL", 22},
                    PaneHoldsCase{"wxID_PANEL_SYMBOLS_AUI", "OPERATION_SUBSCRIPT", 72},
                    PaneHoldsCase{"wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_TANGENCY", 14},
                    PaneHoldsCase{"wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_POLYGON", 13}));

// A figure of two points in a view of its own.
class ToolPaneFigure : public ToolPaneButtons
{
protected:
    void SetUp() override
    {
        ToolPaneButtons::SetUp();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        a = document->AddPoint(s_point(1, 1), 0.001).lock();
        b = document->AddPoint(s_point(3, 2), 0.001).lock();
        ASSERT_TRUE(a && b);
        midpoint = Button("wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_MIDPOINT");
        ASSERT_NE(midpoint, nullptr);
        Settle();
    }

    void TearDown() override
    {
        if (document != nullptr)
            document->Modify(false);
        ToolPaneButtons::TearDown();
    }

    void Select(std::initializer_list<tqItemPtr> items)
    {
        document->DeselectAll();
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
    }

    wxString LastStep()
    {
        const wxList& commands = document->GetCommandProcessor()->GetCommands();
        return commands.IsEmpty() ? wxString() : static_cast<wxCommand*>(commands.GetLast()->GetData())->GetName();
    }

    tqDoc* document = nullptr;
    tqItemPtr a, b;
    awxButton* midpoint = nullptr;
};

struct SelectionCase
{
    const char* what;
    int selected; // the first this many of the two points
    bool adds;
};

std::ostream& operator<<(std::ostream& out, const SelectionCase& c)
{
    return out << c.what;
}

class ToolPaneSelection : public ToolPaneFigure, public testing::WithParamInterface<SelectionCase>
{
};

// The view's rule enables the button only for a selection that offers its
// command, and a disabled button sends nothing when clicked.
TEST_P(ToolPaneSelection, AClickOnMidpointAddsItOnlyWhenTheSelectionOffersIt)
{
    const SelectionCase& c = GetParam();
    Select({});
    if (c.selected > 0)
        a->SetSelected(true);
    if (c.selected > 1)
        b->SetSelected(true);
    document->SelectionChanged();
    midpoint->UpdateWindowUI();
    Settle();
    const size_t steps = document->GetCommandProcessor()->GetCommands().GetCount();
    ClickInMiddle(midpoint);
    if (c.adds)
        EXPECT_EQ(LastStep(), "Add Midpoint");
    else
        EXPECT_EQ(document->GetCommandProcessor()->GetCommands().GetCount(), steps) << LastStep();
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolPaneSelection,
                         testing::Values(SelectionCase{"nothing selected", 0, false},
                                         SelectionCase{"one point", 1, false},
                                         SelectionCase{"two points", 2, true}));
} // namespace
