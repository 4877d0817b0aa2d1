#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
class ThreeConditionsTest : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas library{&record};
};

using LineCondition = SymGeometryFormulas::LineCondition;

SymPoint IntPoint(int x, int y)
{
    return SymPoint(SymScalar(x), SymScalar(y));
}

SymLine Line(int a, int b, int c)
{
    return SymLine::ConstructFromCoefficients(SymScalar(a), SymScalar(b), SymScalar(c), false);
}

LineCondition Tangent(const SymLine& line, int32_t side, int32_t radiusFree = 1)
{
    return LineCondition{line, SymScalar(0), radiusFree, side};
}

void ExpectCircle(const SymCircle& circle, double x, double y, double r)
{
    ExpectPoint(circle.Center(), x, y);
    EXPECT_NEAR(ValueOf(circle.Radius()), r, 1e-9);
}

double DistanceTo(const SymCircle& circle, double x, double y)
{
    return std::hypot(ValueOf(circle.Center().X()) - x, ValueOf(circle.Center().Y()) - y);
}

TEST_F(ThreeConditionsTest, LinearPairBaseSolvesBothRowsAlongTheDirection)
{
    const SymVector3D a1(SymScalar(1), SymScalar(2), SymScalar(-1));
    const SymVector3D a2(SymScalar(3), SymScalar(0), SymScalar(2));
    SymVector3D base(SymScalar(0), SymScalar(0), SymScalar(0)), direction = base;
    library.SolveLinearPair(a1, SymScalar(4), a2, SymScalar(-5), base, direction);
    EXPECT_NEAR(ValueOf(Dot(a1, base)), 4, 1e-12);
    EXPECT_NEAR(ValueOf(Dot(a2, base)), -5, 1e-12);
    EXPECT_NEAR(ValueOf(Dot(a1, direction)), 0, 1e-12);
    EXPECT_NEAR(ValueOf(Dot(a2, direction)), 0, 1e-12);
}

TEST_F(ThreeConditionsTest, ThreeDistancesWithoutRadiusGiveTheirPoint)
{
    // (3, 4) lies at 5 from (0, 0), (6, 0) and (0, 8).
    const std::optional<SymCircle> circle =
        library.CircleFromThreeCentres(IntPoint(0, 0), SymScalar(5), 0, IntPoint(6, 0), SymScalar(5), 0,
                                       IntPoint(0, 8), SymScalar(5), 0, 1, false);
    ASSERT_TRUE(circle.has_value());
    ExpectCircle(*circle, 3, 4, 0);
}

TEST_F(ThreeConditionsTest, ThreePointsAsCirclesGiveTheCircumcircle)
{
    // Radius 0 circles: the candidate of negative radius is refused.
    for (const int32_t sense : {1, -1})
    {
        const std::optional<SymCircle> circle =
            library.CircleFromThreeCentres(IntPoint(0, 0), SymScalar(0), sense, IntPoint(4, 0), SymScalar(0),
                                           sense, IntPoint(0, 4), SymScalar(0), sense, 1, false);
        ASSERT_TRUE(circle.has_value());
        ExpectCircle(*circle, 2, 2, std::sqrt(8.0));
    }
}

TEST_F(ThreeConditionsTest, ConfigurationPicksEitherOfTwoTouchingCircles)
{
    // Through (0, 1) and (2, 3) and touching the circle of radius 100 about
    // (1, -100) from outside: two circles of positive radius.
    SymCircle found[2] = {SymCircle(SymPoint(), SymScalar(0)), SymCircle(SymPoint(), SymScalar(0))};
    const int32_t codes[2] = {1, -1};
    for (int i = 0; i < 2; ++i)
    {
        const std::optional<SymCircle> circle =
            library.CircleFromThreeCentres(IntPoint(0, 1), SymScalar(0), 1, IntPoint(2, 3), SymScalar(0), 1,
                                           IntPoint(1, -100), SymScalar(100), -1, codes[i], false);
        ASSERT_TRUE(circle.has_value());
        const double r = ValueOf(circle->Radius());
        EXPECT_GT(r, 0);
        EXPECT_NEAR(DistanceTo(*circle, 0, 1), r, 1e-9);
        EXPECT_NEAR(DistanceTo(*circle, 2, 3), r, 1e-9);
        EXPECT_NEAR(DistanceTo(*circle, 1, -100), r + 100, 1e-7);
        found[i] = *circle;
    }
    EXPECT_GT(std::fabs(ValueOf(found[0].Radius()) - ValueOf(found[1].Radius())), 1);
}

TEST_F(ThreeConditionsTest, NoAdmissibleCandidateIsNoCircle)
{
    // Touching from outside three circles of radius 10 whose centres lie
    // within 1 of each other: both candidates have negative radii.
    EXPECT_FALSE(library
                     .CircleFromThreeCentres(IntPoint(0, 0), SymScalar(10), -1, IntPoint(1, 0), SymScalar(10),
                                             -1, IntPoint(0, 1), SymScalar(10), -1, 1, false)
                     .has_value());
}

struct triangle_case
{
    const char* name;
    int x1, y1, x2, y2, x3, y3;
    double cx, cy, r;
};

class CircumcircleTest : public ThreeConditionsTest, public ::testing::WithParamInterface<triangle_case>
{
};

TEST_P(CircumcircleTest, PositiveRadiusWhateverTheOrientation)
{
    const triangle_case& c = GetParam();
    ExpectCircle(
        library.CircleThroughThreePoints(IntPoint(c.x1, c.y1), IntPoint(c.x2, c.y2), IntPoint(c.x3, c.y3)),
        c.cx, c.cy, c.r);
}

