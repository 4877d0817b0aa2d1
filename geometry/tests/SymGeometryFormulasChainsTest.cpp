#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
class ChainsTest : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas library{&record};
    int32_t status = 5;
};

SymCircle Circle(double x, double y, double r)
{
    return SymCircle(Point(x, y), Number(r));
}

SymLine Line(int a, int b, int c)
{
    return SymLine::ConstructFromCoefficients(SymScalar(a), SymScalar(b), SymScalar(c), false);
}

void ExpectCircle(const std::optional<SymCircle>& circle, double x, double y, double r)
{
    ASSERT_TRUE(circle.has_value());
    ExpectPoint(circle->Center(), x, y);
    EXPECT_NEAR(ValueOf(circle->Radius()), r, 1e-12);
}

const double root3 = std::sqrt(3.0);

// Three touching unit circles: (0, 0), (2, 0), (1, sqrt(3)).
struct three_unit_case
{
    const char* name;
    int32_t s1, s2, s3;
    bool found;
    double radius;
};

class ThreeUnitCirclesTest : public ChainsTest, public ::testing::WithParamInterface<three_unit_case>
{
};

TEST_P(ThreeUnitCirclesTest, CentredAtTheCentroid)
{
    const three_unit_case& c = GetParam();
    const std::optional<SymCircle> circle =
        library.CircleTouchingThreeCircles(Circle(0, 0, 1), c.s1, Circle(2, 0, 1), c.s2, Circle(1, root3, 1),
                                           c.s3, 0, s_vector(ZRReal(1), ZRReal(0.5)), status);
    if (!c.found)
    {
        EXPECT_FALSE(circle.has_value());
        return;
    }
    EXPECT_EQ(status, 0);
    ExpectCircle(circle, 1, root3 / 3, c.radius);
}

