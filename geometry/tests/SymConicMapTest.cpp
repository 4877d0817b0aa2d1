#include "geometry/values/SymEllipse.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
void ExpectSameCoefficients(const SymEllipse& exact, const s_ellipse& numeric)
{
    const SymScalar values[6] = {exact.Coefficient1(), exact.Coefficient2(), exact.Coefficient3(),
                                 exact.Coefficient4(), exact.Coefficient5(), exact.Coefficient6()};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(ValueOf(values[i]), numeric.coefficient(i).Value(), 1e-12) << i;
}

// The conic read back from its own coefficients.
SymEllipse Reclassified(const SymEllipse& conic)
{
    SymScalar a1, a2, a3, a4, a5, a6;
    conic.GetCoefficients(a1, a2, a3, a4, a5, a6);
    return SymEllipse::ConstructFromParts(nullptr, a1, a2, a3, a4, a5, a6);
}
} // namespace

TEST(SymEllipseMaps, EmptyIsTheUnitCircle)
{
    const SymEllipse conic = SymEllipse::ConstructEmpty(nullptr);
    EXPECT_TRUE(conic.IsGeometric());
    const double expected[6] = {1, 1, 0, 0, 0, -1};
    const SymScalar values[6] = {conic.Coefficient1(), conic.Coefficient2(), conic.Coefficient3(),
                                 conic.Coefficient4(), conic.Coefficient5(), conic.Coefficient6()};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(ValueOf(values[i]), expected[i], 1e-12) << i;
}

