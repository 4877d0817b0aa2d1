// What the figure holds is what the canvas shows, for the items made
// through their dialogs and commands: a point fixed by a coordinate
// constraint of the figure's variables x[0] and y[0], then its locus and its
// trace over x[0], each made with the Draw pane's button and its dialog
// answered with the real pointer and keyboard, are drawn where the point
// goes as x[0] runs. Parallel and congruent segments, related with the
// Constrain pane's buttons on a selection made by clicks, show their
// chevrons and ticks; deleting a member keeps the group on the others, and
// deleting all but one takes the group away.

#include "document/core/tqDoc.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
class ShownFigures : public PaneDrawingFrame
{
protected:
    void CanvasKey(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator keys;
        keys.Char(code);
        Settle();
    }

    // A point clicked in the middle with the point tool, given its
    // coordinates (x[0], y[0]) through the Constrain pane with Enter in the
    // value editor, and selected again by a click.
    void DrawConstrainedPoint()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
        CanvasClick(middle);
        const auto points = AllItemsOf<tqPoint>(*document);
        ASSERT_EQ(points.size(), 1u);
        point = points[0];
        CanvasKey(WXK_ESCAPE);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        OutwaitDoubleClick();
        CanvasClick(middle);
        ASSERT_TRUE(point->IsSelected());
        Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_COORDINATE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
        CanvasKey(WXK_RETURN);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        ASSERT_EQ(Steps().back(), "Add Coordinate Constraint");
        OutwaitDoubleClick();
        CanvasClick(middle);
        ASSERT_TRUE(point->IsSelected());
        ASSERT_EQ(document->GetSelectionCount(), 1);
    }

    // The pane's button with its dialog filled by the steps and confirmed.
    void RunDialog(const char* button, std::vector<ModalDriver::Step> steps)
    {
        ModalDriver dialog(std::move(steps));
        {
            DriveOnShow drive(dialog);
            Choose("wxID_PANEL_DRAWING_AUI", button);
        }
        ASSERT_TRUE(dialog.Found()) << button;
        EXPECT_TRUE(dialog.Ended()) << button;
    }

    // Three horizontal segments of equal length, one above the other, made
    // as one step.
    void ThreeSegments()
    {
        tqDocUndo step(document, "Add Segments");
        for (const double y : {1.5, 0.0, -1.5})
            segments.push_back(document
                                   ->AddLineSegment(document->AddPoint(s_point(ZRReal(-3), ZRReal(y)), ZRReal(0)),
                                                    document->AddPoint(s_point(ZRReal(3), ZRReal(y)), ZRReal(0)))
                                   .lock());
        step.unchanged = false;
        Settle();
    }

    // The canvas pixel a third of the way along the segment: clear of its
    // middle, where the marks go.
    wxPoint OnSegment(const tqItemPtr& segment) { return Pixel(s_point(ZRReal(-1), HeightOf(segment))); }
    wxPoint Middle(const tqItemPtr& segment) { return Pixel(s_point(ZRReal(0), HeightOf(segment))); }
    ZRReal HeightOf(const tqItemPtr& segment)
    {
        for (size_t index = 0; index < segments.size(); ++index)
            if (segments[index] == segment)
                return ZRReal(1.5 - 1.5 * static_cast<double>(index));
        return ZRReal(0);
    }

    // The segments selected by a click and Shift-clicks.
    void SelectByClicks(const std::vector<tqItemPtr>& picked)
    {
        wxUIActionSimulator keys;
        for (size_t index = 0; index < picked.size(); ++index)
        {
            OutwaitDoubleClick();
            if (index > 0)
            {
                keys.KeyDown(WXK_SHIFT);
                Settle();
            }
            CanvasClick(OnSegment(picked[index]));
            if (index > 0)
            {
                keys.KeyUp(WXK_SHIFT);
                Settle();
            }
        }
        ASSERT_EQ(document->GetSelectionCount(), static_cast<int>(picked.size()));
    }

    // How many pixels within the box of the radius about the point differ
    // between the captures.
    static int Changed(const wxImage& before, const wxImage& after, const wxPoint& at, int radius)
    {
        int changed = 0;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (x >= 0 && y >= 0 && x < before.GetWidth() && y < before.GetHeight() &&
                    (before.GetRed(x, y) != after.GetRed(x, y) || before.GetGreen(x, y) != after.GetGreen(x, y) ||
                     before.GetBlue(x, y) != after.GetBlue(x, y)))
                    ++changed;
        return changed;
    }

    template <class Group> std::vector<std::shared_ptr<Group>> Groups() { return AllItemsOf<Group>(*document); }

    std::vector<tqItemPtr> segments;

    // The canvas pixel of the point's place with x[0] at the value.
    wxPoint At(double x) { return Pixel(s_point(ZRReal(x), PositionOf(point).y)); }

    tqItemPtr point;
};
} // namespace

TEST_F(ShownFigures, ALocusMadeThroughItsDialogIsDrawnAlongThePath)
{
    DrawConstrainedPoint();
    if (HasFatalFailure())
        return;
    RunDialog("DRAW_LOCUS", {[](wxDialog& d) { ChooseEntry(d, "EDIT_LOCUS_PARAMETRIC_VARIABLE", "x[0]"); },
                             [](wxDialog& d) { TypeInto(d, "EDIT_LOCUS_START_VALUE", "-3"); },
                             [](wxDialog& d) { TypeInto(d, "EDIT_LOCUS_END_VALUE", "3"); }});
    ASSERT_EQ(AllItemsOf<tqLocus>(*document).size(), 1u);
    EXPECT_EQ(Steps().back(), "Add Locus");

    // The path is the horizontal through the point from x[0] = -3 to 3, and
    // no further.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (const double x : {-2.9, -2.0, -1.0, 1.0, 2.0, 2.9})
        EXPECT_TRUE(InkNear(capture, At(x), 1)) << "x[0] = " << x;
    for (const double x : {-4.0, 4.0})
        EXPECT_FALSE(InkNear(capture, At(x), 2)) << "x[0] = " << x;
    EXPECT_FALSE(InkNear(capture, At(2.0) + wxPoint(0, 20), 2)) << "off the path";
}

