#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>

// Figures with curves given by expressions, built and moved through the
// facade as the document does: they must solve, and what lies on a curve
// must stay on it.

namespace
{
constexpr double Pi = std::numbers::pi;
// Nearest-point searches stop at a fraction of the range.
constexpr double SearchTolerance = 1e-3;

s_point PositionOf(const RefCountPtr& h)
{
    return as_gobject(h)->get_point();
}

// The point dragged by (dx, dy) as the drawing drags it, and the figure
// resolved from there.
int32_t DragPointBy(facade_figure& figure, const RefCountPtr& p, double dx, double dy)
{
    auto* point = static_cast<gpoint*>(as_gobject(p));
    point->MoveTo(s_vector_add(point->get_point(), s_vector(dx, dy)));
    return figure.facade.ResolveConstraints(true);
}

// How many edges join the two objects.
int EdgesBetween(const RefCountPtr& a, const RefCountPtr& b)
{
    int count = 0;
    for (edge* joining : as_gobject(a)->live_edges())
        if (joining->OtherEnd(as_gobject(a)) == as_gobject(b))
            ++count;
    return count;
}

// A curve of the facade and how to tell its points: the curve's y at x (or,
// for the polar circle, the radius it must keep).
struct curve_kind
{
    const char* what;
    std::function<RefCountPtr(EngineFacade&)> make;
    // Zero for the points of the curve.
    std::function<double(const s_point&)> off_curve;
    // A normal of the curve's tangent at its point p.
    std::function<s_vector(const s_point&)> normal_at;
};

const curve_kind Parabola{
    "function graph y = x^2",
    [](EngineFacade& facade) { return facade.CreateFunctionOnInterval(Parsed(L"x^2"), Parsed(L"x"), -5, 5); },
    [](const s_point& p) { return p.y.Value() - p.x.Value() * p.x.Value(); },
    [](const s_point& p) { return s_vector(ZRReal(2) * p.x, ZRReal(-1)); }};

const curve_kind PolarCircle{
    "polar graph r = 2",
    [](EngineFacade& facade) { return facade.CreatePolarFunction(Parsed(L"2"), Parsed(L"t"), 0, 2 * Pi); },
    [](const s_point& p) { return std::hypot(p.x.Value(), p.y.Value()) - 2; },
    [](const s_point& p) { return s_vector(p.x, p.y); }};

const curve_kind Cubic{
    "parametric curve (t, t^3)",
    [](EngineFacade& facade)
    {
        // One node for the parameter in every expression, as the document
        // shares its names.
        const SymScalar t = Variable(L"t", 0);
        return facade.CreateParametricCurve(t, t * t * t, t, -3, 3);
    },
    [](const s_point& p) { return p.y.Value() - std::pow(p.x.Value(), 3); },
    [](const s_point& p) { return s_vector(ZRReal(3) * p.x * p.x, ZRReal(-1)); }};

void PrintTo(const curve_kind& c, std::ostream* os)
{
    *os << c.what;
}

// The sine of the angle between the line's normal and the expected one.
double NormalMisfit(const s_line& line, const s_vector& expected)
{
    const s_vector n = line.normal.unit();
    const s_vector e = expected.unit();
    return std::fabs(s_vector_cross(n, e).Value());
}
} // namespace

// A figure of curves that nothing else constrains.
struct solve_case
{
    const char* what;
    std::function<void(facade_figure&)> build;
};

void PrintTo(const solve_case& c, std::ostream* os)
{
    *os << c.what;
}

class UnconstrainedCurve : public ::testing::TestWithParam<solve_case>
{
};

// A curve given by its expression alone is determined by it: the figure
// solves, and every vertex in it is defined.
TEST_P(UnconstrainedCurve, FigureSolves)
{
    facade_figure figure;
    GetParam().build(figure);
    EXPECT_FALSE(figure.facade.HasUndeterminedObjects());
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    figure.facade.VisitObjects(
        [](gobject& object)
        {
            if (!object.is_edge())
            {
                EXPECT_TRUE(object.is_defined()) << "kind " << object.kind_code();
            }
        });
}

INSTANTIATE_TEST_SUITE_P(
    Figures, UnconstrainedCurve,
    ::testing::Values(
        solve_case{"y = x^2 alone",
                   [](facade_figure& f) { f.facade.CreateFunction(Parsed(L"x^2"), Parsed(L"x")); }},
        solve_case{"y = a x^2 + b with free coefficients",
                   [](facade_figure& f) { f.facade.CreateFunction(Parsed(L"a*x^2 + b"), Parsed(L"x")); }},
        solve_case{"polar graph beside a segment of given length",
                   [](facade_figure& f)
                   {
                       const RefCountPtr a = f.AddPoint(0, 0);
                       const RefCountPtr b = f.AddPoint(4, 0);
                       f.facade.CreateSegment(a, b, false);
                       bool added = false;
                       f.facade.AddDistanceConstraint(a, b, SymScalar(3), added);
                       f.facade.CreatePolarFunction(Parsed(L"1 + cos(t)"), Parsed(L"t"), 0, 2 * Pi);
                   }},
        solve_case{"a point on y = x^2",
                   [](facade_figure& f)
                   {
                       const RefCountPtr graph = f.facade.CreateFunction(Parsed(L"x^2"), Parsed(L"x"));
                       bool added = false;
                       f.facade.AddIncidence(f.AddPoint(1, 2), graph, added);
                   }},
        solve_case{"two function graphs and a polar graph",
                   [](facade_figure& f)
                   {
                       f.facade.CreateFunction(Parsed(L"sin(x)"), Parsed(L"x"));
                       f.facade.CreateFunctionOnInterval(Parsed(L"x^3 - x"), Parsed(L"x"), -2, 2);
                       f.facade.CreatePolarFunction(Parsed(L"t"), Parsed(L"t"), 0, 4 * Pi);
                   }}));

