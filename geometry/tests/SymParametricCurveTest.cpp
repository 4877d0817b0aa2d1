#include "geometry/values/SymParametricCurve.h"

#include "geometry/values/SymTransform.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
// A curve in the parameter t and the parameter value at which it is probed,
// with the expected point, tangent normal and tangent constant.
struct TangentCase
{
    const char* what;
    std::function<SymScalar(const SymScalar&)> x;
    std::function<SymScalar(const SymScalar&)> y;
    int t0;
    double pointX, pointY;
    double normalX, normalY;
    double constant;
};

class CurveAtParameter : public ::testing::TestWithParam<TangentCase>
{
};

TEST_P(CurveAtParameter, GivesThePointAndTheTangent)
{
    const TangentCase& c = GetParam();
    const SymScalar t = Variable(L"t", 0.5);
    const SymParametricCurve curve(c.x(t), c.y(t), t);

    ExpectPoint(curve.PointAtParameter(SymScalar(c.t0)), c.pointX, c.pointY);

    const SymLine tangent = curve.TangentAtParameter(SymScalar(c.t0));
    ExpectPoint(tangent.CoefficientVector(), c.normalX, c.normalY);
    EXPECT_NEAR(ValueOf(tangent.Constant()), c.constant, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveAtParameter,
    ::testing::Values(TangentCase{"Parabola", [](const SymScalar& t) { return t; },
                                  [](const SymScalar& t) { return t * t; }, 3, 3, 9, -6, 1, 9},
                      TangentCase{"CuspWhereBothDerivativesVanish", [](const SymScalar& t) { return t * t; },
                                  [](const SymScalar& t) { return t * t * t; }, 0, 0, 0, 0, 0, 0},
                      TangentCase{"UnitCircle", [](const SymScalar& t) { return cos(t); },
                                  [](const SymScalar& t) { return sin(t); }, 0, 1, 0, -1, 0, 1}),
    [](const ::testing::TestParamInfo<TangentCase>& info) { return std::string(info.param.what); });

TEST(SymParametricCurve, AParameterValueGivenAsAnExpressionIsSubstitutedUnchanged)
{
    const SymScalar t = Variable(L"t", 0.5);
    const SymScalar s = Variable(L"s", 2);
    const SymParametricCurve curve(t, t * t, t);

    const SymPoint point = curve.PointAtParameter(s);
    EXPECT_TRUE(SameExpression(point.X(), s));
    EXPECT_TRUE(point.Y().Contains(s, false));
    EXPECT_FALSE(point.Y().Contains(t, false));
    EXPECT_DOUBLE_EQ(ValueOf(SymScalar(point.Y().Node())), 4);
}

TEST(SymParametricCurve, TranslatedCurveKeepsItsParameter)
{
    const SymScalar t = Variable(L"t", 0.5);
    const SymParametricCurve curve(t, t * t, t);

    const SymParametricCurve image =
        curve.Transformed(MakeTranslation(SymVector(SymScalar(1), SymScalar(0))));

    EXPECT_TRUE(SameExpression(image.Parameter(), t));
    for (double at : {-2.0, 0.0, 3.5})
    {
        EXPECT_DOUBLE_EQ(image.X().EvaluateAt(t, ZRReal(at)).Value(), at + 1);
        EXPECT_DOUBLE_EQ(image.Y().EvaluateAt(t, ZRReal(at)).Value(), at * at);
    }
}

TEST(SymParametricCurve, CopiesShareTheExpressionsAndNoContext)
{
    const SymScalar t = Variable(L"t", 0.5);
    const SymScalar u = Variable(L"u", 1);
    const SymParametricCurve curve(t, t * t, t);

    const SymParametricCurve copy(curve);
    EXPECT_EQ(copy.X().Node(), curve.X().Node());
    EXPECT_EQ(copy.Y().Node(), curve.Y().Node());
    EXPECT_EQ(copy.Parameter().Node(), curve.Parameter().Node());
    EXPECT_EQ(copy.Context(), nullptr);

    SymParametricCurve other(cos(u), sin(u), u);
    other = curve;
    EXPECT_EQ(other.X().Node(), curve.X().Node());
    EXPECT_EQ(other.Y().Node(), curve.Y().Node());
    EXPECT_EQ(other.Parameter().Node(), curve.Parameter().Node());
}

TEST(SymParametricCurve, ACopyNamesFromTheStartOfItsOwnGenerator)
{
    const SymScalar t = Variable(L"t", 0.5);
    SymParametricCurve curve(t, t, t);
    EXPECT_EQ(curve.Names().NextCandidate().Text(), L"___0");
    EXPECT_EQ(curve.Names().NextCandidate().Text(), L"___1");

    SymParametricCurve copy(curve);
    EXPECT_EQ(copy.Names().NextCandidate().Text(), L"___0");
}
} // namespace
