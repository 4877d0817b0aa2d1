#include "numeric/s_vector.h"

#include "numeric/tests/GeometryAssertions.h"

#include <numbers>

namespace
{
const double pi = std::numbers::pi;
const double halfRoot2 = std::numbers::sqrt2 / 2;

struct VectorCase
{
    const char* what;
    double x, y;
    double expectedX, expectedY;
};

using Normalize = ::testing::TestWithParam<VectorCase>;

TEST_P(Normalize, GivesUnitVectorOrTheFallbackDirection)
{
    const VectorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    s_vector v(c.x, c.y);
    v.normalize();
    EXPECT_TRUE(VectorNear(v, c.expectedX, c.expectedY, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Normalize,
    ::testing::Values(VectorCase{"zero", 0, 0, 1, 0}, VectorCase{"tiny x", 1e-7, 0, 1, 0},
                      VectorCase{"squared length exactly 1e-12", 0, 1e-6, 1, 0},
                      VectorCase{"squared length 2e-12", 1e-6, 1e-6, halfRoot2, halfRoot2},
                      VectorCase{"three four five", 3, 4, 0.6, 0.8}, VectorCase{"negative", 0, -2, 0, -1}));

TEST(Normalize, FallbackIsExactlyOneZero)
{
    s_vector v(1e-7, 0);
    v.normalize();
    EXPECT_TRUE(RealIs(v.x, 1));
    EXPECT_TRUE(RealIs(v.y, 0));
}

TEST(Length, IsZeroUpToSquaredLengthOf1eMinus12)
{
    EXPECT_TRUE(RealIs(s_vector(1e-6, 0).length(), 0));
    EXPECT_TRUE(RealNear(s_vector(2e-6, 0).length(), 2e-6, 1e-18));
    EXPECT_TRUE(RealNear(s_vector(3, -4).length(), 5));
}

TEST(Length, OfAnInfiniteVectorIsInfinite)
{
    EXPECT_EQ(s_vector(ZRReal(ZRReal::PlusInfinity), 0).length().GetKind(), ZRReal::PlusInfinity);
}

TEST(UnitPerpendicular, TurnsCounterClockwiseAndFallsBackToOneZero)
{
    EXPECT_TRUE(VectorNear(s_vector(3, 4).unit_perpendicular(), -0.8, 0.6));
    EXPECT_TRUE(VectorNear(s_vector(0, 0).unit_perpendicular(), 1, 0));
}

using Angle = ::testing::TestWithParam<VectorCase>;

TEST_P(Angle, LiesInAFullTurnFromZero)
{
    const VectorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(RealNear(s_vector(c.x, c.y).angle(), c.expectedX, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Angle,
    ::testing::Values(VectorCase{"down", 0, -1, 3 * pi / 2, 0}, VectorCase{"right", 1, 0, 0, 0},
                      VectorCase{"left", -1, 0, pi, 0}, VectorCase{"zero vector", 0, 0, pi / 2, 0},
                      VectorCase{"fourth quadrant", 1, -1, 7 * pi / 4, 0},
                      VectorCase{"almost down, slightly left", -1e-9, -1, 3 * pi / 2 - 1e-9, 0},
                      VectorCase{"almost down, slightly right", 1e-9, -1, 3 * pi / 2 + 1e-9, 0}));

TEST(AngleBetween, IsCounterClockwiseFromFirstToSecond)
{
    EXPECT_TRUE(RealNear(s_vector_angle_between(s_vector(0, 1), s_vector(1, 0)), 3 * pi / 2, 1e-12));
    EXPECT_TRUE(RealNear(s_vector_angle_between(s_vector(1, 0), s_vector(0, 1)), pi / 2, 1e-12));
}

TEST(MaxAbs, TakesTheLargerMagnitude)
{
    EXPECT_TRUE(RealIs(s_vector(-3, 3).max_abs(), 3));
    EXPECT_TRUE(RealIs(s_vector(1, -4).max_abs(), 4));
}

TEST(VectorEqual, ComparesStoredDoublesExactly)
{
    EXPECT_TRUE(s_vector_equal(s_vector(1, 2), s_vector(1, 2)));
    EXPECT_FALSE(s_vector_equal(s_vector(1, 2), s_vector(1, 2 + 1e-15)));
    EXPECT_TRUE(s_vector_equal(s_vector(ZRReal(ZRReal::PlusInfinity), 0), s_vector(1.0, 0)));
}

TEST(Arithmetic, AddsSubtractsAndScales)
{
    const s_vector a(1, 2);
    const s_vector b(3, -1);
    EXPECT_TRUE(VectorNear(s_vector_add(a, b), 4, 1));
    EXPECT_TRUE(VectorNear(s_vector_sub(a, b), -2, 3));
    EXPECT_TRUE(VectorNear(s_vector_scale_left(2, a), 2, 4));
    EXPECT_TRUE(VectorNear(s_vector_scale(a, -1), -1, -2));
    EXPECT_TRUE(VectorNear(a.negated(), -1, -2));
    EXPECT_TRUE(RealNear(s_vector_dot(a, b), 1));
    EXPECT_TRUE(RealNear(s_vector_cross(a, b), -7));

    s_vector v(a);
    v.add_in_place(b).scale_in_place(0.5).subtract_in_place(s_vector(1, 1));
    EXPECT_TRUE(VectorNear(v, 1, -0.5));
}

TEST(Coordinate, OutOfRangeIndexGivesFiniteZero)
{
    const s_vector v(5, 6);
    EXPECT_TRUE(RealIs(v.coordinate(0), 5));
    EXPECT_TRUE(RealIs(v.coordinate(1), 6));
    EXPECT_TRUE(RealIs(v.coordinate(2), 0));
    EXPECT_TRUE(RealIs(v.coordinate(-1), 0));
    const s_vector3D w(7, 8, 9);
    EXPECT_TRUE(RealIs(w.coordinate(2), 9));
    EXPECT_TRUE(RealIs(w.coordinate(3), 0));
}

TEST(Points, MidpointDistanceAndInterpolation)
{
    const s_point a(0, 0);
    const s_point b(2, 4);
    EXPECT_TRUE(VectorNear(s_point::midpoint_of(a, b), 1, 2));
    EXPECT_TRUE(RealNear(s_point_distance(a, s_point(3, 4)), 5));
    EXPECT_TRUE(VectorNear(s_point_interpolate(a, b, 0.25), 0.5, 1));
    EXPECT_TRUE(VectorNear(s_point_interpolate(a, b, 0), 0, 0));
}

struct AngleAtCase
{
    const char* what;
    s_point p1, p2, p3;
    double expected;
};

using AngleAt = ::testing::TestWithParam<AngleAtCase>;

TEST_P(AngleAt, IsTheUnsignedAngleAtTheMiddlePoint)
{
    const AngleAtCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(RealNear(s_point_angle_at(c.p1, c.p2, c.p3), c.expected, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleAt,
    ::testing::Values(AngleAtCase{"first point coincides", {1, 1}, {1, 1}, {3, 0}, 0},
                      AngleAtCase{"middle point between", {-1, 0}, {0, 0}, {2, 0}, pi},
                      AngleAtCase{"same ray", {1, 0}, {0, 0}, {2, 0}, 0},
                      AngleAtCase{"right angle", {1, 0}, {0, 0}, {0, 3}, pi / 2},
                      AngleAtCase{"clockwise order is still positive", {0, 3}, {0, 0}, {1, 1}, pi / 4}));

TEST(Vector3D, AddsScalesAndCrosses)
{
    const s_vector3D cross = s_vector3D_cross(s_vector3D(1, 0, 0), s_vector3D(0, 1, 0));
    EXPECT_TRUE(RealIs(cross.x, 0));
    EXPECT_TRUE(RealIs(cross.y, 0));
    EXPECT_TRUE(RealIs(cross.z, 1));
    const s_vector3D sum =
        s_vector3D_add(s_vector3D(1, 2, 3), s_vector3D_scale_left(2, s_vector3D(1, 1, -1)));
    EXPECT_TRUE(RealIs(sum.x, 3));
    EXPECT_TRUE(RealIs(sum.y, 4));
    EXPECT_TRUE(RealIs(sum.z, 1));
}

struct SignCase
{
    const char* what;
    ZRReal r;
    int expected;
};

using SignTolerant = ::testing::TestWithParam<SignCase>;

TEST_P(SignTolerant, IgnoresValuesWithin1eMinus12)
{
    const SignCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sign_tolerant(c.r), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignTolerant,
                         ::testing::Values(SignCase{"tiny positive", 1e-13, 0},
                                           SignCase{"small negative", -1e-11, -1},
                                           SignCase{"positive", 2.0, 1},
                                           SignCase{"plus infinity", ZRReal(ZRReal::PlusInfinity), 1},
                                           SignCase{"minus infinity", ZRReal(ZRReal::MinusInfinity), -1},
                                           SignCase{"indeterminate", ZRReal(ZRReal::Indeterminate), 0}));
} // namespace
