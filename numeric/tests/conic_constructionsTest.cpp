#include "numeric/conic_constructions.h"

#include "numeric/tests/GeometryAssertions.h"

#include <array>
#include <cmath>

namespace
{
using Coefficients = std::array<double, 6>;

quadratic_form form_of(const Coefficients& c)
{
    return quadratic_form::from_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
}

// Coefficients equal to the expected ones up to a common factor, fixed by
// the first coefficient.
::testing::AssertionResult ProportionalTo(const s_ellipse& conic, const Coefficients& expected)
{
    const ZRReal factor = conic.coefficient(0) * ZRReal(expected[0]).Reciprocal();
    for (int i = 0; i < 6; ++i)
    {
        const ::testing::AssertionResult near =
            RealNear(conic.coefficient(i), (factor * expected[i]).Value(), 1e-9);
        if (!near)
            return ::testing::AssertionFailure() << "a" << i + 1 << ": " << near.message();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AxesAre(const s_ellipse& conic, double cx, double cy, double ax, double ay,
                                   double bx, double by)
{
    if (VectorNear(conic.centre, cx, cy, 1e-12) && VectorNear(conic.axisPoint, ax, ay, 1e-12) &&
        VectorNear(conic.secondAxisPoint, bx, by, 1e-12))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "centre (" << conic.centre.x.Value() << ", " << conic.centre.y.Value() << "), axis ("
           << conic.axisPoint.x.Value() << ", " << conic.axisPoint.y.Value() << "), second ("
           << conic.secondAxisPoint.x.Value() << ", " << conic.secondAxisPoint.y.Value() << ")";
}

TEST(PencilParameter, ParallelFormsGiveOne)
{
    ZRReal t;
    const quadratic_form f = form_of({1, 2, 0, 0, 0, -1});
    quadratic_form_pencil_parameter(t, quadratic_form(), f, f);
    EXPECT_TRUE(RealIs(t, 1));
}

TEST(PencilParameter, FindsTheMemberNearestTheReference)
{
    // x^2 + t*y^2 nearest to a multiple of x^2 + y^2: t = 1.
    ZRReal t;
    quadratic_form_pencil_parameter(t, form_of({1, 0, 0, 0, 0, 0}), form_of({0, 1, 0, 0, 0, 0}),
                                    form_of({1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(RealNear(t, 1, 1e-15));
}

struct FociCase
{
    const char* what;
    double f1x, f1y, f2x, f2y, px, py;
    int type;
    double cx, cy, ax, ay, bx, by;
};

class ConicFromFociAndPoint : public ::testing::TestWithParam<FociCase>
{
};

TEST_P(ConicFromFociAndPoint, FindsTheAxes)
{
    const FociCase& c = GetParam();
    const s_ellipse conic = s_ellipse_from_foci_and_point(s_point(c.f1x, c.f1y), s_point(c.f2x, c.f2y),
                                                          s_point(c.px, c.py), c.type);
    EXPECT_EQ(conic.conicType, c.type == 0 ? s_ellipse::ellipse : s_ellipse::hyperbola);
    EXPECT_TRUE(AxesAre(conic, c.cx, c.cy, c.ax, c.ay, c.bx, c.by));
    quadratic_form form;
    conic.get_quadratic_form(form);
    EXPECT_TRUE(RealNear(form.evaluate(s_point(c.px, c.py)), 0, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConicFromFociAndPoint,
    ::testing::Values(FociCase{"ellipse x^2/25 + y^2/16 = 1", -3, 0, 3, 0, 0, 4, 0, 0, 0, 5, 0, 0, 4},
                      FociCase{"hyperbola x^2/9 - y^2/16 = 1", -5, 0, 5, 0, 3, 0, 1, 0, 0, 3, 0, 0, 4},
                      FociCase{"circle from coincident foci", 1, 1, 1, 1, 1, 4, 0, 1, 1, 4, 1, 1, 4},
                      FociCase{"shifted upright ellipse", 2, -1, 2, 5, 6, 2, 0, 2, 2, 2, 7, -2, 2}));

TEST(ConicFromFoci, SemiAxisWithCoincidentFociGivesACircle)
{
    const s_ellipse conic = s_ellipse_from_foci_and_semi_axis(s_point(1, 1), s_point(1, 1), 2, 0);
    EXPECT_TRUE(AxesAre(conic, 1, 1, 3, 1, 1, 3));
}

TEST(ConicFromFoci, ParabolaIsBuiltInTheGivenStorage)
{
    s_ellipse storage;
    s_ellipse& result = s_ellipse_make_from_axis_and_centre(storage, s_point(0, 1), s_point(0, 0));
    EXPECT_EQ(&result, &storage);
    EXPECT_EQ(storage.conicType, s_ellipse::parabola);
    EXPECT_TRUE(storage.equals(s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)), 0));
}

TEST(ConicThroughPoints, FivePointsOfTheUnitCircle)
{
    const double r = std::sqrt(0.5);
    const s_ellipse conic = s_ellipse_through_five_points(s_point(1, 0), s_point(0, 1), s_point(-1, 0),
                                                          s_point(r, -r), s_point(-r, -r));
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(ProportionalTo(conic, {1, 1, 0, 0, 0, -1}));
}

TEST(ConicThroughPoints, FivePointsOfAHyperbola)
{
    const s_point points[5] = {s_point(1, 1), s_point(2, 0.5), s_point(-1, -1), s_point(0.5, 2),
                               s_point(-2, -0.5)};
    const s_ellipse conic =
        s_ellipse_through_five_points(points[0], points[1], points[2], points[3], points[4]);
    EXPECT_EQ(conic.conicType, s_ellipse::hyperbola);
    const ZRReal factor = conic.coefficient(2);
    EXPECT_TRUE(RealNear(conic.coefficient(5) * factor.Reciprocal(), -2, 1e-9));
    for (int i : {0, 1, 3, 4})
        EXPECT_TRUE(RealNear(conic.coefficient(i) * factor.Reciprocal(), 0, 1e-9)) << "a" << i + 1;
}

TEST(ConicThroughPoints, ThreeCollinearPointsGiveALinePair)
{
    const s_ellipse conic = s_ellipse_through_five_points(s_point(0, 0), s_point(1, 0), s_point(3, 2),
                                                          s_point(0, 2), s_point(2, 0));
    EXPECT_EQ(conic.conicType, s_ellipse::line_pair);
}

TEST(ConicThroughPoints, PointOnTwoSidesGivesNoConic)
{
    const s_line l1(0, 1, -1);
    const s_line l2(1, 0, 1);
    const s_line l3(0, 1, 1);
    const s_line l4(1, 0, -1);
    const s_ellipse conic = s_ellipse_through_four_lines_and_point(l1, l2, l3, l4, s_point(-1, 1));
    EXPECT_EQ(conic.conicType, s_ellipse::no_conic);
}

::testing::AssertionResult PassesThrough(const s_ellipse& conic, std::initializer_list<s_point> points)
{
    quadratic_form form;
    conic.get_quadratic_form(form);
    for (const s_point& p : points)
    {
        const ZRReal value = form.evaluate(p);
        if (!RealNear(value, 0, 1e-9))
            return ::testing::AssertionFailure()
                   << "value " << value.Value() << " at (" << p.x.Value() << ", " << p.y.Value() << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(ConicThroughPoints, FourPointsKeepAReferenceOfTheirPencil)
{
    const s_ellipse conic = s_ellipse_through_four_points_nearest(
        s_point(1, 1), s_point(-1, 1), s_point(-1, -1), s_point(1, -1), form_of({1, 1, 0, 0, 0, -2}));
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(ProportionalTo(conic, {1, 1, 0, 0, 0, -2}));
}

TEST(ConicThroughPoints, FourPointsWithAReferenceOutsideThePencil)
{
    // The least-squares member for the unit circle: x^2 + 2y^2 = 3.
    const s_point p1(1, 1);
    const s_point p2(-1, 1);
    const s_point p3(-1, -1);
    const s_point p4(1, -1);
    const s_ellipse conic = s_ellipse_through_four_points_nearest(p1, p2, p3, p4, quadratic_form());
    EXPECT_TRUE(PassesThrough(conic, {p1, p2, p3, p4}));
    EXPECT_TRUE(ProportionalTo(conic, {1, 2, 0, 0, 0, -3}));
}

TEST(CentralConic, ThreePointsWithAMirroredPairTakeTheFourPointRoute)
{
    const s_point c(0, 0);
    const s_point p1(2, 0);
    const s_point p2(-2, 0);
    const s_point p3(0, 1);
    const s_ellipse kept = s_ellipse_central_through_three_points(
        c, p1, p2, p3, s_ellipse::from_coefficients(0.25, 1, 0, 0, 0, -1));
    EXPECT_TRUE(AxesAre(kept, 0, 0, 2, 0, 0, 1));
    const s_ellipse fitted = s_ellipse_central_through_three_points(c, p1, p2, p3, s_ellipse());
    EXPECT_TRUE(PassesThrough(fitted, {p1, p2, p3, s_point(0, -1)}));
    EXPECT_TRUE(VectorNear(fitted.centre, 0, 0, 1e-12));
}

TEST(CentralConic, ThreePointsInGeneralPositionUseFivePoints)
{
    const double r = std::sqrt(0.5);
    const s_ellipse conic = s_ellipse_central_through_three_points(
        s_point(1, 1), s_point(3, 1), s_point(1, 2), s_point(1 + 2 * r, 1 + r), s_ellipse());
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(AxesAre(conic, 1, 1, 3, 1, 1, 2));
}

TEST(CentralConic, TwoMirroredPointsKeepTheReferenceFocalVector)
{
    const s_ellipse reference =
        s_ellipse_from_foci_and_point(s_point(-3, 0), s_point(3, 0), s_point(0, 4), 0);
    const s_ellipse conic =
        s_ellipse_central_through_two_points(s_point(1, 1), s_point(6, 1), s_point(-4, 1), reference);
    EXPECT_EQ(conic.conicType, s_ellipse::ellipse);
    EXPECT_TRUE(AxesAre(conic, 1, 1, 6, 1, 1, 5));
}

TEST(CentralConic, TwoPointsFollowTheReference)
{
    const s_point c(1, 1);
    const s_point p1(3, 1);
    const s_point p2(1, 2);
    // x^2/4 + y^2 = 1 moved to (1, 1) lies in the pencil and is kept.
    const s_ellipse reference = s_ellipse::from_axes(c, p1, p2, s_ellipse::ellipse);
    const s_ellipse kept = s_ellipse_central_through_two_points(c, p1, p2, reference);
    EXPECT_TRUE(AxesAre(kept, 1, 1, 3, 1, 1, 2));
    const s_ellipse fitted = s_ellipse_central_through_two_points(c, p1, p2, s_ellipse());
    EXPECT_TRUE(PassesThrough(fitted, {p1, p2, s_point(-1, 1), s_point(1, 0)}));
    EXPECT_TRUE(VectorNear(fitted.centre, 1, 1, 1e-12));
}
} // namespace