TEST(SymEllipseMaps, StandardTransformAndParameterPoints)
{
    const SymEllipse conic(nullptr, Point(1, 2), Point(4, 2), SymScalar(4), SymEllipse::Ellipse);
    const SymTransform t = conic.StandardTransform();
    const double expected[2][3] = {{3, 0, 1}, {0, 2, 2}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(ValueOf(t.M(i, j)), expected[i][j], 1e-12) << i << "," << j;
    SymScalar x, y;
    conic.PointAtParameter(SymScalar(0), x, y);
    EXPECT_NEAR(ValueOf(x), 4, 1e-12);
    EXPECT_NEAR(ValueOf(y), 2, 1e-12);
    conic.PointAtParameter(SymScalar::Pi() * SymScalarDivide(SymScalar(1), SymScalar(2)), x, y);
    EXPECT_NEAR(ValueOf(x), 1, 1e-12);
    EXPECT_NEAR(ValueOf(y), 4, 1e-12);
}

TEST(SymEllipseMaps, CoefficientsFromGeometryMatchTheNumericConic)
{
    struct Case
    {
        const char* name;
        SymEllipse exact;
        s_ellipse numeric;
    };
    const SymEllipse turned(nullptr, Point(1, -1), Point(3, 0), SymScalar(2), SymEllipse::Ellipse);
    const SymEllipse hyperbola(nullptr, Point(0, 1), Point(-1, 3), SymScalar(-3), SymEllipse::Hyperbola);
    const SymEllipse parabola = SymEllipse::ConstructParabola(nullptr, Point(2, 1), Point(1, -1));
    const Case cases[] = {
        {"ellipse", turned,
         s_ellipse::from_axes(s_point(1, -1), s_point(3, 0), turned.SecondAxisPoint().ToNumericPoint(), 0)},
        {"hyperbola", hyperbola,
         s_ellipse::from_axes(s_point(0, 1), s_point(-1, 3), hyperbola.SecondAxisPoint().ToNumericPoint(),
                              1)},
        {"parabola", parabola, s_ellipse::from_axis_and_centre(s_point(2, 1), s_point(1, -1))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectSameCoefficients(c.exact, c.numeric);
        const SymEllipse back = Reclassified(c.exact);
        ExpectPoint(back.Centre(), ValueOf(c.exact.Centre().X()), ValueOf(c.exact.Centre().Y()));
        // The axis point read back is one of the two ends of the same axis.
        const s_vector axis =
            s_vector_sub(c.exact.AxisPoint().ToNumericPoint(), c.exact.Centre().ToNumericPoint());
        const s_vector backAxis =
            s_vector_sub(back.AxisPoint().ToNumericPoint(), back.Centre().ToNumericPoint());
        EXPECT_NEAR(s_vector_cross(axis, backAxis).Value(), 0, 1e-12);
        EXPECT_NEAR(backAxis.length().Value(), axis.length().Value(), 1e-12);
        const s_ellipse numeric = c.exact.ToNumeric();
        ExpectSameCoefficients(c.exact, numeric);
    }
}

TEST(SymEllipseMaps, ParabolaOpeningDownwardsKeepsItsFocus)
{
    for (double focusY : {1.0, -1.0})
    {
        SCOPED_TRACE(focusY);
        const SymEllipse parabola = SymEllipse::ConstructParabola(nullptr, Point(0, focusY), Point(0, 0));
        const SymEllipse back = Reclassified(parabola);
        ExpectPoint(back.AxisPoint(), 0, focusY);
        SymScalar x, y;
        parabola.PointAtParameter(Number(0.5), x, y);
        const double toFocus = std::hypot(ValueOf(x), ValueOf(y) - focusY);
        EXPECT_NEAR(toFocus, std::fabs(ValueOf(y) + focusY), 1e-12);
    }
}

TEST(SymEllipseMaps, SemiAxesAxisDataAndArea)
{
    const SymEllipse hyperbola(nullptr, Point(0, 0), Point(2, 0), SymScalar(-1), SymEllipse::Hyperbola);
    SymScalar a, b, cosine, sine;
    hyperbola.SemiAxes(a, b);
    EXPECT_NEAR(ValueOf(b), -1, 1e-12);
    hyperbola.AxisData(a, b, cosine, sine);
    EXPECT_NEAR(ValueOf(a), 2, 1e-12);
    EXPECT_NEAR(ValueOf(b), 1, 1e-12);
    EXPECT_NEAR(ValueOf(cosine), 1, 1e-12);
    EXPECT_NEAR(ValueOf(sine), 0, 1e-12);

    const SymEllipse circle(nullptr, Point(0, 0), Point(0, 2), SymScalar(4), SymEllipse::Ellipse);
    EXPECT_NEAR(ValueOf(circle.Area()), 4 * std::numbers::pi, 1e-12);
}

TEST(SymEllipseMaps, SecondAxisPointTakesTheRootOfTheMagnitude)
{
    for (int square : {1, -1})
    {
        const SymEllipse conic(nullptr, Point(0, 0), Point(2, 0), SymScalar(square),
                               square > 0 ? SymEllipse::Ellipse : SymEllipse::Hyperbola);
        ExpectPoint(conic.SecondAxisPoint(), 0, 1);
    }
}

TEST(SymEllipseMaps, ApplyTransformGivesACoefficientConicLikeTheNumericMap)
{
    SymEllipse conic(nullptr, Point(1, 2), Point(4, 2), SymScalar(4), SymEllipse::Ellipse);
    const SymTransform map = SymTransform_Compose(MakeRotationByAngle(Number(0.3)), MakeScaling(Number(2)));
    const s_ellipse numeric = map.ToNumeric().apply_to_conic(conic.ToNumeric());
    EXPECT_TRUE(conic.ApplyTransform(map));
    EXPECT_FALSE(conic.IsGeometric());
    EXPECT_EQ(conic.ConicType(), numeric.conicType);
    ExpectPoint(conic.Centre(), numeric.centre.x.Value(), numeric.centre.y.Value());
    ExpectPoint(conic.AxisPoint(), numeric.axisPoint.x.Value(), numeric.axisPoint.y.Value());
}

TEST(SymEllipseMaps, UpdateValuesRescalesByTheFirstUsableCoefficient)
{
    SymEllipse conic =
        SymEllipse::ConstructFromParts(nullptr, Variable(L"a", 2), Variable(L"b", 2), SymScalar(0),
                                       SymScalar(0), SymScalar(0), Variable(L"f", -2));
    conic.UpdateValues(
        s_ellipse::from_coefficients(ZRReal(1), ZRReal(1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-4)),
        true);
    EXPECT_NEAR(ValueOf(conic.Coefficient1()), 2, 1e-12);
    EXPECT_NEAR(ValueOf(conic.Coefficient6()), -8, 1e-12);
    ExpectPoint(conic.AxisPoint(), 2, 0);
    EXPECT_NEAR(ValueOf(conic.AxisSquare()), 4, 1e-12);

    s_ellipse tiny =
        s_ellipse::from_coefficients(ZRReal(1), ZRReal(1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-1));
    tiny.a1 = ZRReal(5e-9);
    tiny.a2 = ZRReal(4);
    conic.UpdateValues(tiny, true);
    EXPECT_NEAR(ValueOf(conic.Coefficient2()), 2, 1e-12);
    EXPECT_NEAR(ValueOf(conic.Coefficient6()), -0.5, 1e-12);
    EXPECT_EQ(conic.Coefficient1().Node()->TypeCode(), VariableTypeCode);
}
