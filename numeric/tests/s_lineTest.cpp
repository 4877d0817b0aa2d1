#include "numeric/s_line.h"

#include "numeric/tests/GeometryAssertions.h"

#include <numbers>

namespace
{
const double pi = std::numbers::pi;

TEST(Line, DefaultIsTheYAxis)
{
    const s_line line;
    EXPECT_TRUE(LineNear(line, 1, 0, 0, 0));
    EXPECT_TRUE(RealIs(s_line_evaluate(s_point(0, 5), line), 0));
}

TEST(Line, NormalizeScalesTheWholeEquation)
{
    s_line line(3, 4, 10);
    EXPECT_TRUE(LineNear(line, 3, 4, 10, 0));
    line.normalize();
    EXPECT_TRUE(LineNear(line, 0.6, 0.8, 2, 1e-15));
    EXPECT_TRUE(RealNear(s_line_evaluate(s_point(0, 0), line), 2, 1e-15));
}

struct DegenerateNormalCase
{
    const char* what;
    double a, b;
};

using NormalizeDegenerate = ::testing::TestWithParam<DegenerateNormalCase>;

TEST_P(NormalizeDegenerate, LeavesTheLineUnchanged)
{
    const DegenerateNormalCase& c = GetParam();
    s_line line(c.a, c.b, 7);
    line.normalize();
    EXPECT_TRUE(LineNear(line, c.a, c.b, 7, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeDegenerate,
                         ::testing::Values(DegenerateNormalCase{"tiny normal", 1e-9, 0},
                                           DegenerateNormalCase{"zero normal", 0, 0}));

TEST(Line, ThroughAPointKeepsTheGivenNormal)
{
    const s_line line(s_vector(0, 2), s_point(1, 1));
    EXPECT_TRUE(LineNear(line, 0, 2, -2, 0));
    // Not the nearest point, because the normal is not a unit vector.
    EXPECT_TRUE(VectorNear(line.point_nearest_origin(), 0, 4, 0));
}

TEST(Line, PointNearestOriginOfUnitNormalLiesOnTheLine)
{
    const s_line line(0.6, 0.8, 2);
    const s_point p = line.point_nearest_origin();
    EXPECT_TRUE(VectorNear(p, -1.2, -1.6, 1e-15));
    EXPECT_TRUE(RealNear(s_line_evaluate(p, line), 0, 1e-15));
}

TEST(Line, NegatedHasOppositeNormalAndAngle)
{
    const s_line line(0.6, 0.8, 2);
    const s_line opposite = line.negated();
    EXPECT_TRUE(LineNear(opposite, -0.6, -0.8, -2, 0));
    EXPECT_TRUE(RealNear(s_line_angle(opposite) - s_line_angle(line), pi, 1e-12));
}

TEST(Line, AngleBetweenIsCounterClockwiseFromFirstNormal)
{
    EXPECT_TRUE(RealNear(s_line_angle_between(s_line(0, 1, 0), s_line(1, 0, 0)), 3 * pi / 2, 1e-12));
}
} // namespace
