#include "numeric/line_builders.h"

#include "numeric/tests/GeometryAssertions.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

namespace
{
const double pi = std::numbers::pi;
const double halfRoot2 = std::numbers::sqrt2 / 2;

// A fallback whose normal differs from the (1, 0) of a failed normalization.
const s_line horizontalFallback(0, 1, 0);

TEST(ThroughPoints, NormalIsTheLeftNormalOfTheDirection)
{
    EXPECT_TRUE(LineNear(s_line_through_points(s_point(0, 0), s_point(1, 0), s_line()), 0, 1, 0));
    EXPECT_TRUE(LineNear(s_line_through_points(s_point(1, 0), s_point(0, 0), s_line()), 0, -1, 0));
}

TEST(ThroughPoints, CoincidentPointsTakeTheFallbackNormal)
{
    const s_line line = s_line_through_points(s_point(2, 3), s_point(2, 3), horizontalFallback);
    EXPECT_TRUE(LineNear(line, 0, 1, -3));
}

TEST(ThroughPoints, PointsTooCloseToNormalizeTakeTheFallbackNormal)
{
    const s_point p1(0, 0);
    const s_point p2(1e-7, 1e-7);
    const s_line line = s_line_through_points(p1, p2, horizontalFallback);
    EXPECT_TRUE(LineNear(line, 0, 1, 0));
    EXPECT_TRUE(RealNear(s_line_evaluate(p2, line), 0, 1e-6));
}

TEST(ThroughPoints, PointsJustFarEnoughApartAreNormalized)
{
    const s_line line = s_line_through_points(s_point(0, 0), s_point(2e-6, 0), horizontalFallback);
    EXPECT_TRUE(LineNear(line, 0, 1, 0));
    const s_line vertical = s_line_through_points(s_point(0, 0), s_point(0, 2e-6), horizontalFallback);
    EXPECT_TRUE(LineNear(vertical, -1, 0, 0));
}

struct OrientedCase
{
    const char* what;
    int k;
    double a, b, c;
};

using ThroughPointsOriented = ::testing::TestWithParam<OrientedCase>;

TEST_P(ThroughPointsOriented, TurnsTheNormalByTheSignOfK)
{
    const OrientedCase& c = GetParam();
    EXPECT_TRUE(
        LineNear(s_line_through_points_oriented(s_point(0, 1), s_point(2, 1), c.k, s_line()), c.a, c.b, c.c));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThroughPointsOriented,
                         ::testing::Values(OrientedCase{"positive", 1, 0, 1, -1},
                                           OrientedCase{"negative", -1, 0, -1, 1},
                                           OrientedCase{"zero counts as negative", 0, 0, -1, 1}));

TEST(PerpendicularBisector, NormalPointsFromFirstToSecond)
{
    EXPECT_TRUE(LineNear(s_line_perpendicular_bisector(s_point(0, 0), s_point(2, 0), s_line()), 1, 0, -1));
    EXPECT_TRUE(
        LineNear(s_line_perpendicular_bisector(s_point(1, 1), s_point(1, 1), horizontalFallback), 0, 1, -1));
}

TEST(RotatedThroughPoint, TurnsTheNormalCounterClockwise)
{
    const s_line line = s_line_rotated_through_point(s_line(0, 1, 0), pi / 2, s_point(1, 1));
    EXPECT_TRUE(LineNear(line, -1, 0, 1, 1e-15));
}

TEST(ParallelAtDistance, MovesTowardsTheNormal)
{
    EXPECT_TRUE(LineNear(s_line_parallel_at_distance(s_line(0, 1, 0), 2), 0, 1, -2, 0));
}

struct AtDistanceCase
{
    const char* what;
    s_line line;
    s_point p;
    double d;
};

using AtDistanceFromPoint = ::testing::TestWithParam<AtDistanceCase>;

// Every builder at a signed distance d from p must leave p evaluating to d.
TEST_P(AtDistanceFromPoint, PointEvaluatesToTheDistance)
{
    const AtDistanceCase& c = GetParam();
    EXPECT_TRUE(RealNear(s_line_evaluate(c.p, c.line), c.d, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtDistanceFromPoint,
    ::testing::Values(AtDistanceCase{"at angle and distance",
                                     s_line_at_angle_and_distance(s_line(0, 1, 0), 0.7, s_point(2, 3), 1.5),
                                     s_point(2, 3), 1.5},
                      AtDistanceCase{"with direction at distance",
                                     s_line_with_direction_at_distance(s_vector(1, 1), s_point(1, 2), -2),
                                     s_point(1, 2), -2},
                      AtDistanceCase{
                          "parallel at distance from point",
                          s_line_parallel_at_distance_from_point(s_point(0, 5), 2, s_line(0, 1, 0)),
                          s_point(0, 5), 2}));

TEST(WithDirectionAtDistance, LiesOnTheRightOfTheDirection)
{
    EXPECT_TRUE(LineNear(s_line_with_direction_at_distance(s_vector(1, 0), s_point(0, 0), 1), 0, 1, 1));
}

TEST(ParallelAtDistanceFromPoint, KeepsTheNormal)
{
    EXPECT_TRUE(
        LineNear(s_line_parallel_at_distance_from_point(s_point(0, 5), 2, s_line(0, 1, 0)), 0, 1, -3));
}

TEST(BisectorDirection, IsHalfwayOrTheFirstForOpposites)
{
    EXPECT_TRUE(
        VectorNear(s_vector_bisector_direction(s_vector(1, 0), s_vector(0, 1)), halfRoot2, halfRoot2));
    EXPECT_TRUE(VectorNear(s_vector_bisector_direction(s_vector(1, 0), s_vector(-1, 0)), 1, 0, 0));
}

struct BisectorCase
{
    const char* what;
    s_line line1;
    int s1;
    s_line line2;
    int s2;
    double a, b, c;
};

using AngleBisector = ::testing::TestWithParam<BisectorCase>;

TEST_P(AngleBisector, SelectsTheBisectorByTheFlips)
{
    const BisectorCase& c = GetParam();
    EXPECT_TRUE(LineNear(s_line_angle_bisector(c.line1, c.s1, c.line2, c.s2), c.a, c.b, c.c, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleBisector,
    ::testing::Values(
        BisectorCase{"axes, y = x", {1, 0, 0}, 1, {0, 1, 0}, 1, -halfRoot2, halfRoot2, 0},
        BisectorCase{"axes, second flipped, y = -x", {1, 0, 0}, 1, {0, 1, 0}, -1, halfRoot2, halfRoot2, 0},
        BisectorCase{"both flipped", {1, 0, 0}, -1, {0, 1, 0}, -1, halfRoot2, -halfRoot2, 0},
        BisectorCase{
            "crossing away from the origin", {1, 0, -2}, 1, {0, 1, -1}, 1, -halfRoot2, halfRoot2, halfRoot2},
        BisectorCase{
            "parallels: perpendicular through the midpoint", {0, 1, 0}, 1, {0, 1, -2}, 1, -1, 0, 0}));

struct TangentCase
{
    const char* what;
    s_point p1;
    double d1;
    s_point p2;
    double d2;
    int choice;
    int result;
    double a, b, c;
};

using AtDistancesFromPoints = ::testing::TestWithParam<TangentCase>;

TEST_P(AtDistancesFromPoints, GivesTheChosenLineOrThePreviousOne)
{
    const TangentCase& c = GetParam();
    const s_line previous(0.6, 0.8, 9);
    int result = 7;
    const s_line line = s_line_at_distances_from_points(c.p1, c.d1, c.p2, c.d2, c.choice, result, previous);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(LineNear(line, c.a, c.b, c.c, 1e-12));
    if (result == 0)
    {
        EXPECT_TRUE(RealNear(s_line_evaluate(c.p1, line), c.d1, 1e-12));
        EXPECT_TRUE(RealNear(s_line_evaluate(c.p2, line), c.d2, 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtDistancesFromPoints,
    ::testing::Values(
        TangentCase{"outer tangent below", {0, 0}, 1, {4, 0}, 1, 1, 0, 0, 1, 1},
        TangentCase{"outer tangent above", {0, 0}, 1, {4, 0}, 1, -1, 0, 0, -1, 1},
        TangentCase{"inner tangent", {0, 0}, 1, {4, 0}, -1, 1, 0, -0.5, std::sqrt(0.75), 1},
        TangentCase{"through the second point", {0, 0}, 1, {2, 0}, 0, 1, 0, -0.5, std::sqrt(0.75), 1},
        TangentCase{"through both points", {0, 0}, 0, {2, 0}, 0, 1, 0, 0, 1, 0},
        TangentCase{"one circle inside the other", {0, 0}, 1, {1, 0}, 3, 1, 1, 0.6, 0.8, 9},
        TangentCase{"coincident points, equal distances", {1, 0}, 2, {1, 0}, 2, 1, 0, 0.6, 0.8, 1.4},
        TangentCase{"coincident points, different distances", {1, 0}, 2, {1, 0}, 3, 1, 1, 0.6, 0.8, 9}));

TEST(AtDistancesFromPoints, PassesExactlyThroughTheSecondPoint)
{
    int result = 7;
    const s_point p2(4, 0);
    const s_line line = s_line_at_distances_from_points(s_point(0, 0), 1, p2, 0, 1, result, s_line());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(RealIs(s_line_evaluate(p2, line), 0));
}

struct OntoCase
{
    const char* what;
    s_line line1, line2;
    s_point p;
    double x, y;
};

using LineOntoLine = ::testing::TestWithParam<OntoCase>;

TEST_P(LineOntoLine, CarriesTheFirstLineAndItsNormalOntoTheSecond)
{
    const OntoCase& c = GetParam();
    const transform map = transform_line_onto_line(c.line1, c.line2);
    EXPECT_TRUE(VectorNear(map.apply_to_point(c.p), c.x, c.y, 1e-12));
    const s_line image = map.apply_to_line(c.line1);
    EXPECT_TRUE(
        LineNear(image, c.line2.normal.x.Value(), c.line2.normal.y.Value(), c.line2.constant.Value(), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineOntoLine,
    ::testing::Values(
        OntoCase{"crossing: rotation by pi/4 about (1, 0)",
                 {0, 1, 0},
                 s_line(s_vector(-halfRoot2, halfRoot2), s_point(1, 0)),
                 {2, 0},
                 1 + halfRoot2,
                 halfRoot2},
        OntoCase{"crossing, reversed normal: rotation by 5pi/4",
                 {0, 1, 0},
                 s_line(s_vector(halfRoot2, -halfRoot2), s_point(1, 0)),
                 {2, 0},
                 1 - halfRoot2,
                 -halfRoot2},
        OntoCase{"parallels with the same normal: translation", {0, 1, 0}, {0, 1, -2}, {5, 0}, 5, 2},
        OntoCase{"parallels with opposite normals: reflection in the midline",
                 {0, 1, 0},
                 {0, -1, 2},
                 {5, 0},
                 5,
                 2},
        OntoCase{
            "parallels with opposite normals, apart from the origin", {0, 1, -1}, {0, -1, 4}, {5, 3}, 5, 2},
        OntoCase{"the same line with opposite normals: half turn", {0, 1, -1}, {0, -1, 1}, {3, 1}, -3, 1}));

// Two directions' ends, and the fallback, for the lines through them.
struct ThroughCase
{
    const char* what;
    s_point p1, p2;
};

using ThroughPointsAsNormalized = ::testing::TestWithParam<ThroughCase>;

bool SameBits(ZRReal a, ZRReal b)
{
    return a.GetKind() == b.GetKind() &&
           (!a.IsFinite() || std::bit_cast<uint64_t>(a.Value()) == std::bit_cast<uint64_t>(b.Value()));
}

bool SameLine(const s_line& a, const s_line& b)
{
    return SameBits(a.normal.x, b.normal.x) && SameBits(a.normal.y, b.normal.y) && SameBits(a.constant, b.constant);
}

// The line along a direction, made by turning the direction and normalizing
// the turned vector.
s_line AlongByNormalizing(const s_point& p, const s_vector& e, const s_line& fallback)
{
    if (e.length() > ZRReal(1e-12))
        return s_line(e.unit_perpendicular(), p);
    return s_line(fallback.normal, p);
}

// The lines through two points, either way round and either orientation,
// and the normal alone, are to the last bit those of the direction turned
// and normalized.
TEST_P(ThroughPointsAsNormalized, GiveTheBitsOfTheNormalizedTurn)
{
    const ThroughCase& c = GetParam();
    for (const s_line& fallback : {s_line(), horizontalFallback})
    {
        const s_line normalized = AlongByNormalizing(c.p1, s_vector_sub(c.p2, c.p1), fallback);
        EXPECT_TRUE(SameLine(s_line_through_points(c.p1, c.p2, fallback), normalized));
        const s_vector normal = s_normal_through_points(c.p1, c.p2, fallback.normal);
        EXPECT_TRUE(SameBits(normal.x, normalized.normal.x) && SameBits(normal.y, normalized.normal.y))
            << "the normal alone";
        for (const int k : {1, -1})
            EXPECT_TRUE(SameLine(s_line_through_points_oriented(c.p1, c.p2, k, fallback),
                                 AlongByNormalizing(c.p1,
                                                    k > 0 ? s_vector_sub(c.p2, c.p1) : s_vector_sub(c.p1, c.p2),
                                                    fallback)))
                << "k = " << k;
    }
}

const double huge = std::numeric_limits<double>::max();
const double tiny = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Cases, ThroughPointsAsNormalized,
    ::testing::Values(
        ThroughCase{"spiral", s_point(3 * std::cos(0.9), 3 * std::sin(0.9)), s_point(4 * std::cos(1.2), 4 * std::sin(1.2))},
        ThroughCase{"axis", s_point(0, 0), s_point(0, 1)},
        ThroughCase{"negative zeros", s_point(-0.0, -0.0), s_point(-0.0, 5)},
        ThroughCase{"just long enough", s_point(0, 0), s_point(1.0000001e-6, 0)},
        ThroughCase{"just too short", s_point(0, 0), s_point(0.9999999e-6, 0)},
        ThroughCase{"coincident", s_point(2, 3), s_point(2, 3)},
        ThroughCase{"subnormal apart", s_point(0, 0), s_point(tiny, tiny)},
        ThroughCase{"squares overflow", s_point(-huge / 2, 0), s_point(huge / 2, huge / 2)},
        ThroughCase{"an infinite end", s_point(0, 0), s_point(ZRReal(ZRReal::PlusInfinity), ZRReal(1))},
        ThroughCase{"ends at opposite infinities",
                    s_point(ZRReal(ZRReal::MinusInfinity), ZRReal(0)),
                    s_point(ZRReal(ZRReal::PlusInfinity), ZRReal(2))},
        ThroughCase{"an indeterminate end", s_point(1, 1), s_point(ZRReal(ZRReal::Indeterminate), ZRReal(1))}),
    [](const ::testing::TestParamInfo<ThroughCase>& info)
    {
        std::string name;
        for (const char* c = info.param.what; *c != 0; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });
} // namespace
