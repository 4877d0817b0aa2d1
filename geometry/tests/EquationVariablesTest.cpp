#include "geometry/symedges/EquationVariables.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
// The number an exact coefficient stands for.
double Number(SymScalar coefficient)
{
    coefficient.Reevaluate();
    return coefficient.Value().Value();
}

struct ReadCase
{
    const wchar_t* equation;
    // The coefficients expected, none when the equation is not of the form.
    std::optional<std::vector<double>> coefficients;
};

class LineFromEquationTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LineFromEquationTest, ReadsTheCoefficients)
{
    const ReadCase& c = GetParam();
    EquationVariables variables(nullptr);
    const SymLine untouched(SymVector(SymScalar(7), SymScalar(8)), SymScalar(9));
    SymLine line = untouched;
    ASSERT_EQ(variables.LineFromEquation(Parsed(c.equation), line), c.coefficients.has_value());
    const std::vector<double> expected = c.coefficients.value_or(std::vector<double>{7, 8, 9});
    EXPECT_NEAR(Number(line.CoefficientX()), expected[0], 1e-12);
    EXPECT_NEAR(Number(line.CoefficientY()), expected[1], 1e-12);
    EXPECT_NEAR(Number(line.Constant()), expected[2], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFromEquationTest,
    ::testing::Values(ReadCase{L"2*X + 3*Y = 6", std::vector<double>{2, 3, -6}},
                      ReadCase{L"Y = X/2 - 1", std::vector<double>{-0.5, 1, 1}},
                      ReadCase{L"X = 4", std::vector<double>{1, 0, -4}},
                      // The coefficient of X holds Y.
                      ReadCase{L"X*Y = 1", std::nullopt},
                      // Neither X nor Y.
                      ReadCase{L"3 = 3", std::nullopt}, ReadCase{L"X^2 + Y = 0", std::nullopt},
                      ReadCase{L"Y^2 + X = 0", std::nullopt},
                      // X inside a function is no coefficient.
                      ReadCase{L"sin(X) + Y = 0", std::nullopt}));

class CircleFromEquationTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CircleFromEquationTest, ReadsDEF)
{
    const ReadCase& c = GetParam();
    EquationVariables variables(nullptr);
    SymCircle circle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(5));
    ASSERT_EQ(variables.CircleFromEquation(Parsed(c.equation), circle), c.coefficients.has_value());
    if (!c.coefficients)
    {
        EXPECT_NEAR(Number(circle.Radius()), 5, 1e-12);
        return;
    }
    const std::vector<double>& expected = *c.coefficients;
    EXPECT_NEAR(Number(circle.CoefficientD()), expected[0], 1e-12);
    EXPECT_NEAR(Number(circle.CoefficientE()), expected[1], 1e-12);
    EXPECT_NEAR(Number(circle.CoefficientF()), expected[2], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleFromEquationTest,
    ::testing::Values(ReadCase{L"X^2 + Y^2 = 4", std::vector<double>{0, 0, -4}},
                      ReadCase{L"2*X^2 + 2*Y^2 + 4*X = 0", std::vector<double>{2, 0, 0}},
                      ReadCase{L"(X - 1)^2 + (Y - 2)^2 = 4", std::vector<double>{-2, -4, 1}},
                      // A - C is not zero: a conic, no circle.
                      ReadCase{L"X^2 + 2*Y^2 = 1", std::nullopt},
                      // B is not zero.
                      ReadCase{L"X*Y + X^2 + Y^2 = 1", std::nullopt},
                      // No X^2 to divide by: a line, no circle.
                      ReadCase{L"2*X + 3*Y = 6", std::nullopt},
                      ReadCase{L"Y^2 = 1", std::nullopt}));

