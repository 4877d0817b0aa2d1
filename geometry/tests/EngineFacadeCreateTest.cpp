#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/AppletServices.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ImageMapRecord.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGProportionalpoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <string>

namespace
{
constexpr double Tolerance = 1e-9;
constexpr double Pi = std::numbers::pi;

// The pairs (source, image) made while mapping the selection.
class image_pairs : public ImageMapRecord
{
public:
    void image_made(gobject* source, gobject* image, int32_t) override { images[source] = image; }

    std::map<gobject*, gobject*> images;
};

// The range a variable was given; false when it has none.
bool RangeOf(const SymScalar& variable, double& low, double& high)
{
    auto* node = dynamic_cast<RVVariable*>(variable.Node());
    ZRReal lo(0);
    ZRReal hi(0);
    if (!node || !node->GetRange(lo, hi))
        return false;
    low = lo.Value();
    high = hi.Value();
    return true;
}

double NumericAmount(const RefCountPtr& h)
{
    return dynamic_cast<QuantitativeSymEdge*>(as_gobject(h))->NumericValue().Value();
}

// A point held at its place by a coordinates constraint.
RefCountPtr FixedPoint(facade_figure& figure, double x, double y)
{
    const RefCountPtr p = figure.AddPoint(x, y);
    bool added = false;
    figure.facade.AddCoordinatesConstraint(p, Number(x), Number(y), added);
    EXPECT_TRUE(added);
    return p;
}

// A point the user fixed where it stands.
RefCountPtr HardFixedPoint(facade_figure& figure, double x, double y)
{
    const RefCountPtr p = figure.AddPoint(x, y);
    as_gobject(p)->set_lock(gobject::HardFixLock);
    return p;
}

// The line x - y = 0 put through the two points.
RefCountPtr LineThrough(facade_figure& figure, const RefCountPtr& a, const RefCountPtr& b)
{
    const RefCountPtr line = figure.facade.CreateLine(Number(1), Number(-1), Number(0), true);
    bool added = false;
    figure.facade.AddIncidence(a, line, added);
    figure.facade.AddIncidence(b, line, added);
    return line;
}

bool AllDetermined(const EngineFacade& facade)
{
    for (gobject* object : facade.Engine().objects().live())
        if (!object->is_edge() && !object->is_defined())
            return false;
    return true;
}

struct StraightCase
{
    const char* what;
    std::function<RefCountPtr(facade_figure&)> build;
};

// Lines and segments on fixed points, and lines given by an equation, reach
// their defined state; a line through one determined point is built by the
// line constructions from one distance-type constraint.
class StraightThroughFixedPoints : public ::testing::TestWithParam<StraightCase>
{
};
} // namespace

TEST_P(StraightThroughFixedPoints, Solves)
{
    facade_figure figure;
    const RefCountPtr object = GetParam().build(figure);
    ASSERT_TRUE(object);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_TRUE(AllDetermined(figure.facade));
    EXPECT_FALSE(figure.facade.HasUndeterminedObjects());
    EXPECT_EQ(figure.facade.ResolveConstraints(true), EngineFacade::Solved);
    EXPECT_TRUE(AllDetermined(figure.facade));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StraightThroughFixedPoints,
    ::testing::Values(
        StraightCase{"line_through_two_fixed_points", [](facade_figure& f)
                     { return LineThrough(f, FixedPoint(f, 1, 2), FixedPoint(f, 4, 6)); }},
        StraightCase{"line_by_equation",
                     [](facade_figure& f)
                     {
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddLineEquationConstraint(line, Parsed(L"y = 2*x + 1"), added, false);
                         EXPECT_TRUE(added);
                         return line;
                     }},
        StraightCase{"segment_between_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         const RefCountPtr b = FixedPoint(f, 4, 6);
                         return f.facade.CreateSegment(a, b, true);
                     }},
        StraightCase{"line_through_one_fixed_point",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         return line;
                     }},
        StraightCase{"line_through_two_fixed_points_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         const RefCountPtr b = FixedPoint(f, 4, 6);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         f.facade.AddIncidence(b, line, added);
                         return line;
                     }},
        StraightCase{"segment_between_fixed_points_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = f.AddPoint(1, 2);
                         const RefCountPtr b = f.AddPoint(4, 6);
                         const RefCountPtr s = f.facade.CreateSegment(a, b, true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddCoordinatesConstraint(a, Number(1), Number(2), added);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         f.facade.AddCoordinatesConstraint(b, Number(4), Number(6), added);
                         return s;
                     }},
        StraightCase{"line_by_equation_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddLineEquationConstraint(line, Parsed(L"2*x - y + 1 = 0"), added, false);
                         EXPECT_TRUE(added);
                         return line;
                     }},
        StraightCase{"line_through_two_hard_fixed_points", [](facade_figure& f)
                     { return LineThrough(f, HardFixedPoint(f, 1, 2), HardFixedPoint(f, 4, 6)); }},
        StraightCase{"segment_between_hard_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = HardFixedPoint(f, 1, 2);
                         const RefCountPtr b = HardFixedPoint(f, 4, 6);
                         return f.facade.CreateSegment(a, b, true);
                     }}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct CountCase
{
    const char* what;
    const wchar_t* n;
    int32_t points;
    bool closing;
};

class CountedCreation : public ::testing::TestWithParam<CountCase>
{
};
} // namespace

