#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle_equation.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double Tolerance = 1e-12;

void expect_line(const gobject& object, double a, double b, double c)
{
    const s_line line = object.get_line();
    EXPECT_NEAR(line.normal.x.Value(), a, Tolerance);
    EXPECT_NEAR(line.normal.y.Value(), b, Tolerance);
    EXPECT_NEAR(line.constant.Value(), c, Tolerance);
}

struct EquationCase
{
    const char* what;
    // The target's normal now.
    double a, b;
    // The stored line, all three coefficients over sqrt 2.
    double expected_a, expected_b, expected_c;
};

class LineEquation : public ::testing::TestWithParam<EquationCase>
{
};

TEST_P(LineEquation, KeepsTheSenseOfTheTargetsNormal)
{
    const EquationCase& c = GetParam();
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(c.a, c.b, 0)));
    auto* equation = graph.link(new gline_equation(line, ZRReal(1), ZRReal(1), ZRReal(-1)));
    construct_l_equation step(line, equation);
    GraphBuilder::run(step);
    const double r = 1 / std::sqrt(2.0);
    expect_line(*line, c.expected_a * r, c.expected_b * r, c.expected_c * r);
    EXPECT_TRUE(line->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEquation,
                         ::testing::Values(EquationCase{"opposite normal", -1, -1, -1, -1, 1},
                                           EquationCase{"same normal", 1, 0.5, 1, 1, -1}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(LineConstruction, AnEquationThatIsNotFiniteLeavesTheLineUndefined)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* equation = graph.link(new gline_equation(line, ZRReal(1), ZRReal(ZRReal::PlusInfinity), ZRReal(0)));
    construct_l_equation step(line, equation);
    GraphBuilder::run(step);
    EXPECT_FALSE(line->is_defined());
    EXPECT_FALSE(step.defined);
}

struct DistanceCase
{
    const char* what;
    double px, py;
    double distance;
    // The expected line y = level, normal (0, 1).
    double level;
};

class LineAtDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(LineAtDistance, MovesParallelUntilThePointHasTheOffset)
{
    const DistanceCase& c = GetParam();
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* point = graph.hold(new gpoint(s_point(c.px, c.py)));
    auto* distance = graph.link(new gdistance(point, line, ZRReal(c.distance)));
    construct_l_d step(line, distance);
    GraphBuilder::run(step);
    expect_line(*line, 0, 1, -c.level);
    EXPECT_NEAR(fabs(s_line_evaluate(point->get_point(), line->get_line())).Value(), c.distance, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineAtDistance,
                         ::testing::Values(DistanceCase{"point above", 0, 5, 2, 3},
                                           DistanceCase{"point below", 0, -5, 2, -3},
                                           DistanceCase{"incident", 1, 4, 0, 4}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(LineConstruction, ADistanceFromALineMovesThatLineByTheDistance)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* other = graph.hold(new gline(s_line(0, 1, -3)));
    auto* distance = graph.link(new gdistance(other, line, ZRReal(1)));
    construct_l_d step(line, distance);
    GraphBuilder::run(step);
    expect_line(*line, 0, 1, -2);
}

struct AngleCase
{
    const char* what;
    double angle;
    // A point the new line passes through, and whether it is vertical.
    double through_x, through_y;
    bool vertical;
};

class LineAtAngle : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(LineAtAngle, TurnsAboutTheCrossingOrKeepsItsReferencePoint)
{
    const AngleCase& c = GetParam();
    GraphBuilder graph;
    // The target is y = x; the neighbour y = 3 crosses it at (3, 3).
    auto* line = graph.hold(new gline(s_line(-1, 1, 0)));
    auto* neighbour = graph.hold(new gline(s_line(0, 1, -3)));
    auto* angle = graph.link(new gangle(neighbour, line, ZRReal(c.angle)));
    construct_l_a step(line, angle);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    EXPECT_NEAR(s_line_evaluate(s_point(c.through_x, c.through_y), line->get_line()).Value(), 0, Tolerance);
    EXPECT_NEAR(fabs(line->get_line().normal.x).Value(), c.vertical ? 1 : 0, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineAtAngle,
                         ::testing::Values(
                             // Parallel to the neighbour through the foot of the origin.
                             AngleCase{"zero", 0, 0, 0, false},
                             AngleCase{"right angle", std::numbers::pi / 2, 3, 3, true}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(LineConstruction, AnIndeterminateDirectionLeavesTheLineUndefined)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* direction = graph.link(new gdirection(line, ZRReal(ZRReal::Indeterminate), ZRReal(1), 0));
    construct_l_dir step(line, direction);
    GraphBuilder::run(step);
    EXPECT_FALSE(line->is_defined());
    EXPECT_FALSE(line->is_evaluated());
}

TEST(LineConstruction, AGivenDirectionTurnsTheLineAboutItsReferencePoint)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, -2)));
    auto* direction = graph.link(new gdirection(line, ZRReal(1), ZRReal(1), 0));
    construct_l_dir step(line, direction);
    GraphBuilder::run(step);
    const double r = 1 / std::sqrt(2.0);
    // Through (0, 2) along (1, 1), the normal on the side the old one was.
    expect_line(*line, -r, r, -2 * r);
}

TEST(LineConstruction, AParallelAtADistanceKeepsTheTargetsOrientation)
{
    GraphBuilder graph;
    // The target y = 5 with its normal pointing down, the neighbour the x axis.
    auto* line = graph.hold(new gline(s_line(0, -1, 5)));
    auto* neighbour = graph.hold(new gline(s_line(0, 1, 0)));
    auto* distance = graph.link(new gdistance(neighbour, line, ZRReal(3)));
    construct_l_parallel_d step(line, distance);
    GraphBuilder::run(step);
    expect_line(*line, 0, -1, 3);
}

TEST(LineConstruction, TwoDistancesFromALineNeighbourLeaveTheLineUndefined)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* point = graph.hold(new gpoint(s_point(0, 1)));
    auto* other = graph.hold(new gline(s_line(1, 0, 0)));
    auto* first = graph.link(new gincidence(point, line));
    auto* second = graph.link(new gdistance(other, line, ZRReal(2)));
    construct_l_d_d step(line, first, second);
    step.reset();
    EXPECT_FALSE(step.trial());
    step.evaluate_step();
    EXPECT_FALSE(line->is_defined());
}

