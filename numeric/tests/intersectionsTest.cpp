#include "numeric/intersections.h"

#include "numeric/tests/GeometryAssertions.h"

#include <cmath>

namespace
{
const double root3 = std::sqrt(3.0);
const double root075 = std::sqrt(0.75);

TEST(Project, GivesTheFootOfThePerpendicular)
{
    EXPECT_TRUE(VectorNear(s_point_project_onto_line(s_point(3, 5), s_line(0, 1, -1)), 3, 1));
    EXPECT_TRUE(VectorNear(s_point_project_onto_parallel(s_line(0, 1, 0), 2, s_point(3, 5)), 3, 2));
}

TEST(Reflect, MirrorsThePointInTheLine)
{
    EXPECT_TRUE(VectorNear(s_point_reflect_in_line(s_point(1, 2), s_line(0, 1, 0)), 1, -2));
}

struct LineIntersectCase
{
    const char* what;
    s_line line1, line2;
    int flag;
    double x, y;
};

using LineIntersect = ::testing::TestWithParam<LineIntersectCase>;

TEST_P(LineIntersect, GivesTheMeetingPointOrTheFootOfTheReference)
{
    const LineIntersectCase& c = GetParam();
    int flag = -7;
    const s_point p = s_line_intersect(c.line1, c.line2, flag, s_point(3, 4));
    EXPECT_EQ(flag, c.flag);
    EXPECT_TRUE(VectorNear(p, c.x, c.y, 1e-12));
}

const double tilt = 1e-7;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineIntersect,
    ::testing::Values(
        LineIntersectCase{"axes", {1, 0, 0}, {0, 1, 0}, 0, 0, 0},
        LineIntersectCase{"crossing lines", {1, 0, -2}, {0.6, 0.8, -1.2}, 0, 2, 0},
        LineIntersectCase{
            "nearly parallel, constants apart", {1, 0, 0}, {std::cos(tilt), std::sin(tilt), -1e-12}, 1, 0, 4},
        LineIntersectCase{
            "nearly parallel, same constant", {1, 0, 0}, {std::cos(tilt), std::sin(tilt), 0}, 0, 0, 4},
        LineIntersectCase{"same line, same normal", {1, 0, -2}, {1, 0, -2}, 0, 2, 4},
        LineIntersectCase{"same line, opposite normals", {1, 0, -2}, {-1, 0, 2}, 0, 2, 4},
        LineIntersectCase{"distinct parallels, opposite normals", {1, 0, -2}, {-1, 0, -2}, 1, 2, 4},
        LineIntersectCase{"mirror-image parallels, same normal", {1, 0, -2}, {1, 0, 2}, 1, 2, 4}));

TEST(LineIntersectParallels, MeetsTheOffsetLines)
{
    int flag = -7;
    const s_point p = s_line_intersect_parallels(s_line(1, 0, 0), 1, s_line(0, 1, 0), 2, flag, s_point(0, 0));
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(VectorNear(p, 1, 2));
}

TEST(LineIntersectParallels, ComparesTheOffsetConstants)
{
    int flag = -7;
    s_line_intersect_parallels(s_line(0, 1, 0), 1, s_line(0, 1, -3), -2, flag, s_point(0, 0));
    EXPECT_EQ(flag, 0);
    s_line_intersect_parallels(s_line(0, 1, 0), 1, s_line(0, 1, -3), 2, flag, s_point(0, 0));
    EXPECT_EQ(flag, 1);
}

struct DistanceCase
{
    const char* what;
    s_line line1, line2;
    double distance;
};

using LineDistance = ::testing::TestWithParam<DistanceCase>;

