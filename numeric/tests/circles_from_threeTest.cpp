#include "numeric/circles_from_three.h"

#include "numeric/intersections.h"
#include "numeric/tests/GeometryAssertions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
const double root2 = std::sqrt(2.0);

::testing::AssertionResult Vector3DNear(const s_vector3D& v, double x, double y, double z)
{
    if (RealNear(v.x, x) && RealNear(v.y, y) && RealNear(v.z, z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << v.x.Value() << ", " << v.y.Value() << ", " << v.z.Value() << "), expected (" << x
           << ", " << y << ", " << z << ")";
}

::testing::AssertionResult CircleNear(const s_circle& circle, double x, double y, double radius)
{
    return Vector3DNear(s_vector3D(circle.centre.x, circle.centre.y, circle.radius), x, y, radius);
}

s_vector3D V(double x, double y, double z)
{
    return s_vector3D(x, y, z);
}

s_point P(double x, double y)
{
    return s_point(x, y);
}

TEST(PlaneIntersection, GivesDirectionAndPointNearestOrigin)
{
    s_vector3D point(7.0, 7.0, 7.0);
    s_vector3D direction(7.0, 7.0, 7.0);
    int flag = -1;

    s_vector3D_plane_intersection(V(1, 0, 0), 1, V(0, 1, 0), 2, point, direction, flag);

    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(Vector3DNear(direction, 0, 0, 1));
    EXPECT_TRUE(Vector3DNear(point, 1, 2, 0));
}

TEST(Solve3, SingularSystemGivesOriginAndFlag)
{
    int flag = -1;
    const s_vector3D X = s_vector3D_solve3(V(1, 0, 0), 1, V(2, 0, 0), 2, V(0, 1, 0), 3, flag);

    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(Vector3DNear(X, 0, 0, 0));
}

// The line of two planes against the quadric of a circle condition.
struct QuadricCase
{
    const char* what;
    s_vector3D U;
    double bu;
    s_vector3D W;
    double bw;
    s_point C;
    double rho;
    double delta;
    int k;
    int count;
    int flag;
    s_vector3D X1;
    s_vector3D X2;
};

void PrintTo(const QuadricCase& c, std::ostream* os)
{
    *os << c.what;
}

class LineMeetsCircleCondition : public ::testing::TestWithParam<QuadricCase>
{
};

TEST_P(LineMeetsCircleCondition, GivesPointsOnTheQuadric)
{
    const QuadricCase& c = GetParam();
    // Points that are not written stay at this marker.
    s_vector3D X1(7.0, 7.0, 7.0);
    s_vector3D X2(7.0, 7.0, 7.0);
    int flag = -1;

    const int count =
        s_vector3D_line_meets_circle_condition(c.U, c.bu, c.W, c.bw, c.C, c.rho, c.delta, c.k, X1, X2, flag);

    EXPECT_EQ(count, c.count);
    EXPECT_EQ(flag, c.flag);
    EXPECT_TRUE(Vector3DNear(X1, c.X1.x.Value(), c.X1.y.Value(), c.X1.z.Value()));
    EXPECT_TRUE(Vector3DNear(X2, c.X2.x.Value(), c.X2.y.Value(), c.X2.z.Value()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMeetsCircleCondition,
    ::testing::Values(
        // x = 0, z = 0 runs along -y and crosses the unit cylinder twice.
        QuadricCase{"line across cylinder", V(1, 0, 0), 0, V(0, 0, 1), 0, P(0, 0), 1, 0, 0, 2, 0, V(0, -1, 0),
                    V(0, 1, 0)},
        // With no linear term a zero discriminant still gives two equal roots.
        QuadricCase{"line touching cylinder", V(1, 0, 0), 1, V(0, 0, 1), 0, P(0, 0), 1, 0, 0, 2, 0,
                    V(1, 0, 0), V(1, 0, 0)},
        QuadricCase{"cylinder radius from rho and delta", V(1, 0, 0), 0, V(0, 0, 1), 0, P(0, 0), 3, 4, 0, 2,
                    0, V(0, -5, 0), V(0, 5, 0)},
        QuadricCase{"line along cylinder axis misses it", V(1, 0, 0), 1, V(0, 1, 0), 2, P(0, 0), 1, 0, 0, 0,
                    0, V(1, 2, 0), V(1, 2, 0)},
        QuadricCase{"line along cylinder axis lies on it", V(1, 0, 0), 3, V(0, 1, 0), 4, P(0, 0), 3, 4, 0, 1,
                    0, V(3, 4, 0), V(3, 4, 0)},
        // The z axis meets |X - (3, 0)| = |z - 1| at z = 4 and z = -2.
        QuadricCase{"axis meets cone", V(1, 0, 0), 0, V(0, 1, 0), 0, P(3, 0), 1, 0, 1, 2, 0, V(0, 0, -2),
                    V(0, 0, 4)},
        // The line y = z, x = 0 is parallel to a generator of the cone about (0, 3): one point.
        QuadricCase{"line parallel to cone generator", V(1, 0, 0), 0, V(0, 1, -1), 0, P(0, 3), 0, 0, 1, 1, 0,
                    V(0, 1.5, 1.5), V(0, 1.5, 1.5)},
        QuadricCase{"line on cone asymptote direction misses", V(1, 0, 0), 0, V(0, 1, -1), 0, P(3, 0), 0, 0,
                    1, 0, 0, V(0, 0, 0), V(0, 0, 0)},
        QuadricCase{"parallel planes", V(1, 0, 0), 1, V(1, 0, 0), 2, P(0, 0), 1, 0, 0, 0, 1, V(7, 7, 7),
                    V(7, 7, 7)}));

struct SideCase
{
    const char* what;
    s_vector3D A;
    s_vector3D B;
    s_vector3D C;
    s_point q;
    int side;
};

void PrintTo(const SideCase& c, std::ostream* os)
{
    *os << c.what;
}

class SideOfOrthogonalCircle : public ::testing::TestWithParam<SideCase>
{
};

TEST_P(SideOfOrthogonalCircle, TellsInsideFromOutside)
{
    const SideCase& c = GetParam();
    EXPECT_EQ(s_circle_side_of_orthogonal_circle(c.A, c.B, c.C, c.q), c.side);
}

// The circles of radius sqrt(3) about (2, 0), (0, 2) and (-2, 0) are orthogonal to the unit circle.
const double root3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, SideOfOrthogonalCircle,
    ::testing::Values(
        SideCase{"inside", V(2, 0, root3), V(0, 2, root3), V(-2, 0, root3), P(0.5, 0), -1},
        SideCase{"outside", V(2, 0, root3), V(0, 2, root3), V(-2, 0, root3), P(1.5, 0), 1},
        SideCase{"radius sign ignored", V(2, 0, -root3), V(0, 2, root3), V(-2, 0, root3), P(1.5, 0), 1},
        SideCase{"collinear, left of centres", V(0, 0, 1), V(1, 0, 1), V(2, 0, 2), P(0, 1), 1},
        SideCase{"collinear, right of centres", V(0, 0, 1), V(1, 0, 1), V(2, 0, 2), P(0, -1), -1},
        SideCase{"first two centres coincide", V(0, 0, 1), V(0, 0, 2), V(0, 3, 1), P(1, 0), -1}));

struct LinePairCase
{
    const char* what;
    s_line line1;
    s_line line2;
    s_point q;
    int side;
};

void PrintTo(const LinePairCase& c, std::ostream* os)
{
    *os << c.what;
}

class SideOfLinePair : public ::testing::TestWithParam<LinePairCase>
{
};

TEST_P(SideOfLinePair, TellsTowardsMeetingPoint)
{
    const LinePairCase& c = GetParam();
    EXPECT_EQ(s_point_side_of_line_pair(P(1, 1), c.line1, c.line2, c.q), c.side);
}

const s_line xAxis(0, 1, 0);
const s_line yAxis(1, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, SideOfLinePair,
    ::testing::Values(LinePairCase{"towards corner", yAxis, xAxis, P(0.5, 0.5), 1},
                      LinePairCase{"away from corner", yAxis, xAxis, P(2, 2), -1},
                      LinePairCase{"beside the way to corner", yAxis, xAxis, P(2, 0), 1},
                      LinePairCase{"parallels, left of normal", yAxis, s_line(1, 0, -2), P(1, 2), 1},
                      LinePairCase{"parallels, right of normal", yAxis, s_line(1, 0, -2), P(1, 0), -1},
                      LinePairCase{"same line", yAxis, yAxis, P(2, 1), -1}));

TEST(ThreeLineConditions, TouchingOnTheInnerSidesGiveTheIncircle)
{
    const s_line hypotenuse(root2 / 2, root2 / 2, -root2);
    int result = -1;

    const s_circle circle =
        s_circle_from_three_line_conditions(yAxis, 0, 1, 1, xAxis, 0, 1, 1, hypotenuse, 0, 1, -1, result);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(CircleNear(circle, 2 - root2, 2 - root2, 2 - root2));
}

TEST(ThreeLineConditions, DistancesShiftTheCentre)
{
    // Centre at distance 1 from x = 0 and 2 from y = 0 whatever the radius, and at distance radius - 1 on
    // the negative side of x = 4.
    int result = -1;

    const s_circle circle = s_circle_from_three_line_conditions(yAxis, 1, 0, 1, xAxis, 2, 0, 1,
                                                                s_line(1, 0, -4), -1, 1, -1, result);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(CircleNear(circle, 1, 2, 4));
}

TEST(ThreeLineConditions, NoRadiusTermIsSingular)
{
    int result = -1;

    const s_circle circle = s_circle_from_three_line_conditions(yAxis, 1, 0, 1, xAxis, 2, 0, 1,
                                                                s_line(1, 0, -4), 0, 0, 1, result);

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(CircleNear(circle, 0, 0, 0));
}

// A solver run and the circle it should give.
struct SolverCase
{
    const char* what;
    int s;
    int choice;
    int result;
    double x;
    double y;
    double radius;
};

void PrintTo(const SolverCase& c, std::ostream* os)
{
    *os << c.what;
}

class ThreeCircleConditions : public ::testing::TestWithParam<SolverCase>
{
};

// Circles of radii 2, 2 and 0.5 about (0, 0), (10, 0) and (5, 1); touched from outside (s = -1) by the
// circles about (5, 24.75) of radius 23.25, outside their orthogonal circle, and about (5, -3.75) of radius
// 4.25, inside it.
TEST_P(ThreeCircleConditions, ChoosesBySideOfOrthogonalCircle)
{
    const SolverCase& c = GetParam();
    int result = -1;

    const s_circle circle = s_circle_from_three_circle_conditions(P(0, 0), 2, c.s, P(10, 0), 2, c.s, P(5, 1),
                                                                  0.5, c.s, c.choice, result);

    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(CircleNear(circle, c.x, c.y, c.radius));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeCircleConditions,
                         ::testing::Values(SolverCase{"outside orthogonal circle", -1, 1, 0, 5, 24.75, 23.25},
                                           SolverCase{"inside orthogonal circle", -1, -1, 0, 5, -3.75, 4.25},
                                           // Touching from inside, both candidates have negative radii.
                                           SolverCase{"negative radii", 1, 1, 1, 0, 0, 1}));

TEST(ThreeCircleConditions, CollinearCentresChooseBySideOfTheirLine)
{
    // Circles about (-4, 0), (0, 0), (4, 0) of radii 1, 2, 1 inside circles of radius 9.5 about (0, +-7.5).
    for (const int choice : {1, -1})
    {
        SCOPED_TRACE(choice);
        int result = -1;

        const s_circle circle = s_circle_from_three_circle_conditions(P(-4, 0), 1, 1, P(0, 0), 2, 1, P(4, 0),
                                                                      1, 1, choice, result);

        EXPECT_EQ(result, 0);
        EXPECT_TRUE(CircleNear(circle, 0, 7.5 * choice, 9.5));
    }
}

TEST(ThreeCircleConditions, SinglePositiveCandidateIsTaken)
{
    // Unit circles at the corners of an equilateral triangle of side 4, touched from outside.
    const double height = 2 * root3;
    int result = -1;

    const s_circle circle = s_circle_from_three_circle_conditions(P(0, 0), 1, -1, P(4, 0), 1, -1,
                                                                  P(2, height), 1, -1, -1, result);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(CircleNear(circle, 2, height / 3, 4 / root3 - 1));
}

TEST(ThreeCircleConditions, EqualCirclesGiveNoCandidate)
{
    int result = -1;

    const s_circle circle =
        s_circle_from_three_circle_conditions(P(0, 0), 1, -1, P(0, 0), 1, -1, P(2, 2), 1, -1, 1, result);

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(CircleNear(circle, 0, 0, 1));
}

TEST(TwoCircleAndLineConditions, ChoiceFollowsSideOfCentreLine)
{
    // Circles about (-2, 3) and (3, 2) of radii 1 and 0.5, touched from outside by circles that touch
    // y = 0 from above.
    const s_point P1 = P(-2, 3);
    const s_point P2 = P(3, 2);
    for (const int choice : {1, -1})
    {
        SCOPED_TRACE(choice);
        int result = -1;

        const s_circle circle = s_circle_from_two_circle_and_line_conditions(P1, 1, 1, P2, 0.5, 1, xAxis, 0,
                                                                             1, 1, choice, result);

        ASSERT_EQ(result, 0);
        EXPECT_EQ(s_point_side_of_line(P1, P2, circle.centre), choice);
        EXPECT_TRUE(RealNear(circle.centre.y, circle.radius.Value()));
        EXPECT_TRUE(RealNear(s_point_distance(circle.centre, P1), circle.radius.Value() + 1));
        EXPECT_TRUE(RealNear(s_point_distance(circle.centre, P2), circle.radius.Value() + 0.5));
    }
}

TEST(TwoCircleAndLineConditions, SymmetricFigureHasOneCandidate)
{
    // Unit circles about (-3, 0) and (3, 0), touched from outside by a circle that touches y = -2 from
    // above: the quadric equation is linear.
    int result = -1;

    const s_circle circle = s_circle_from_two_circle_and_line_conditions(
        P(-3, 0), 1, 1, P(3, 0), 1, 1, s_line(0, 1, 2), 0, 1, 1, -1, result);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(CircleNear(circle, 0, 0, 2));
}

class CircleAndTwoLineConditions : public ::testing::TestWithParam<SolverCase>
{
};

// Circles touching both axes from the positive side and the unit circle about (4, 4) from outside: radius
// 9 - 5 sqrt 2 towards the corner, 9 + 5 sqrt 2 beyond the unit circle.
TEST_P(CircleAndTwoLineConditions, ChoosesBySideTowardsCorner)
{
    const SolverCase& c = GetParam();
    int result = -1;

    const s_circle circle = s_circle_from_circle_and_two_line_conditions(P(4, 4), 1, c.s, yAxis, 0, 1, 1,
                                                                         xAxis, 0, 1, 1, c.choice, result);

    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(CircleNear(circle, c.x, c.y, c.radius));
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleAndTwoLineConditions,
                         ::testing::Values(SolverCase{"towards corner", 1, 1, 0, 9 - 5 * root2, 9 - 5 * root2,
                                                      9 - 5 * root2},
                                           SolverCase{"beyond the circle", 1, -1, 0, 9 + 5 * root2,
                                                      9 + 5 * root2, 9 + 5 * root2}));

TEST(CircleAndTwoLineConditions, ParallelLinesGiveNoCandidate)
{
    int result = -1;

    const s_circle circle = s_circle_from_circle_and_two_line_conditions(
        P(4, 4), 1, 1, yAxis, 0, 1, 1, s_line(1, 0, -2), 0, 1, 1, 1, result);

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(CircleNear(circle, 0, 0, 1));
}
} // namespace