// The count is the floor of n, at least 3; a constant n gets the closing
// segment, a symbolic one does not. Every made vertex is a named point
// joined to the one before.
TEST_P(CountedCreation, NgonMakesItsVertexPointsAndSides)
{
    const CountCase& c = GetParam();
    facade_figure figure;
    const RefCountPtr centre = figure.AddPoint(0, 0);
    const RefCountPtr first = figure.AddPoint(0, 1);
    bool added = false;
    const RefCountPtr h = figure.facade.CreateNgon(centre, first, Parsed(c.n), added);
    ASSERT_TRUE(added);
    auto* ngon = static_cast<SymGNgon*>(as_gobject(h));
    EXPECT_EQ(ngon->sides(), c.points);
    for (int32_t i = 0; i < c.points; ++i)
    {
        gobject* vertex = ngon->PointAt(i);
        ASSERT_NE(vertex, nullptr) << i;
        EXPECT_FALSE(vertex->name_text().empty()) << i;
        if (i > 0)
            EXPECT_NE(segment_between(ngon->PointAt(i - 1), vertex), nullptr) << i;
    }
    EXPECT_EQ(ngon->PointAt(c.points), nullptr);
    EXPECT_EQ(segment_between(ngon->PointAt(c.points - 1), ngon->PointAt(0)) != nullptr, c.closing);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    // Vertex 1 of an n-gon about the origin from (0, 1) lies clockwise on.
    const double turn = 2 * Pi / c.points;
    EXPECT_NEAR(ngon->PointAt(1)->get_point().x.Value(), std::sin(turn), 1e-9);
    EXPECT_NEAR(ngon->PointAt(1)->get_point().y.Value(), std::cos(turn), 1e-9);
}