TEST_F(ShownFigures, ATraceMadeThroughItsDialogDrawsThePointAtEachStep)
{
    DrawConstrainedPoint();
    if (HasFatalFailure())
        return;
    RunDialog("DRAW_ENVELOPE", {[](wxDialog& d) { ChooseEntry(d, "EDIT_ENVELOPE_PARAMETRIC_VARIABLE", "x[0]"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_START_VALUE", "-3"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_END_VALUE", "3"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_STEP_COUNT", "6"); }});
    ASSERT_EQ(AllItemsOf<tqEnvelope>(*document).size(), 1u);
    EXPECT_EQ(Steps().back(), "Add Trace");

    // Six copies of the point from x[0] = -3 to 3, 1.2 apart, and nothing
    // between the outer ones and their neighbours.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (int step = 0; step < 6; ++step)
        EXPECT_TRUE(InkNear(capture, At(-3 + 1.2 * step), 1)) << "step " << step;
    for (const double x : {-2.4, 2.4, -4.2, 4.2})
        EXPECT_FALSE(InkNear(capture, At(x), 2)) << "x[0] = " << x;
}

// The segments are parallel and equally long already, so the constraints
// move nothing: what changes on the screen are the marks.
struct GroupCase
{
    const char* button;
    const char* label;
    bool parallel;
};

class GroupMarks : public ShownFigures, public testing::WithParamInterface<GroupCase>
{
protected:
    size_t GroupCount()
    {
        return GetParam().parallel ? Groups<tqParallelConstraint>().size() : Groups<tqCongruenceConstraint>().size();
    }
    std::shared_ptr<tqMultiConstraintBase> Group()
    {
        if (GetParam().parallel)
            return Groups<tqParallelConstraint>().empty() ? nullptr : Groups<tqParallelConstraint>()[0];
        return Groups<tqCongruenceConstraint>().empty() ? nullptr : Groups<tqCongruenceConstraint>()[0];
    }
};

TEST_P(GroupMarks, AGroupShowsItsMarksAndFollowsTheDeletionOfItsMembers)
{
    ThreeSegments();
    ASSERT_EQ(segments.size(), 3u);
    Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    const wxImage unmarked = CaptureWindow(view->GetCanvas());

    SelectByClicks(segments);
    Choose("wxID_PANEL_CONSTRAINTS_AUI", GetParam().button);
    ASSERT_EQ(GroupCount(), 1u);
    EXPECT_EQ(Steps().back(), GetParam().label);
    const std::shared_ptr<tqMultiConstraintBase> group = Group();
    EXPECT_TRUE(group->IsShown(0, false));
    std::vector<tqItemWeakPtr> parents;
    group->GetParents(parents, 0);
    ASSERT_EQ(parents.size(), 3u);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ(parents[index].lock(), segments[index]) << index;

    // Deselected, the segments show their marks at their middles and
    // nothing else changed.
    OutwaitDoubleClick();
    CanvasClick(Pixel(s_point(ZRReal(0), ZRReal(-3.5))));
    ASSERT_EQ(document->GetSelectionCount(), 0);
    const wxImage marked = CaptureWindow(view->GetCanvas());
    for (const tqItemPtr& segment : segments)
    {
        EXPECT_GT(Changed(unmarked, marked, Middle(segment), 8), 4);
        EXPECT_EQ(Changed(unmarked, marked, OnSegment(segment), 8), 0);
    }
    const std::wstring text = WrittenDocument(*document);

    // The middle segment deleted: the group holds the other two and marks
    // them still.
    SelectByClicks({segments[1]});
    CanvasKey(WXK_DELETE);
    ASSERT_EQ(AllItemsOf<tqLineSegment>(*document).size(), 2u);
    ASSERT_EQ(GroupCount(), 1u);
    EXPECT_EQ(Group()->Elements().size(), 1u);
    EXPECT_TRUE(Group()->IsShown(0, false));
    const wxImage two = CaptureWindow(view->GetCanvas());
    EXPECT_EQ(Changed(marked, two, Middle(segments[0]), 8), 0);
    EXPECT_EQ(Changed(marked, two, Middle(segments[2]), 8), 0);

    // The group leaves with the last pair, and its marks with it.
    SelectByClicks({segments[0]});
    CanvasKey(WXK_DELETE);
    EXPECT_EQ(GroupCount(), 0u);
    const wxImage one = CaptureWindow(view->GetCanvas());
    EXPECT_EQ(Changed(unmarked, one, Middle(segments[2]), 8), 0);

    // Undone twice, the group is back on all three, written as before.
    document->GetCommandProcessor()->Undo();
    document->GetCommandProcessor()->Undo();
    Settle();
    ASSERT_EQ(GroupCount(), 1u);
    EXPECT_TRUE(Group()->IsShown(0, false));
    EXPECT_EQ(WrittenDocument(*document), text);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupMarks,
                         testing::Values(GroupCase{"CONSTRAIN_PARALLEL", "Add Parallel Constraint", true},
                                         GroupCase{"CONSTRAIN_CONGRUENCE", "Add Congruence Constraint", false}),
                         [](const testing::TestParamInfo<GroupCase>& info)
                         { return info.param.parallel ? std::string("parallel") : std::string("congruence"); });
