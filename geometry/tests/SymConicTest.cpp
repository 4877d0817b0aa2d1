#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
SymScalar Half(int numerator)
{
    return SymScalarDivide(SymScalar(numerator), SymScalar(2));
}

SymEllipse FromCoefficients(const std::array<SymScalar, 6>& a, SymGeometryFormulas* context = nullptr)
{
    return SymEllipse::ConstructFromParts(context, a[0], a[1], a[2], a[3], a[4], a[5]);
}

s_ellipse NumericOf(const std::array<SymScalar, 6>& a)
{
    return s_ellipse::from_coefficients(a[0].Value(), a[1].Value(), a[2].Value(), a[3].Value(), a[4].Value(),
                                        a[5].Value());
}

struct ClassifyCase
{
    const char* name;
    std::array<SymScalar, 6> coefficients;
    int32_t type;
    double axisX;
    double axisY;
    double axisSquare;
};
} // namespace

TEST(SymQuadraticForm, DefaultIsTheUnitCircle)
{
    const SymQuadraticForm form(nullptr);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const int expected = i != j ? 0 : (i == 2 ? -1 : 1);
            EXPECT_TRUE(SameExpression(form.Entry(i, j), SymScalar(expected))) << i << "," << j;
        }
}

TEST(SymQuadraticForm, TransformByMatchesTheNumericForm)
{
    const SymTransform map = SymTransform_Compose(MakeTranslation(SymVector(SymScalar(1), SymScalar(2))),
                                                  MakeRotationByAngle(Number(0.4)));
    SymQuadraticForm form(nullptr, SymScalar(1), Number(0.25), SymScalar(0), SymScalar(0), SymScalar(0),
                          SymScalar(-1));
    form.TransformBy(map);
    quadratic_form numeric = quadratic_form::from_coefficients(ZRReal(1), ZRReal(0.25), ZRReal(0), ZRReal(0),
                                                               ZRReal(0), ZRReal(-1));
    numeric.transform_by(map.ToNumeric());
    for (int i = 0; i < 6; ++i)
    {
        static const int rows[] = {0, 1, 0, 0, 1, 2};
        static const int columns[] = {0, 1, 1, 2, 2, 2};
        EXPECT_NEAR(ValueOf(form.Entry(rows[i], columns[i])), numeric.coefficient(i).Value(), 1e-12) << i;
    }
}

TEST(SymEllipse, NegatedGettersLeaveTheStoredCoefficients)
{
    SymEllipse conic = FromCoefficients(
        {SymScalar(3), SymScalar(3), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)});
    conic.SetNegated(true);
    EXPECT_TRUE(SameExpression(conic.Coefficient1(), -SymScalar(3)));
    SymScalar a1, a2, a3, a4, a5, a6;
    conic.GetCoefficients(a1, a2, a3, a4, a5, a6);
    EXPECT_TRUE(SameExpression(a1, SymScalar(3)));
    const SymScalar equation = conic.Equation();
    ASSERT_EQ(equation.Node()->TypeCode(), EqualTypeCode);
    EXPECT_NEAR(ValueAtXY(equation.Node()->Operand1(), 1, 0), 2, 1e-12);
}

TEST(SymEllipse, CofactorsShortCutToZero)
{
    const SymScalar a2 = Variable(L"b", 2);
    const SymEllipse none =
        FromCoefficients({SymScalar(1), a2, SymScalar(0), SymScalar(1), SymScalar(0), SymScalar(0)});
    const SymScalar zero = none.Cofactor11();
    EXPECT_EQ(zero.Node()->TypeCode(), IntegerTypeCode);
    EXPECT_TRUE(zero.IsZero());
    const SymEllipse some =
        FromCoefficients({SymScalar(1), a2, SymScalar(0), SymScalar(1), SymScalar(1), SymScalar(0)});
    EXPECT_TRUE(SameExpression(some.Cofactor11(), a2 * SymScalar(0) - pow(SymScalar(1), SymScalar(2))));
    EXPECT_TRUE(some.Cofactor13().IsZero() == false);
    EXPECT_TRUE(SameExpression(some.Cofactor12(), SymScalar(1) * SymScalar(1) - SymScalar(0) * SymScalar(0)));
}

