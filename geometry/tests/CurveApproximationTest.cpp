#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeindex>
#include <typeinfo>

namespace
{
constexpr double Pi = std::numbers::pi;

// A curve whose parameter is the x coordinate of a point, of the kind and
// conic type a case needs (a circle and an ellipse repeat, a parabola and
// a line do not).
class parameter_curve : public vertex
{
public:
    parameter_curve(int32_t kind, int32_t type) : kind(kind), type(type) { set_flag(DefinedFlag); }

    int32_t kind_code() const override { return kind; }
    s_ellipse get_conic() const override
    {
        s_ellipse conic;
        conic.conicType = type;
        return conic;
    }
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override
    {
        out = s_point(p.x, ZRReal(0));
        parameter = p.x;
        return true;
    }
    s_point numeric_point_at(const ZRReal& t) const override { return s_point(t, ZRReal(0)); }

private:
    int32_t kind;
    int32_t type;
};

// An approximation of a curve and the sample points linked to it.
class ApproximationFigure
{
public:
    ApproximationFigure(gobject* approximated, int32_t segments, bool closed)
        : curve(graph.hold(approximated)),
          approximation(graph.hold(new gcurve_approximation(curve, segments, ZRReal(7), ZRReal(8), closed, false)))
    {
        approximation->set_flag(gobject::DefinedFlag);
        graph.link(new gdependency(curve, approximation));
    }

    // A sample at the curve parameter t.
    edge* sample(int32_t index, double t)
    {
        gpoint* point = graph.hold(new gpoint(s_point(t, 0)));
        point->set_flag(gobject::DefinedFlag);
        return graph.link(new gcurve_approximation_point(point, approximation, index));
    }

    void expect_fit(double t0, double dt) const
    {
        EXPECT_NEAR(approximation->start().Value(), t0, 1e-9);
        EXPECT_NEAR(approximation->step().Value(), dt, 1e-9);
    }

