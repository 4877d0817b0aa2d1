#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"
#include "numeric/quadratic_form.h"
#include "numeric/s_ellipse.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
using Six = std::array<double, 6>;

class ConicFormulas : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas formulas{&record};

    SymEllipse Conic(const Six& k)
    {
        return SymEllipse::ConstructFromParts(&formulas, Number(k[0]), Number(k[1]), Number(k[2]),
                                              Number(k[3]), Number(k[4]), Number(k[5]));
    }
};

Six CachedCoefficients(const SymEllipse& conic)
{
    return {ValueOf(conic.Coefficient1()), ValueOf(conic.Coefficient2()), ValueOf(conic.Coefficient3()),
            ValueOf(conic.Coefficient4()), ValueOf(conic.Coefficient5()), ValueOf(conic.Coefficient6())};
}

double ValueOfConic(const Six& k, double x, double y)
{
    return k[0] * x * x + k[1] * y * y + 2 * k[2] * x * y + 2 * k[3] * x + 2 * k[4] * y + k[5];
}

// The conic's coefficients are a non-zero multiple of the expected ones.
void ExpectProportional(const SymEllipse& conic, const Six& expected)
{
    const Six actual = CachedCoefficients(conic);
    size_t largest = 0;
    for (size_t i = 1; i < 6; ++i)
        if (std::fabs(expected[i]) > std::fabs(expected[largest]))
            largest = i;
    ASSERT_GT(std::fabs(actual[largest]), 1e-9);
    const double factor = actual[largest] / expected[largest];
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], factor * expected[i], 1e-9 * std::fabs(factor)) << "coefficient " << i + 1;
}

SymLine Line(double a, double b, double c)
{
    return SymLine::ConstructFromCoefficients(Number(a), Number(b), Number(c), false);
}

// x^2/25 + y^2/16 = 1 times 400.
constexpr Six ellipse5x4 = {16, 25, 0, 0, 0, -400};
} // namespace

struct FociCase
{
    const char* name;
    double s;
    int32_t kind;
    double vertexX;
    double axisSquare;
};

class CentralConicFromFociCases : public ConicFormulas, public ::testing::WithParamInterface<FociCase>
{
};

TEST_P(CentralConicFromFociCases, PlacesTheVertexAndTheOtherSemiAxis)
{
    const FociCase& c = GetParam();
    const SymEllipse conic =
        formulas.CentralConicFromFoci(Point(-3, 0), Point(3, 0), Number(6), Number(c.s), c.kind);
    EXPECT_EQ(conic.ConicType(), c.kind);
    ExpectPoint(conic.Centre(), 0, 0);
    ExpectPoint(conic.AxisPoint(), c.vertexX, 0);
    EXPECT_NEAR(ValueOf(conic.AxisSquare()), c.axisSquare, 1e-12);
    // The semi-axis and the axis square are named as distances.
    EXPECT_EQ(NameOf(conic.AxisSquare()).substr(0, 1), L"d");
    EXPECT_TRUE(conic.AxisPoint().X().ContainsType(IntermediateVariableTypeCode));
}

