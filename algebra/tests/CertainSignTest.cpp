// The signs the rewrites rely on: shown by a value and its error bound, or
// by the form; unknown whenever rounding could hide the truth.

#include "algebra/simplify/CertainSign.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct SignCase
{
    const char* what;
    const wchar_t* typed;
    int sign;
};

class ConstantSigns : public ::testing::TestWithParam<SignCase>
{
};

TEST_P(ConstantSigns, AreShownOnlyWhenTheValueIsClearOfZero)
{
    EXPECT_EQ(CertainSignOf(Typed(GetParam().typed)), GetParam().sign);
}

const SignCase SignCases[] = {
    {"a positive surd", L"sqrt(5)-1", 1},
    {"a negative surd", L"1-sqrt(5)", -1},
    {"a reciprocal", L"1/(5-sqrt(5))", 1},
    {"a cosine in the fourth quadrant", L"cos(23*pi/14)", 1},
    {"a nested root", L"sqrt(10-2*sqrt(5))-3", -1},
    {"an exact zero", L"0", 0},
    // sqrt(10^16 + 1) - 10^8 is 5e-9, below the rounding of its terms.
    {"a difference lost in rounding", L"sqrt(10000000000000001)-100000000", 0},
    {"a difference that rounding keeps", L"sqrt(1000001)-1000", 1},
    {"a square root of a negative", L"sqrt(-2)", 0},
    {"a variable without its values", L"x+1", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConstantSigns, ::testing::ValuesIn(SignCases), DescribedCaseName());

TEST(CertainSign, VariablesCountAsTheirValuesWhenAllowed)
{
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar near(L"y", ZRReal(1e-20));
    EXPECT_EQ(CertainSignOf(x - SymScalar(1), true), 1);
    EXPECT_EQ(CertainSignOf(x - SymScalar(3), true), -1);
    EXPECT_EQ(CertainSignOf(x - SymScalar(1), false), 0);
    // 1 + y - 1 at y = 1e-20 is lost in the rounding of 1.
    EXPECT_EQ(CertainSignOf(SymScalar(1) + near - SymScalar(1), true), 0);
}

TEST(CertainSign, FormsThatAreNeverNegative)
{
    const SymScalar x(L"x", ZRReal(-3));
    const SymScalar distance(L"s", ZRReal(2));
    distance.Node()->SetSignCode(SignStronglyNonNegative);
    EXPECT_TRUE(IsKnownNonNegative(pow(x, SymScalar(2))));
    EXPECT_TRUE(IsKnownNonNegative(sqrt(x)));
    EXPECT_TRUE(IsKnownNonNegative(fabs(x) * pow(x, SymScalar(4)) + SymScalar(3)));
    EXPECT_TRUE(IsKnownNonNegative(distance * Typed(L"sqrt(5)-1")));
    EXPECT_FALSE(IsKnownNonNegative(x));
    EXPECT_FALSE(IsKnownNonNegative(pow(x, SymScalar(3))));
    EXPECT_FALSE(IsKnownNonNegative(Typed(L"1-sqrt(5)")));
}
} // namespace
