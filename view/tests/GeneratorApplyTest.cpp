// How the view applies a generator: the undo step under the command's
// label, the symbolic evaluation the command asks for, the selection
// afterwards, the error dialog of a generator that made nothing, and the
// value edit that opens on a new constraint.

#include "cmake/TestFolders.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqAttachedItem.h"
#include "view/core/ModeKinds.h"
#include "view/generators/tqItemGenerator.h"
#include "view/tests/GeneratorFixture.h"
#include "view/tests/ValueTyping.h"

#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <numbers>

namespace
{
// A command with a prepared selection: its undo label (empty when it makes
// nothing) and whether the new item's evaluation has already run when the
// command returns.
struct ApplyCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    const char* label;
    bool evaluated;
};

class GeneratorApplyRuns : public GeneratorCommands, public testing::WithParamInterface<ApplyCase>
{
};

TEST_P(GeneratorApplyRuns, RecordEvaluateAndClearTheSelectionAsTheCommandSays)
{
    const ApplyCase& current = GetParam();
    Select(current.selection);
    // Sent without settling: an evaluation the command did not start would
    // be started by the idle refresh afterwards.
    const std::vector<tqItemPtr> added = Added([&] {
        wxCommandEvent event(wxEVT_MENU, XRCID(current.command));
        view->ProcessEvent(event);
    });
    if (std::string(current.label).empty())
    {
        EXPECT_TRUE(added.empty());
        EXPECT_EQ(Doc().GetSelectionCount(), static_cast<int32_t>(current.selection.size()));
        Settle();
        EXPECT_TRUE(Steps().empty());
        return;
    }
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->NeedsSymbolicUpdate(), !current.evaluated);
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    Settle();
    EXPECT_EQ(Steps(), std::vector<wxString>{current.label});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorApplyRuns,
    testing::Values(
        ApplyCase{"symbolic_radius", "CALC_CIRCLE_RADIUS_SYMBOLIC", {"Circle"}, "Add Circle Radius Measure", true},
        ApplyCase{"real_radius", "CALC_CIRCLE_RADIUS_REAL", {"Circle"}, "Add Circle Radius Measure", false},
        ApplyCase{"real_slope", "CALC_SLOPE_REAL", {"BC"}, "Add Slope Measure", false},
        ApplyCase{"symbolic_direction", "CALC_DIRECTION_SYMBOLIC", {"BC"}, "Add Direction Measure", true},
        ApplyCase{"angle_of_one_line", "CALC_ANGLE_SYMBOLIC", {"AB"}, "", false},
        ApplyCase{"radius_of_an_ellipse", "CALC_CIRCLE_RADIUS_SYMBOLIC", {"Ellipse"}, "", false}),
    [](const testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.what); });

// Makes nothing and leaves the error code it was given.
class FailingGenerator : public tqDrawView::ItemGenerator
{
public:
    explicit FailingGenerator(int32_t code) { errorCode = code; }
    tqItemWeakPtr Generate(tqDoc&) override { return {}; }
    wxString GetCommandName() override { return "Fail"; }
};

// Answers the error dialog and keeps the message it showed.
class AnswerErrorDialog : public wxExpectModalBase<wxDialog, AnswerErrorDialog>
{
public:
    explicit AnswerErrorDialog(std::vector<wxString>& shown) : shown(&shown) {}

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        wxWindow* message = dialog->FindWindow(XRCID("DE_ERROR"));
        shown->push_back(message ? message->GetLabel() : wxString("no message control"));
        return wxID_OK;
    }

private:
    std::vector<wxString>* shown;
};

struct ErrorCase
{
    const char* what;
    int32_t code;
    const char* message;
};

class GeneratorApplyErrors : public GeneratorCommands, public testing::WithParamInterface<ErrorCase>
{
protected:
    void SetUp() override
    {
        GeneratorCommands::SetUp();
        ASSERT_TRUE(LoadResourcesOnce(TestFolders::ViewCursors, {"/../tq_error_dialog.xrc"}));
    }
};

TEST_P(GeneratorApplyErrors, ShowTheCodesMessageOnceAndRecordNothing)
{
    Select({"A", "B"});
    FailingGenerator generator(GetParam().code);
    std::vector<wxString> shown;
    if (GetParam().message)
    {
        wxTEST_DIALOG(view->ApplyGenerator(generator), AnswerErrorDialog(shown));
        EXPECT_EQ(shown, std::vector<wxString>{GetParam().message});
    }
    else
    {
        // Any dialog shown here fails the test as unexpected.
        wxTestingModalHook hook(__FILE__, __LINE__, __func__);
        view->ApplyGenerator(generator);
        hook.CheckUnmetExpectations();
    }
    Settle();
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Doc().GetSelectionCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorApplyErrors,
                         testing::Values(ErrorCase{"no_error", 0, nullptr},
                                         ErrorCase{"over_constrained", 2, "Over constrained"},
                                         ErrorCase{"wrong_type", 3, "Wrong object type"}),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

TEST_F(GeneratorCommands, GeneratorApplyDistanceConstraintOpensItsEditorOverTheSelectTool)
{
    Select({"A", "B"});
    view->SetMode(std::make_shared<TestMode>(view, ModeKind::DrawPoint));
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRAIN_DISTANCE"); });
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqDistanceConstraint>(added[0]));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
    // The creation waits for its value, so that both are one entry.
    EXPECT_TRUE(Steps().empty());
    TypeIntoValue(*view, simulator, '3');
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Distance Constraint"});
    EXPECT_NEAR(Distance(PositionOf(items["A"]), PositionOf(items["B"])), 3.0, 1e-9);
}

TEST_F(GeneratorCommands, GeneratorApplyEscapeOnTheNewConstraintsValueTakesTheConstraintBack)
{
    Select({"A", "B"});
    ASSERT_EQ(Added([&] { Run("CONSTRAIN_DISTANCE"); }).size(), 1u);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
    TypeIntoValue(*view, simulator, WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(ItemsOf<tqDistanceConstraint>().empty());
}

TEST_F(GeneratorCommands, GeneratorApplyCoordinateMeasureOfALabelledPointGoesAroundThePoint)
{
    const s_point point = PositionOf(items["C"]);
    const auto label = std::dynamic_pointer_cast<tqAttachedItem>(Doc().FindLabelForPoint(items["C"]).lock());
    ASSERT_TRUE(label);
    label->SetAttachPoint(s_point(point.x + ZRReal(2), point.y), 0);
    Select({"C"});
    const std::vector<tqItemPtr> added = Added([&] { Run("CALC_COORDINATE_SYMBOLIC"); });
    ASSERT_EQ(added.size(), 1u);
    const auto measure = std::dynamic_pointer_cast<tqAttachedItem>(added[0]);
    ASSERT_TRUE(measure);
    // The label and the measure share the point: the measure takes the
    // opposite side, at the label's distance.
    const s_point place = measure->GetAttachPoint(0);
    EXPECT_NEAR(std::atan2((place.y - point.y).Value(), (place.x - point.x).Value()), std::numbers::pi, 1e-6);
    EXPECT_NEAR(Distance(place, point), 2.0, 1e-9);
}
} // namespace