TEST(SymEllipse, InvariantsAgreeWithTheMatrix)
{
    const std::array<double, 6> a = {2, 3, 0.5, -1, 0.75, -4};
    const SymEllipse conic = FromCoefficients(
        {Number(a[0]), Number(a[1]), Number(a[2]), Number(a[3]), Number(a[4]), Number(a[5])});
    const double det = a[0] * (a[1] * a[5] - a[4] * a[4]) - a[2] * (a[2] * a[5] - a[3] * a[4]) +
                       a[3] * (a[2] * a[4] - a[1] * a[3]);
    EXPECT_NEAR(ValueOf(conic.NegatedDeterminant()), -det, 1e-12);
    EXPECT_NEAR(ValueOf(conic.Cofactor33()), a[0] * a[1] - a[2] * a[2], 1e-12);
    EXPECT_NEAR(ValueOf(conic.Cofactor13()), a[2] * a[4] - a[1] * a[3], 1e-12);
    EXPECT_NEAR(ValueOf(conic.Cofactor23()), a[2] * a[3] - a[0] * a[4], 1e-12);
    EXPECT_NEAR(ValueOf(conic.AxisRoot()), std::sqrt((a[0] - a[1]) * (a[0] - a[1]) + 4 * a[2] * a[2]), 1e-12);
}

TEST(SymEllipse, AxisRootWithoutMixedTermIsADifference)
{
    const SymEllipse apart = FromCoefficients(
        {SymScalar(2), SymScalar(5), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)});
    EXPECT_TRUE(SameExpression(apart.AxisRoot(), SymScalar(5) - SymScalar(2)));
    const SymScalar a = Variable(L"a", 2);
    const SymEllipse equal =
        FromCoefficients({a, a, SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)});
    EXPECT_TRUE(SameExpression(equal.AxisRoot(), a - a));
}

TEST(SymEllipse, ClassifyDerivesTheGeometryOfTheNumericConic)
{
    const ClassifyCase cases[] = {
        {"circle",
         {SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-4)},
         0,
         2,
         0,
         4},
        {"wide ellipse",
         {Number(0.25), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)},
         0,
         2,
         0,
         1},
        {"tall ellipse",
         {SymScalar(1), Number(0.25), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)},
         0,
         0,
         2,
         1},
        {"hyperbola",
         {SymScalar(1), SymScalar(-1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)},
         1,
         1,
         0,
         -1},
        {"upright hyperbola",
         {SymScalar(-1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1)},
         1,
         0,
         1,
         -1},
        {"parabola y = x^2",
         {SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), Half(-1), SymScalar(0)},
         2,
         0,
         0.25,
         0},
    };
    for (const ClassifyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SymEllipse conic = FromCoefficients(c.coefficients);
        const s_ellipse numeric = NumericOf(c.coefficients);
        EXPECT_EQ(conic.ConicType(), c.type);
        EXPECT_EQ(conic.ConicType(), numeric.conicType);
        EXPECT_FALSE(conic.IsGeometric());
        ExpectPoint(conic.AxisPoint(), c.axisX, c.axisY);
        ExpectPoint(conic.AxisPoint(), numeric.axisPoint.x.Value(), numeric.axisPoint.y.Value());
        ExpectPoint(conic.Centre(), numeric.centre.x.Value(), numeric.centre.y.Value());
        if (c.type != SymEllipse::Parabola)
        {
            EXPECT_NEAR(ValueOf(conic.AxisSquare()), c.axisSquare, 1e-12);
        }
    }
}

TEST(SymEllipse, ClassifyTurnedAndMovedConicsLikeTheNumericConic)
{
    const std::array<SymScalar, 6> cases[] = {
        {SymScalar(2), SymScalar(2), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(-3)},
        {Number(3), Number(1), Number(0.5), Number(-2), Number(1.5), Number(-4)},
        {Number(1), Number(-2), Number(1.5), Number(0.5), Number(-1), Number(2)},
        {Number(1), Number(1), Number(-1), Number(-1), Number(0), Number(0)},
        {Number(4), Number(1), Number(2), Number(1), Number(-3), Number(2)},
    };
    for (const auto& a : cases)
    {
        SCOPED_TRACE(ValueOf(a[2]));
        const SymEllipse conic = FromCoefficients(a);
        const s_ellipse numeric = NumericOf(a);
        EXPECT_EQ(conic.ConicType(), numeric.conicType);
        ExpectPoint(conic.Centre(), numeric.centre.x.Value(), numeric.centre.y.Value());
        ExpectPoint(conic.AxisPoint(), numeric.axisPoint.x.Value(), numeric.axisPoint.y.Value());
    }
}

TEST(SymEllipse, NegatedParabolaHasTheSameVertexAndFocus)
{
    const SymEllipse plain =
        FromCoefficients({Number(1), Number(1), Number(-1), Number(-1), Number(0), Number(0)});
    const SymEllipse negated =
        FromCoefficients({Number(-1), Number(-1), Number(1), Number(1), Number(0), Number(0)});
    ASSERT_EQ(negated.ConicType(), SymEllipse::Parabola);
    ExpectPoint(negated.Centre(), ValueOf(plain.Centre().X()), ValueOf(plain.Centre().Y()));
    ExpectPoint(negated.AxisPoint(), ValueOf(plain.AxisPoint().X()), ValueOf(plain.AxisPoint().Y()));
}