TEST_P(CountedCreation, CurveApproximationMakesItsPointsAndSteps)
{
    const CountCase& c = GetParam();
    facade_figure figure;
    const RefCountPtr circle = figure.facade.CreateCircle(figure.AddPoint(0, 0), figure.AddPoint(1, 0), true);
    const RefCountPtr start = figure.AddPoint(1, 0);
    const RefCountPtr end = figure.AddPoint(-1, 0);
    bool added = false;
    const RefCountPtr h = figure.facade.CreateCurveApproximation(circle, Parsed(c.n), start, end, added);
    ASSERT_TRUE(added);
    auto* approximation = static_cast<SymGCurveApproximation*>(as_gobject(h));
    EXPECT_EQ(approximation->segments(), c.points);
    EXPECT_EQ(approximation->FindPoint(0), as_gobject(start));
    EXPECT_EQ(approximation->FindPoint(-1), as_gobject(end));
    for (int32_t i = 1; i < c.points; ++i)
    {
        gobject* point = approximation->FindPoint(i);
        ASSERT_NE(point, nullptr) << i;
        EXPECT_FALSE(point->name_text().empty()) << i;
        EXPECT_NE(segment_between(approximation->FindPoint(i - 1), point), nullptr) << i;
    }
    EXPECT_EQ(segment_between(approximation->FindPoint(c.points - 1), as_gobject(end)) != nullptr, c.closing);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountedCreation,
                         ::testing::Values(CountCase{"two_and_a_half", L"2.5", 3, true},
                                           CountCase{"seven", L"7", 7, true},
                                           CountCase{"three_plus_four", L"3 + 4", 7, true},
                                           CountCase{"symbolic", L"k", 3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// n = 2.5 is taken as 3, and n keeps that number.
TEST(CountedCreation, FractionalCountBecomesItsWholeNumber)
{
    facade_figure figure;
    bool added = false;
    const RefCountPtr h =
        figure.facade.CreateNgon(figure.AddPoint(0, 0), figure.AddPoint(0, 1), Number(2.5), added);
    EXPECT_NEAR(static_cast<SymGNgon*>(as_gobject(h))->Count().Value().Value(), 3, Tolerance);
}

// A count variable typed with a fraction: the approximation is drawn with
// the whole number of points, at least 3, and the variable holds that
// number, also once the count constraint ties them and the figure is solved.
struct TypedCountCase
{
    const char* what;
    double typed;
    int32_t points;
};

class TypedApproximationCount : public ::testing::TestWithParam<TypedCountCase>
{
};

TEST_P(TypedApproximationCount, TheVariableHoldsTheCountDrawn)
{
    const TypedCountCase& c = GetParam();
    facade_figure figure;
    const RefCountPtr circle = figure.facade.CreateCircle(figure.AddPoint(0, 0), figure.AddPoint(1, 0), true);
    const SymScalar n(std::wstring(L"n"), ZRReal(c.typed));
    figure.facade.SetVariables({n});
    bool added = false;
    const RefCountPtr h = figure.facade.CreateCurveApproximation(circle, n, figure.AddPoint(1, 0),
                                                                 figure.AddPoint(-1, 0), added);
    ASSERT_TRUE(added);
    auto* approximation = static_cast<SymGCurveApproximation*>(as_gobject(h));
    EXPECT_EQ(approximation->segments(), c.points);
    EXPECT_EQ(n.Node()->Evaluate().Value(), c.points);

    figure.facade.AddCountConstraint(h, n, added);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_EQ(approximation->segments(), c.points);
    EXPECT_EQ(n.Node()->Evaluate().Value(), c.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedApproximationCount,
                         ::testing::Values(TypedCountCase{"two_point_seven", 2.7, 3},
                                           TypedCountCase{"three", 3, 3},
                                           TypedCountCase{"four_point_two", 4.2, 4},
                                           TypedCountCase{"six_point_nine_nine", 6.99, 6},
                                           TypedCountCase{"one", 1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

// A closed approximation binds its start point alone, as point 0.
TEST(CountedCreation, ClosedApproximationBindsOnlyItsStart)
{
    facade_figure figure;
    const RefCountPtr circle = figure.facade.CreateCircle(figure.AddPoint(0, 0), figure.AddPoint(1, 0), true);
    const RefCountPtr start = figure.AddPoint(1, 0);
    bool added = false;
    const RefCountPtr h = figure.facade.CreateCurveApproximation(circle, Number(4), start, start, added);
    auto* approximation = static_cast<SymGCurveApproximation*>(as_gobject(h));
    ASSERT_TRUE(approximation->is_closed());
    int32_t links = 0;
    for (edge* e : as_gobject(start)->live_edges())
        links += e->kind_code() == graph_kind::gcurve_approximation_point;
    EXPECT_EQ(links, 1);
    EXPECT_NE(segment_between(approximation->FindPoint(3), as_gobject(start)), nullptr);
}

// A document cannot make the facade create millions of points: a count
// above the largest is refused and nothing enters the graph.
TEST(CountedCreation, RefusesCountsAboveTheLargest)
{
    for (const wchar_t* n : {L"1001", L"5000000", L"1/0"})
    {
        facade_figure figure;
        const RefCountPtr centre = figure.AddPoint(0, 0);
        const RefCountPtr first = figure.AddPoint(0, 1);
        const RefCountPtr circle = figure.facade.CreateCircle(centre, first, false);
        const size_t before = figure.facade.Engine().objects().live().size();
        bool added = true;
        EXPECT_FALSE(figure.facade.CreateNgon(centre, first, Parsed(n), added)) << n;
        EXPECT_FALSE(added) << n;
        added = true;
        EXPECT_FALSE(figure.facade.CreateCurveApproximation(circle, Parsed(n), first, first, added)) << n;
        EXPECT_FALSE(added) << n;
        EXPECT_EQ(figure.facade.Engine().objects().live().size(), before) << n;
    }
    facade_figure figure;
    bool added = false;
    figure.facade.CreateNgon(figure.AddPoint(0, 0), figure.AddPoint(0, 1),
                             Number(EngineFacade::MaxCountedPoints), added);
    EXPECT_TRUE(added);
}

TEST(PolygonCreation, FromTwoPointsIsRefusedAndFromThreeHasThreeSides)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(4, 0);
    const RefCountPtr c = figure.AddPoint(0, 3);
    bool built = true;
    const RefCountPtr two = figure.facade.CreatePolygonFromPoints({a, b}, built);
    EXPECT_FALSE(built);
    EXPECT_EQ(figure.facade.IndexOfObject(two), -1);
    const RefCountPtr three =
        figure.facade.CreatePolygonFromPoints({a, b, figure.facade.CreateSegment(a, b, false), c}, built);
    EXPECT_TRUE(built);
    EXPECT_GE(figure.facade.IndexOfObject(three), 0);
    EXPECT_EQ(static_cast<SymGCurvilinearPolygon*>(as_gobject(three))->side_count(), 3);
}

TEST(TransformationCreation, NewAmountsStartAtAQuarterTurnAndTwice)
{
    facade_figure figure;
    const RefCountPtr centre = figure.AddPoint(1, 1);
    const SymScalar angle = Variable(L"w", 0);
    const SymScalar factor = Variable(L"q", 0);
    const RefCountPtr rotation = figure.facade.CreateRotation(centre, angle);
    const RefCountPtr dilation = figure.facade.CreateDilation(centre, factor);
    EXPECT_NEAR(NumericAmount(rotation), Pi / 2, Tolerance);
    EXPECT_NEAR(NumericAmount(dilation), 2, Tolerance);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(NumericAmount(rotation), Pi / 2, Tolerance);
    EXPECT_NEAR(NumericAmount(dilation), 2, Tolerance);
    // A constant amount stays what it is.
    const RefCountPtr fixed = figure.facade.CreateRotation(centre, Number(1));
    EXPECT_NEAR(NumericAmount(fixed), 1, Tolerance);
}

// y = a x + b: new coefficients start at 1, a document variable keeps its
// value.
TEST(CurveCreation, NewFunctionCoefficientsStartAtOne)
{
    facade_figure figure;
    figure.facade.SetVariables({Variable(L"c", 0)});
    const SymScalar f = Parsed(L"a*x + b + c");
    figure.facade.CreateFunction(f, Parsed(L"x"));
    OrderedSymScalarList variables;
    f.CollectVariables(variables);
    std::map<std::wstring, double> values;
    variables.ForEach([&values](const SymScalar& v)
                      { values[NameOf(v)] = SymScalar(v.Node()).Value().Value(); });
    EXPECT_EQ(values[L"a"], 1);
    EXPECT_EQ(values[L"b"], 1);
    EXPECT_EQ(values[L"c"], 0);
    EXPECT_EQ(values[L"x"], 0);
}

TEST(AnimationCreation, TakesTheRangeOfItsPath)
{
    facade_figure figure;
    const RefCountPtr o = figure.AddPoint(0, 0);
    const RefCountPtr p = figure.AddPoint(1, 0);
    const RefCountPtr circle = figure.facade.CreateCircle(o, p, false);
    const RefCountPtr runner = figure.AddPoint(0, 1);
    const SymScalar s = Variable(L"s", 0);
    bool added = false;
    EXPECT_TRUE(figure.facade.CanAddAnimation(runner, circle));
    const RefCountPtr on_circle = figure.facade.AddAnimation(runner, circle, s, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(as_gobject(on_circle)->kind_code(), graph_kind::ganimation);
    double low = -1;
    double high = -1;
    ASSERT_TRUE(RangeOf(s, low, high));
    EXPECT_EQ(low, 0);
    EXPECT_NEAR(high, 2 * Pi, 1e-15);
    EXPECT_FALSE(figure.facade.CanAddAnimation(runner, circle));
    EXPECT_FALSE(figure.facade.AddAnimationIfNew(runner, circle, s));

    // On a segment the point becomes a proportional point over [0, 1].
    const RefCountPtr segment = figure.facade.CreateSegment(o, p, false);
    const RefCountPtr between = figure.AddPoint(0.5, 0);
    const SymScalar t = Variable(L"t", 0);
    const RefCountPtr on_segment = figure.facade.AddAnimation(between, segment, t, added);
    EXPECT_TRUE(added);
    EXPECT_NE(dynamic_cast<SymGProportionalpoint*>(as_gobject(on_segment)), nullptr);
    ASSERT_TRUE(RangeOf(t, low, high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
}

TEST(RelationCreation, ProportionalPointOnItsOwnEndIsRefused)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(4, 0);
    bool added = true;
    EXPECT_FALSE(figure.facade.AddProportionalPoint(a, a, b, Number(0.5), added));
    EXPECT_FALSE(added);
    EXPECT_FALSE(figure.facade.AddProportionalPoint(b, a, b, Number(0.5), added));
    EXPECT_FALSE(added);
    const RefCountPtr m = figure.AddPoint(1, 1);
    EXPECT_TRUE(figure.facade.AddProportionalPoint(m, a, b, Number(0.25), added));
    EXPECT_TRUE(added);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(as_gobject(m)->get_point().x.Value(), 1, Tolerance);
    EXPECT_NEAR(as_gobject(m)->get_point().y.Value(), 0, Tolerance);
}

TEST(TracedCurveCreation, CircleEnvelopeNeedsABranchAndACircle)
{
    facade_figure figure;
    const RefCountPtr o = figure.AddPoint(0, 0);
    const RefCountPtr circle = figure.facade.CreateCircle(o, figure.AddPoint(1, 0), false);
    const SymScalar t = Variable(L"t", 0);
    EXPECT_FALSE(figure.facade.CreateCircleEnvelope(circle, t, -1, 100));
    EXPECT_FALSE(figure.facade.CreateCircleEnvelope(o, t, 0, 100));
    const RefCountPtr envelope = figure.facade.CreateCircleEnvelope(circle, t, 1, 100);
    ASSERT_TRUE(envelope);
    EXPECT_NE(as_gobject(envelope)->find_edge_of_kind_to(graph_kind::gdependency, as_gobject(circle)),
              nullptr);
}

TEST(FacadeServices, ParametricEquationsOfAnEllipseAreNone)
{
    facade_figure figure;
    const RefCountPtr ellipse = figure.Register(new gellipse());
    SymScalar x = Number(7);
    SymScalar y = Number(8);
    EXPECT_FALSE(figure.facade.ParametricEquationsOf(ellipse, x, y, false));
    EXPECT_EQ(ValueOf(x), 7);
    EXPECT_EQ(ValueOf(y), 8);
}

TEST(FacadeServices, ParametricEquationsOfAFunctionGraph)
{
    facade_figure figure;
    const RefCountPtr graph = figure.facade.CreateFunction(Parsed(L"x^2"), Parsed(L"x"));
    SymScalar x;
    SymScalar y;
    ASSERT_TRUE(figure.facade.ParametricEquationsOf(graph, x, y, false));
    EXPECT_NEAR(ValueAtXY(y, 0, 0), ValueOf(x) * ValueOf(x), Tolerance);
}

TEST(FacadeServices, MovedLineKeepsItsOrientation)
{
    facade_figure figure;
    const RefCountPtr line = figure.facade.CreateLine(Number(1), Number(0), Number(-2), false);
    EXPECT_TRUE(figure.facade.MoveLineTo(line, ZRReal(-1), ZRReal(0), ZRReal(3)));
    const s_line moved = as_gobject(line)->get_line();
    EXPECT_GT(moved.normal.x.Value(), 0);
    EXPECT_NEAR(moved.constant.Value() / moved.normal.x.Value(), -3, Tolerance);
    EXPECT_TRUE(figure.facade.Engine().is_saved());
    EXPECT_FALSE(figure.facade.MoveLineTo(figure.AddPoint(0, 0), ZRReal(1), ZRReal(0), ZRReal(0)));
}

TEST(FacadeServices, TranslatingNothingAnswersFalseAndStillStartsADrag)
{
    facade_figure figure;
    figure.AddPoint(1, 1);
    EXPECT_FALSE(figure.facade.TranslateSelection(ZRReal(1), ZRReal(1)));
    EXPECT_TRUE(figure.facade.Engine().is_saved());
}

// Whether a selected point moves is its own matter: a point on a line stays
// and a free point moves, whichever comes first in the list.
TEST(FacadeServices, TranslationDecidesEachObjectByItself)
{
    for (bool on_line_first : {false, true})
    {
        facade_figure figure;
        const RefCountPtr line = figure.facade.CreateLine(Number(0), Number(1), Number(0), false);
        const RefCountPtr on = figure.AddPoint(2, 0);
        const RefCountPtr free = figure.AddPoint(5, 5);
        bool added = false;
        figure.facade.AddIncidence(on, line, added);
        figure.facade.MoveObjectToIndex(on_line_first ? on : free, 0);
        figure.facade.Select(on);
        figure.facade.Select(free);
        EXPECT_TRUE(figure.facade.TranslateSelection(ZRReal(1), ZRReal(2)));
        EXPECT_NEAR(as_gobject(free)->get_point().x.Value(), 6, Tolerance);
        EXPECT_NEAR(as_gobject(free)->get_point().y.Value(), 7, Tolerance);
        EXPECT_NEAR(as_gobject(on)->get_point().x.Value(), 2, Tolerance);
        EXPECT_NEAR(as_gobject(on)->get_point().y.Value(), 0, Tolerance);
    }
}

// A curve made as an image follows its source: dragging its parameter
// answers 0 and leaves the parameter alone; the source's own drag moves it.
TEST(FacadeServices, DraggingAParameterOfAnImageCurveAnswersZero)
{
    facade_figure figure;
    const SymScalar f = Parsed(L"a*x");
    const RefCountPtr graph = figure.facade.CreateFunctionOnInterval(f, Parsed(L"x"), ZRReal(0), ZRReal(1));
    const RefCountPtr translation = figure.facade.CreateTranslation(
        figure.facade.CreateVector(figure.AddPoint(0, 0), figure.AddPoint(2, 0), false));
    figure.facade.ClearSelection();
    figure.facade.Select(graph);
    image_pairs pairs;
    figure.facade.CreateImagesOfSelection(translation, pairs);
    gobject* image = pairs.images[as_gobject(graph)];
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pairs.Facade(), nullptr);
    SymScalar out = Number(5);
    figure.facade.DragCurveParameter(out, RefCountPtr(image), ZRReal(0.5), ZRReal(3), ZRReal(1), ZRReal(3),
                                     ZRReal(2), SymScalarList());
    EXPECT_TRUE(SameExpression(out, SymScalar(0)));
    EXPECT_EQ(figure.facade.DraggableParameterCount(graph), 1);
    figure.facade.DragCurveParameter(out, graph, ZRReal(0.5), ZRReal(1), ZRReal(1), ZRReal(1), ZRReal(2),
                                     SymScalarList());
    EXPECT_EQ(NameOf(out), L"a");
    EXPECT_NEAR(ValueOf(out), 2, 1e-3);
}

// The image of a translated graph runs over the translated range; ranges
// pass on from image to image.
TEST(FacadeServices, ParameterRangePassesToImages)
{
    facade_figure figure;
    const RefCountPtr graph =
        figure.facade.CreateFunctionOnInterval(Parsed(L"x^2"), Parsed(L"x"), ZRReal(0), ZRReal(1));
    const RefCountPtr translation = figure.facade.CreateTranslation(
        figure.facade.CreateVector(figure.AddPoint(0, 0), figure.AddPoint(2, 0), false));
    figure.facade.Select(graph);
    image_pairs pairs;
    figure.facade.CreateImagesOfSelection(translation, pairs);
    auto* image = dynamic_cast<SymGFunction*>(pairs.images[as_gobject(graph)]);
    ASSERT_NE(image, nullptr);
    figure.facade.SetCurveParameter(graph, Parsed(L"x"), ZRReal(-1), ZRReal(1));
    int32_t told = 0;
    figure.facade.PropagateParameterRange(
        graph, [&told](gobject&) { ++told; }, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_NEAR(image->LowerEnd().Value(), 1, Tolerance);
    EXPECT_NEAR(image->UpperEnd().Value(), 3, Tolerance);
}

// The image of an n-gon has vertex points of its own, solved where the map
// puts them.
TEST(TransformationCreation, ImageOfAnNgonHasItsSolvedVertexPoints)
{
    facade_figure figure;
    bool added = false;
    const RefCountPtr ngon =
        figure.facade.CreateNgon(figure.AddPoint(0, 0), figure.AddPoint(0, 1), Number(4), added);
    const RefCountPtr translation = figure.facade.CreateTranslation(
        figure.facade.CreateVector(figure.AddPoint(0, 0), figure.AddPoint(5, 0), false));
    figure.facade.ClearSelection();
    figure.facade.Select(ngon);
    image_pairs pairs;
    figure.facade.CreateImagesOfSelection(translation, pairs);
    auto* image = dynamic_cast<SymGNgon*>(pairs.images[as_gobject(ngon)]);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    const double expected[4][2] = {{5, 1}, {6, 0}, {5, -1}, {4, 0}};
    for (int32_t k = 0; k < 4; ++k)
    {
        gobject* vertex = image->PointAt(k);
        ASSERT_NE(vertex, nullptr) << k;
        EXPECT_TRUE(vertex->is_defined()) << k;
        EXPECT_NEAR(vertex->get_point().x.Value(), expected[k][0], 1e-9) << k;
        EXPECT_NEAR(vertex->get_point().y.Value(), expected[k][1], 1e-9) << k;
    }
    EXPECT_NE(segment_between(image->PointAt(3), image->PointAt(0)), nullptr);
    // Mapping again finds the image the graph holds and makes no other.
    image_pairs again;
    figure.facade.CreateImagesOfSelection(translation, again);
    int32_t ngons = 0;
    for (gobject* object : figure.facade.Engine().objects().live())
        ngons += object->kind_code() == graph_kind::gngon;
    EXPECT_EQ(ngons, 2);
    EXPECT_TRUE(again.images.empty());
}

TEST(FacadeServices, BannerNamesTheEngineAndItsVersion)
{
    std::wstring text;
    EngineFacade::EngineBanner(text);
    ASSERT_EQ(text.rfind(L"Orbrel Engine v", 0), 0u);
    const std::wstring version = text.substr(15, text.find(L'\n') - 15);
    EXPECT_EQ(std::count(version.begin(), version.end(), L'.'), 2) << version;
}

TEST(ObjectCreation, NamesByTypeOnlyWhenAsked)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(1, 0);
    EXPECT_FALSE(as_gobject(figure.facade.CreateSegment(a, b, true))->name_text().empty());
    EXPECT_TRUE(as_gobject(figure.facade.CreateSegment(a, b, false))->name_text().empty());
    EXPECT_FALSE(as_gobject(figure.facade.CreateVector(a, b, true))->name_text().empty());
    EXPECT_FALSE(as_gobject(figure.facade.CreateCircle(a, b, true))->name_text().empty());
    EXPECT_FALSE(as_gobject(figure.facade.CreateConic(a, b, true))->name_text().empty());
    const RefCountPtr c = figure.AddPoint(3, 3);
    // A conic whose curve point is one of its foci is the parabola of the two.
    const RefCountPtr parabola = figure.facade.CreateConicFromFocus(a, b, a, 0, false);
    EXPECT_EQ(as_gobject(parabola)->get_conic().conicType, s_ellipse::parabola);
    const RefCountPtr ellipse = figure.facade.CreateConicFromFocus(a, b, c, 0, false);
    EXPECT_EQ(as_gobject(ellipse)->kind_code(), graph_kind::gcentral_conic);
}

// An image point is named after its source, primed; one whose name another
// object of the figure holds already takes a free point name instead. The
// engine lists every point's name for it alone.
TEST(TransformationCreation, AnImagePointWhoseNameIsTakenGetsAFreeName)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(1, 0);
    const RefCountPtr b = figure.AddPoint(2, 0);
    const RefCountPtr primed = figure.AddPoint(3, 0);
    figure.facade.RenameObject(a, ZRName::FromText(L"A"));
    figure.facade.RenameObject(b, ZRName::FromText(L"B"));
    figure.facade.RenameObject(primed, ZRName::FromText(L"A'"));
    const RefCountPtr translation = figure.facade.CreateTranslation(
        figure.facade.CreateVector(figure.AddPoint(0, 0), figure.AddPoint(0, 5), false));
    figure.facade.ClearSelection();
    figure.facade.Select(a);
    figure.facade.Select(b);
    image_pairs pairs;
    figure.facade.CreateImagesOfSelection(translation, pairs);
    gobject* imageOfA = pairs.images[as_gobject(a)];
    gobject* imageOfB = pairs.images[as_gobject(b)];
    ASSERT_NE(imageOfA, nullptr);
    ASSERT_NE(imageOfB, nullptr);
    EXPECT_EQ(imageOfB->name().Text(), L"B'");
    EXPECT_FALSE(imageOfA->name().Text().empty());
    EXPECT_NE(imageOfA->name().Text(), L"A'");
    EXPECT_EQ(as_gobject(primed)->name().Text(), L"A'");
    std::map<std::wstring, int> holders;
    for (gobject* object : figure.facade.Engine().objects().live())
    {
        if (object->kind_code() != graph_kind::gpoint || object->name().Text().empty())
            continue;
        ++holders[object->name().Text()];
        EXPECT_EQ(figure.facade.Engine().names().find(object->name()), object) << object->name().Text();
    }
    for (const auto& [name, count] : holders)
        EXPECT_EQ(count, 1) << name;
}

// A new amount drops the binding of the old one: a constant amount is not
// pulled back to the old variable's value, and a new variable starts where
// the drawing stands.
TEST(TransformationCreation, NewAmountReplacesTheOldBinding)
{
    facade_figure figure;
    const RefCountPtr rotation = figure.facade.CreateRotation(figure.AddPoint(0, 0), Variable(L"w", 0));
    ASSERT_NEAR(NumericAmount(rotation), Pi / 2, Tolerance);
    ASSERT_TRUE(figure.facade.SetTransformationAmount(rotation, Number(1)));
    EXPECT_NEAR(NumericAmount(rotation), 1, Tolerance);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(NumericAmount(rotation), 1, Tolerance);
    ASSERT_TRUE(figure.facade.SetTransformationAmount(rotation, Variable(L"v", 0)));
    EXPECT_NEAR(NumericAmount(rotation), 1, Tolerance);
}

// The locus of a point whose coordinates follow a variable is the curve of
// those coordinates in the variable, over the variable's range; the traced
// point cannot run along it.
TEST(TracedCurveCreation, LocusOfAPointFollowsItsCoordinates)
{
    facade_figure figure;
    SymScalar t = Variable(L"t", 0.5);
    t.SetVariableRange(ZRReal(-2), ZRReal(2));
    const RefCountPtr p = figure.AddPoint(0.5, 0.25);
    bool added = false;
    figure.facade.AddCoordinatesConstraint(p, t, t * t, added);
    const RefCountPtr locus = figure.facade.CreateLocus(p, t, 100);
    ASSERT_TRUE(locus);
    auto* curve = dynamic_cast<SymGAbstractParametricCurve*>(as_gobject(locus));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->LowerEnd().Value(), -2);
    EXPECT_EQ(curve->UpperEnd().Value(), 2);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    SymScalar x;
    SymScalar y;
    ASSERT_TRUE(figure.facade.ParametricEquationsOf(locus, x, y, true));
    EXPECT_NEAR(x.EvaluateAt(t, ZRReal(1.5)).Value(), 1.5, Tolerance);
    EXPECT_NEAR(y.EvaluateAt(t, ZRReal(1.5)).Value(), 2.25, Tolerance);
    EXPECT_FALSE(figure.facade.CanAddAnimation(p, locus));
    EXPECT_TRUE(figure.facade.CanAddAnimation(figure.AddPoint(1, 1), locus));
    // The curve takes a new range and parameter expression.
    figure.facade.SetCurveParameter(locus, t, ZRReal(0), ZRReal(1));
    EXPECT_EQ(curve->LowerEnd().Value(), 0);
    EXPECT_EQ(curve->UpperEnd().Value(), 1);
}

// Moving the end point of a segment moves the segment with it.
TEST(FacadeServices, TranslationCarriesTheSegmentsOfMovedPoints)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(4, 0);
    const RefCountPtr segment = figure.facade.CreateSegment(a, b, false);
    figure.facade.Select(b);
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(0), ZRReal(4)));
    const s_point end = as_gobject(segment)->numeric_point_at(ZRReal(1));
    EXPECT_NEAR(end.x.Value(), 4, Tolerance);
    EXPECT_NEAR(end.y.Value(), 4, Tolerance);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(as_gobject(b)->get_point().y.Value(), 4, Tolerance);
}

// Dragging by a named variable moves that parameter alone; a variable the
// curve does not hold changes nothing.
TEST(FacadeServices, DragByVariableMovesThatParameter)
{
    facade_figure figure;
    const SymScalar f = Parsed(L"a*x + b");
    const RefCountPtr graph = figure.facade.CreateFunctionOnInterval(f, Parsed(L"x"), ZRReal(-5), ZRReal(5));
    ASSERT_EQ(figure.facade.DraggableParameterCount(graph), 2);
    const auto value = [&f](const wchar_t* name)
    {
        OrderedSymScalarList variables;
        f.CollectVariables(variables);
        double found = -1;
        variables.ForEach([&](const SymScalar& v)
                          { found = NameOf(v) == name ? SymScalar(v.Node()).Value().Value() : found; });
        return found;
    };
    figure.facade.DragCurveParameterByVariable(graph, ZRReal(0), ZRReal(1), ZRReal(0), ZRReal(3),
                                               Parsed(L"b"));
    EXPECT_NEAR(value(L"b"), 3, 1e-3);
    EXPECT_EQ(value(L"a"), 1);
    figure.facade.DragCurveParameterByVariable(graph, ZRReal(0), ZRReal(3), ZRReal(0), ZRReal(9),
                                               Parsed(L"z"));
    EXPECT_NEAR(value(L"b"), 3, 1e-3);
}

// A general image of a function graph is a parametric curve; from a graph
// with an empty range it runs over [-10, 10].
TEST(FacadeServices, ParametricImageOfAnEmptyRangeRunsOverTwentyUnits)
{
    facade_figure figure;
    const RefCountPtr graph =
        figure.facade.CreateFunctionOnInterval(Parsed(L"x^2"), Parsed(L"x"), ZRReal(0), ZRReal(1));
    const RefCountPtr rotation = figure.facade.CreateRotation(figure.AddPoint(0, 0), Number(1));
    figure.facade.Select(graph);
    image_pairs pairs;
    figure.facade.CreateImagesOfSelection(rotation, pairs);
    auto* image = dynamic_cast<SymGAbstractParametricCurve*>(pairs.images[as_gobject(graph)]);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->kind_code(), graph_kind::draggable_parametric_curve);
    figure.facade.SetCurveParameter(graph, Parsed(L"x"), ZRReal(2), ZRReal(2));
    figure.facade.PropagateParameterRange(graph, {}, nullptr);
    EXPECT_EQ(image->LowerEnd().Value(), -10);
    EXPECT_EQ(image->UpperEnd().Value(), 10);
}

namespace
{
// A model that remembers the record it was bound to.
class bound_model : public AppletModel
{
public:
    explicit bound_model(ConstructionFormulas& formulas) : formulas(formulas) {}
    ConstructionFormulas& formulas;
};

// Writers that echo what they were handed.
class echo_services : public AppletServices
{
public:
    std::unique_ptr<AppletModel> CreateModel(ConstructionFormulas& formulas) override
    {
        return std::make_unique<bound_model>(formulas);
    }
    void WriteJavaApplet(AppletModel&, const std::wstring& options, std::wstring& text) override
    {
        text = L"java " + options;
    }
    void WriteHtml5Applet(AppletModel&, const std::wstring& options, const AppletPageSettings* settings,
                          std::wstring& page, std::wstring& script, std::wstring& second) override
    {
        page = L"page " + options;
        script = L"script";
        second = settings ? L"with settings" : L"without settings";
    }
    void WriteMathematicaNotebook(AppletModel&, const std::wstring& options, std::wstring& text) override
    {
        text = L"notebook [" + options + L"]";
    }
};

// Removes the installed services when the test ends.
struct installed_services
{
    installed_services() { AppletServices::Install(std::make_unique<echo_services>()); }
    ~installed_services() { AppletServices::Install(nullptr); }
};
} // namespace

TEST(FacadeServices, AppletsGoThroughTheInstalledServices)
{
    EngineFacade facade;
    std::wstring text = L"old";
    {
        const installed_services installed;
        const std::unique_ptr<AppletModel> model = facade.CreateAppletModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(&static_cast<bound_model&>(*model).formulas, &facade.Formulas());
        EXPECT_EQ(facade.WriteJavaApplet(text, *model, L"-x"), L"java -x");
        std::wstring script;
        std::wstring second;
        const AppletPageSettings settings;
        EXPECT_EQ(facade.WriteHtmlApplet(text, *model, script, second, L"-y", &settings), L"page -y");
        EXPECT_EQ(script, L"script");
        EXPECT_EQ(second, L"with settings");
        EXPECT_EQ(facade.WriteMathematicaNotebook(text, *model), L"notebook []");
    }
    EXPECT_EQ(facade.CreateAppletModel(), nullptr);
    bound_model model(facade.Formulas());
    EXPECT_EQ(facade.WriteJavaApplet(text, model, L"-x"), L"");
}

// A made n-gon of fixed count is closed: when a count constraint lowers the
// count, the old closing side goes with its vertices and one new side
// closes the rest.
TEST(CountedCreation, NgonFollowsALowerCountWithOneClosingSide)
{
    facade_figure figure;
    bool added = false;
    const RefCountPtr h =
        figure.facade.CreateNgon(figure.AddPoint(0, 0), figure.AddPoint(0, 1), Number(7), added);
    auto* ngon = static_cast<SymGNgon*>(as_gobject(h));
    figure.facade.AddCountConstraint(h, Number(5), added);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_EQ(ngon->sides(), 5);
    EXPECT_EQ(ngon->PointAt(5), nullptr);
    EXPECT_NE(segment_between(ngon->PointAt(4), ngon->PointAt(0)), nullptr);
    int32_t sides = 0;
    for (gobject* object : figure.facade.Engine().objects().live())
        sides += object->kind_code() == graph_kind::gsegment;
    EXPECT_EQ(sides, 5);
}

// A count constraint beyond the largest leaves the n-gon as it was.
TEST(CountedCreation, CountConstraintBeyondTheLargestLeavesThePoints)
{
    facade_figure figure;
    bool added = false;
    const RefCountPtr h =
        figure.facade.CreateNgon(figure.AddPoint(0, 0), figure.AddPoint(0, 1), Number(4), added);
    const size_t before = figure.facade.Engine().objects().live().size();
    figure.facade.AddCountConstraint(h, Number(5000000), added);
    figure.facade.ResolveConstraints(false);
    EXPECT_EQ(static_cast<SymGNgon*>(as_gobject(h))->PointAt(4), nullptr);
    EXPECT_LE(figure.facade.Engine().objects().live().size(), before + 1);
}

namespace
{
// Binding read-back images pair by pair: points are tied to the rotation,
// and a segment between the images follows them without a tie of its own,
// so the figure still solves and the images follow their sources.
TEST(TransformationCreation, BoundImagesOfASegmentFollowTheirSources)
{
    facade_figure figure;
    const RefCountPtr centre = figure.AddPoint(0, 0);
    const RefCountPtr rotation = figure.facade.CreateRotation(centre, Number(1));
    const RefCountPtr a = figure.AddPoint(1, 0);
    const RefCountPtr b = figure.AddPoint(2, 1);
    const RefCountPtr segment = figure.facade.CreateSegment(a, b, false);
    const auto turned = [](double x, double y) {
        return std::pair{x * std::cos(1.0) - y * std::sin(1.0), x * std::sin(1.0) + y * std::cos(1.0)};
    };
    const auto [ax, ay] = turned(1, 0);
    const auto [bx, by] = turned(2, 1);
    const RefCountPtr a2 = figure.AddPoint(ax, ay);
    const RefCountPtr b2 = figure.AddPoint(bx, by);
    const RefCountPtr segment2 = figure.facade.CreateSegment(a2, b2, false);
    EXPECT_TRUE(figure.facade.AddImageRelation(rotation, a, a2));
    EXPECT_TRUE(figure.facade.AddImageRelation(rotation, b, b2));
    EXPECT_TRUE(figure.facade.AddImageRelation(rotation, segment, segment2));
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);

    figure.facade.Select(a);
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(1), ZRReal(0)));
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    const auto [x, y] = turned(2, 0);
    EXPECT_NEAR(as_gobject(a2)->get_point().x.Value(), x, Tolerance);
    EXPECT_NEAR(as_gobject(a2)->get_point().y.Value(), y, Tolerance);
}
} // namespace