INSTANTIATE_TEST_SUITE_P(SymGeometryFormulas, CentralConicFromFociCases,
                         ::testing::Values(FociCase{"ellipse", 5, SymEllipse::Ellipse, 5, 16},
                                           FociCase{"hyperbola", 2, SymEllipse::Hyperbola, 2, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConicFormulas, TheEllipseFromFociHasItsEquation)
{
    const SymEllipse conic =
        formulas.CentralConicFromFoci(Point(-3, 0), Point(3, 0), Number(6), Number(5), SymEllipse::Ellipse);
    ExpectProportional(conic, ellipse5x4);
}

struct FocalDistanceCase
{
    const char* name;
    double d1;
    double d2;
    int32_t hyperbola;
    double semiAxis;
};

class CentralConicFromFocalDistancesCases : public ConicFormulas,
                                            public ::testing::WithParamInterface<FocalDistanceCase>
{
};

TEST_P(CentralConicFromFocalDistancesCases, TakesTheSemiAxisFromTheDistances)
{
    const FocalDistanceCase& c = GetParam();
    const SymEllipse conic = formulas.CentralConicFromFocalDistances(Point(-1, 0), Point(1, 0), Number(2),
                                                                     Number(c.d1), Number(c.d2), c.hyperbola);
    EXPECT_EQ(conic.ConicType(), c.hyperbola);
    ExpectPoint(conic.AxisPoint(), c.semiAxis, 0);
}

INSTANTIATE_TEST_SUITE_P(SymGeometryFormulas, CentralConicFromFocalDistancesCases,
                         ::testing::Values(FocalDistanceCase{"ellipse", 7, 3, 0, 5},
                                           FocalDistanceCase{"hyperbola", 7, 3, 1, 2},
                                           FocalDistanceCase{"hyperbolaEitherOrder", 3, 7, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConicFormulas, ParabolaFromPointsTakesTheFocusFirstAndTheVertexSecond)
{
    // Focus (0, 1), vertex (0, 0): x^2 = 4y.
    const SymEllipse conic = formulas.ParabolaFromPoints(Point(0, 1), Point(0, 0));
    EXPECT_EQ(conic.ConicType(), SymEllipse::Parabola);
    ExpectPoint(conic.Centre(), 0, 0);
    ExpectPoint(conic.AxisPoint(), 0, 1);
    ExpectProportional(conic, {1, 0, 0, 0, -2, 0});
}

TEST(SymGeometryFormulas, LinePairOfTheAxesIsTheMixedTermAlone)
{
    SymScalar k[6];
    SymGeometryFormulas::LinePairCoefficients(Line(1, 0, 0), Line(0, 1, 0), k[0], k[1], k[2], k[3], k[4],
                                              k[5]);
    const double expected[] = {0, 0, 0.5, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(ValueOf(k[i]), expected[i]) << i;
}

TEST_F(ConicFormulas, ConicThroughFivePointsOfAnEllipseIsThatEllipse)
{
    const SymEllipse conic = formulas.ConicThroughFivePoints(Point(5, 0), Point(0, 4), Point(-5, 0),
                                                             Point(3, -3.2), Point(-3, -3.2));
    ExpectProportional(conic, ellipse5x4);
    // The six coefficients are named.
    EXPECT_TRUE(conic.Coefficient1().Node()->TypeCode() == IntermediateVariableTypeCode);
}

TEST_F(ConicFormulas, CentralConicThroughThreePointsUsesTheirMirrorImages)
{
    // (x - 1)^2/25 + (y - 2)^2/16 = 1.
    const SymEllipse conic =
        formulas.CentralConicThroughThreePoints(Point(1, 2), Point(6, 2), Point(1, 6), Point(4, 5.2));
    ExpectProportional(conic, {16, 25, 0, -16, -50, 16 + 100 - 400});
}

TEST_F(ConicFormulas, ConicThroughFourPointsComesNearestTheReference)
{
    const quadratic_form reference = quadratic_form::from_coefficients(
        ZRReal(ellipse5x4[0]), ZRReal(ellipse5x4[1]), ZRReal(ellipse5x4[2]), ZRReal(ellipse5x4[3]),
        ZRReal(ellipse5x4[4]), ZRReal(ellipse5x4[5]));
    const SymEllipse conic = formulas.ConicThroughFourPointsNearest(Point(5, 0), Point(0, 4), Point(-5, 0),
                                                                    Point(3, -3.2), reference);
    ExpectProportional(conic, ellipse5x4);
    // The free member of the pencil is a new parameter variable.
    EXPECT_TRUE(record.Changed());
}

TEST_F(ConicFormulas, CentralConicThroughTwoPointsFitsTheNumericConic)
{
    const s_ellipse reference = s_ellipse::from_quadratic_form(quadratic_form::from_coefficients(
        ZRReal(16), ZRReal(25), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-400)));
    const SymEllipse conic =
        formulas.CentralConicThroughTwoPoints(Point(0, 0), Point(5, 0), Point(3, 3.2), reference);
    ExpectProportional(conic, ellipse5x4);
}

TEST_F(ConicFormulas, DualQuadraticPartLeavesOutAZeroMixedTerm)
{
    const SymScalar p = Variable(L"p", 2), q = Variable(L"q", 3);
    const SymEllipse withoutMixed = Conic({1, 4, 0, 0, 0, -1});
    const SymScalar part = SymGeometryFormulas::ConicDualQuadraticPart(withoutMixed, p, q);
    EXPECT_TRUE(SameExpression(part, withoutMixed.Coefficient1() * pow(q, SymScalar(2)) +
                                         withoutMixed.Coefficient2() * pow(p, SymScalar(2))));
    const SymEllipse withMixed = Conic({1, 4, 1, 0, 0, -1});
    EXPECT_DOUBLE_EQ(ValueOf(SymGeometryFormulas::ConicDualQuadraticPart(withMixed, p, q)), 9 + 16 - 12);
}

TEST_F(ConicFormulas, UnitCircleMeetsTheXAxisAtMinusOneAndOne)
{
    SymPoint p1, p2;
    int32_t flag = 7;
    formulas.IntersectConicWithLine(Conic({1, 1, 0, 0, 0, -1}), Line(0, 1, 0), p1, p2, flag);
    EXPECT_EQ(flag, 0);
    ExpectPoint(p1, -1, 0);
    ExpectPoint(p2, 1, 0);
}

TEST_F(ConicFormulas, ALineMissingTheConicSetsTheFlagAndLeavesThePoints)
{
    SymPoint p1 = Point(7, 8), p2 = Point(9, 10);
    int32_t flag = 0;
    formulas.IntersectConicWithLine(Conic({1, 1, 0, 0, 0, -1}), Line(0, 1, -2), p1, p2, flag);
    EXPECT_EQ(flag, 1);
    ExpectPoint(p1, 7, 8);
    ExpectPoint(p2, 9, 10);
}

struct MeetingCase
{
    const char* name;
    Six conic;
    std::array<double, 3> line;
};

class IntersectConicWithLineCases : public ConicFormulas, public ::testing::WithParamInterface<MeetingCase>
{
};

TEST_P(IntersectConicWithLineCases, BothPointsLieOnTheConicAndTheLine)
{
    const MeetingCase& c = GetParam();
    SymPoint p1, p2;
    int32_t flag = 1;
    const SymLine line = Line(c.line[0], c.line[1], c.line[2]);
    formulas.IntersectConicWithLine(Conic(c.conic), line, p1, p2, flag);
    ASSERT_EQ(flag, 0);
    for (const SymPoint& p : {p1, p2})
    {
        const double x = ValueOf(p.X()), y = ValueOf(p.Y());
        EXPECT_NEAR(ValueOfConic(c.conic, x, y), 0, 1e-9);
        EXPECT_NEAR(c.line[0] * x + c.line[1] * y + c.line[2], 0, 1e-9);
    }
    EXPECT_GT(std::hypot(ValueOf(p1.X()) - ValueOf(p2.X()), ValueOf(p1.Y()) - ValueOf(p2.Y())), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    SymGeometryFormulas, IntersectConicWithLineCases,
    ::testing::Values(MeetingCase{"shiftedEllipse", {16, 25, 0, -16, -50, -284}, {1, -2, 1}},
                      MeetingCase{"rotatedHyperbola", {1, -2, 1.5, 0.5, -1, -3}, {1, 0, -3}},
                      MeetingCase{"parabola", {1, 0, 0, 0, -2, 0}, {0.3, 1, -2}},
                      MeetingCase{"sidewaysParabola", {0, 1, 0, -2, 0, 0}, {1, 0.5, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TangentCase
{
    const char* name;
    Six conic;
    double a;
    double b;
    int32_t branch;
    int32_t flag;
    double c;
};

class TangentToConicWithNormalCases : public ConicFormulas, public ::testing::WithParamInterface<TangentCase>
{
};

TEST_P(TangentToConicWithNormalCases, GivesTheTangentOrSetsTheFlag)
{
    const TangentCase& c = GetParam();
    const SymEllipse conic = Conic(c.conic);
    const SymScalar a = Number(c.a), b = Number(c.b);
    const SymScalar r = record.MakeIntermediate(SymGeometryFormulas::ConicDualQuadraticPart(conic, a, b), 0);
    int32_t flag = 7;
    const SymLine tangent =
        formulas.TangentToConicWithNormal(conic, a, b, r, conic.NegatedDeterminant(), c.branch, flag);
    EXPECT_EQ(flag, c.flag);
    EXPECT_DOUBLE_EQ(ValueOf(tangent.CoefficientX()), c.a);
    EXPECT_DOUBLE_EQ(ValueOf(tangent.CoefficientY()), c.b);
    if (c.flag == 0)
    {
        EXPECT_NEAR(ValueOf(tangent.Constant()), c.c, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SymGeometryFormulas, TangentToConicWithNormalCases,
    ::testing::Values(TangentCase{"circleFirstBranch", {1, 1, 0, 0, 0, -1}, 0, 1, 0, 0, -1},
                      TangentCase{"circleSecondBranch", {1, 1, 0, 0, 0, -1}, 0, 1, 1, 0, 1},
                      // (x - 1)^2/4 + y^2 = 1 touches x = 3 and x = -1.
                      TangentCase{"shiftedEllipse", {1, 4, 0, -1, 0, -3}, 1, 0, 0, 0, -3},
                      // x^2 - y^2 = 1 has no tangent of slope -1/2.
                      TangentCase{"hyperbolaTooFlat", {1, -1, 0, 0, 0, -1}, 1, 2, 0, 1, 0},
                      TangentCase{"parabola", {1, 0, 0, 0, -2, 0}, 1, 1, 0, 0, 1},
                      TangentCase{"parabolaAlongItsAxis", {1, 0, 0, 0, -2, 0}, 1, 0, 0, 1, 0},
                      // y^2 = 4x: the x^2 coefficient vanishes.
                      TangentCase{"sidewaysParabola", {0, 1, 0, -2, 0, 0}, 1, -1, 0, 0, 1},
                      TangentCase{"sidewaysParabolaSteep", {0, 1, 0, -2, 0, 0}, 2, -1, 0, 0, 0.5},
                      TangentCase{"sidewaysParabolaAlongItsAxis", {0, 1, 0, -2, 0, 0}, 0, 1, 0, 1, 0},
                      // (x + y)^2 = 4(x - y): axis direction (1, -1).
                      TangentCase{"tiltedParabola", {1, 1, 1, -2, 2, 0}, 1, 0, 0, 0, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });
