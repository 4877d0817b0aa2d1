#include "numeric/s_ellipse.h"

#include "numeric/s_region.h"
#include "numeric/tests/GeometryAssertions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{
using Coefficients = std::array<double, 6>;

const double pi = std::numbers::pi;
const double h = std::sqrt(0.5);

::testing::AssertionResult CoefficientsAre(const s_ellipse& conic, const Coefficients& expected,
                                           double tolerance = 1e-12)
{
    for (int i = 0; i < 6; ++i)
    {
        const ::testing::AssertionResult near = RealNear(conic.coefficient(i), expected[i], tolerance);
        if (!near)
            return ::testing::AssertionFailure() << "a" << i + 1 << ": " << near.message();
    }
    return ::testing::AssertionSuccess();
}

s_ellipse conic_of(const Coefficients& c)
{
    return s_ellipse::from_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
}

TEST(Conic, DefaultIsTheUnitCircle)
{
    const s_ellipse conic;
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(conic.geometric);
    EXPECT_FALSE(conic.otherSide);
    EXPECT_TRUE(CoefficientsAre(conic, {1, 1, 0, 0, 0, -1}));
}

TEST(ConicFromAxes, EllipseCoefficientsDependOnTheSecondAxisLengthOnly)
{
    const Coefficients expected = {1.0 / 9, 0.25, 0, -1.0 / 9, -0.5, 1.0 / 9};
    const s_ellipse above =
        s_ellipse::from_axes(s_point(1, 2), s_point(4, 2), s_point(1, 4), s_ellipse::ellipse);
    const s_ellipse below =
        s_ellipse::from_axes(s_point(1, 2), s_point(4, 2), s_point(1, 0), s_ellipse::ellipse);
    EXPECT_TRUE(CoefficientsAre(above, expected));
    EXPECT_TRUE(CoefficientsAre(below, expected));
    EXPECT_TRUE(above.geometric);
}

TEST(ConicFromAxes, ParabolaFromFocusAndVertex)
{
    const s_ellipse conic = s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0));
    EXPECT_EQ(conic.conicType, s_ellipse::parabola);
    EXPECT_TRUE(CoefficientsAre(conic, {1.0 / 16, 0, 0, 0, -1.0 / 8, 0}));
}

TEST(ConicFromAxes, LinePairStoresTheProductOfItsLines)
{
    s_ellipse conic;
    conic.line1 = s_line(1, 0, -1);
    conic.line2 = s_line(0, 1, 0);
    conic.conicType = s_ellipse::line_pair;
    conic.update_from_axes();
    EXPECT_TRUE(CoefficientsAre(conic, {0, 0, 0.5, 0, -0.5, 0}));
}

struct CentralCase
{
    const char* what;
    Coefficients form;
    std::int32_t type;
    double cx, cy, ax, ay, bx, by;
};

class ClassifyCentral : public ::testing::TestWithParam<CentralCase>
{
};

TEST_P(ClassifyCentral, FindsCentreAndAxes)
{
    const CentralCase& c = GetParam();
    const s_ellipse conic = conic_of(c.form);
    EXPECT_EQ(conic.conicType, c.type);
    EXPECT_FALSE(conic.geometric);
    EXPECT_TRUE(CoefficientsAre(conic, c.form, 0));
    EXPECT_TRUE(VectorNear(conic.centre, c.cx, c.cy, 1e-12));
    EXPECT_TRUE(VectorNear(conic.axisPoint, c.ax, c.ay, 1e-12));
    EXPECT_TRUE(VectorNear(conic.secondAxisPoint, c.bx, c.by, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyCentral,
    ::testing::Values(
        CentralCase{"circle of radius 2", {1, 1, 0, 0, 0, -4}, s_ellipse::ellipse, 0, 0, 2, 0, 0, 2},
        CentralCase{"ellipse wide in x", {1, 4, 0, 0, 0, -4}, s_ellipse::ellipse, 0, 0, 2, 0, 0, 1},
        CentralCase{"ellipse tall in y", {4, 1, 0, 0, 0, -4}, s_ellipse::ellipse, 0, 0, 0, 2, -1, 0},
        CentralCase{"shifted circle", {1, 1, 0, -1, -1, -2}, s_ellipse::ellipse, 1, 1, 3, 1, 1, 3},
        CentralCase{"hyperbola y^2 - x^2 = 1", {1, -1, 0, 0, 0, 1}, s_ellipse::hyperbola, 0, 0, 0, 1, 1, 0},
        CentralCase{"hyperbola x^2 - y^2 = 1", {1, -1, 0, 0, 0, -1}, s_ellipse::hyperbola, 0, 0, 1, 0, 0, 1},
        CentralCase{"turned ellipse x^2 + x*y + y^2 = 3",
                    {1, 1, 0.5, 0, 0, -3},
                    s_ellipse::ellipse,
                    0,
                    0,
                    -std::sqrt(3.0),
                    std::sqrt(3.0),
                    -1,
                    -1}));

TEST(ClassifyCentral, FlipAxisSideMovesTheAxisPoints)
{
    s_ellipse conic = conic_of({1, 1, 0, 0, 0, -4});
    EXPECT_TRUE(conic.flip_axis_side());
    EXPECT_TRUE(conic.otherSide);
    EXPECT_TRUE(VectorNear(conic.axisPoint, -2, 0, 1e-12));
    EXPECT_TRUE(VectorNear(conic.secondAxisPoint, 0, -2, 1e-12));
}

TEST(ClassifyCentral, FlipAxisSideLeavesGeometricConicsAlone)
{
    s_ellipse conic;
    EXPECT_TRUE(conic.flip_axis_side());
    EXPECT_FALSE(conic.otherSide);
    EXPECT_TRUE(VectorNear(conic.axisPoint, 1, 0, 0));
}

TEST(ClassifyParabola, FindsVertexAndFocus)
{
    const s_ellipse sideways = conic_of({0, 1, 0, -0.5, 0, 0});
    EXPECT_EQ(sideways.conicType, s_ellipse::parabola);
    EXPECT_TRUE(VectorNear(sideways.centre, 0, 0, 1e-12));
    EXPECT_TRUE(VectorNear(sideways.axisPoint, 0.25, 0, 1e-12));

    const s_ellipse upright = conic_of({1, 0, 0, 0, -0.5, 0});
    EXPECT_EQ(upright.conicType, s_ellipse::parabola);
    EXPECT_TRUE(VectorNear(upright.centre, 0, 0, 1e-12));
    EXPECT_TRUE(VectorNear(upright.axisPoint, 0, 0.25, 1e-12));
}

TEST(ClassifyParabola, TurnedParabolaKeepsItsFocalDistance)
{
    // The parabola y = x^2 turned by 45 degrees and moved to (1, 2).
    const transform place =
        transform_compose(transform::make_translation(s_vector(1, 2)), transform::make_rotation(pi / 4));
    const s_ellipse conic = place.apply_to_conic(conic_of({1, 0, 0, 0, -0.5, 0}));
    EXPECT_EQ(conic.conicType, s_ellipse::parabola);
    EXPECT_TRUE(VectorNear(conic.centre, 1, 2, 1e-9));
    EXPECT_TRUE(VectorNear(conic.axisPoint, 1 - 0.25 * h, 2 + 0.25 * h, 1e-9));
}

struct LinePairCase
{
    const char* what;
    Coefficients form;
    std::array<double, 3> line1;
    std::array<double, 3> line2;
};

class ClassifyLinePair : public ::testing::TestWithParam<LinePairCase>
{
};

TEST_P(ClassifyLinePair, SplitsIntoTheLines)
{
    const LinePairCase& c = GetParam();
    const s_ellipse conic = conic_of(c.form);
    ASSERT_EQ(conic.conicType, s_ellipse::line_pair);
    EXPECT_TRUE(LineNear(conic.line1, c.line1[0], c.line1[1], c.line1[2], 1e-12));
    EXPECT_TRUE(LineNear(conic.line2, c.line2[0], c.line2[1], c.line2[2], 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyLinePair,
    ::testing::Values(LinePairCase{"crossing diagonals", {1, -1, 0, 0, 0, 0}, {h, h, 0}, {h, -h, 0}},
                      LinePairCase{"the axes x*y = 0", {0, 0, 0.5, 0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                      LinePairCase{"parallel lines x^2 = 1", {1, 0, 0, 0, 0, -1}, {1, 0, -1}, {1, 0, 1}},
                      LinePairCase{"parallel lines y^2 = 4", {0, 1, 0, 0, 0, -4}, {0, 1, -2}, {0, 1, 2}},
                      LinePairCase{"double line (x - 1)^2 = 0", {1, 0, 0, -1, 0, 1}, {1, 0, -1}, {1, 0, -1}},
                      LinePairCase{
                          "turned parallels (x + y)^2 = 2", {1, 1, 1, 0, 0, -2}, {h, h, -1}, {h, h, 1}}));

struct NoConicCase
{
    const char* what;
    Coefficients form;
};

class ClassifyNoConic : public ::testing::TestWithParam<NoConicCase>
{
};

TEST_P(ClassifyNoConic, ReportsNoConic)
{
    s_ellipse conic = conic_of(GetParam().form);
    EXPECT_EQ(conic.conicType, s_ellipse::no_conic);
    EXPECT_FALSE(conic.flip_axis_side());
    EXPECT_EQ(conic.conicType, s_ellipse::no_conic);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyNoConic,
                         ::testing::Values(NoConicCase{"x^2 + y^2 = -1", {1, 1, 0, 0, 0, 1}},
                                           NoConicCase{"x^2 + 2y^2 + 1 = 0 shifted", {1, 2, 0, -1, 0, 3}},
                                           NoConicCase{"x^2 = -1", {1, 0, 0, 0, 0, 1}},
                                           NoConicCase{"a line", {0, 0, 0, 0.5, 0.5, 1}},
                                           NoConicCase{"all zero", {0, 0, 0, 0, 0, 0}}));

TEST(Conic, PointAtParameterFollowsTheFrame)
{
    std::int32_t flag = -1;
    const s_ellipse circle;
    EXPECT_TRUE(VectorNear(circle.point_at_parameter(ZRReal(0), flag), 1, 0, 1e-15));
    EXPECT_EQ(flag, 0);

    const s_ellipse ellipse =
        s_ellipse::from_axes(s_point(1, 2), s_point(4, 2), s_point(1, 0), s_ellipse::ellipse);
    EXPECT_TRUE(VectorNear(ellipse.point_at_parameter(ZRReal(pi / 2), flag), 1, 4, 1e-12));

    const s_ellipse hyperbola = conic_of({1, -1, 0, 0, 0, -1});
    EXPECT_TRUE(VectorNear(hyperbola.point_at_parameter(ZRReal(pi / 4), flag), std::sqrt(2.0), 1, 1e-12));
    EXPECT_TRUE(VectorNear(hyperbola.point_at_parameter(ZRReal(pi), flag), -1, 0, 1e-12));

    const s_ellipse parabola = s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0));
    EXPECT_TRUE(VectorNear(parabola.point_at_parameter(ZRReal(1), flag), 2, 1, 1e-12));
    EXPECT_EQ(flag, 0);
}

TEST(Conic, ProjectPointOntoEachType)
{
    const s_ellipse circle;
    EXPECT_TRUE(VectorNear(circle.project_point(s_point(2, 0)), 1, 0, 1e-12));
    EXPECT_TRUE(VectorNear(circle.project_point(s_point(0, 0)), 1, 0, 1e-12));

    const s_ellipse hyperbola = conic_of({1, -1, 0, 0, 0, -1});
    EXPECT_TRUE(VectorNear(hyperbola.project_point(s_point(3, 2)), std::sqrt(5.0), 2, 1e-12));
    EXPECT_TRUE(VectorNear(hyperbola.project_point(s_point(-3, 2)), -std::sqrt(5.0), 2, 1e-12));

    const s_ellipse parabola = s_ellipse::from_axis_and_centre(s_point(0, 0.25), s_point(0, 0));
    EXPECT_TRUE(VectorNear(parabola.project_point(s_point(2, 0)), 2, 4, 1e-12));
}

TEST(Conic, FociLieOnTheLongerAxis)
{
    s_point f1(0, 0);
    s_point f2(0, 0);
    s_ellipse::from_axes(s_point(0, 0), s_point(3, 0), s_point(0, 5), s_ellipse::ellipse).foci(f1, f2);
    EXPECT_TRUE(VectorNear(f1, 0, -4, 1e-12));
    EXPECT_TRUE(VectorNear(f2, 0, 4, 1e-12));

    s_ellipse::from_axes(s_point(0, 0), s_point(3, 0), s_point(0, 4), s_ellipse::hyperbola).foci(f1, f2);
    EXPECT_TRUE(VectorNear(f1, -5, 0, 1e-12));
    EXPECT_TRUE(VectorNear(f2, 5, 0, 1e-12));

    s_ellipse().foci(f1, f2);
    EXPECT_TRUE(VectorNear(f1, 0, 0, 0));
    EXPECT_TRUE(VectorNear(f2, 0, 0, 0));

    s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)).foci(f1, f2);
    EXPECT_TRUE(VectorNear(f1, 0, 0, 0));
    EXPECT_TRUE(VectorNear(f2, 0, 1, 0));
}

TEST(Conic, SemiAxesAndTrace)
{
    const s_ellipse hyperbola =
        s_ellipse::from_axes(s_point(0, 0), s_point(3, 0), s_point(0, 4), s_ellipse::hyperbola);
    EXPECT_TRUE(RealNear(hyperbola.semi_major(), 3));
    EXPECT_TRUE(RealNear(hyperbola.semi_minor(), -4));
    EXPECT_TRUE(RealNear(hyperbola.canonical_trace(), 1.0 / 9 - 1.0 / 16));

    const s_ellipse tall =
        s_ellipse::from_axes(s_point(0, 0), s_point(3, 0), s_point(0, 5), s_ellipse::ellipse);
    EXPECT_TRUE(RealNear(tall.semi_major(), 5));
    EXPECT_TRUE(RealNear(tall.semi_minor(), 3));
    EXPECT_TRUE(RealNear(s_ellipse().canonical_trace(), 2));
}

TEST(Conic, CoefficientRatioAndNormalization)
{
    const s_ellipse circle;
    EXPECT_TRUE(RealNear(conic_of({2, 2, 0, 0, 0, -2}).coefficient_ratio(circle), 2));
    const s_ellipse negated = conic_of({-1, -1, 0, 0, 0, 1});
    EXPECT_TRUE(RealNear(negated.coefficient_ratio(circle), -1));
    EXPECT_TRUE(RealIs(negated.leading_coefficient(), -1));
    ZRReal c[6];
    negated.get_normalized_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    const Coefficients expected = {1, 1, 0, 0, 0, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(RealNear(c[i], expected[i], 0)) << "a" << i + 1;
    EXPECT_TRUE(RealIs(conic_of({0, 0, 0, 0, 0, 3}).leading_coefficient(), 3));
}

TEST(Conic, DiameterThroughAPoint)
{
    const s_line diameter = s_ellipse().diameter_through(s_point(2, 2));
    EXPECT_TRUE(RealNear(s_line_evaluate(s_point(0, 0), diameter), 0, 1e-12));
    EXPECT_TRUE(RealNear(s_line_evaluate(s_point(1, 1), diameter), 0, 1e-12));

    const s_ellipse parabola = s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0));
    const s_line parallel = parabola.diameter_through(s_point(3, 7));
    EXPECT_TRUE(RealNear(s_line_evaluate(s_point(3, -5), parallel), 0, 1e-12));
}

TEST(Conic, TransformsAndEquality)
{
    const s_ellipse doubled = transform::make_uniform_scaling(2).apply_to_conic(s_ellipse());
    EXPECT_FALSE(doubled.geometric);
    EXPECT_EQ(doubled.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(CoefficientsAre(doubled, {0.25, 0.25, 0, 0, 0, -1}));
    EXPECT_TRUE(VectorNear(doubled.axisPoint, 2, 0, 1e-12));
    EXPECT_FALSE(doubled.equals(s_ellipse(), 1e-9));
    EXPECT_TRUE(doubled.equals(conic_of({0.25, 0.25, 0, 0, 0, -1}), 1e-12));

    s_ellipse moved;
    moved.apply_transform(transform::make_translation(s_vector(2, 0)));
    EXPECT_TRUE(VectorNear(moved.centre, 2, 0, 1e-12));
    EXPECT_TRUE(CoefficientsAre(moved, {1, 1, 0, 0, 0, -1}));

    s_ellipse shifted;
    shifted.translate(s_vector(0, 3));
    EXPECT_TRUE(VectorNear(shifted.secondAxisPoint, 0, 4, 0));
    shifted.scale_coefficients(ZRReal(-2));
    EXPECT_TRUE(CoefficientsAre(shifted, {-2, -2, 0, 0, 0, 2}));
}

struct SegmentConicCase
{
    const char* what;
    double ax, ay, bx, by;
    int count;
    double x1, y1;
};

class SegmentIntersectConic : public ::testing::TestWithParam<SegmentConicCase>
{
};

TEST_P(SegmentIntersectConic, CountsThePointsOnTheSegment)
{
    const SegmentConicCase& c = GetParam();
    s_point out1(9, 9);
    s_point out2(9, 9);
    EXPECT_EQ(
        s_segment_intersect_conic(s_point(c.ax, c.ay), s_point(c.bx, c.by), quadratic_form(), out1, out2),
        c.count);
    if (c.count >= 1)
    {
        EXPECT_TRUE(VectorNear(out1, c.x1, c.y1, 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentIntersectConic,
                         ::testing::Values(SegmentConicCase{"through the circle", -2, 0, 2, 0, 2, 1, 0},
                                           SegmentConicCase{"from the centre out", 0, 0, 2, 0, 1, 1, 0},
                                           SegmentConicCase{"from the centre back", 0, 0, -2, 0, 1, -1, 0},
                                           SegmentConicCase{"outside", 2, 0, 3, 0, 0, 0, 0},
                                           SegmentConicCase{"missing line", -2, 2, 2, 2, 0, 0, 0}));

struct MeetsConicCase
{
    const char* what;
    s_ellipse conic;
    s_region region;
    bool meets;
};

class RegionMeetsConic : public ::testing::TestWithParam<MeetsConicCase>
{
};

TEST_P(RegionMeetsConic, TellsWhetherTheCurveShows)
{
    const MeetsConicCase& c = GetParam();
    EXPECT_EQ(c.region.meets_conic(c.conic), c.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionMeetsConic,
    ::testing::Values(
        MeetsConicCase{"region inside the ellipse", conic_of({1, 1, 0, 0, 0, -100}),
                       s_region::from_bounds(-1, -1, 1, 1), false},
        MeetsConicCase{"ellipse inside the region", s_ellipse(), s_region::from_bounds(-8, -6, 8, 6), true},
        MeetsConicCase{"negated ellipse inside the region", conic_of({-1, -1, 0, 0, 0, 1}),
                       s_region::from_bounds(-8, -6, 8, 6), true},
        MeetsConicCase{"ellipse crossing an edge", s_ellipse(), s_region::from_bounds(0.5, -3, 3, 3), true},
        MeetsConicCase{"ellipse far away", s_ellipse(), s_region::from_bounds(5, 5, 6, 6), false},
        MeetsConicCase{"circle passing beside the corner", s_ellipse(), s_region::from_bounds(0.8, 0.8, 2, 2),
                       false},
        MeetsConicCase{"upright hyperbola in a wide view", conic_of({1, -1, 0, 0, 0, 1}),
                       s_region::from_bounds(-8, -6, 8, 6), true},
        MeetsConicCase{"upright hyperbola with negated equation", conic_of({-1, 1, 0, 0, 0, -1}),
                       s_region::from_bounds(-8, -6, 8, 6), true},
        MeetsConicCase{"hyperbola branch through a tall strip", conic_of({1, -1, 0, 0, 0, -1}),
                       s_region::from_bounds(1.2, -3, 1.4, 3), true},
        MeetsConicCase{"between the branches", conic_of({1, -1, 0, 0, 0, -1}),
                       s_region::from_bounds(-0.5, -0.5, 0.5, 0.5), false},
        MeetsConicCase{"inside a parabola", s_ellipse::from_axis_and_centre(s_point(0, 0.25), s_point(0, 0)),
                       s_region::from_bounds(-0.5, 5, 0.5, 6), false},
        MeetsConicCase{"across a parabola", s_ellipse::from_axis_and_centre(s_point(0, 0.25), s_point(0, 0)),
                       s_region::from_bounds(-5, 1, 5, 2), true},
        MeetsConicCase{"no conic", conic_of({1, 1, 0, 0, 0, 1}), s_region::from_bounds(-8, -6, 8, 6),
                       false}));

TEST(ConicBoundingBox, EllipseWhoseFirstAxisIsTheMinorOne)
{
    ZRReal angle(9);
    const s_ellipse conic =
        s_ellipse::from_axes(s_point(0, 0), s_point(1, 0), s_point(0, 2), s_ellipse::ellipse);
    const s_region box = s_region::bounding_box_of_conic(conic, angle);
    EXPECT_TRUE(RealNear(angle, 0, 1e-12));
    EXPECT_TRUE(VectorNear(box.bottom_left(), -1, -2, 1e-12));
    EXPECT_TRUE(VectorNear(box.top_right(), 1, 2, 1e-12));
    EXPECT_EQ(box.valid, 1);
}

TEST(ConicBoundingBox, UsesTheSignedAxisAngle)
{
    // Semi-axes 2 and 1, the first pointing down to the right.
    const s_point centre(1, 1);
    const s_ellipse conic = s_ellipse::from_axes(centre, s_point(1 + 2 * h, 1 - 2 * h), s_point(1 + h, 1 + h),
                                                 s_ellipse::ellipse);
    ZRReal angle;
    const s_region box = s_region::bounding_box_of_conic(conic, angle);
    EXPECT_TRUE(RealNear(angle, -pi / 4, 1e-12));
    const double reach = 3 * h;
    EXPECT_TRUE(VectorNear(box.bottom_left(), 1 - reach, 1 - reach, 1e-12));
    EXPECT_TRUE(VectorNear(box.top_right(), 1 + reach, 1 + reach, 1e-12));
}

TEST(ConicBoundingBox, ContainsTheCurveOfAClassifiedEllipse)
{
    const s_ellipse conic = conic_of({2, 1, 0.5, -1, 3, -4});
    ASSERT_EQ(conic.conicType, s_ellipse::ellipse);
    ZRReal angle;
    const s_region box = s_region::bounding_box_of_conic(conic, angle);
    std::int32_t flag = 0;
    for (int k = 0; k < 64; ++k)
    {
        const s_point p = conic.point_at_parameter(ZRReal(2 * pi * k / 64), flag);
        EXPECT_TRUE(box.contains(p)) << "parameter " << k;
    }
}
} // namespace
