#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SegmentFunction.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/symconstructions/SymCurveApproximationConstructions.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeindex>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;
constexpr double Pi = std::numbers::pi;

// An approximation of the unit circle about the origin, in a facade's
// graph, with start 0 and step h unless a test fits them. With a last index
// its points up to that one are taken as made and its end step as removed.
class ApproximationFigure : public facade_figure
{
public:
    ApproximationFigure(const SymScalar& n, bool closed, bool exact = false, int32_t last = 0)
        : circle(Register(new SymGCircle(facade.FormulaContext(), as_gobject(AddPoint(0, 0)),
                                         as_gobject(AddPoint(1, 0))))),
          approximation(Register(
              last > 0 ? new SymGCurveApproximation(facade.FormulaContext(), as_gobject(circle), n, closed, last,
                                                    last, true, exact)
                       : new SymGCurveApproximation(facade.FormulaContext(), as_gobject(circle), n, closed, exact)))
    {
    }

    SymGCurveApproximation& A() const { return *static_cast<SymGCurveApproximation*>(as_gobject(approximation)); }

    // The point at the angle, bound to the approximation with the index.
    edge* Sample(double angle, int32_t index)
    {
        const RefCountPtr p = AddPoint(std::cos(angle), std::sin(angle));
        auto* link = new gcurve_approximation_point(as_gobject(p), &A(), index);
        Register(link);
        return link;
    }

    // Start 0 and step h.
    void Parameters(const SymScalar& h)
    {
        A().SetStart(SymScalar(0));
        A().SetStep(h);
    }

    RefCountPtr circle;
    RefCountPtr approximation;
};

SymScalar Quarter()
{
    return SymScalarDivide(SymScalar(1), SymScalar(4));
}

void RunStep(construction& step)
{
    step.reset();
    step.evaluate_step();
}

struct IndexCase
{
    const char* what;
    bool closed;
    int32_t i;
    double parameter;
};

class ExactApproximationIndex : public ::testing::TestWithParam<IndexCase>
{
};
} // namespace

// With t0 = 0, h = 1/4 and n = 4, index -1 of an open approximation is
// point 4 at parameter 1; of a closed one, point 3.
TEST_P(ExactApproximationIndex, LiesAtStartPlusIndexSteps)
{
    const IndexCase& c = GetParam();
    ApproximationFigure figure{SymScalar(4), c.closed};
    figure.Parameters(Quarter());
    const SymPoint p = figure.A().PointAtIndex(figure.A().ExactIndex(c.i));
    EXPECT_NEAR(ValueOf(p.X()), std::cos(c.parameter), Tolerance);
    EXPECT_NEAR(ValueOf(p.Y()), std::sin(c.parameter), Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactApproximationIndex,
                         ::testing::Values(IndexCase{"open_end", false, -1, 1}, IndexCase{"open_two", false, 2, 0.5},
                                           IndexCase{"closed_minus_one", true, -1, 0.75},
                                           IndexCase{"open_minus_two", false, -2, 0.75}),
                         [](const auto& info) { return std::string(info.param.what); });

// In exact mode the point of index k lies at the parameter k itself.
TEST(SymCurveApproximation, ExactModeIndexIsTheParameter)
{
    ApproximationFigure figure{SymScalar(2), false, true};
    figure.Parameters(Quarter());
    const SymPoint p = figure.A().PointAtIndex(SymScalar(2));
    EXPECT_NEAR(ValueOf(p.X()), std::cos(2.0), Tolerance);
    EXPECT_NEAR(ValueOf(p.Y()), std::sin(2.0), Tolerance);
}

TEST(SymCurveApproximation, EndIndexIsValidOnlyWhenOpen)
{
    ApproximationFigure open{SymScalar(4), false};
    ApproximationFigure closed{SymScalar(4), true};
    EXPECT_TRUE(open.A().is_valid_index(-1));
    EXPECT_FALSE(closed.A().is_valid_index(-1));
    EXPECT_TRUE(open.A().is_valid_index(0));
    EXPECT_FALSE(open.A().is_valid_index(1));
}

TEST(SymCurveApproximation, CountIsTheFloorAtLeastThree)
{
    ApproximationFigure figure{SymScalar(ZRReal(2)), false};
    figure.A().SetCountFromValue(ZRReal(2));
    EXPECT_EQ(figure.A().segments(), 3);
    ApproximationFigure symbolic{Variable(L"m", 2), false};
    symbolic.A().SetCountFromValue(ZRReal(2));
    EXPECT_EQ(symbolic.A().segments(), 3);
    EXPECT_DOUBLE_EQ(ValueOf(symbolic.A().Count()), 2);
}

namespace
{
struct SumCase
{
    const char* what;
    int32_t i;
    int32_t j;
    // The steps from point low to point high, and whether the sum runs
    // against them.
    int low;
    int high;
    bool reversed;
};

class ApproximationSumOverSteps : public ::testing::TestWithParam<SumCase>
{
};

// The step's term summed directly over the points of the unit circle at
// start 0 and step 1/4.
double DirectSum(const SegmentFunction& f, int low, int high)
{
    double total = 0;
    for (int k = low; k < high; ++k)
    {
        const SymPoint p(SymScalar(ZRReal(std::cos(k / 4.0))), SymScalar(ZRReal(std::sin(k / 4.0))));
        const SymPoint q(SymScalar(ZRReal(std::cos((k + 1) / 4.0))), SymScalar(ZRReal(std::sin((k + 1) / 4.0))));
        total += ValueOf(f.Evaluate(p, q));
    }
    return total;
}
} // namespace

// The sum runs over the steps between the two points; the reversed sum is
// negated for the area term and the same for the perimeter term.
TEST_P(ApproximationSumOverSteps, AddsTheStepsBetweenThePoints)
{
    const SumCase& c = GetParam();
    ApproximationFigure figure{SymScalar(4), false};
    figure.Parameters(Quarter());
    const SegmentAreaContribution area;
    const SegmentPerimeterContribution perimeter;
    const double sign = c.reversed ? -1 : 1;
    EXPECT_NEAR(ValueOf(figure.A().SumOverSteps(area, c.i, c.j)), sign * DirectSum(area, c.low, c.high), Tolerance);
    EXPECT_NEAR(ValueOf(figure.A().SumOverSteps(perimeter, c.i, c.j)), DirectSum(perimeter, c.low, c.high),
                Tolerance);
}

INSTANTIATE_TEST_SUITE_P(OpenOfFourSteps, ApproximationSumOverSteps,
                         ::testing::Values(SumCase{"two_to_five", 2, 5, 2, 5, false},
                                           SumCase{"five_to_two", 5, 2, 2, 5, true},
                                           SumCase{"end_to_one", -1, 1, 1, 4, true},
                                           SumCase{"one_to_end", 1, -1, 1, 4, false},
                                           SumCase{"same_point", 3, 3, 3, 3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A closed approximation with a symbolic n (value 6) whose explicit points
// end at 2: the side from point 2 to point 0 stands for the steps 2 .. 5
// round the circle, four chords of the hexagon, not for the drawn steps.
TEST(SymCurveApproximation, ClosedRemainderSumsTheStepsToTheEnd)
{
    ApproximationFigure figure{Variable(L"m", 6), true, false, 2};
    figure.Parameters(SymScalarDivide(SymScalar(2) * SymScalar::Pi(), figure.A().Count()));
    edge* start = figure.Sample(0, 0);
    figure.Sample(Pi / 3, 1);
    edge* last = figure.Sample(2 * Pi / 3, 2);
    ASSERT_TRUE(figure.A().is_remainder_pair(2, 0));
    const SymGCurveApproximationPolygonSegment side(figure.facade.FormulaContext(), last->first(), start->first(),
                                                    &figure.A());
    EXPECT_NEAR(ValueOf(side.PerimeterContribution()), 4, Tolerance);
    double area = 0;
    for (int k = 2; k < 6; ++k)
        area += (std::cos((k + 1) * Pi / 3) - std::cos(k * Pi / 3)) *
                (std::sin((k + 1) * Pi / 3) + std::sin(k * Pi / 3)) / 2;
    EXPECT_NEAR(ValueOf(side.AreaContribution()), area, Tolerance);
    const SymGCurveApproximationPolygonSegment back(figure.facade.FormulaContext(), start->first(), last->first(),
                                                    &figure.A());
    EXPECT_NEAR(ValueOf(back.AreaContribution()), -area, Tolerance);
}

// The exact-mode length of a circle arc whose end parameter is below its
// start runs on through 2 pi.
TEST(SymCurveApproximation, ExactCircleArcRunsThroughTheFullTurn)
{
    ApproximationFigure figure{SymScalar(2), false, true};
    figure.A().SetStart(SymScalar(ZRReal(6)));
    figure.A().SetEndBound(SymScalar(ZRReal(1)));
    EXPECT_NEAR(ValueOf(figure.A().ExactLength(0, 1)), 1 + 2 * Pi - 6, Tolerance);
}

namespace
{
struct FitCase
{
    const char* what;
    double angle_a;
    int32_t i;
    double angle_b;
    int32_t j;
    double start;
    double step;
    bool end_bound;
};

class ApproximationFitTwoPoints : public ::testing::TestWithParam<FitCase>
{
};
} // namespace

// Two given points fix the start and the step; the parameter grows with the
// index across the full turn of the circle; point 1 given stores the end
// bound.
TEST_P(ApproximationFitTwoPoints, OnTheUnitCircle)
{
    const FitCase& c = GetParam();
    ApproximationFigure figure{SymScalar(4), false};
    edge* a = figure.Sample(c.angle_a, c.i);
    edge* b = figure.Sample(c.angle_b, c.j);
    SymConstructCurveApproximationPP step(figure.facade.FormulaContext(), &figure.A(), a, b);
    RunStep(step);
    EXPECT_NEAR(ValueOf(figure.A().Start()), c.start, Tolerance);
    EXPECT_NEAR(ValueOf(figure.A().Step()), c.step, Tolerance);
    EXPECT_EQ(figure.A().HasEndBound(), c.end_bound);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximationFitTwoPoints,
    ::testing::Values(FitCase{"zero_and_one", 0, 0, Pi / 2, 1, 0, Pi / 2, true},
                      FitCase{"zero_and_two", 0, 0, Pi / 2, 2, 0, Pi / 4, false},
                      FitCase{"decreasing_parameter", Pi / 2, 0, 0.5, 1, Pi / 2, 2 * Pi + 0.5 - Pi / 2, true},
                      FitCase{"given_backwards", Pi / 2, 1, 0.25, 0, 0.25, Pi / 2 - 0.25, true},
                      FitCase{"start_and_end", 0.5, 0, 1.5, -1, 0.5, 0.25, false},
                      FitCase{"two_and_five", 1.2, 2, 2.1, 5, 0.6, 0.3, false}),
    [](const auto& info) { return std::string(info.param.what); });

// A closed approximation through one point of index k has step 2 pi / n and
// start tA - k 2 pi / n; index -1 counts as n - 1.
TEST(SymCurveApproximation, ClosedFitSpreadsOverTheTurn)
{
    for (const auto& [index, k] : {std::pair{1, 1}, std::pair{-1, 3}})
    {
        ApproximationFigure figure{SymScalar(4), true};
        edge* a = figure.Sample(2.0, index);
        SymConstructCurveApproximationP step(figure.facade.FormulaContext(), &figure.A(), a);
        RunStep(step);
        EXPECT_NEAR(ValueOf(figure.A().Step()), Pi / 2, Tolerance);
        EXPECT_NEAR(ValueOf(figure.A().Start()), 2.0 - k * Pi / 2, Tolerance);
    }
}

// An approximation point is the exact point at its index; outside the
// explicit points it stays pending.
TEST(SymCurveApproximation, PointConstructionFollowsTheIndex)
{
    ApproximationFigure figure{SymScalar(4), false};
    figure.Parameters(Quarter());
    edge* end = figure.Sample(3.0, -1);
    SymConstructCCurveApproximationPoint step(figure.facade.FormulaContext(), end->first(), end);
    RunStep(step);
    const SymPoint p = SymBasicGeomObj::FromGobject(end->first())->GetPoint();
    EXPECT_NEAR(ValueOf(p.X()), std::cos(1.0), Tolerance);
    EXPECT_NEAR(ValueOf(p.Y()), std::sin(1.0), Tolerance);

    edge* beyond = figure.Sample(3.0, 3);
    SymConstructCCurveApproximationPoint pending(figure.facade.FormulaContext(), beyond->first(), beyond);
    RunStep(pending);
    EXPECT_FALSE(beyond->first()->is_defined());
}

// An animated point on a circle is the circle's exact point at the
// animation's exact parameter.
TEST(SymCurveApproximation, AnimatedPointFollowsTheExactParameter)
{
    ApproximationFigure figure{SymScalar(4), false};
    const RefCountPtr point = figure.AddPoint(1, 0);
    const SymScalar t = Variable(L"t", 0.5);
    auto* animation = new SymAnimation(as_gobject(point), as_gobject(figure.circle), t);
    figure.Register(animation);
    as_gobject(figure.circle)->set_flag(gobject::DefinedFlag);
    SymConstructPAnimation step(figure.facade.FormulaContext(), as_gobject(point), animation);
    RunStep(step);
    ASSERT_TRUE(as_gobject(point)->has_flag(gobject::SymbolicPassFlag));
    const SymPoint p = SymBasicGeomObj::FromGobject(as_gobject(point))->GetPoint();
    EXPECT_TRUE(p.X().Contains(t, true));
    EXPECT_NEAR(ValueOf(p.X()), std::cos(0.5), Tolerance);
    EXPECT_NEAR(ValueOf(p.Y()), std::sin(0.5), Tolerance);
}

namespace
{
// An open approximation of the unit circle with start 0 and step 1/4 whose
// points 0 .. 3 and end point are made, joined and closed.
class MadeApproximation : public ApproximationFigure
{
public:
    MadeApproximation() : ApproximationFigure(SymScalar(4), false, false, 3)
    {
        Parameters(Quarter());
        Sample(0, 0);
        Sample(1, -1);
        facade.AddCurveApproximationPoints(approximation, 1, 3);
        facade.CloseCurveApproximation(approximation);
    }

    bool HasStep(int32_t i, int32_t j) const
    {
        gobject* a = A().FindPoint(i);
        gobject* b = A().FindPoint(j);
        return a && b && segment_between(a, b);
    }
};
} // namespace

TEST(SymCurveApproximation, MadePointsLieOnTheCurveAndAreJoined)
{
    MadeApproximation figure;
    for (int32_t k = 1; k <= 3; ++k)
    {
        ASSERT_NE(figure.A().FindPoint(k), nullptr) << k;
        EXPECT_NEAR(figure.A().FindPoint(k)->get_point().x.Value(), std::cos(k / 4.0), Tolerance) << k;
        EXPECT_TRUE(figure.HasStep(k - 1, k)) << k;
    }
    EXPECT_TRUE(figure.HasStep(3, -1));
}

// Lowering a fixed count removes the points beyond and draws the end step
// from the new last point; a symbolic count leaves the end step undrawn.
TEST(SymCurveApproximation, CountChangesRemakeTheEndStep)
{
    MadeApproximation figure;
    figure.A().SetCount(SymScalar(3));
    figure.A().AdjustToCount(figure.facade);
    EXPECT_EQ(figure.A().FindPoint(3), nullptr);
    EXPECT_EQ(figure.A().Created(), 2);
    EXPECT_TRUE(figure.HasStep(2, -1));
    EXPECT_FALSE(figure.A().EndRemoved());

    figure.A().SetCount(Variable(L"m", 3));
    figure.A().AdjustToCount(figure.facade);
    EXPECT_FALSE(figure.HasStep(2, -1));
    EXPECT_TRUE(figure.A().EndRemoved());
    EXPECT_TRUE(figure.A().is_remainder_pair(2, -1));
}

// With a symbolic n the lowest and highest points are the remainder's
// ends, and the polygon side between them is found as such.
TEST(SymCurveApproximation, OuterPointsOfASymbolicCount)
{
    ApproximationFigure figure{Variable(L"m", 4), false, false, 2};
    gobject* start = figure.Sample(0, 0)->first();
    figure.Sample(0.5, 1);
    gobject* end = figure.Sample(1.5, -1)->first();
    gobject* lowest = nullptr;
    gobject* highest = nullptr;
    ASSERT_TRUE(figure.A().OuterPoints(lowest, highest));
    EXPECT_EQ(lowest, end);
    EXPECT_EQ(highest, figure.A().FindPoint(1));
    EXPECT_EQ(SymGCurveApproximation::FindOuterPair(end, highest), &figure.A());
    EXPECT_EQ(SymGCurveApproximation::FindOuterPair(start, end), nullptr);
}

namespace
{
struct FitChoiceCase
{
    const char* what;
    bool closed;
    int samples;
    bool count;
    std::type_index expected;
};

class ExactApproximationChoice : public ::testing::TestWithParam<FitChoiceCase>
{
};
} // namespace

// After the dependency on its curve, the approximation chooses its fit by
// the number of pending point links; a count link changes nothing.
TEST_P(ExactApproximationChoice, FollowsThePendingPointLinks)
{
    const FitChoiceCase& c = GetParam();
    GraphBuilder graph;
    gpoint* centre = graph.hold(new gpoint(s_point(0, 0)));
    gpoint* on = graph.hold(new gpoint(s_point(1, 0)));
    gcircle* circle = graph.hold(new gcircle(centre, on));
    auto* approximation = graph.hold(new SymGCurveApproximation(nullptr, circle, SymScalar(4), c.closed, false));
    graph.link(new gdependency(circle, approximation));
    for (int i = 0; i < c.samples; ++i)
        graph.link(new gcurve_approximation_point(graph.hold(new gpoint(s_point(1, 0))), approximation, i));
    if (c.count)
        graph.link(new gcount(approximation, 4));
    expect_choice(*approximation, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExactApproximationChoice,
    ::testing::Values(FitChoiceCase{"no_point", false, 0, false, typeid(SymConstructCurveApproximation)},
                      FitChoiceCase{"one_point", false, 1, false, typeid(SymConstructCurveApproximationP)},
                      FitChoiceCase{"one_point_and_count", true, 1, true, typeid(SymConstructCurveApproximationP)},
                      FitChoiceCase{"two_points", false, 2, false, typeid(SymConstructCurveApproximationPP)},
                      FitChoiceCase{"two_points_and_count", false, 2, true, typeid(SymConstructCurveApproximationPP)},
                      FitChoiceCase{"two_points_closed", true, 2, false, typeid(void)},
                      FitChoiceCase{"three_points", false, 3, false, typeid(void)}),
    [](const auto& info) { return std::string(info.param.what); });

// Removing the approximation removes its points and the steps between them;
// the curve stays.
TEST(SymCurveApproximation, RemovalTakesThePointsAlong)
{
    MadeApproximation figure;
    std::vector<RefCountPtr> points;
    for (int32_t k : {0, 1, 2, 3, -1})
        points.emplace_back(figure.A().FindPoint(k));
    const RefCountPtr step(segment_between(as_gobject(points[1]), as_gobject(points[2])));
    ASSERT_TRUE(figure.facade.RemoveObject(figure.approximation, nullptr, false));
    for (const RefCountPtr& point : points)
        EXPECT_TRUE(as_gobject(point)->is_deleted());
    EXPECT_TRUE(as_gobject(step)->is_deleted());
    EXPECT_FALSE(as_gobject(figure.circle)->is_deleted());
}