    GraphBuilder graph;
    gobject* curve;
    gcurve_approximation* approximation;
};

constexpr int32_t Circle = 5;
constexpr int32_t Conic = 27;
constexpr int32_t Line = 7;

TEST(CurveApproximationFit, OpenThroughItsEndsTakesTheLastIndexAsN)
{
    ApproximationFigure figure(new parameter_curve(Line, 0), 10, false);
    construct_curve_approximation_p_p step(figure.approximation, figure.sample(0, 1), figure.sample(-1, 3));
    GraphBuilder::run(step);
    figure.expect_fit(1, 0.2);
    EXPECT_TRUE(figure.approximation->is_defined());
}

TEST(CurveApproximationFit, ClosedOnItsCurrentSamplesInEitherOrder)
{
    for (bool reversed : {false, true})
    {
        ApproximationFigure figure(new parameter_curve(Line, 0), 10, true);
        if (reversed)
        {
            figure.sample(-1, 3);
            figure.sample(0, 1);
        }
        else
        {
            figure.sample(0, 1);
            figure.sample(-1, 3);
        }
        construct_curve_approximation step(figure.approximation);
        GraphBuilder::run(step);
        figure.expect_fit(1, 2.0 / 9.0);
    }
}

TEST(CurveApproximationFit, ClosedThroughOneSampleSpreadsOverThePeriod)
{
    ApproximationFigure figure(new parameter_curve(Line, 0), 8, true);
    figure.sample(5, 4);
    construct_curve_approximation_p step(figure.approximation, figure.sample(2, 1));
    GraphBuilder::run(step);
    figure.expect_fit(1 - Pi / 2, Pi / 4);
}

TEST(CurveApproximationFit, OpenThroughOneSampleKeepsAnother)
{
    ApproximationFigure figure(new parameter_curve(Line, 0), 4, false);
    edge* given = figure.sample(1, 2);
    figure.sample(3, 3);
    construct_curve_approximation_p step(figure.approximation, given);
    GraphBuilder::run(step);
    figure.expect_fit(1.5, 0.5);
}

struct WrapCase
{
    const char* what;
    int32_t kind;
    int32_t type;
    double dt;
};

class CurveApproximationWrap : public ::testing::TestWithParam<WrapCase>
{
};

// Samples 1 and 2 at the parameters 6.0 and 0.2: on a curve that repeats
// the second lies one period on.
TEST_P(CurveApproximationWrap, GrowsWithTheIndexOnlyOnPeriodicCurves)
{
    const WrapCase& c = GetParam();
    ApproximationFigure figure(new parameter_curve(c.kind, c.type), 10, false);
    construct_curve_approximation_p_p step(figure.approximation, figure.sample(1, 6.0), figure.sample(2, 0.2));
    GraphBuilder::run(step);
    figure.expect_fit(6.0 - c.dt, c.dt);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveApproximationWrap,
    ::testing::Values(WrapCase{"circle", Circle, 0, 0.2 + 2 * Pi - 6.0},
                      WrapCase{"ellipse", Conic, 0, 0.2 + 2 * Pi - 6.0},
                      WrapCase{"hyperbola", Conic, 1, 0.2 + 2 * Pi - 6.0},
                      WrapCase{"parabola", Conic, 2, -5.8}, WrapCase{"line", Line, 0, -5.8}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(CurveApproximationWrap, DownwardIndicesWrapTheFirstParameter)
{
    ApproximationFigure figure(new parameter_curve(Circle, 0), 10, false);
    construct_curve_approximation_p_p step(figure.approximation, figure.sample(2, 0.2), figure.sample(1, 6.0));
    GraphBuilder::run(step);
    figure.expect_fit(6.0 - (0.2 + 2 * Pi - 6.0), 0.2 + 2 * Pi - 6.0);
}

// A fit without a second sample leaves the approximation pending, with its
// parameters as they were.
TEST(CurveApproximationFit, WithASingleSampleIsPending)
{
    ApproximationFigure figure(new parameter_curve(Line, 0), 10, false);
    figure.approximation->set_status(gobject::EvaluatedStatus);
    figure.sample(3, 1);
    construct_curve_approximation step(figure.approximation);
    GraphBuilder::run(step);
    EXPECT_FALSE(figure.approximation->is_defined());
    EXPECT_FALSE(figure.approximation->is_evaluated());
    EXPECT_FALSE(step.defined);
    figure.expect_fit(7, 8);
}

struct SampleCase
{
    const char* what;
    bool closed;
    int32_t index;
    double t;
};

class CurveApproximationSample : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(CurveApproximationSample, LiesAtItsParameter)
{
    const SampleCase& c = GetParam();
    GraphBuilder graph;
    auto* curve = graph.hold(new parameter_curve(Line, 0));
    auto* approximation = graph.hold(new gcurve_approximation(curve, 4, ZRReal(0), ZRReal(0.5), c.closed, false));
    approximation->set_flag(gobject::DefinedFlag);
    gpoint* point = graph.hold(new gpoint(s_point(9, 9)));
    edge* link = graph.link(new gcurve_approximation_point(point, approximation, c.index));
    construct_c_curve_approximation_point step(point, link);
    GraphBuilder::run(step);
    EXPECT_NEAR(point->get_point().x.Value(), c.t, 1e-12);
    EXPECT_TRUE(point->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Samples, CurveApproximationSample,
                         ::testing::Values(SampleCase{"open, last", false, -1, 2},
                                           SampleCase{"closed, last", true, -1, 1.5},
                                           SampleCase{"open, second", false, 1, 0.5}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(CurveApproximationSample, OnACircleLiesOnTheCircle)
{
    GraphBuilder graph;
    auto* circle = graph.hold(new gbasic_circle(s_circle(s_point(1, 1), 2)));
    auto* approximation = graph.hold(new gcurve_approximation(circle, 4, ZRReal(0), ZRReal(Pi / 2), true, false));
    EXPECT_TRUE(approximation->is_periodic());
    const s_point p = approximation->sample_position(1);
    EXPECT_NEAR(p.x.Value(), 1, 1e-12);
    EXPECT_NEAR(p.y.Value(), 3, 1e-12);
    s_point projection(0, 0);
    ZRReal t;
    ASSERT_TRUE(circle->project_point(s_point(1, 5), projection, t));
    EXPECT_NEAR(t.Value(), Pi / 2, 1e-12);
}

struct ChoiceCase
{
    const char* what;
    int32_t samples;
    bool closed;
    bool with_dependency;
    std::type_index expected;
};

class CurveApproximationChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(CurveApproximationChoice, CountsTheSamplesAfterTheDependency)
{
    const ChoiceCase& c = GetParam();
    GraphBuilder graph;
    auto* curve = graph.hold(new parameter_curve(Line, 0));
    auto* approximation = graph.hold(new gcurve_approximation(curve, 6, c.closed, false));
    if (c.with_dependency)
        graph.link(new gdependency(curve, approximation));
    for (int32_t i = 0; i < c.samples; ++i)
        graph.link(new gcurve_approximation_point(graph.hold(new gpoint(s_point(i, 0))), approximation, i));
    expect_choice(*approximation, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CurveApproximationChoice,
    ::testing::Values(ChoiceCase{"nothing pending", 0, false, false, typeid(void)},
                      ChoiceCase{"curve only", 0, false, true, typeid(construct_curve_approximation)},
                      ChoiceCase{"curve and a sample", 1, false, true, typeid(construct_curve_approximation_p)},
                      ChoiceCase{"curve and two samples", 2, false, true, typeid(construct_curve_approximation_p_p)},
                      ChoiceCase{"closed, curve and two samples", 2, true, true, typeid(void)},
                      ChoiceCase{"three samples", 3, false, true, typeid(void)},
                      ChoiceCase{"samples without the curve", 2, false, false, typeid(void)}),
    [](const auto& info) { return case_name(info.param.what); });
}
