#include "numeric/s_circle.h"

#include "numeric/s_ellipse.h"
#include "numeric/s_region.h"
#include "numeric/tests/GeometryAssertions.h"
#include "numeric/transform.h"

#include <numbers>

namespace
{
TEST(Circle, DefaultIsTheUnitCircle)
{
    const s_circle circle;
    EXPECT_TRUE(VectorNear(circle.get_centre(), 0, 0, 0));
    EXPECT_TRUE(RealIs(circle.radius, 1));
}

TEST(Circle, BuildersAndCopiesKeepTheGivenValues)
{
    const s_circle circle = s_circle::init_center_xy_radius(2, 3, -4);
    EXPECT_TRUE(VectorNear(circle.centre, 2, 3, 0));
    EXPECT_TRUE(RealIs(circle.radius, -4));
    const s_circle copy = s_circle::init_copy(circle);
    EXPECT_TRUE(VectorNear(copy.centre, 2, 3, 0));
    s_circle assigned;
    assigned.assign(circle);
    EXPECT_TRUE(RealIs(assigned.radius, -4));
}

TEST(Circle, AsVector3DCarriesThePowerOfTheOrigin)
{
    const s_vector3D v = s_circle(s_point(3, 4), 5).to_vector3D();
    EXPECT_TRUE(RealIs(v.x, 3));
    EXPECT_TRUE(RealIs(v.y, 4));
    EXPECT_TRUE(RealIs(v.z, 0));
}

TEST(Circle, AsConicKeepsItsAxes)
{
    const s_ellipse conic = s_circle(s_point(1, 1), 2).to_conic();
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_FALSE(conic.geometric);
    EXPECT_TRUE(VectorNear(conic.centre, 1, 1, 1e-12));
    EXPECT_TRUE(VectorNear(conic.axisPoint, 3, 1, 1e-12));
    EXPECT_TRUE(VectorNear(conic.secondAxisPoint, 1, 3, 1e-12));
}

struct MapCase
{
    const char* what;
    transform map;
    double cx, cy, radius;
};

class CircleImage : public ::testing::TestWithParam<MapCase>
{
};

TEST_P(CircleImage, ScalesTheRadiusByTheLengthFactor)
{
    const MapCase& c = GetParam();
    const s_circle image = c.map.apply_to_circle(s_circle(s_point(1, 0), 2));
    EXPECT_TRUE(VectorNear(image.centre, c.cx, c.cy, 1e-12));
    EXPECT_TRUE(RealNear(image.radius, c.radius, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleImage,
    ::testing::Values(MapCase{"rotation", transform::make_rotation(std::numbers::pi / 2), 0, 1, 2},
                      MapCase{"translation", transform::make_translation(s_vector(1, 1)), 2, 1, 2},
                      MapCase{"uniform scaling", transform::make_uniform_scaling(2), 2, 0, 4},
                      MapCase{"reflection", transform_reflection_y_axis(), -1, 0, 2},
                      MapCase{"singular map", transform::make_scaling(1, 0), 1, 0, 0}));

struct LineGapCase
{
    const char* what;
    double cx, cy, radius;
    double gap;
};

class LineCircleGap : public ::testing::TestWithParam<LineGapCase>
{
};

TEST_P(LineCircleGap, MeasuresFromTheXAxis)
{
    const LineGapCase& c = GetParam();
    EXPECT_TRUE(
        RealNear(s_line_circle_gap(s_line(0, 1, 0), s_circle(s_point(c.cx, c.cy), c.radius)), c.gap, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCircleGap,
                         ::testing::Values(LineGapCase{"apart", 0, 5, 2, 3},
                                           LineGapCase{"tangent", 0, 5, 5, 0},
                                           LineGapCase{"cutting", 0, -1, 2, -1}));

struct CircleGapCase
{
    const char* what;
    double c1x, r1, c2x, r2;
    double gap;
};

class CircleCircleGap : public ::testing::TestWithParam<CircleGapCase>
{
};

TEST_P(CircleCircleGap, IsSymmetricAndSigned)
{
    const CircleGapCase& c = GetParam();
    const s_circle first(s_point(c.c1x, 0), c.r1);
    const s_circle second(s_point(c.c2x, 0), c.r2);
    EXPECT_TRUE(RealNear(s_circle_circle_gap(first, second), c.gap, 1e-12));
    EXPECT_TRUE(RealNear(s_circle_circle_gap(second, first), c.gap, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleCircleGap,
                         ::testing::Values(CircleGapCase{"apart", 0, 1, 3, 1, 1},
                                           CircleGapCase{"touching outside", 0, 1, 2, 1, 0},
                                           CircleGapCase{"inside", 0, 5, 1, 1, 3},
                                           CircleGapCase{"touching inside", 0, 2, 1, 1, 0},
                                           CircleGapCase{"crossing", 0, 1, 1, 1, -1}));

struct SegmentCircleCase
{
    const char* what;
    double px, py, qx, qy;
    int count;
    double x1, y1, x2, y2;
};

class SegmentCircleIntersect : public ::testing::TestWithParam<SegmentCircleCase>
{
};

TEST_P(SegmentCircleIntersect, WritesTheCrossingsOnTheSegment)
{
    const SegmentCircleCase& c = GetParam();
    s_point out1(9, 9);
    s_point out2(9, 9);
    ASSERT_EQ(s_segment_circle_intersect(s_point(c.px, c.py), s_point(c.qx, c.qy), s_circle(), out1, out2),
              c.count);
    if (c.count >= 1)
    {
        EXPECT_TRUE(VectorNear(out1, c.x1, c.y1, 1e-12));
    }
    if (c.count == 2)
    {
        EXPECT_TRUE(VectorNear(out2, c.x2, c.y2, 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCircleIntersect,
    ::testing::Values(SegmentCircleCase{"through", -2, 0, 2, 0, 2, -1, 0, 1, 0},
                      SegmentCircleCase{"from the centre out", 0, 0, 2, 0, 1, 1, 0, 0, 0},
                      SegmentCircleCase{"from outside in", 2, 0, 0, 0, 1, 1, 0, 0, 0},
                      SegmentCircleCase{"tangent", -2, 1, 2, 1, 1, 0, 1, 0, 0},
                      SegmentCircleCase{"missing", -2, 2, 2, 2, 0, 0, 0, 0, 0},
                      SegmentCircleCase{"inside", -0.5, 0, 0.5, 0, 0, 0, 0, 0, 0},
                      SegmentCircleCase{"short of the circle", 2, 0, 3, 0, 0, 0, 0, 0, 0},
                      SegmentCircleCase{"coincident ends", 1, 0, 1, 0, 0, 0, 0, 0, 0}));

struct MeetsCircleCase
{
    const char* what;
    double cx, cy, radius;
    bool meets;
};

class RegionMeetsCircle : public ::testing::TestWithParam<MeetsCircleCase>
{
};

TEST_P(RegionMeetsCircle, TellsWhetherTheCircleLineShows)
{
    const MeetsCircleCase& c = GetParam();
    const s_region region = s_region::from_bounds(0, 0, 2, 1);
    EXPECT_EQ(region.meets_circle(s_circle(s_point(c.cx, c.cy), c.radius)), c.meets);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionMeetsCircle,
                         ::testing::Values(MeetsCircleCase{"enclosing every corner", 1, 0.5, 5, false},
                                           MeetsCircleCase{"inside with a corner outside", 1, 0.5, 1, true},
                                           MeetsCircleCase{"crossing an edge between corners", 1, 1.5, 0.8,
                                                           true},
                                           MeetsCircleCase{"beyond the nearest edge", 1, 2.5, 0.8, false},
                                           MeetsCircleCase{"touching the top edge", 1, 1.5, 0.5, true},
                                           MeetsCircleCase{"centre on the border", 2, 0.5, 0.25, true},
                                           MeetsCircleCase{"region within the disc", 5, 0.5, 10, false},
                                           MeetsCircleCase{"corners on both sides", 3, 0.5, 1.5, true},
                                           MeetsCircleCase{"radius 0 inside", 1, 0.5, 0, true},
                                           MeetsCircleCase{"radius 0 outside", 3, 3, 0, false}));
} // namespace
