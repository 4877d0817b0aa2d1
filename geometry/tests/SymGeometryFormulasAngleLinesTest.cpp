#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"
#include "numeric/s_line.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
class AngleLineFormulas : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas formulas{&record};
};

SymLine Line(double a, double b, double c)
{
    return SymLine::ConstructFromCoefficients(Number(a), Number(b), Number(c), false);
}

// The signed distance of (x, y) from the line by the cached values.
double SignedDistanceOf(const SymLine& line, double x, double y)
{
    const double a = ValueOf(line.CoefficientX()), b = ValueOf(line.CoefficientY());
    return (a * x + b * y + ValueOf(line.Constant())) / std::hypot(a, b);
}

void ExpectLine(const SymLine& line, double a, double b, double c)
{
    EXPECT_NEAR(ValueOf(line.CoefficientX()), a, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), b, 1e-12);
    EXPECT_NEAR(ValueOf(line.Constant()), c, 1e-12);
}

std::wstring FirstLetterOfName(const SymScalar& value)
{
    return NameOf(value).substr(0, 1);
}
} // namespace

struct TwoDistancesCase
{
    const char* name;
    double x1, y1, d1, x2, y2, d2;
    int32_t order;
};

class LineAtTwoDistancesCases : public AngleLineFormulas,
                                public ::testing::WithParamInterface<TwoDistancesCase>
{
};