INSTANTIATE_TEST_SUITE_P(Senses, ThreeUnitCirclesTest,
                         ::testing::Values(three_unit_case{"InTheGap", 1, 1, 1, true, 1 / (3 + 2 * root3)},
                                           three_unit_case{"AroundAll", 0, 0, 0, true, 1 / (-3 + 2 * root3)},
                                           three_unit_case{"AroundAllNegativeSenses", -1, -1, -1, true,
                                                           1 / (-3 + 2 * root3)},
                                           // One circle touched from outside and two from inside:
                                           // no such circle.
                                           three_unit_case{"OnlyFirstOutside", 1, 0, 0, false, 0},
                                           three_unit_case{"OnlySecondOutside", 0, 1, 0, false, 0},
                                           three_unit_case{"OnlyThirdOutside", -1, -1, 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Circles of radius 1 at (-1, 0) and (1, 0) inside the circle of radius 2
// at the origin: the circles inside the big one touching both small ones
// have radius 2/3 and centres (0, +-4/3). The centres are collinear, so the
// current position picks the side whatever order the circles come in.
struct inside_case
{
    const char* name;
    int big; // the position (1, 2 or 3) of the enclosing circle
    double currentY;
    double y;
};

class InsideFirstTest : public ChainsTest, public ::testing::WithParamInterface<inside_case>
{
};

TEST_P(InsideFirstTest, FindsTheCircleOnTheCurrentSide)
{
    const inside_case& c = GetParam();
    SymCircle circles[3] = {Circle(-1, 0, 1), Circle(1, 0, 1), Circle(1, 0, 1)};
    int32_t senses[3] = {1, 1, 1};
    int small = 0;
    for (int i = 0; i < 3; ++i)
    {
        if (i + 1 == c.big)
        {
            circles[i] = Circle(0, 0, 2);
            senses[i] = 0;
        }
        else
            circles[i] = small++ == 0 ? Circle(-1, 0, 1) : Circle(1, 0, 1);
    }
    const std::optional<SymCircle> circle =
        library.CircleTouchingThreeCircles(circles[0], senses[0], circles[1], senses[1], circles[2],
                                           senses[2], 0, s_vector(ZRReal(0.1), ZRReal(c.currentY)), status);
    ExpectCircle(circle, 0, c.y, 2.0 / 3);
}

INSTANTIATE_TEST_SUITE_P(Orders, InsideFirstTest,
                         ::testing::Values(inside_case{"FirstAbove", 1, 1, 4.0 / 3},
                                           inside_case{"FirstBelow", 1, -1, -4.0 / 3},
                                           inside_case{"ThirdAbove", 3, 1, 4.0 / 3},
                                           inside_case{"SecondBelow", 2, -1, -4.0 / 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainsTest, InsideFirstOffTheLineFollowsTheConfiguration)
{
    // Circles of radius 1 at (-1, 0) and (1, 0) touch each other and, from
    // inside, the circle of radius 3 at (0, sqrt(3)). Of the two circles in
    // the gaps, code 1 takes the larger radius on the side of the big
    // centre, code -1 the smaller one on the other side.
    const double h = root3;
    for (const int32_t configuration : {1, -1})
    {
        const std::optional<SymCircle> circle =
            library.CircleTouchingThreeCircles(Circle(0, h, 3), 0, Circle(-1, 0, 1), 1, Circle(1, 0, 1), 1,
                                               configuration, s_vector(ZRReal(0), ZRReal(0)), status);
        ASSERT_TRUE(circle.has_value());
        const double r = ValueOf(circle->Radius());
        const double x = ValueOf(circle->Center().X()), y = ValueOf(circle->Center().Y());
        EXPECT_NEAR(std::hypot(x + 1, y), r + 1, 1e-9) << configuration;
        EXPECT_NEAR(std::hypot(x - 1, y), r + 1, 1e-9) << configuration;
        EXPECT_NEAR(std::hypot(x, y - h), 3 - r, 1e-9) << configuration;
        EXPECT_EQ(y > 0, configuration == 1) << configuration;
    }
}

struct gap_case
{
    const char* name;
    double sign; // +1: circles above the line y = 0, -1: below
    int32_t s1, s2;
    bool found;
};

class GapOnLineTest : public ChainsTest, public ::testing::WithParamInterface<gap_case>
{
};

TEST_P(GapOnLineTest, TouchesBothCirclesAndTheLine)
{
    const gap_case& c = GetParam();
    // Radii 1 and 4 touching each other and the x axis.
    const std::optional<SymCircle> circle = library.CircleTouchingTwoCirclesAndLine(
        Circle(0, c.sign, 1), c.s1, Circle(4, 4 * c.sign, 4), c.s2, Line(0, 1, 0), status);
    if (!c.found)
    {
        EXPECT_FALSE(circle.has_value());
        return;
    }
    EXPECT_EQ(status, 0);
    ExpectCircle(circle, 4.0 / 3, 4.0 / 9 * c.sign, 4.0 / 9);
}

INSTANTIATE_TEST_SUITE_P(Cases, GapOnLineTest,
                         ::testing::Values(gap_case{"Above", 1, 1, 1, true},
                                           gap_case{"Below", -1, 1, 1, true},
                                           gap_case{"FirstInside", 1, 0, 1, false},
                                           gap_case{"SecondInside", 1, 1, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainsTest, GapNeedsBothCentresOnOneSide)
{
    EXPECT_FALSE(
        library
            .CircleTouchingTwoCirclesAndLine(Circle(0, 1, 1), 1, Circle(4, -4, 4), 1, Line(0, 1, 0), status)
            .has_value());
}

struct angle_case
{
    const char* name;
    SymLine first, second;
    int32_t sense;
    double x, y, r;
};

class InAngleTest : public ChainsTest, public ::testing::WithParamInterface<angle_case>
{
};

TEST_P(InAngleTest, NextCircleOfTheChain)
{
    const angle_case& c = GetParam();
    const SymCircle next = library.CircleTouchingCircleInAngle(Circle(1, 1, 1), c.first, c.second, c.sense);
    ExpectCircle(next, c.x, c.y, c.r);
}

// Between y = 0 and x = 0 the ratio is (sqrt(2) -+ 1) / (sqrt(2) +- 1).
const double towards = 3 - 2 * std::sqrt(2.0);
const double away = 3 + 2 * std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Lines, InAngleTest,
    ::testing::Values(
        // The direction along y = 0 is its normal (0, 1) turned, (-1, 0).
        angle_case{"ParallelForward", Line(0, 1, 0), Line(0, 1, -2), 1, -1, 1, 1},
        angle_case{"ParallelBackward", Line(0, 1, 0), Line(0, 1, -2), -1, 3, 1, 1},
        angle_case{"TowardsTheApex", Line(0, 1, 0), Line(1, 0, 0), 1, towards, towards, towards},
        angle_case{"AwayFromTheApex", Line(0, 1, 0), Line(1, 0, 0), -1, away, away, away}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