TEST_P(LineDistance, IsSignedForParallelsAndZeroOtherwise)
{
    const DistanceCase& c = GetParam();
    EXPECT_TRUE(RealNear(s_line_distance(c.line1, c.line2), c.distance, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineDistance,
    ::testing::Values(DistanceCase{"y = 0 to y = 3", {0, 1, 0}, {0, 1, -3}, -3},
                      DistanceCase{"y = 3 to y = 0", {0, 1, -3}, {0, 1, 0}, 3},
                      DistanceCase{"crossing lines", {1, 0, 0}, {0, 1, -3}, 0},
                      DistanceCase{"a line and itself", {0.6, 0.8, 2}, {0.6, 0.8, 2}, 0},
                      DistanceCase{"a line and itself negated", {0.6, 0.8, 2}, {-0.6, -0.8, -2}, 0},
                      DistanceCase{"y = 0 to y = 3 given with normal (0, -1)", {0, 1, 0}, {0, -1, 3}, 3}));

struct CircleLineCase
{
    const char* what;
    s_line line;
    int side;
    int result;
    double x, y;
};

using CircleLine = ::testing::TestWithParam<CircleLineCase>;

TEST_P(CircleLine, GivesThePointOnTheChosenSide)
{
    const CircleLineCase& c = GetParam();
    int result = 7;
    const s_point p = s_circle_line_intersect(s_point(0, 0), 1, c.line, c.side, result);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(VectorNear(p, c.x, c.y, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleLine,
    ::testing::Values(CircleLineCase{"secant, side +1", {0, 1, -0.5}, 1, 0, -root075, 0.5},
                      CircleLineCase{"secant, side -1", {0, 1, -0.5}, -1, 0, root075, 0.5},
                      CircleLineCase{"secant, side 0 gives the foot", {0, 1, -0.5}, 0, 0, 0, 0.5},
                      CircleLineCase{
                          "secant with reversed normal, side +1", {0, -1, 0.5}, 1, 0, root075, 0.5},
                      CircleLineCase{"tangent within 1e-12", {0, 1, -(1 + 5e-13)}, 1, 0, 0, 1 + 5e-13},
                      CircleLineCase{"missing by 2e-12", {0, 1, -(1 + 2e-12)}, 1, -1, 0, 1 + 2e-12},
                      CircleLineCase{"missing far", {1, 0, 3}, -1, -1, -3, 0}));

TEST(CircleParallel, IntersectsTheOffsetLine)
{
    int result = 7;
    const s_point p = s_circle_parallel_intersect(s_point(0, 0), 1, s_line(0, 1, 0), 0.5, 1, result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(VectorNear(p, -root075, 0.5, 1e-12));
}

struct CircleCircleCase
{
    const char* what;
    s_point c1;
    double r1;
    s_point c2;
    double r2;
    int side;
    int result;
    double x, y;
};

using CircleCircle = ::testing::TestWithParam<CircleCircleCase>;

TEST_P(CircleCircle, GivesThePointOnTheChosenSide)
{
    const CircleCircleCase& c = GetParam();
    int result = 7;
    const s_point p = s_circle_circle_intersect(c.c1, c.r1, c.c2, c.r2, c.side, result, s_point(0, 5));
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(VectorNear(p, c.x, c.y, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleCircle,
    ::testing::Values(
        CircleCircleCase{"crossing, side +1", {0, 0}, 2, {2, 0}, 2, 1, 0, 1, root3},
        CircleCircleCase{"crossing, side -1", {0, 0}, 2, {2, 0}, 2, -1, 0, 1, -root3},
        CircleCircleCase{"crossing, centres reversed, side +1", {2, 0}, 2, {0, 0}, 2, 1, 0, 1, -root3},
        CircleCircleCase{"outer tangency, side +1", {0, 0}, 1, {3, 0}, 2, 1, 0, 1, 0},
        CircleCircleCase{"outer tangency, side -1", {0, 0}, 1, {3, 0}, 2, -1, 0, 1, 0},
        CircleCircleCase{"inner tangency, first larger", {0, 0}, 3, {1, 0}, 2, 1, 0, 3, 0},
        CircleCircleCase{"inner tangency, second larger", {0, 0}, 2, {1, 0}, 3, 1, 0, -2, 0},
        CircleCircleCase{"apart", {0, 0}, 1, {5, 0}, 1, 1, -1, 0, 0},
        CircleCircleCase{"nested", {0, 0}, 5, {1, 0}, 1, 1, -1, 0, 0},
        CircleCircleCase{"concentric, equal radii", {0, 0}, 2, {0, 0}, 2, 1, 0, 0, 2},
        CircleCircleCase{"concentric, different radii", {0, 0}, 1, {0, 0}, 2, 1, -1, 0, 1},
        CircleCircleCase{"concentric at the reference point", {0, 5}, 1, {0, 5}, 1, 1, 0, 1, 5},
        // Touching is judged beside the lengths, whatever the scale: at 1e9
        // rounding leaves the radii 1e-7 away from the centres' gap.
        CircleCircleCase{
            "outer tangency at a large scale", {0, 0}, 1e9 / 3, {1e9, 0}, 2e9 / 3, 1, 0, 1e9 / 3, 0}));

TEST(PointAtDistanceTowards, FollowsTheRayOrOneZero)
{
    EXPECT_TRUE(VectorNear(s_point_at_distance_towards(s_point(1, 1), 2, s_point(1, 1)), 3, 1));
    EXPECT_TRUE(VectorNear(s_point_at_distance_towards(s_point(1, 1), 2, s_point(1, 10)), 1, 3));
}

struct SideCase
{
    const char* what;
    s_point p1, p2, q;
    int side;
};

using SideOfLine = ::testing::TestWithParam<SideCase>;

TEST_P(SideOfLine, IsPlusOneOnTheLeftOrOnTheLine)
{
    const SideCase& c = GetParam();
    EXPECT_EQ(s_point_side_of_line(c.p1, c.p2, c.q), c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideOfLine,
    ::testing::Values(SideCase{"left", {0, 0}, {1, 0}, {0, 1}, 1},
                      SideCase{"right", {0, 0}, {1, 0}, {0, -1}, -1},
                      SideCase{"on the line", {0, 0}, {1, 0}, {5, 0}, 1},
                      SideCase{"coincident points, right of x = 0", {0, 0}, {0, 0}, {1, 5}, 1},
                      SideCase{"coincident points, left of x = 0", {0, 0}, {0, 0}, {-1, 5}, -1}));
} // namespace