struct TwoPointCase
{
    const char* what;
    // The target's normal now: the result keeps its sense.
    double a, b;
};

class LineThroughTwoPoints : public ::testing::TestWithParam<TwoPointCase>
{
};

TEST_P(LineThroughTwoPoints, PassesThroughBothWithTheCurrentSense)
{
    const TwoPointCase& c = GetParam();
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(c.a, c.b, 0)));
    auto* p = graph.hold(new gpoint(s_point(0, 1)));
    auto* q = graph.hold(new gpoint(s_point(2, 3)));
    auto* first = graph.link(new gincidence(p, line));
    auto* second = graph.link(new gincidence(q, line));
    const s_vector before = line->get_line().normal;
    construct_l_d_d step(line, first, second);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    EXPECT_NEAR(s_line_evaluate(p->get_point(), line->get_line()).Value(), 0, Tolerance);
    EXPECT_NEAR(s_line_evaluate(q->get_point(), line->get_line()).Value(), 0, Tolerance);
    EXPECT_GT(s_vector_dot(before, line->get_line().normal).Value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineThroughTwoPoints,
                         ::testing::Values(TwoPointCase{"normal up", 0, 1}, TwoPointCase{"normal down", 0, -1}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(LineConstruction, ADirectionAndAPointGiveTheParallelThroughThePoint)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, 0)));
    auto* point = graph.hold(new gpoint(s_point(5, 2)));
    auto* direction = graph.link(new gdirection(line, ZRReal(1), ZRReal(0), 0));
    auto* incidence = graph.link(new gincidence(point, line));
    construct_l_dir_d step(line, direction, incidence);
    GraphBuilder::run(step);
    expect_line(*line, 0, 1, -2);
}

TEST(LineConstruction, AnAngleAndAPointGiveTheTurnedLineThroughThePoint)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(-1, 1, 0)));
    auto* neighbour = graph.hold(new gline(s_line(0, 1, 0)));
    auto* point = graph.hold(new gpoint(s_point(3, 1)));
    auto* angle = graph.link(new gangle(neighbour, line, ZRReal(std::numbers::pi / 2)));
    auto* incidence = graph.link(new gincidence(point, line));
    construct_l_a_d step(line, angle, incidence);
    EXPECT_TRUE(step.queue_at_front());
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    EXPECT_NEAR(s_line_evaluate(point->get_point(), line->get_line()).Value(), 0, Tolerance);
    EXPECT_NEAR(fabs(line->get_line().normal.x).Value(), 1, Tolerance);
}
}
