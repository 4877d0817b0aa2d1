// The segment, vector, polygon and infinite-line tools driven by the real
// pointer: both gestures, reusing points, Shift, Undo while drawing, and
// what each records.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqVector.h"
#include "geometry/solver/gsegment.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqPointLineModes.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
using SegmentTool = DrawingToolFixture;

std::vector<std::shared_ptr<tqLineSegment>> PlainSegments(const std::vector<std::shared_ptr<tqLineSegment>>& all)
{
    std::vector<std::shared_ptr<tqLineSegment>> plain;
    for (const auto& segment : all)
        if (!std::dynamic_pointer_cast<tqVector>(segment))
            plain.push_back(segment);
    return plain;
}

s_point EndOf(const std::shared_ptr<tqLineSegment>& segment, bool second)
{
    const auto* engine = static_cast<const gsegment*>(gobject_ptr_object(segment->GetEngineObject()));
    return (second ? engine->second_end_point() : engine->first_end_point())->get_point();
}

wxCommandEvent UndoCommand()
{
    return wxCommandEvent(wxEVT_MENU, wxID_UNDO);
}
} // namespace

TEST_F(SegmentTool, ClickMoveClickMakesOneSegmentWithTwoNewPointsAndEndsIt)
{
    auto* tool = Install<tqDrawView::DrawLineMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Segments");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineSegment);
    Click(wxPoint(100, 100));
    EXPECT_TRUE(tool->IsUnderWay());
    EXPECT_TRUE(Steps().empty());
    MoveTo(wxPoint(200, 130));
    Click(wxPoint(300, 160));
    EXPECT_FALSE(tool->IsUnderWay());
    ASSERT_EQ(ItemsOf<tqLineSegment>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Line Segment"});
    const auto segment = ItemsOf<tqLineSegment>()[0];
    EXPECT_LT(Distance(EndOf(segment, false), Model(wxPoint(100, 100))), 1e-9);
    EXPECT_LT(Distance(EndOf(segment, true), Model(wxPoint(300, 160))), 1e-9);
}

TEST_F(SegmentTool, ThePreviewRunsFromTheStartToThePointerUntilCancelled)
{
    auto* tool = Install<tqDrawView::DrawLineMode>();
    Click(wxPoint(100, 100));
    MoveTo(wxPoint(200, 120));
    MoveTo(wxPoint(260, 180));
    const wxPoint middle(180, 140);
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()), middle, 1));
    tool->Cancel();
    EXPECT_FALSE(tool->IsUnderWay());
    EXPECT_FALSE(HasInkNear(CaptureWindow(view->GetCanvas()), middle, 1));
    EXPECT_TRUE(ItemsOf<tqLineSegment>().empty());
}

