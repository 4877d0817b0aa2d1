// The selection's popup menu: what the view leaves in it for a selection,
// and when a right click shows it at all (the popup answered by the popup
// driver).

#include "dialogs/palette/tqColorDB.h"
#include "document/items/tqText.h"
#include "document/results/tqValueObjectPtr.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ContextMenuSupport.h"

#include <memory>
#include <ostream>
#include <vector>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <string>

namespace
{
size_t IndexOf(const std::vector<int>& ids, const char* name)
{
    for (size_t index = 0; index < ids.size(); ++index)
        if (ids[index] == XRCID(name))
            return index;
    return ids.size();
}

class ContextMenuTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadViewMenus());
        OpenDocument();
        tqDocUndo step(&Doc(), "Figure");
        a = Point(0, 0);
        b = Point(40, 30);
        constraint = Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"5"), 0)).lock();
        text = Doc().AddTextBox(wxRect2DDouble(60, 60, 100, 40));
        step.unchanged = false;
    }
    // The colour menus read the program's palette, which is saved while
    // the toolkit still runs.
    void TearDown() override { tqColorDB::Free(); }

    // The right click's event as the canvas sends it.
    bool RightClick()
    {
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, view->GetCanvas()->GetId(),
                                 view->GetCanvas()->ClientToScreen(wxPoint(20, 20)));
        event.SetEventObject(view->GetCanvas());
        const bool taken = view->ProcessEvent(event);
        Settle();
        return taken;
    }

    // The length of the frame's chain of event handlers.
    int ChainLength()
    {
        int length = 0;
        for (wxEvtHandler* handler = host.frame->GetEventHandler(); handler; handler = handler->GetNextHandler())
            ++length;
        return length;
    }

    tqItemPtr a, b, constraint;
    std::shared_ptr<tqText> text;
};

struct QuietCase
{
    const char* what;
    int kind;
};

std::ostream& operator<<(std::ostream& out, const QuietCase& value)
{
    return out << value.what;
}

class ContextMenuQuiet : public ContextMenuTest, public testing::WithParamInterface<QuietCase>
{
};
} // namespace

TEST_P(ContextMenuQuiet, NoMenuButForTheSelectTool)
{
    Select({constraint});
    PushTestMode(GetParam().kind);
    PopupDriver driver(view->GetCanvas(), 0);
    RightClick();
    EXPECT_EQ(driver.opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ContextMenuQuiet,
                         testing::Values(QuietCase{"drawing tool", ModeKind::DrawLineSegment},
                                         QuietCase{"zoom box", ModeKind::ZoomSelect},
                                         QuietCase{"in-place edit", ModeKind::EditSymbolic}));

TEST_F(ContextMenuTest, TheSelectToolOpensThePopupAndItsChoiceRuns)
{
    Select({});
    PopupDriver driver(view->GetCanvas(), XRCID("EDIT_SELECT_ALL"));
    RightClick();
    EXPECT_EQ(driver.opened, 1);
    EXPECT_GT(Doc().GetSelectionCount(), 0);
}

TEST_F(ContextMenuTest, AnEmptySelectionKeepsOnlyWhatCanRun)
{
    Select({});
    const std::unique_ptr<wxMenu> menu = view->BuildContextMenu();
    ASSERT_TRUE(menu);
    const std::unique_ptr<wxMenu> full(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_SELECTION"));
    ASSERT_TRUE(full);
    const std::vector<int> ids = MenuIds(*menu);
    for (const char* name : {"SEND_TO_MATHEMATICA", "EDIT_CURVE_DOMAIN"})
        EXPECT_EQ(IndexOf(ids, name), ids.size()) << name;
    for (const char* name : {"CONSTRAIN_MENU", "CONSTRUCT_MENU", "CALCULATE_MENU"})
        EXPECT_EQ(IndexOf(ids, name) < ids.size(), view->SubmenuHasEnabledCommand(full.get(), XRCID(name)))
            << name;
    // Nothing was added: every entry comes from the resource.
    const std::vector<int> resource = MenuIds(*full);
    for (int id : ids)
        EXPECT_NE(std::find(resource.begin(), resource.end(), id), resource.end()) << id;
    EXPECT_LT(IndexOf(ids, "EDIT_PROPERTIES"), ids.size());
}

TEST_F(ContextMenuTest, AConstraintGainsItsConversionsAboveProperties)
{
    Select({constraint});
    const std::unique_ptr<wxMenu> menu = view->BuildContextMenu();
    ASSERT_TRUE(menu);
    const std::vector<int> ids = MenuIds(*menu);
    const size_t toMeasurement = IndexOf(ids, "EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT");
    ASSERT_LT(toMeasurement, ids.size());
    EXPECT_LT(toMeasurement, IndexOf(ids, "EDIT_PROPERTIES"));
    EXPECT_EQ(IndexOf(ids, "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"), ids.size());
    size_t first = toMeasurement;
    for (const char* name : {"EDIT_CONVERT_SYMBOLIC_TO_REAL", "EDIT_CONVERT_REAL_TO_SYMBOLIC"})
    {
        const size_t at = IndexOf(ids, name);
        const bool applies = std::string(name).find("TO_REAL") != std::string::npos
                                 ? constraint->CanConvertToReal()
                                 : !constraint->CanConvertToReal() && constraint->CanConvertToSymbolic();
        EXPECT_EQ(at < ids.size(), applies) << name;
        if (applies)
        {
            EXPECT_EQ(at + 1, toMeasurement) << name;
            first = at;
        }
    }
    ASSERT_GT(first, 0u);
    EXPECT_EQ(ids[first - 1], wxID_SEPARATOR);
    // The display-properties items of the constraint sit below them.
    EXPECT_GT(IndexOf(ids, "EDIT_PROPERTIES"), toMeasurement + 1);
}

TEST_F(ContextMenuTest, NoCalculationLeavesNoCalculateMenuNorLooseSeparators)
{
    Select({text});
    ASSERT_FALSE(view->SubmenuHasEnabledCommand(
        std::unique_ptr<wxMenu>(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_SELECTION")).get(),
        XRCID("CALCULATE_MENU")));
    const std::unique_ptr<wxMenu> menu = view->BuildContextMenu();
    ASSERT_TRUE(menu);
    const std::vector<int> ids = MenuIds(*menu);
    EXPECT_EQ(IndexOf(ids, "CALCULATE_MENU"), ids.size());
    ASSERT_FALSE(ids.empty());
    EXPECT_NE(ids.back(), wxID_SEPARATOR);
    for (size_t index = 1; index < ids.size(); ++index)
        EXPECT_FALSE(ids[index] == wxID_SEPARATOR && ids[index - 1] == wxID_SEPARATOR) << index;
}

TEST_F(ContextMenuTest, TheMenuManagerJoinsTheFrameOnce)
{
    Select({constraint});
    const int before = ChainLength();
    view->BuildContextMenu();
    const int once = ChainLength();
    view->BuildContextMenu();
    EXPECT_EQ(ChainLength(), once);
    EXPECT_LE(once, before + 1);
    EXPECT_TRUE(tqDrawView::DisplayPropertiesMenuManager().installed);
}