class PointOnCurve : public ::testing::TestWithParam<curve_kind>
{
};

// A point put on the curve lands on it, and a drag of the point moves it
// along the curve.
TEST_P(PointOnCurve, FollowsTheCurveWhenDragged)
{
    const curve_kind& kind = GetParam();
    facade_figure figure;
    const RefCountPtr curve = kind.make(figure.facade);
    const RefCountPtr p = figure.AddPoint(1, 1.5);
    bool added = false;
    figure.facade.AddIncidence(p, curve, added);
    ASSERT_TRUE(added);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(kind.off_curve(PositionOf(p)), 0, SearchTolerance);
    const s_point before = PositionOf(p);

    ASSERT_EQ(DragPointBy(figure, p, 0.5, 0.5), EngineFacade::Solved);
    const s_point after = PositionOf(p);
    EXPECT_NEAR(kind.off_curve(after), 0, SearchTolerance);
    EXPECT_GT(s_point_distance(before, after).Value(), 0.1) << "the point moved";
}

INSTANTIATE_TEST_SUITE_P(Curves, PointOnCurve, ::testing::Values(Parabola, PolarCircle, Cubic));

// Dragging y = a x^2 by its coefficient takes the point on it along: the
// point keeps its x and takes the new graph's y.
TEST(PointOnFunctionGraph, FollowsTheGraphDraggedByItsCoefficient)
{
    facade_figure figure;
    const RefCountPtr graph = figure.facade.CreateFunction(Parsed(L"a*x^2"), Parsed(L"x"));
    const RefCountPtr p = figure.AddPoint(1, 1);
    bool added = false;
    figure.facade.AddIncidence(p, graph, added);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(PositionOf(p).y.Value(), 1, 1e-9);

    SymScalar dragged;
    figure.facade.DragCurveParameter(dragged, graph, ZRReal(1), ZRReal(1), ZRReal(1), ZRReal(1), ZRReal(3),
                                     SymScalarList());
    EXPECT_NEAR(ValueOf(dragged), 3, 1e-3);
    ASSERT_EQ(figure.facade.ResolveConstraints(true), EngineFacade::Solved);
    EXPECT_NEAR(PositionOf(p).x.Value(), 1, 1e-9);
    EXPECT_NEAR(PositionOf(p).y.Value(), ValueOf(dragged), 1e-9);
}

// A line made tangent to a curve at a touching point that was free: the
// point is put on the curve and moves along it, the line touching the curve
// there.
struct tangent_case
{
    curve_kind kind;
    // The touching point lies on the curve through an incidence already.
    bool already_on_curve;
};

void PrintTo(const tangent_case& c, std::ostream* os)
{
    *os << c.kind.what << (c.already_on_curve ? ", point on it already" : ", free point");
}

class CurveTangentFigure : public ::testing::TestWithParam<tangent_case>
{
protected:
    // The line touches the curve at the point: it passes through the point
    // and its normal is the curve's there.
    void ExpectTouching(const curve_kind& kind, const RefCountPtr& p, const RefCountPtr& line)
    {
        const s_point at = PositionOf(p);
        EXPECT_NEAR(kind.off_curve(at), 0, SearchTolerance);
        const s_line touching = as_gobject(line)->get_line();
        EXPECT_NEAR(s_line_evaluate(at, touching).Value() / touching.normal.length().Value(), 0, SearchTolerance);
        EXPECT_NEAR(NormalMisfit(touching, kind.normal_at(at)), 0, 1e-3);
    }
};

TEST_P(CurveTangentFigure, SolvesWithThePointMovingAlongTheCurve)
{
    const tangent_case& c = GetParam();
    facade_figure figure;
    const RefCountPtr curve = c.kind.make(figure.facade);
    const RefCountPtr p = figure.AddPoint(1, 1.5);
    bool added = false;
    if (c.already_on_curve)
        figure.facade.AddIncidence(p, curve, added);
    const RefCountPtr line = figure.facade.CreateLine(Number(0), Number(1), Number(0), false);
    ASSERT_TRUE(figure.facade.AddCurveTangent(curve, p, line).Get());
    EXPECT_EQ(EdgesBetween(p, curve), 1) << "one edge holds the point on the curve";

    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ExpectTouching(c.kind, p, line);

    const s_point before = PositionOf(p);
    ASSERT_EQ(DragPointBy(figure, p, 0.5, 0.5), EngineFacade::Solved);
    EXPECT_GT(s_point_distance(before, PositionOf(p)).Value(), 0.1) << "the point moved";
    ExpectTouching(c.kind, p, line);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveTangentFigure,
                         ::testing::Values(tangent_case{Parabola, false}, tangent_case{Parabola, true},
                                           tangent_case{PolarCircle, false}, tangent_case{Cubic, false}));
