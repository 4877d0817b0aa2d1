#include "algebra/calculus/Implicitization.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RValue.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/values/CurveImplicitization.h"
#include "geometry/values/SymParametricCurve.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using CoordinateBuilder = std::function<SymScalar(const SymScalar&)>;

SymScalar EquationX()
{
    return SymScalar(std::wstring(L"X"), ZRReal(1));
}

SymScalar EquationY()
{
    return SymScalar(std::wstring(L"Y"), ZRReal(1));
}

// The degree of the expression in the variable.
int DegreeIn(const SymScalar& expression, const SymScalar& variable)
{
    return Polynomial(expression, variable).Degree();
}

// A curve whose implicit form is a polynomial F(X, Y), with points (X, Y)
// on the curve, where F must vanish, and points off it.
struct ResultantCase
{
    const char* what;
    CoordinateBuilder x;
    CoordinateBuilder y;
    std::vector<std::pair<double, double>> on;
    std::vector<std::pair<double, double>> off;
};

class ResultantWay : public ::testing::TestWithParam<ResultantCase>
{
};

TEST_P(ResultantWay, GivesAPolynomialVanishingExactlyOnTheCurve)
{
    const ResultantCase& c = GetParam();
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(c.x(t), c.y(t), t).Implicitize(result));

    EXPECT_NE(result.Node()->TypeCode(), EqualTypeCode);
    EXPECT_FALSE(result.Contains(t, false));
    for (const auto& [X, Y] : c.on)
        EXPECT_NEAR(ValueAtXY(result, X, Y), 0, 1e-9) << "on the curve at " << X << ", " << Y;
    for (const auto& [X, Y] : c.off)
        EXPECT_GT(std::fabs(ValueAtXY(result, X, Y)), 1e-6) << "off the curve at " << X << ", " << Y;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ResultantWay,
    ::testing::Values(ResultantCase{"Line",
                                    [](const SymScalar& t) { return t; },
                                    [](const SymScalar& t) { return SymScalar(2) * t + SymScalar(1); },
                                    {{0, 1}, {1, 3}, {-2.5, -4}, {10, 21}},
                                    {{0, 0}, {1, 1}, {-2.5, 4}}},
                      ResultantCase{"Circle",
                                    [](const SymScalar& t) { return cos(t); },
                                    [](const SymScalar& t) { return sin(t); },
                                    {{1, 0}, {0, -1}, {0.6, 0.8}, {-0.8, 0.6}},
                                    {{0, 0}, {1, 1}, {2, 0}}},
                      ResultantCase{"SquareRoot",
                                    [](const SymScalar& t) { return t; },
                                    [](const SymScalar& t) { return sqrt(t); },
                                    {{0, 0}, {4, 2}, {2.25, 1.5}, {9, 3}},
                                    {{1, 0}, {2, 2}, {-1, 1}}},
                      ResultantCase{"DoubleAngle",
                                    [](const SymScalar& t) { return cos(t); },
                                    [](const SymScalar& t) { return cos(SymScalar(2) * t); },
                                    {{0, -1}, {1, 1}, {0.5, -0.5}, {-0.5, -0.5}},
                                    {{0, 0}, {1, 0}}},
                      ResultantCase{"Hyperbola",
                                    [](const SymScalar& t) { return cosh(t); },
                                    [](const SymScalar& t) { return sinh(t); },
                                    {{1, 0}, {1.5430806348152437, 1.1752011936438014}},
                                    {{0, 0}, {2, 1}}},
                      ResultantCase{"Cusp",
                                    [](const SymScalar& t) { return t * t; },
                                    [](const SymScalar& t) { return t * t * t; },
                                    {{0, 0}, {1, 1}, {1, -1}, {4, 8}},
                                    {{1, 0}, {2, 2}}},
                      ResultantCase{"ParameterOnlyInOneCoordinate",
                                    [](const SymScalar& t) { return t * t; },
                                    [](const SymScalar&) { return SymScalar(5); },
                                    {{0, 5}, {-3, 5}, {7, 5}},
                                    {{0, 0}, {5, 4}}}),
    [](const ::testing::TestParamInfo<ResultantCase>& info) { return std::string(info.param.what); });

TEST(Implicitize, LineIsOfTheFirstDegree)
{
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(t, SymScalar(2) * t + SymScalar(1), t).Implicitize(result));
    EXPECT_EQ(DegreeIn(result, EquationX()), 1);
    EXPECT_EQ(DegreeIn(result, EquationY()), 1);
}

