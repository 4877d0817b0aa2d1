#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The left side of the equation node's value with X and Y at the point.
double LeftSideAt(const SymScalar& equation, double x, double y)
{
    return ValueAtXY(equation.Node()->Operand1(), x, y);
}
} // namespace

TEST(SymLine, DefaultIsTheLineXEqualsZero)
{
    const SymLine line;
    EXPECT_TRUE(line.CoefficientX().IsOne());
    EXPECT_TRUE(line.CoefficientY().IsZero());
    EXPECT_TRUE(line.Constant().IsZero());
    EXPECT_EQ(line.Context(), nullptr);
}

TEST(SymLine, ThroughAPointTakesTheNegatedDotProduct)
{
    const SymLine line(SymVector(SymScalar(3), SymScalar(4)), SymPoint(SymScalar(2), SymScalar(1)));
    EXPECT_DOUBLE_EQ(ValueOf(line.Constant()), -10);
}

TEST(SymLine, NormalizeLeavesAnExactUnitNormalAlone)
{
    SymLine unit =
        SymLine::ConstructFromCoefficients(Variable(L"a", 0.6), Variable(L"b", 0.8), SymScalar(5), true);
    unit.Normalize();
    EXPECT_TRUE(SameExpression(unit.Constant(), SymScalar(5)));
    EXPECT_EQ(unit.CoefficientVector().Representation().Kind(), UnitVectorKind);

    SymLine line = SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(10), false);
    line.Normalize();
    EXPECT_DOUBLE_EQ(ValueOf(line.CoefficientX()), 0.6);
    EXPECT_DOUBLE_EQ(ValueOf(line.CoefficientY()), 0.8);
    EXPECT_DOUBLE_EQ(ValueOf(line.Constant()), 2);
    const SymScalar k =
        SymScalarDivide(SymScalar(1), sqrt(SymScalar(3) * SymScalar(3) + SymScalar(4) * SymScalar(4)));
    EXPECT_TRUE(SameExpression(line.Constant(), SymScalar(10) * k));
}

TEST(SymLine, NegatedIsCartesianWhateverTheNormal)
{
    const SymLine line =
        SymLine::ConstructFromCoefficients(Variable(L"a", 0.6), Variable(L"b", 0.8), SymScalar(5), true);
    const SymLine negated = line.Negated();
    EXPECT_EQ(negated.CoefficientVector().Representation().Kind(), CartesianVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(negated.CoefficientX()), -0.6);
    EXPECT_DOUBLE_EQ(ValueOf(negated.CoefficientY()), -0.8);
    EXPECT_DOUBLE_EQ(ValueOf(negated.Constant()), -5);
}

TEST(SymLine, PointsAtParameterLieOnTheLineAndMatchTheNumericFoot)
{
    const SymLine line =
        SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false);
    SymScalar x, y;
    line.PointAtParameter(SymScalar(0), x, y);
    const s_point foot = line.ToNumeric().point_nearest_origin();
    EXPECT_NEAR(ValueOf(x), foot.x.Value(), 1e-12);
    EXPECT_NEAR(ValueOf(y), foot.y.Value(), 1e-12);
    line.PointAtParameter(SymScalar(2), x, y);
    EXPECT_NEAR(3 * ValueOf(x) + 4 * ValueOf(y) - 10, 0, 1e-12);
    EXPECT_DOUBLE_EQ(ValueOf(x), 1.2 + 8);
}

TEST(SymLine, PlainEquationIsAnEquationNodeWithValueZero)
{
    const SymLine line =
        SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false);
    const SymScalar equation = line.Equation(false);
    ASSERT_EQ(equation.Node()->TypeCode(), EqualTypeCode);
    EXPECT_DOUBLE_EQ(ValueOf(equation), 0);
    EXPECT_TRUE(equation.Node()->Operand2().IsZero());
    EXPECT_DOUBLE_EQ(LeftSideAt(equation, 2, 1), 0);
    EXPECT_DOUBLE_EQ(LeftSideAt(equation, 0, 0), -10);
}

struct ExplicitCase
{
    const char* name;
    SymScalar b;
    int32_t typeCode;
    const wchar_t* solvedFor;
};

TEST(SymLine, ExplicitEquationChoosesItsFormByTheSecondCoefficient)
{
    const ExplicitCase cases[] = {
        {"exact zero", SymScalar(0), EqualTypeCode, L"X"},
        {"numerically zero", Variable(L"b", 1e-9), IfZeroTypeCode, nullptr},
        {"exact one", SymScalar(1), EqualTypeCode, L"Y"},
        {"general", Variable(L"b", 2), EqualTypeCode, L"Y"},
    };
    for (const ExplicitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SymLine line = SymLine::ConstructFromCoefficients(SymScalar(2), c.b, SymScalar(-4), false);
        const SymScalar equation = line.Equation(true);
        ASSERT_EQ(equation.Node()->TypeCode(), c.typeCode);
        if (c.solvedFor)
        {
            EXPECT_EQ(equation.Node()->Operand1().AsString(15), c.solvedFor);
        }
    }
}

