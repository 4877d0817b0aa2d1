#include "numeric/transform.h"

#include "numeric/tests/GeometryAssertions.h"

#include <cmath>
#include <numbers>

namespace
{
const double pi = std::numbers::pi;
const double halfRoot2 = std::numbers::sqrt2 / 2;

struct MapCase
{
    const char* what;
    transform map;
    s_point p;
    double x, y;
};

using MapPoint = ::testing::TestWithParam<MapCase>;

TEST_P(MapPoint, GivesTheImageAndTheStoredInverseMapsItBack)
{
    const MapCase& c = GetParam();
    const s_point image = c.map.apply_to_point(c.p);
    EXPECT_TRUE(VectorNear(image, c.x, c.y, 1e-12));
    EXPECT_TRUE(VectorNear(c.map.inverse().apply_to_point(image), c.p.x.Value(), c.p.y.Value(), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapPoint,
    ::testing::Values(
        MapCase{"identity", transform(), {3, 4}, 3, 4},
        MapCase{"quarter turn", transform::make_rotation(pi / 2), {1, 0}, 0, 1},
        MapCase{"rotation from cosine and sine", transform::make_rotation_cs(0, -1), {1, 0}, 0, -1},
        MapCase{"scaling acts before the translation",
                transform_compose(transform::make_translation(s_vector(1, 0)), transform::make_scaling(2, 2)),
                {1, 1},
                3,
                2},
        MapCase{"translation acts before the scaling",
                transform_compose(transform::make_scaling(2, 2), transform::make_translation(s_vector(1, 0))),
                {1, 1},
                4,
                2},
        MapCase{"translation", transform::make_translation(s_vector(5, 5)), {1, 0}, 6, 5},
        MapCase{"half turn about a point", transform_rotation_about_point(pi, s_point(1, 1)), {2, 1}, 0, 1},
        MapCase{"scaling about a point", transform_scaling_about_point(2, s_point(1, 1)), {2, 1}, 3, 1},
        MapCase{"reflection in the y-axis", transform_reflection_y_axis(), {2, 3}, -2, 3},
        MapCase{"reflection in the x-axis", transform_reflection_x_axis(), {2, 3}, 2, -3},
        MapCase{"rotation between unit vectors",
                transform_rotation_between(s_vector(0, 1), s_vector(1, 0)),
                {1, 0},
                0,
                1},
        MapCase{"line y = 2 onto the y-axis: its nearest point",
                transform_line_to_y_axis(s_line(0, 1, -2)),
                {0, 2},
                0,
                0},
        MapCase{"line y = 2 onto the y-axis: left of it",
                transform_line_to_y_axis(s_line(0, 1, -2)),
                {-7, 2},
                0,
                7},
        MapCase{"line y = 2 onto the y-axis: right of it",
                transform_line_to_y_axis(s_line(0, 1, -2)),
                {7, 2},
                0,
                -7},
        MapCase{"reflection in y = x",
                transform_reflection_in_line(s_line(halfRoot2, -halfRoot2, 0)),
                {1, 0},
                0,
                1},
        MapCase{"reflection in x = 1", transform_reflection_in_line(s_line(1, 0, -1)), {3, 5}, -1, 5}));

TEST(Transform, IdentityHasDeterminantAndScaleOne)
{
    const transform identity;
    EXPECT_TRUE(RealIs(identity.get_determinant(), 1));
    EXPECT_TRUE(RealIs(identity.get_scale(), 1));
}

TEST(Transform, RotationKeepsLengths)
{
    EXPECT_TRUE(RealNear(transform::make_rotation(pi / 2).get_scale(), 1, 1e-15));
    EXPECT_TRUE(RealNear(transform_rotation_about_point(1.0, s_point(3, -2)).get_scale(), 1, 1e-15));
}

TEST(Transform, ScaleIsTheRootOfTheDeterminant)
{
    const transform stretch = transform::make_scaling(2, 3);
    EXPECT_TRUE(RealIs(stretch.get_determinant(), 6));
    EXPECT_TRUE(RealNear(stretch.get_scale(), std::sqrt(6.0), 1e-15));
    EXPECT_TRUE(RealNear(transform::make_uniform_scaling(-2).get_scale(), 2, 1e-15));
    EXPECT_TRUE(RealNear(transform_reflection_y_axis().get_determinant(), -1, 0));
    EXPECT_TRUE(RealNear(transform_reflection_y_axis().get_scale(), 1, 0));
}

TEST(Transform, NearlySingularMapHasScaleZero)
{
    const transform tiny = transform::make_scaling(1e-7, 1e-7);
    EXPECT_TRUE(RealNear(tiny.get_determinant(), 1e-14, 1e-28));
    EXPECT_TRUE(RealIs(tiny.get_scale(), 0));
}

TEST(Transform, ZeroScalingStoresAnInfiniteInverse)
{
    const transform flat = transform::make_scaling(0, 1);
    EXPECT_TRUE(RealIs(flat.get_determinant(), 0));
    EXPECT_TRUE(RealIs(flat.get_scale(), 0));
    EXPECT_EQ(flat.inverse_matrix[0][0].GetKind(), ZRReal::PlusInfinity);
}

TEST(Transform, InvertExchangesTheMatrices)
{
    transform t = transform::make_scaling(2, 4);
    t.invert();
    EXPECT_TRUE(RealIs(t.matrix[0][0], 0.5));
    EXPECT_TRUE(RealIs(t.inverse_matrix[1][1], 4));
    EXPECT_TRUE(RealIs(t.get_determinant(), 0.125));
    EXPECT_TRUE(RealNear(t.get_scale(), std::sqrt(0.125), 1e-15));
}

TEST(Transform, VectorsIgnoreTheTranslation)
{
    const transform shift = transform::make_translation(s_vector(5, 5));
    EXPECT_TRUE(VectorNear(shift.apply_to_vector(s_vector(1, 0)), 1, 0, 0));
}

TEST(Transform, ComposedInverseIsExact)
{
    const transform t = transform_compose(transform_rotation_about_point(0.3, s_point(1, 2)),
                                          transform_scaling_about_point(3, s_point(-1, 0)));
    const transform round = transform_compose(t.inverse(), t);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(RealNear(round.matrix[i][j], i == j ? 1 : 0, 1e-12)) << i << ", " << j;
    EXPECT_TRUE(RealNear(t.get_scale(), 3, 1e-12));
}

struct LineMapCase
{
    const char* what;
    transform map;
    s_line line;
    double a, b, c;
};

using MapLine = ::testing::TestWithParam<LineMapCase>;

TEST_P(MapLine, GivesTheImageWithAUnitNormal)
{
    const LineMapCase& c = GetParam();
    EXPECT_TRUE(LineNear(c.map.apply_to_line(c.line), c.a, c.b, c.c, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLine,
    ::testing::Values(
        LineMapCase{"translated x-axis", transform::make_translation(s_vector(0, 3)), {0, 1, 0}, 0, 1, -3},
        LineMapCase{"scaled line x = 1", transform::make_uniform_scaling(2), {1, 0, -1}, 1, 0, -2},
        LineMapCase{"line given with a long normal", transform(), {0, 4, -8}, 0, 1, -2},
        LineMapCase{"rotated line x = 1", transform::make_rotation(pi / 2), {1, 0, -1}, 0, 1, -1}));
} // namespace