// The coefficients (-2, -4, 1) describe the circle about (1, 2) of radius 2.
TEST(EquationVariablesTest, CircleCentreAndRadius)
{
    EquationVariables variables(nullptr);
    SymCircle circle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(5));
    ASSERT_TRUE(variables.CircleFromEquation(Parsed(L"X^2 + Y^2 - 2*X - 4*Y + 1 = 0"), circle));
    EXPECT_NEAR(Number(circle.Center().X()), 1, 1e-12);
    EXPECT_NEAR(Number(circle.Center().Y()), 2, 1e-12);
    EXPECT_NEAR(Number(circle.Radius()), 2, 1e-12);
}

class ConicFromEquationTest : public ::testing::TestWithParam<ReadCase>
{
};

// The conic's coefficients in its own order: x^2, y^2, half of x y, half
// of x, half of y, constant.
TEST_P(ConicFromEquationTest, ReadsTheSixCoefficients)
{
    const ReadCase& c = GetParam();
    EquationVariables variables(nullptr);
    SymEllipse conic = SymEllipse::ConstructEmpty(nullptr);
    ASSERT_EQ(variables.ConicFromEquation(Parsed(c.equation), conic), c.coefficients.has_value());
    const std::vector<double> expected = c.coefficients.value_or(std::vector<double>{1, 1, 0, 0, 0, -1});
    SymScalar a[6];
    conic.GetCoefficients(a[0], a[1], a[2], a[3], a[4], a[5]);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(Number(a[i]), expected[static_cast<size_t>(i)], 1e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConicFromEquationTest,
    ::testing::Values(ReadCase{L"X^2 + 3*X*Y + Y = 0", std::vector<double>{1, 0, 1.5, 0, 0.5, 0}},
                      ReadCase{L"X^2 + 2*Y^2 = 1", std::vector<double>{1, 2, 0, 0, 0, -1}},
                      // Degree 1 in X is still a conic.
                      ReadCase{L"Y^2 = X", std::vector<double>{0, 1, 0, -0.5, 0, 0}},
                      // Degree 0 in X is none.
                      ReadCase{L"Y^2 = 1", std::nullopt},
                      ReadCase{L"X^3 + Y = 0", std::nullopt},
                      ReadCase{L"X^2 + Y^3 = 0", std::nullopt},
                      ReadCase{L"X^2*Y + Y = 0", std::nullopt}));

// An equation whose expansion passes the operand limit is no line, circle
// or conic.
TEST(EquationVariablesTest, ExpansionBeyondTheLimitIsNothing)
{
    EquationVariables variables(nullptr);
    SymLine line;
    ASSERT_TRUE(variables.LineFromEquation(Parsed(L"X + Y + (a + b + c + d + e)^2 = 0"), line));
    const SymScalar huge = Parsed(L"X^2 + Y^2 + X + (a + b + c + d + e)^25 = 0");
    SymCircle circle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
    ASSERT_TRUE(variables.CircleFromEquation(Parsed(L"X^2 + Y^2 + X + (a + b + c + d + e)^8 = 0"), circle));
    SymEllipse conic = SymEllipse::ConstructEmpty(nullptr);
    EXPECT_FALSE(variables.LineFromEquation(Parsed(L"X + Y + (a + b + c + d + e)^25 = 0"), line));
    EXPECT_FALSE(variables.CircleFromEquation(huge, circle));
    EXPECT_FALSE(variables.ConicFromEquation(huge, conic));
}

// The implicit form of an equation is its left side minus its right side;
// any other expression is its own.
TEST(EquationVariablesTest, ImplicitForm)
{
    EquationVariables variables(nullptr);
    EXPECT_EQ(ValueAtXY(variables.ImplicitForm(Parsed(L"X = Y + 2")), 5, 1), 2);
    EXPECT_EQ(ValueAtXY(variables.ImplicitForm(Parsed(L"X*Y")), 5, 2), 10);
    EXPECT_EQ(variables.X().Value(), ZRReal(0));
    EXPECT_TRUE(SameExpression(variables.Y(), Variable(L"Y", 0)));
}
} // namespace