TEST(SymLine, ExplicitEquationWithUnitSecondCoefficientIsYEqualsMinusAXMinusC)
{
    const SymScalar a = Variable(L"a", 2);
    const SymScalar c = Variable(L"c", 3);
    const SymScalar equation = SymLine::ConstructFromCoefficients(a, SymScalar(1), c, false).Equation(true);
    const SymScalar X = EquationVariable(L"X");
    EXPECT_TRUE(SameExpression(equation.Node()->Operand2(), ((-a) * X - c).Node()->Perform()));
}

TEST(SymLine, NumericLineHasAUnitNormal)
{
    const SymLine line = SymLine::ConstructFromCoefficients(SymScalar(0), SymScalar(2), SymScalar(4), false);
    const s_line numeric = line.ToNumeric();
    s_line expected(ZRReal(0), ZRReal(2), ZRReal(4));
    expected.normalize();
    EXPECT_DOUBLE_EQ(numeric.normal.x.Value(), expected.normal.x.Value());
    EXPECT_DOUBLE_EQ(numeric.normal.y.Value(), 1);
    EXPECT_DOUBLE_EQ(numeric.constant.Value(), 2);
}

TEST(SymLine, SetValuesChangesOnlyTheCachedValues)
{
    const SymScalar a = Variable(L"a", 1);
    SymLine line = SymLine::ConstructFromCoefficients(a, Variable(L"b", 0), Variable(L"c", 0), false);
    line.SetValues(s_line(ZRReal(0.6), ZRReal(0.8), ZRReal(-2)));
    EXPECT_DOUBLE_EQ(ValueOf(line.CoefficientX()), 0.6);
    EXPECT_DOUBLE_EQ(ValueOf(line.CoefficientY()), 0.8);
    EXPECT_DOUBLE_EQ(ValueOf(line.Constant()), -2);
    EXPECT_EQ(line.CoefficientX().Node()->TypeCode(), VariableTypeCode);
}

TEST(SymCircle, CoefficientsFollowFromCentreAndRadius)
{
    const SymCircle circle(SymPoint(SymScalar(1), SymScalar(2)), SymScalar(3));
    EXPECT_DOUBLE_EQ(ValueOf(circle.CoefficientD()), -2);
    EXPECT_DOUBLE_EQ(ValueOf(circle.CoefficientE()), -4);
    EXPECT_DOUBLE_EQ(ValueOf(circle.CoefficientF()), -4);
    EXPECT_TRUE(SameExpression(circle.CoefficientD(), SymScalar(-2) * SymScalar(1)));
    EXPECT_TRUE(
        SameExpression(circle.CoefficientF(), (SymScalar(1) * SymScalar(1) + SymScalar(2) * SymScalar(2)) -
                                                  SymScalar(3) * SymScalar(3)));
}

TEST(SymCircle, SetEquationGivesCentreAndRadiusBack)
{
    SymCircle circle(SymPoint(), SymScalar(1));
    circle.SetEquation(SymScalar(-2), SymScalar(-4), SymScalar(-4));
    EXPECT_DOUBLE_EQ(ValueOf(circle.Center().X()), 1);
    EXPECT_DOUBLE_EQ(ValueOf(circle.Center().Y()), 2);
    EXPECT_DOUBLE_EQ(ValueOf(circle.Radius()), 3);
    EXPECT_EQ(circle.Center().TypeCode(), PointExpressionKind);
}

TEST(SymCircle, FromAThreeDimensionalVector)
{
    const SymCircle circle(SymVector3D(SymScalar(1), SymScalar(2), SymScalar(3)));
    EXPECT_DOUBLE_EQ(ValueOf(circle.CoefficientF()), -4);
}

TEST(SymCircle, PointsAndEquationAgreeWithTheNumericCircle)
{
    const SymCircle circle(SymPoint(Variable(L"p", 1), Variable(L"q", 2)), Variable(L"r", 3));
    const s_circle numeric = circle.ToNumeric();
    EXPECT_DOUBLE_EQ(numeric.centre.x.Value(), 1);
    EXPECT_DOUBLE_EQ(numeric.radius.Value(), 3);

    SymScalar x, y;
    circle.PointAtAngle(Variable(L"t", 0.7), x, y);
    EXPECT_NEAR(s_point_distance(s_point(x.Value(), y.Value()), numeric.centre).Value(), 3, 1e-12);

    EXPECT_NEAR(ValueAtXY(circle.EquationExpression(), ValueOf(x), ValueOf(y)), 0, 1e-12);
    EXPECT_NEAR(ValueAtXY(circle.EquationExpression(), 1, 2), -9, 1e-12);
}