TEST(Implicitize, CircleIsAConstantMultipleOfItsEquation)
{
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(cos(t), sin(t), t).Implicitize(result));

    const double k = ValueAtXY(result, 0, 0) / -1.0;
    ASSERT_GT(std::fabs(k), 1e-9);
    for (const auto& [X, Y] : std::vector<std::pair<double, double>>{{2, 0}, {1, 1}, {-0.5, 3}, {1.5, -2}})
        EXPECT_NEAR(ValueAtXY(result, X, Y), k * (X * X + Y * Y - 1), 1e-9) << X << ", " << Y;
}

TEST(Implicitize, ExponentialTakesTheSubstitutionWay)
{
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(exp(t), t, t).Implicitize(result));

    ASSERT_EQ(result.Node()->TypeCode(), EqualTypeCode);
    EXPECT_TRUE(SameExpression(result.Node()->Operand1(), EquationX()));
    EXPECT_TRUE(SameExpression(result.Node()->Operand2(), exp(EquationY())));
}

TEST(Implicitize, SolvesTheParameterFromTheFirstCoordinateWhenOnlyItIsLinear)
{
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(SymScalar(3) * t - SymScalar(1), exp(t), t).Implicitize(result));

    ASSERT_EQ(result.Node()->TypeCode(), EqualTypeCode);
    EXPECT_TRUE(SameExpression(result.Node()->Operand1(), EquationY()));
    const SymScalar right = result.Node()->Operand2();
    for (double X : {-1.0, 0.0, 2.0})
        EXPECT_NEAR(ValueAtXY(right, X, 0), std::exp((X + 1) / 3), 1e-12);
}

TEST(Implicitize, LooksIntoIntermediateVariablesThatDependOnTheParameter)
{
    const SymScalar t = Variable(L"t", 0.3);
    const SymScalar c(new RVIntermediateVariable(L"c", cos(t)));
    const SymScalar s(new RVIntermediateVariable(L"s", sin(t)));
    SymScalar result;
    ASSERT_TRUE(SymParametricCurve(c, s, t).Implicitize(result));
    EXPECT_FALSE(result.ContainsType(IntermediateVariableTypeCode));
    EXPECT_NEAR(ValueAtXY(result, 0.6, 0.8), 0, 1e-12);
    EXPECT_GT(std::fabs(ValueAtXY(result, 0, 0)), 1e-6);
}

