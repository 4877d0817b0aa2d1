// The arc and curve-approximation tools driven by the real pointer along a
// circle and a function graph: which part is traced, in which order its
// ends come, the whole circle, switching between curves through the start,
// and what a trace highlights.

#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/tests/ResultTestSupport.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqTraceModes.h"
#include "view/tests/TraceToolFixture.h"

#include <cmath>
#include <numbers>

namespace
{
// A circle of 100 pixels about the canvas point (320, 240), through a point
// at its right.
class TraceToolTest : public TraceToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        rim = PointAt(wxPoint(420, 240));
        circle = Doc().AddCircle(PointAt(wxPoint(320, 240)), rim).lock();
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    // The circle's pixel at the angle, counter-clockwise on the screen.
    static wxPoint OnCircle(double degrees, int radius = 100, wxPoint centre = wxPoint(320, 240))
    {
        const double angle = degrees * std::numbers::pi / 180;
        return centre + wxPoint(static_cast<int>(std::lround(radius * std::cos(angle))),
                                -static_cast<int>(std::lround(radius * std::sin(angle))));
    }

    // From the press on the start along the circle to the angle, in steps.
    void TraceAlong(double toDegrees, int radius = 100, wxPoint centre = wxPoint(320, 240))
    {
        const int steps = 8;
        for (int step = 1; step <= steps; ++step)
            MoveTo(OnCircle(toDegrees * step / steps, radius, centre));
    }

    tqItemPtr rim;
    tqItemPtr circle;
};

struct QuarterCase
{
    const char* name;
    double degrees;
    // The ends of the arc in increasing parameter order.
    double firstEnd;
    double secondEnd;
};

class TraceToolQuarter : public TraceToolTest, public testing::WithParamInterface<QuarterCase>
{
};
} // namespace

TEST_P(TraceToolQuarter, AQuarterOfTheCircleRunsInIncreasingParameterOrder)
{
    const QuarterCase& quarter = GetParam();
    auto* tool = Install<tqDrawView::DrawArcMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Arcs");
    Click(OnCircle(0));
    ASSERT_TRUE(tool->IsTracing());
    EXPECT_EQ(tool->GetCurveType(), tqDrawView::TraceCurveMode::Circle);
    TraceAlong(quarter.degrees);
    OutwaitDoubleClick();
    Click(OnCircle(quarter.degrees));
    EXPECT_FALSE(tool->IsTracing());
    const auto arc = OnlyArc();
    ASSERT_TRUE(arc);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Arc"});
    EXPECT_LT(Distance(End(arc, false), Model(OnCircle(quarter.firstEnd))), 2 * Pixel());
    EXPECT_LT(Distance(End(arc, true), Model(OnCircle(quarter.secondEnd))), 2 * Pixel());
    // The point under the start press is the arc's own end.
    EXPECT_EQ((quarter.degrees > 0 ? arc->GetPoint1() : arc->GetPoint2()).lock(), rim);
}

INSTANTIATE_TEST_SUITE_P(TraceToolQuarters, TraceToolQuarter,
                         testing::Values(QuarterCase{"Counterclockwise", 90, 0, 90},
                                         QuarterCase{"Clockwise", -90, -90, 0}),
                         [](const testing::TestParamInfo<QuarterCase>& info) { return info.param.name; });

TEST_F(TraceToolTest, ReturningToTheStartMakesTheWholeCircle)
{
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(OnCircle(0));
    TraceAlong(300);
    MoveTo(OnCircle(0) + wxPoint(-3, 4));
    OutwaitDoubleClick();
    Click(OnCircle(0) + wxPoint(-3, 4));
    EXPECT_FALSE(tool->IsTracing());
    const auto arc = OnlyArc();
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->GetPoint1().lock(), rim);
    EXPECT_EQ(arc->GetPoint2().lock(), rim);
}

TEST_F(TraceToolTest, MovingNearASecondCurveThroughTheStartTracesThatOne)
{
    const tqItemPtr small = Doc().AddCircle(PointAt(wxPoint(470, 240)), rim).lock();
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    view->PaintNow();
    Settle();
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(OnCircle(0));
    ASSERT_TRUE(tool->IsTracing());
    TraceAlong(60);
    EXPECT_EQ(tool->GetCurve().lock(), circle);
    MoveTo(OnCircle(120, 50, wxPoint(470, 240)));
    EXPECT_EQ(tool->GetCurve().lock(), small);
    MoveTo(OnCircle(150, 50, wxPoint(470, 240)));
    EXPECT_EQ(tool->GetCurve().lock(), small);
}