TEST_P(LineAtTwoDistancesCases, KeepsBothSignedDistancesWithAUnitNormal)
{
    const TwoDistancesCase& c = GetParam();
    const SymLine line = formulas.LineAtTwoDistances(Point(c.x1, c.y1), Number(c.d1), Point(c.x2, c.y2),
                                                     Number(c.d2), c.order);
    EXPECT_EQ(line.CoefficientVector().Representation().Kind(), UnitVectorKind);
    EXPECT_NEAR(std::hypot(ValueOf(line.CoefficientX()), ValueOf(line.CoefficientY())), 1, 1e-12);
    EXPECT_NEAR(SignedDistanceOf(line, c.x1, c.y1), c.d1, 1e-12);
    EXPECT_NEAR(SignedDistanceOf(line, c.x2, c.y2), c.d2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(SymGeometryFormulas, LineAtTwoDistancesCases,
                         ::testing::Values(TwoDistancesCase{"outerTangent", 0, 0, 1, 4, 0, 1, 1},
                                           TwoDistancesCase{"outerTangentMirrored", 0, 0, 1, 4, 0, 1, 2},
                                           TwoDistancesCase{"crossingTangent", 1, 2, 1, 5, -1, -2, 1},
                                           TwoDistancesCase{"crossingTangentMirrored", 1, 2, 1, 5, -1, -2, 0},
                                           TwoDistancesCase{"tangentThroughPoint", -1, 1, 2, 3, 4, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AngleLineFormulas, TheOrderFlagPicksTheMirrorImageTangent)
{
    ExpectLine(formulas.LineAtTwoDistances(Point(0, 0), Number(1), Point(4, 0), Number(1), 1), 0, 1, 1);
    ExpectLine(formulas.LineAtTwoDistances(Point(0, 0), Number(1), Point(4, 0), Number(1), 2), 0, -1, 1);
}

TEST_F(AngleLineFormulas, AZeroSecondDistanceWritesTheLineThroughTheSecondPoint)
{
    const SymScalar t = Variable(L"t", 1);
    const SymPoint p1(t, Number(0));
    const SymScalar firstConstant =
        formulas.LineAtTwoDistances(p1, Number(2), Point(5, 0), SymScalar(0), 1).Constant();
    const SymScalar secondConstant =
        formulas.LineAtTwoDistances(p1, Number(2), Point(5, 0), Number(0.5), 1).Constant();
    ASSERT_EQ(firstConstant.Node()->TypeCode(), IntermediateVariableTypeCode);
    ASSERT_EQ(secondConstant.Node()->TypeCode(), IntermediateVariableTypeCode);
    // The definition of the constant uses the first point only when the
    // line need not pass through the second.
    EXPECT_FALSE(SymScalar(firstConstant.Node()->Operand2()).Contains(t, false));
    EXPECT_TRUE(SymScalar(secondConstant.Node()->Operand2()).Contains(t, false));
}

struct FreeOffsetCase
{
    const char* name;
    double a, b;
    double turns;
    double c0;
    double expectedA, expectedB, expectedC;
};

class LineAtAngleWithFreeOffsetCases : public AngleLineFormulas,
                                       public ::testing::WithParamInterface<FreeOffsetCase>
{
};

TEST_P(LineAtAngleWithFreeOffsetCases, TurnsTheNormalAndKeepsTheDrawnPosition)
{
    const FreeOffsetCase& c = GetParam();
    const SymScalar angle = SymScalar(ZRReal(c.turns * 2 * std::numbers::pi));
    const SymLine line = formulas.LineAtAngleWithFreeOffset(Line(c.a, c.b, 7), angle, ZRReal(c.c0));
    ExpectLine(line, c.expectedA, c.expectedB, c.expectedC);
    EXPECT_EQ(FirstLetterOfName(line.Constant()), L"d");
}

INSTANTIATE_TEST_SUITE_P(SymGeometryFormulas, LineAtAngleWithFreeOffsetCases,
                         ::testing::Values(FreeOffsetCase{"quarterTurn", 0, 1, 0.25, 3, -1, 0, 3},
                                           FreeOffsetCase{"longNormal", 0, 2, 0.5, 3, 0, -2, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AngleLineFormulas, DirectionWithFreeOffsetScalesTheConstantToTheNormal)
{
    const SymLine line = formulas.LineWithDirectionFreeOffset(SymVector(Number(3), Number(4)), ZRReal(2));
    ExpectLine(line, -4, 3, 10);
    EXPECT_EQ(FirstLetterOfName(line.Constant()), L"d");
}

TEST_F(AngleLineFormulas, LineAtAngleAndDistanceHasTheSignedDistanceFromThePoint)
{
    const SymLine line = SymGeometryFormulas::LineAtAngleAndDistance(
        Line(0, 2, 5), Number(std::numbers::pi / 2), Point(1, 1), Number(2));
    EXPECT_NEAR(ValueOf(line.CoefficientX()), -2, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), 0, 1e-12);
    EXPECT_NEAR(SignedDistanceOf(line, 1, 1), 2, 1e-12);
}

TEST_F(AngleLineFormulas, LineWithDirectionAndDistanceHasAUnitNormal)
{
    const SymLine line = SymGeometryFormulas::LineWithDirectionAndDistance(SymVector(Number(3), Number(4)),
                                                                           Point(1, 1), Number(-2));
    EXPECT_NEAR(ValueOf(line.CoefficientX()), -0.8, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), 0.6, 1e-12);
    EXPECT_NEAR(SignedDistanceOf(line, 1, 1), -2, 1e-12);
}

struct FreeDirectionCase
{
    const char* name;
    double normalX, normalY;
    double d;
    double angle;
};

class LineAtDistanceFreeDirectionCases : public AngleLineFormulas,
                                         public ::testing::WithParamInterface<FreeDirectionCase>
{
};

TEST_P(LineAtDistanceFreeDirectionCases, TurnsWithANewAngleAtTheDrawnDirection)
{
    const FreeDirectionCase& c = GetParam();
    const s_line drawn(ZRReal(c.normalX), ZRReal(c.normalY), ZRReal(0));
    const SymLine line = c.d == 0 ? formulas.LineThroughPointFreeDirection(Point(1, 2), drawn)
                                  : formulas.LineAtDistanceFreeDirection(Point(1, 2), Number(c.d), drawn);
    const SymVector n = line.CoefficientVector();
    ASSERT_EQ(n.Representation().Kind(), PolarVectorKind);
    EXPECT_EQ(FirstLetterOfName(n.Angle()), std::wstring(1, L'\u03b8'));
    EXPECT_NEAR(ValueOf(n.Angle()), c.angle, 1e-12);
    EXPECT_NEAR(SignedDistanceOf(line, 1, 2), c.d, 1e-12);
    EXPECT_TRUE(record.HasReferenceAngle());
}

INSTANTIATE_TEST_SUITE_P(
    SymGeometryFormulas, LineAtDistanceFreeDirectionCases,
    ::testing::Values(FreeDirectionCase{"throughPoint", 0, -1, 0, 1.5 * std::numbers::pi},
                      FreeDirectionCase{"atDistance", 1, 0, 3, 0},
                      FreeDirectionCase{"atNegativeDistance", 0, 2, -1.5, 0.5 * std::numbers::pi}),
    [](const auto& info) { return std::string(info.param.name); });