INSTANTIATE_TEST_SUITE_P(Triangles, CircumcircleTest,
                         ::testing::Values(triangle_case{"CounterClockwise", 0, 0, 4, 0, 0, 3, 2, 1.5, 2.5},
                                           triangle_case{"Clockwise", 0, 0, 0, 3, 4, 0, 2, 1.5, 2.5},
                                           triangle_case{"Obtuse", -3, 0, 3, 0, 0, 1, 0, -4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct three_lines_case
{
    const char* name;
    int32_t side1, side2, side3;
    double cx, cy, r;
};

class ThreeLinesTest : public ThreeConditionsTest, public ::testing::WithParamInterface<three_lines_case>
{
};

TEST_P(ThreeLinesTest, SidesChooseTheTouchingCircle)
{
    // The triangle (0, 0), (4, 0), (0, 3).
    const three_lines_case& c = GetParam();
    const SymCircle circle = library.CircleFromThreeLines(
        Tangent(Line(0, 1, 0), c.side1), Tangent(Line(1, 0, 0), c.side2), Tangent(Line(3, 4, -12), c.side3));
    ExpectCircle(circle, c.cx, c.cy, c.r);
}

INSTANTIATE_TEST_SUITE_P(Sides, ThreeLinesTest,
                         ::testing::Values(three_lines_case{"Incircle", 1, 1, -1, 1, 1, 1},
                                           three_lines_case{"ExcircleBeyondHypotenuse", 1, 1, 1, 6, 6, 6},
                                           three_lines_case{"ExcircleBelow", -1, 1, -1, 3, -3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeConditionsTest, TwoPointsAndALineGiveBothCirclesByConfiguration)
{
    // Through (0, 1) and (2, 3) touching y = 0 from above: centres
    // x = -1 +- sqrt(6), radius (x^2 + 1) / 2.
    double radii[2] = {0, 0};
    const int32_t codes[2] = {1, -1};
    for (int i = 0; i < 2; ++i)
    {
        const std::optional<SymCircle> circle =
            library.CircleFromTwoCentresAndLine(IntPoint(0, 1), SymScalar(0), 1, IntPoint(2, 3), SymScalar(0),
                                                1, Tangent(Line(0, 1, 0), 1), codes[i], false);
        ASSERT_TRUE(circle.has_value());
        const double x = ValueOf(circle->Center().X());
        radii[i] = ValueOf(circle->Radius());
        EXPECT_NEAR(radii[i], (x * x + 1) / 2, 1e-9);
        EXPECT_NEAR(ValueOf(circle->Center().Y()), radii[i], 1e-9);
        EXPECT_NEAR(std::fabs(x + 1), std::sqrt(6.0), 1e-9);
    }
    EXPECT_GT(std::fabs(radii[0] - radii[1]), 1);
}

TEST_F(ThreeConditionsTest, CentreAndTwoLinesInTheGeneralCase)
{
    // Touching y = 0 and x = 0 from inside the quadrant and the unit circle
    // about (5, 5) from outside: centre (r, r), |C - (5, 5)| = r + 1.
    const std::optional<SymCircle> circle =
        library.CircleFromCentreAndTwoLines(IntPoint(5, 5), SymScalar(1), 1, Tangent(Line(0, 1, 0), 1), false,
                                            Tangent(Line(1, 0, 0), 1), false, 1, false);
    ASSERT_TRUE(circle.has_value());
    const double r = ValueOf(circle->Radius());
    EXPECT_GT(r, 0);
    ExpectPoint(circle->Center(), r, r);
    EXPECT_NEAR(DistanceTo(*circle, 5, 5), r + 1, 1e-9);
}

struct at_point_case
{
    const char* name;
    SymLine other;
    int32_t radiusFree;
    int32_t configuration;
    bool found;
    double cx, cy, r;
};

class TouchingAtPointTest : public ThreeConditionsTest, public ::testing::WithParamInterface<at_point_case>
{
};

TEST_P(TouchingAtPointTest, TouchesTheLineAtThePoint)
{
    // The origin on y = 0, all distances exactly 0.
    const at_point_case& c = GetParam();
    const std::optional<SymCircle> circle =
        library.CircleFromCentreAndTwoLines(IntPoint(0, 0), SymScalar(0), 1, Tangent(Line(0, 1, 0), 1), true,
                                            Tangent(c.other, 1, c.radiusFree), false, c.configuration, false);
    if (!c.found)
    {
        EXPECT_FALSE(circle.has_value());
        return;
    }
    ASSERT_TRUE(circle.has_value());
    ExpectCircle(*circle, c.cx, c.cy, c.r);
}

INSTANTIATE_TEST_SUITE_P(Lines, TouchingAtPointTest,
                         ::testing::Values(
                             // Touching x = 4 as well: one circle per bisector, centres (0, +-4).
                             at_point_case{"TouchingOtherPlus", Line(1, 0, -4), 1, 1, true, 0, -4, 4},
                             at_point_case{"TouchingOtherMinus", Line(1, 0, -4), 1, -1, true, 0, 4, 4},
                             // Centred on x - y - 2 = 0.
                             at_point_case{"CentredOnOther", Line(1, -1, -2), 0, 1, true, 0, -2, 2},
                             // A parallel line gives no circle, not a default one.
                             at_point_case{"Parallel", Line(0, 1, -3), 1, 1, false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeConditionsTest, TwoPointsTouchingALineAtTheFirst)
{
    ExpectCircle(library.CircleThroughTwoPointsTouchingLine(IntPoint(0, 0), IntPoint(2, 2), Line(0, 1, 0)), 0,
                 2, 2);
}
} // namespace
