#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/NotifierTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The facade's line drag, its replay of the quantities a pass expressed by
// new variables, and its look-up of the exact arc two points lie on.

namespace
{
constexpr double Tolerance = 1e-9;

struct LineDragCase
{
    const char* what;
    // The line before the drag, a x + b y + c = 0.
    double a, b, c;
    // The target line and the grabbed point.
    double ta, tb, tc;
    double gx, gy;
};

class LineDrag : public ::testing::TestWithParam<LineDragCase>
{
};

// The line lies on the target, keeps the sense of its normal, and its
// reference point is the foot of the grabbed point.
TEST_P(LineDrag, TakesTheTargetAndAnchorsAtTheGrabbedPoint)
{
    const LineDragCase& d = GetParam();
    facade_figure figure;
    const RefCountPtr h = figure.facade.CreateLine(Number(d.a), Number(d.b), Number(d.c), false);
    const s_line before = as_gobject(h)->get_line();
    const DragTarget target{s_line(ZRReal(d.ta), ZRReal(d.tb), ZRReal(d.tc)), s_point(d.gx, d.gy)};
    ASSERT_TRUE(figure.facade.MoveLine(h, target));
    EXPECT_TRUE(figure.facade.Engine().is_saved());

    auto* line = static_cast<gline*>(as_gobject(h));
    EXPECT_NEAR(line->anchor_point().x.Value(), d.gx, Tolerance);
    EXPECT_NEAR(line->anchor_point().y.Value(), d.gy, Tolerance);
    const s_line after = line->get_line();
    // Same orientation as before the drag.
    EXPECT_GT((after.normal.x * before.normal.x + after.normal.y * before.normal.y).Value(), 0);
    // Every point of the target lies on the moved line.
    const s_point foot = line->reference_point();
    EXPECT_NEAR(s_line_evaluate(foot, after).Value(), 0, Tolerance);
    EXPECT_NEAR(s_line_evaluate(foot, target.line).Value(), 0, Tolerance);
    // The foot is the grabbed point moved along the normal only.
    const double along =
        (foot.x.Value() - d.gx) * after.normal.y.Value() - (foot.y.Value() - d.gy) * after.normal.x.Value();
    EXPECT_NEAR(along, 0, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineDrag,
                         ::testing::Values(LineDragCase{"parallel_shift", 0, 1, 0, 0, 1, -2, 3, 2},
                                           LineDragCase{"turned", 0, 1, 0, 1, 1, -2, 1, 1},
                                           LineDragCase{"target_normal_reversed", 1, 0, -2, -1, 0, 3, 3, -4},
                                           LineDragCase{"grab_off_the_target", 1, 1, 0, 2, 0, -2, 5, 5}),
                         [](const auto& info) { return std::string(info.param.what); });

// A segment is no line to drag: nothing changes and no drag phase starts.
TEST(LineDragRefusal, ASegmentIsLeftAsItWas)
{
    facade_figure figure;
    const RefCountPtr segment =
        figure.facade.CreateSegment(figure.AddPoint(0, 0), figure.AddPoint(2, 0), false);
    auto* line = static_cast<gline*>(as_gobject(segment));
    const s_line before = line->get_line();
    const DragTarget target{s_line(ZRReal(0), ZRReal(1), ZRReal(-5)), s_point(1, 5)};
    EXPECT_FALSE(figure.facade.MoveLine(segment, target));
    EXPECT_FALSE(figure.facade.MoveLine(RefCountPtr(), target));
    EXPECT_FALSE(figure.facade.Engine().is_saved());
    EXPECT_NEAR(line->anchor_point().y.Value(), 0, Tolerance);
    EXPECT_NEAR(line->get_line().constant.Value(), before.constant.Value(), Tolerance);
}

// Two free points: the pass gives the first its coordinates, then the
// direction and distance to the second.
struct two_free_points
{
    two_free_points()
    {
        a = figure.AddPoint(1, 2);
        b = figure.AddPoint(4, 6);
        EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    }

    std::wstring NameOf(const RefCountPtr& h) const { return as_gobject(h)->name_text(); }

    facade_figure figure;
    RefCountPtr a;
    RefCountPtr b;
};

TEST(AddedVariableReplay, HandsTheReceiverThePassEventsInOrderAsOftenAsAsked)
{
    two_free_points pass;
    const std::wstring first = pass.NameOf(pass.a);
    const std::vector<std::wstring> once{L"coordinates:" + first, L"direction:" + first,
                                         L"distance:" + first};
    AllRelevantRecorder receiver;
    pass.figure.facade.NotifyAddedVariable(receiver);
    EXPECT_EQ(receiver.events, once);
    pass.figure.facade.NotifyAddedVariable(receiver);
    std::vector<std::wstring> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(receiver.events, twice);
}

TEST(AddedVariableReplay, AReceiverWatchingNothingHearsNothing)
{
    two_free_points pass;
    RecordingNotifier receiver;
    pass.figure.facade.NotifyAddedVariable(receiver);
    EXPECT_TRUE(receiver.events.empty());
}

TEST(AddedVariableReplay, NothingBeforeAnyPass)
{
    facade_figure figure;
    figure.AddPoint(1, 2);
    AllRelevantRecorder receiver;
    figure.facade.NotifyAddedVariable(receiver);
    EXPECT_TRUE(receiver.events.empty());
}

// A circle with points on it, and approximations of the circle.
class arc_figure
{
public:
    arc_figure()
    {
        circle = figure.facade.CreateCircle(figure.AddPoint(0, 0), figure.AddPoint(1, 0), true);
        p = figure.AddPoint(1, 0);
        q = figure.AddPoint(0, 1);
        r = figure.AddPoint(-1, 0);
    }

    // An arc (the exact approximation) with the points as its ends 0 and 1.
    RefCountPtr Arc(const RefCountPtr& first, const RefCountPtr& second)
    {
        const RefCountPtr arc = figure.facade.CreateExactCurveApproximation(circle);
        figure.facade.AddCurveApproximationPointEdge(first, arc, 0);
        figure.facade.AddCurveApproximationPointEdge(second, arc, 1);
        return arc;
    }

    // A polyline of four steps from the first point to the second.
    RefCountPtr Polyline(const RefCountPtr& first, const RefCountPtr& second)
    {
        bool added = false;
        return figure.facade.CreateCurveApproximation(circle, Number(4), first, second, added);
    }

    SymGCurveApproximation* Common(const RefCountPtr& x, const RefCountPtr& y, edge*& ex, edge*& ey) const
    {
        return figure.facade.CommonCurveApproximation(x, y, ex, ey);
    }

    facade_figure figure;
    RefCountPtr circle, p, q, r;
};

int32_t IndexOn(const edge* link)
{
    EXPECT_EQ(link->kind_code(), graph_kind::gcurve_approximation_point);
    return static_cast<const gcurve_approximation_point*>(link)->index();
}

TEST(CommonArc, IsFoundFromEitherEndWithTheIndexEdges)
{
    arc_figure figure;
    const RefCountPtr arc = figure.Arc(figure.p, figure.q);
    edge* ep = nullptr;
    edge* eq = nullptr;
    EXPECT_EQ(figure.Common(figure.p, figure.q, ep, eq), as_gobject(arc));
    ASSERT_NE(ep, nullptr);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(ep->first(), as_gobject(figure.p));
    EXPECT_EQ(IndexOn(ep), 0);
    EXPECT_EQ(IndexOn(eq), 1);
    EXPECT_EQ(figure.Common(figure.q, figure.p, eq, ep), as_gobject(arc));
    EXPECT_EQ(IndexOn(eq), 1);
}

struct NoArcCase
{
    const char* what;
    std::function<void(arc_figure&)> build;
};

class NoCommonArc : public ::testing::TestWithParam<NoArcCase>
{
};

// Whatever the figure, p and q share no exact arc: none is answered and
// both edges are cleared.
TEST_P(NoCommonArc, AnswersNone)
{
    arc_figure figure;
    GetParam().build(figure);
    edge* ep = reinterpret_cast<edge*>(1);
    edge* eq = reinterpret_cast<edge*>(1);
    EXPECT_EQ(figure.Common(figure.p, figure.q, ep, eq), nullptr);
    EXPECT_EQ(ep, nullptr);
    EXPECT_EQ(eq, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoCommonArc,
                         ::testing::Values(NoArcCase{"no_approximation", [](arc_figure&) {}},
                                           NoArcCase{"one_end_only", [](arc_figure& f) { f.Arc(f.p, f.r); }},
                                           NoArcCase{"two_different_arcs",
                                                     [](arc_figure& f)
                                                     {
                                                         f.Arc(f.p, f.r);
                                                         f.Arc(f.r, f.q);
                                                     }},
                                           NoArcCase{"polyline_not_exact",
                                                     [](arc_figure& f) { f.Polyline(f.p, f.q); }},
                                           // p's first approximation (its newest edge comes
                                           // first) is another arc than q's.
                                           NoArcCase{"first_neighbours_differ",
                                                     [](arc_figure& f)
                                                     {
                                                         f.Arc(f.p, f.q);
                                                         f.Arc(f.p, f.r);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CommonArc, RefusedHandlesAnswerNone)
{
    arc_figure figure;
    figure.Arc(figure.p, figure.q);
    edge* ep = nullptr;
    edge* eq = nullptr;
    EXPECT_EQ(figure.Common(RefCountPtr(), figure.q, ep, eq), nullptr);
    EXPECT_EQ(figure.Common(figure.p, RefCountPtr(), ep, eq), nullptr);
}
} // namespace