TEST(SymEllipse, ParabolaThresholdIsTheNumericOne)
{
    for (double discriminant : {5e-9, 5e-7, 1e-6})
    {
        SCOPED_TRACE(discriminant);
        const std::array<SymScalar, 6> a = {Number(1), Number(discriminant), Number(0),
                                            Number(0), Number(-1),           Number(0)};
        EXPECT_EQ(FromCoefficients(a).ConicType(), NumericOf(a).conicType);
    }
}

TEST(SymEllipse, FailedParabolaIsReported)
{
    SymEllipse conic =
        FromCoefficients({Number(1), Number(-1e-9), Number(0), Number(0), Number(-1), Number(0)});
    EXPECT_EQ(conic.ConicType(), SymEllipse::NoConic);
    EXPECT_FALSE(conic.Reclassify());
    EXPECT_EQ(conic.ConicType(), SymEllipse::NoConic);
    EXPECT_FALSE(conic.ParabolaFromCoefficients(Number(1), Number(-1e-9), Number(0), Number(0), Number(-1),
                                                Number(0)));
}

TEST(SymEllipse, OtherSidePutsTheAxisPointAtTheOtherEnd)
{
    SymEllipse conic = FromCoefficients(
        {SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-4)});
    EXPECT_TRUE(conic.FlipAxisSide());
    EXPECT_TRUE(conic.IsOtherSide());
    ExpectPoint(conic.AxisPoint(), -2, 0);
}

TEST(SymEllipse, ContextNamesTheIntermediateResults)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas formulas(&record);
    const std::array<SymScalar, 6> a = {Variable(L"p", 3), Number(1),   Number(0.5),
                                        Number(-2),        Number(1.5), Number(-4)};
    const SymEllipse named = FromCoefficients(a, &formulas);
    const SymEllipse plain = FromCoefficients(a);
    EXPECT_EQ(named.Centre().X().Node()->TypeCode(), IntermediateVariableTypeCode);
    EXPECT_NEAR(ValueOf(named.AxisPoint().X()), ValueOf(plain.AxisPoint().X()), 1e-12);
    EXPECT_NEAR(ValueOf(named.AxisSquare()), ValueOf(plain.AxisSquare()), 1e-12);

    const SymEllipse parabola =
        FromCoefficients({Number(1), Number(1), Number(-1), Number(-1), Number(0), Number(0)}, &formulas);
    const SymEllipse plainParabola =
        FromCoefficients({Number(1), Number(1), Number(-1), Number(-1), Number(0), Number(0)});
    EXPECT_TRUE(parabola.Centre().X().ContainsType(IntermediateVariableTypeCode));
    ExpectPoint(parabola.Centre(), ValueOf(plainParabola.Centre().X()), ValueOf(plainParabola.Centre().Y()));
}

TEST(SymEllipse, SetConicTypeToTheCurrentTypeChangesNothing)
{
    SymEllipse conic = FromCoefficients(
        {SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-4)});
    const SymPoint before = conic.AxisPoint();
    EXPECT_TRUE(conic.SetConicType(SymEllipse::Ellipse));
    EXPECT_TRUE(SameExpression(conic.AxisPoint().X(), before.X()));
}

TEST(SymEllipse, ReevaluateFollowsTheVariables)
{
    SymScalar r = Variable(L"r", -4);
    SymEllipse conic =
        FromCoefficients({SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), r});
    r.SetValue(ZRReal(-9));
    EXPECT_TRUE(conic.Reevaluate());
    ExpectPoint(conic.AxisPoint(), 3, 0);
}

TEST(SymCircle, ToConicIsTheCircleAsAnEllipse)
{
    const SymCircle circle(SymPoint(SymScalar(1), SymScalar(2)), SymScalar(3));
    const SymEllipse conic = circle.ToConic(nullptr);
    EXPECT_EQ(conic.ConicType(), SymEllipse::Ellipse);
    ExpectPoint(conic.Centre(), 1, 2);
    EXPECT_NEAR(ValueOf(conic.AxisSquare()), 9, 1e-12);
    EXPECT_NEAR(s_point_distance(conic.AxisPoint().ToNumericPoint(), conic.Centre().ToNumericPoint()).Value(),
                3, 1e-12);
    EXPECT_TRUE(SameExpression(conic.Coefficient4(), SymScalarDivide(circle.CoefficientD(), SymScalar(2))));
}