TEST_F(SegmentTool, PressDragReleaseMakesASegmentInOneGesture)
{
    auto* tool = Install<tqDrawView::DrawLineMode>();
    Drag(wxPoint(100, 200), wxPoint(220, 150));
    EXPECT_FALSE(tool->IsUnderWay());
    EXPECT_EQ(ItemsOf<tqLineSegment>().size(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Line Segment"});
}

TEST_F(SegmentTool, PressAndReleaseInPlaceKeepsTheStart)
{
    auto* tool = Install<tqDrawView::DrawLineMode>();
    Press(wxPoint(150, 150));
    MoveTo(wxPoint(152, 151));
    Release();
    EXPECT_TRUE(tool->IsUnderWay());
    EXPECT_TRUE(ItemsOf<tqLineSegment>().empty());
}

TEST_F(SegmentTool, EndingOnAnExistingPointReusesIt)
{
    const tqItemPtr existing = PointAt(wxPoint(300, 200));
    Install<tqDrawView::DrawLineMode>();
    Click(wxPoint(100, 200));
    MoveTo(wxPoint(200, 200));
    Click(wxPoint(302, 201));
    ASSERT_EQ(ItemsOf<tqLineSegment>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_LT(Distance(EndOf(ItemsOf<tqLineSegment>()[0], true), PositionOf(existing)), 1e-9);
}

TEST_F(SegmentTool, TwoClicksOnOneExistingPointMakeAndRecordNothing)
{
    const tqItemPtr existing = PointAt(wxPoint(200, 150));
    auto* tool = Install<tqDrawView::DrawLineMode>();
    Click(wxPoint(200, 150));
    OutwaitDoubleClick();
    Click(wxPoint(201, 150));
    EXPECT_FALSE(tool->IsUnderWay());
    EXPECT_TRUE(ItemsOf<tqLineSegment>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(SegmentTool, RedrawingASegmentBetweenItsPointsRecordsNothing)
{
    const tqItemPtr a = PointAt(wxPoint(100, 150));
    const tqItemPtr b = PointAt(wxPoint(300, 150));
    ASSERT_TRUE(Doc().AddLineSegment(a, b).lock());
    view->PaintNow();
    Settle();
    const std::vector<wxString> before = Steps();
    Install<tqDrawView::DrawLineMode>();
    Click(wxPoint(100, 150));
    MoveTo(wxPoint(200, 120));
    Click(wxPoint(300, 150));
    EXPECT_EQ(ItemsOf<tqLineSegment>().size(), 1u);
    EXPECT_EQ(Steps(), before);
}

TEST_F(SegmentTool, UndoWhileASegmentIsUnderWayCancelsItAndLeavesTheHistory)
{
    auto* tool = Install<tqDrawView::DrawLineMode>();
    Click(wxPoint(100, 100));
    MoveTo(wxPoint(150, 120));
    Click(wxPoint(200, 140));
    Click(wxPoint(250, 100));
    ASSERT_TRUE(tool->IsUnderWay());
    const std::vector<wxString> before = Steps();

    wxCommandEvent undo = UndoCommand();
    tool->OnUndo(undo);
    EXPECT_FALSE(undo.GetSkipped());
    EXPECT_FALSE(tool->IsUnderWay());
    EXPECT_EQ(Steps(), before);
    EXPECT_EQ(ItemsOf<tqLineSegment>().size(), 1u);

    // With nothing under way the document's own undo runs.
    wxCommandEvent idle = UndoCommand();
    tool->OnUndo(idle);
    EXPECT_TRUE(idle.GetSkipped());
}

struct ShiftCase
{
    const char* name;
    int dx;
    int dy;
    bool horizontal;
};

class ShiftedSegment : public DrawingToolFixture, public testing::WithParamInterface<ShiftCase>
{
};

TEST_P(ShiftedSegment, LiesOnTheNearerAxis)
{
    const ShiftCase& c = GetParam();
    Install<tqDrawView::DrawLineMode>();
    const wxPoint start(200, 200);
    MoveTo(start);
    HoldShift();
    Drag(start, start + wxPoint(c.dx, c.dy));
    ReleaseShift();
    ASSERT_EQ(ItemsOf<tqLineSegment>().size(), 1u);
    const auto segment = ItemsOf<tqLineSegment>()[0];
    const s_point a = EndOf(segment, false);
    const s_point b = EndOf(segment, true);
    if (c.horizontal)
        EXPECT_NEAR(a.y.Value(), b.y.Value(), 1e-9);
    else
        EXPECT_NEAR(a.x.Value(), b.x.Value(), 1e-9);
    EXPECT_GT(Distance(a, b), 40 * Pixel());
}

INSTANTIATE_TEST_SUITE_P(
    SegmentTool, ShiftedSegment,
    testing::Values(ShiftCase{"ThirtyDegreesUp", 80, -46, true}, ShiftCase{"SixtyDegreesUp", 46, -80, false},
                    ShiftCase{"ThirtyDegreesDownLeft", -80, 46, true},
                    ShiftCase{"SixtyDegreesDownLeft", -46, 80, false}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

using VectorTool = DrawingToolFixture;

TEST_F(VectorTool, ClickClickMakesAVector)
{
    Install<tqDrawView::DrawVectorMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Vectors");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawVector);
    Click(wxPoint(100, 150));
    MoveTo(wxPoint(200, 150));
    Click(wxPoint(260, 120));
    ASSERT_EQ(ItemsOf<tqVector>().size(), 1u);
    EXPECT_TRUE(PlainSegments(ItemsOf<tqLineSegment>()).empty());
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Vector"});
}

using PolygonTool = DrawingToolFixture;

TEST_F(PolygonTool, ThreeSidesClosingOnTheFirstVertexMakeAPolygonInOneMoreStep)
{
    Install<tqDrawView::DrawPolyLineMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Polygons");
    const wxPoint vertices[] = {wxPoint(100, 100), wxPoint(300, 110), wxPoint(200, 250), wxPoint(100, 100)};
    for (const wxPoint& vertex : vertices)
    {
        MoveTo(vertex + wxPoint(3, 3));
        Click(vertex);
    }
    EXPECT_EQ(ItemsOf<tqPolygon>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 3u);
    EXPECT_EQ(ItemsOf<tqLineSegment>().size(), 3u);
    EXPECT_EQ(Steps(), (std::vector<wxString>{"Add Line Segment", "Add Line Segment", "Add Line Segment",
                                              "Add Polygon"}));
}

TEST_F(PolygonTool, TwoSidesMakeNoPolygon)
{
    auto* tool = Install<tqDrawView::DrawPolyLineMode>();
    for (const wxPoint& vertex : {wxPoint(100, 100), wxPoint(300, 110), wxPoint(200, 250)})
    {
        MoveTo(vertex + wxPoint(3, 3));
        Click(vertex);
    }
    EXPECT_TRUE(tool->IsUnderWay());
    EXPECT_TRUE(ItemsOf<tqPolygon>().empty());
    EXPECT_EQ(Steps(), (std::vector<wxString>{"Add Line Segment", "Add Line Segment"}));
}

using InfiniteLineTool = DrawingToolFixture;

TEST_F(InfiniteLineTool, FromOnePointToAnotherPassesThroughBothJoinedToThem)
{
    const tqItemPtr a = PointAt(wxPoint(100, 200));
    const tqItemPtr b = PointAt(wxPoint(250, 150));
    auto* tool = Install<tqDrawView::DrawLineInfiniteMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Infinite Lines");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineInfinite);
    Click(wxPoint(102, 201));
    EXPECT_EQ(tool->GetState(), tqDrawView::DrawLineInfiniteMode::AwaitingSecondClick);
    MoveTo(wxPoint(200, 170));
    Click(wxPoint(249, 152));
    EXPECT_EQ(tool->GetState(), tqDrawView::DrawLineInfiniteMode::Idle);
    ASSERT_EQ(ItemsOf<tqLineInfinite>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_EQ(ItemsOf<tqIncidence>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Infinite Line"});

    const tqItemPtr line = ItemsOf<tqLineInfinite>()[0];
    for (const tqItemPtr& point : {a, b})
    {
        bool joined = false;
        for (const auto& incidence : ItemsOf<tqIncidence>())
            joined = joined || incidence->JoinsObjects(point->GetEngineObject(), line->GetEngineObject());
        EXPECT_TRUE(joined);
    }

    const s_line through = gobject_ptr_object(line->GetEngineObject())->get_line();
    for (const tqItemPtr& point : {a, b})
        EXPECT_NEAR(s_line_evaluate(PositionOf(point), through).Value(), 0.0, 1e-6);
}

struct LineGesture
{
    const char* name;
    bool drag;
};

class InfiniteLineInEmptySpace : public DrawingToolFixture, public testing::WithParamInterface<LineGesture>
{
};

TEST_P(InfiniteLineInEmptySpace, IsFreeThroughBothPositionsAndPlacesNoPoints)
{
    Install<tqDrawView::DrawLineInfiniteMode>();
    const wxPoint first(120, 120);
    const wxPoint second(300, 200);
    if (GetParam().drag)
        Drag(first, second);
    else
    {
        // Press and release within 6 pixels, then a click elsewhere.
        Press(first);
        MoveTo(first + wxPoint(3, 2));
        Release();
        MoveTo(second - wxPoint(10, 0));
        Click(second);
    }
    ASSERT_EQ(ItemsOf<tqLineInfinite>().size(), 1u);
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
    EXPECT_TRUE(ItemsOf<tqIncidence>().empty());
    const s_line line = gobject_ptr_object(ItemsOf<tqLineInfinite>()[0]->GetEngineObject())->get_line();
    for (const wxPoint& at : {first, second})
        EXPECT_NEAR(s_line_evaluate(Model(at), line).Value(), 0.0, 3 * Pixel());
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Infinite Line"});
}

INSTANTIATE_TEST_SUITE_P(InfiniteLineTool, InfiniteLineInEmptySpace,
                         testing::Values(LineGesture{"ClickThenClick", false}, LineGesture{"PressDragRelease", true}),
                         [](const testing::TestParamInfo<LineGesture>& info) { return std::string(info.param.name); });

TEST_F(InfiniteLineTool, ThePreviewLineRunsThroughTheAnchorAndThePointerBeyondBoth)
{
    Install<tqDrawView::DrawLineInfiniteMode>();
    Click(wxPoint(150, 150));
    MoveTo(wxPoint(180, 160));
    MoveTo(wxPoint(200, 170));
    // Beyond the pointer, on the line through (150, 150) and (200, 170).
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()), wxPoint(300, 210), 1));
    EXPECT_TRUE(ItemsOf<tqLineInfinite>().empty());
}

TEST_F(InfiniteLineTool, UndoWhileWaitingForTheSecondClickCancels)
{
    auto* tool = Install<tqDrawView::DrawLineInfiniteMode>();
    Click(wxPoint(150, 150));
    ASSERT_EQ(tool->GetState(), tqDrawView::DrawLineInfiniteMode::AwaitingSecondClick);
    wxCommandEvent undo = UndoCommand();
    tool->OnUndo(undo);
    EXPECT_FALSE(undo.GetSkipped());
    EXPECT_EQ(tool->GetState(), tqDrawView::DrawLineInfiniteMode::Idle);
    EXPECT_TRUE(ItemsOf<tqLineInfinite>().empty());
}