TEST_F(TraceToolTest, DuringATraceOnlyPointsAreHighlighted)
{
    auto* tool = Install<tqDrawView::DrawArcMode>();
    MoveTo(OnCircle(45));
    EXPECT_TRUE(circle->IsSelected()) << "before a trace the curve is a snap target";
    Click(OnCircle(0));
    EXPECT_EQ(tool->GetSnapMask(), 2);
    TraceAlong(45);
    EXPECT_FALSE(circle->IsSelected());
    MoveTo(OnCircle(2));
    EXPECT_TRUE(rim->IsSelected());
    tool->Cancel();
    EXPECT_EQ(tool->GetSnapMask(), 127);
    MoveTo(OnCircle(46));
    EXPECT_TRUE(circle->IsSelected());
}

TEST_F(TraceToolTest, APressAwayFromEveryCurveStartsNoTraceEvenAfterACancelledOne)
{
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(OnCircle(0));
    TraceAlong(30);
    ASSERT_TRUE(tool->IsTracing());
    tool->Cancel();
    EXPECT_EQ(tool->GetCurveType(), tqDrawView::TraceCurveMode::NoCurve);
    Click(wxPoint(60, 400));
    EXPECT_FALSE(tool->IsTracing());
    MoveTo(wxPoint(120, 420));
    OutwaitDoubleClick();
    Click(wxPoint(120, 420));
    EXPECT_TRUE(ItemsOf<tqArc>().empty());
    EXPECT_TRUE(Steps().empty());
}

namespace
{
// The graph of y = X/2 over [-3, 3].
class TraceToolGraph : public DrawingToolFixture, public testing::WithParamInterface<std::tuple<int, double>>
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        const SymScalar x(std::wstring(L"X"), ZRReal(0));
        graph = Doc().AddFunction(x, ScalarIn(Parsed(L"X/2")), x, 0, ZRReal(-3), ZRReal(3)).lock();
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    wxPoint OnGraph(double x) { return Zoom().ModelToDevicePixel(s_point(x, x / 2)); }

    tqItemPtr graph;
};
} // namespace

TEST_P(TraceToolGraph, TheTracedPartCoversTheIntervalInIncreasingOrder)
{
    const auto [kind, from] = GetParam();
    ASSERT_TRUE(graph);
    tqDrawView::TraceCurveMode* tool = nullptr;
    if (kind == ModeKind::DrawArc)
        tool = Install<tqDrawView::DrawArcMode>();
    else
        tool = Install<tqDrawView::DrawCurveApproximationMode>();
    Click(OnGraph(from));
    ASSERT_TRUE(tool->IsTracing());
    EXPECT_EQ(tool->GetCurveType(), tqDrawView::TraceCurveMode::FunctionGraph);
    for (int step = 1; step <= 6; ++step)
        MoveTo(OnGraph(from - 2 * from * step / 6));
    OutwaitDoubleClick();
    Click(OnGraph(-from));
    EXPECT_FALSE(tool->IsTracing());
    const double tolerance = 3 * Pixel();
    if (kind == ModeKind::DrawArc)
    {
        const auto arcs = ItemsOf<tqArc>();
        ASSERT_EQ(arcs.size(), 1u);
        s_point first(0, 0);
        s_point second(0, 0);
        ASSERT_TRUE(arcs[0]->GetPoint1Coordinates(first));
        ASSERT_TRUE(arcs[0]->GetPoint2Coordinates(second));
        EXPECT_NEAR(first.x.Value(), -std::abs(from), tolerance);
        EXPECT_NEAR(second.x.Value(), std::abs(from), tolerance);
        EXPECT_EQ(Steps(), std::vector<wxString>{"Add Arc"});
    }
    else
    {
        const auto approximations = ItemsOf<tqCurveApproximation>();
        ASSERT_EQ(approximations.size(), 1u);
        EXPECT_EQ(approximations[0]->GetCountValue().Value(), 5);
        const auto points = ItemsOf<tqPoint>();
        for (const double end : {-from, from})
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const std::shared_ptr<tqPoint>& point) {
                return Distance(PositionOf(point), s_point(end, end / 2)) < tolerance;
            })) << end;
        // The count's editor holds the step open until it closes.
        view->EndInPlaceEditing();
        Settle();
        ASSERT_FALSE(Steps().empty());
        EXPECT_EQ(Steps().front(), "Add Curve Approximation");
    }
}

INSTANTIATE_TEST_SUITE_P(TraceToolGraphs, TraceToolGraph,
                         testing::Combine(testing::Values(ModeKind::DrawArc, ModeKind::DrawCurveApproximation),
                                          testing::Values(1.0, -1.0)));