TEST(Implicitize, CurvesThatNeitherWayHandlesLeaveTheResultAlone)
{
    const SymScalar t = Variable(L"t", 0.3);
    struct Case
    {
        const char* what;
        SymScalar x;
        SymScalar y;
    };
    const Case cases[] = {
        {"t in two unrelated ways, linear in neither", exp(t) + sin(t), exp(t)},
        {"free of the parameter", SymScalar(1), SymScalar(2)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SymScalar untouched = Variable(L"untouched", 7);
        SymScalar result = untouched;
        EXPECT_FALSE(SymParametricCurve(c.x, c.y, t).Implicitize(result));
        EXPECT_EQ(result.Node(), untouched.Node());
    }
}

TEST(Implicitize, CarriesOutPendingImplicitizationsOfTheEngine)
{
    const SymScalar t = Variable(L"t", 0.3);
    const PerformImplicitizationMorpher perform(false);

    const SymScalar line(new ImplicitizeRValue(t, SymScalar(2) * t + SymScalar(1), t));
    const SymScalar implicitForm = perform.Morph(line);
    EXPECT_NEAR(ValueAtXY(implicitForm, 1, 3), 0, 1e-12);
    EXPECT_GT(std::fabs(ValueAtXY(implicitForm, 1, 1)), 1e-6);

    const SymScalar unsolvable(new ImplicitizeRValue(exp(t) + sin(t), exp(t), t));
    EXPECT_EQ(perform.Morph(unsolvable).Node()->TypeCode(), ImplicitizeTypeCode);
}

TEST(PrepareImplicitPolynomial, FindsTheCommonQuantityOfACoordinate)
{
    const SymScalar t = Variable(L"t", 0.3);
    const SymScalar Z = EquationX();

    SymScalar e = exp(t) * exp(t) + SymScalar(1);
    SymScalar u = t;
    ASSERT_TRUE(PrepareImplicitPolynomial(e, Z, u));
    EXPECT_TRUE(SameExpression(u, exp(t)));

    SymScalar free = SymScalar(4);
    SymScalar v = t;
    ASSERT_TRUE(PrepareImplicitPolynomial(free, Z, v));
    EXPECT_TRUE(SameExpression(v, t));
    EXPECT_NEAR(ValueAtXY(free, 4, 0), 0, 1e-12);

    SymScalar twoWays = exp(t) + log(t);
    SymScalar w = t;
    EXPECT_FALSE(PrepareImplicitPolynomial(twoWays, Z, w));
}

TEST(PrepareImplicitPolynomial, SquaresAnAbsoluteValueAway)
{
    const SymScalar t = Variable(L"t", 0.3);
    SymScalar e = fabs(t);
    SymScalar u = t;
    ASSERT_TRUE(PrepareImplicitPolynomial(e, EquationY(), u));
    EXPECT_FALSE(e.ContainsType(FabsTypeCode));
    // e is t^2 - Y^2, in which Y keeps its value 1.
    EXPECT_TRUE(SameExpression(u, t));
    EXPECT_NEAR(e.EvaluateAt(t, ZRReal(-3)).Value(), 9 - 1, 1e-12);
}

TEST(HasEvenRootOrAbsoluteValue, LooksForEvenDenominatorsAndAbsoluteValues)
{
    const SymScalar t = Variable(L"t", 0.3);
    struct Case
    {
        const char* what;
        SymScalar element;
        bool expected;
    };
    const Case cases[] = {
        {"square root", sqrt(t), true},
        {"fourth root", pow(t, SymScalar(new RVRational(1, 4))), true},
        {"cube root", pow(t, SymScalar(new RVRational(1, 3))), false},
        {"absolute value", fabs(t), true},
        {"integer power", pow(t, SymScalar(3)), false},
        {"sine", sin(t), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        OrderedSymScalarSet elements;
        elements.Insert(c.element);
        EXPECT_EQ(HasEvenRootOrAbsoluteValue(elements), c.expected);
    }
    EXPECT_FALSE(HasEvenRootOrAbsoluteValue(OrderedSymScalarSet()));
}

TEST(ParameterResultant, DividesOutTheLowestPowerOfTheQuantity)
{
    const SymScalar u = Variable(L"u", 0.3);
    const SymScalar a = Variable(L"a", 2);
    const SymScalar b = Variable(L"b", 5);
    // u·(u - a) and u - b share a root only when a = b: the factor u must not
    // make the resultant vanish everywhere.
    const SymScalar resultant = ParameterResultant(u * u - a * u, u - b, u);
    EXPECT_FALSE(resultant.Contains(u, false));
    EXPECT_NEAR(resultant.EvaluateAt(a, ZRReal(5)).Value(), 0, 1e-12);
    EXPECT_GT(std::fabs(resultant.EvaluateAt(a, ZRReal(2)).Value()), 1e-6);
}

TEST(SolveLinearParameterAndSubstitute, RefusesWhatIsNotLinearInTheParameter)
{
    const SymScalar t = Variable(L"t", 0.3);
    const SymScalar V = EquationY();
    const SymScalar W = EquationX();
    const std::pair<const char*, SymScalar> cases[] = {{"square", t * t},
                                                       {"exponential", exp(t)},
                                                       {"sine in the constant term", t + sin(t)},
                                                       {"constant", SymScalar(3)},
                                                       {"sine in the coefficient", sin(t) * t}};
    for (const auto& [what, v] : cases)
    {
        SCOPED_TRACE(what);
        SymScalar result = SymScalar(7);
        EXPECT_FALSE(SolveLinearParameterAndSubstitute(V, v, W, t, t, result));
        EXPECT_TRUE(SameExpression(result, SymScalar(7)));
    }
}

TEST(ReduceImplicitEquation, DropsMultiplicitiesContentAndConstantFactors)
{
    const SymScalar X = EquationX();
    const SymScalar Y = EquationY();
    struct Case
    {
        const char* what;
        SymScalar F;
        std::pair<double, double> root;
        std::pair<double, double> other;
        double otherValue;
    };
    const Case cases[] = {
        {"square", pow(X - Y, SymScalar(2)), {2, 2}, {3, 1}, 2},
        {"content", SymScalar(6) * X - SymScalar(4) * Y, {2, 3}, {1, 0}, 3},
        {"product", SymScalar(3) * pow(X - SymScalar(1), SymScalar(2)) * (Y + X), {1, 5}, {2, 0}, 2},
        {"content in Y kept", Y * X - Y, {1, 4}, {2, 3}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SymScalar reduced = ReduceImplicitEquation(c.F, X, Y);
        EXPECT_NEAR(ValueAtXY(reduced, c.root.first, c.root.second), 0, 1e-12);
        EXPECT_NEAR(std::fabs(ValueAtXY(reduced, c.other.first, c.other.second)), c.otherValue, 1e-12);
    }
}
} // namespace
