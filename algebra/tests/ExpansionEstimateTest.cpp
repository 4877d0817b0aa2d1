#include "algebra/nodes/ExpansionEstimate.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
SymScalar Performed(const std::wstring& text)
{
    AlgebraParser parser(false);
    return parser.Parse(text, false).Object()->ToScalar().Node()->Perform();
}

// The sum of n different variables.
std::wstring SumOfVariables(int n)
{
    std::wstring text = L"v0";
    for (int i = 1; i < n; ++i)
        text += L"+v" + std::to_wstring(i);
    return text;
}

struct EstimateCase
{
    const char* what;
    std::wstring expression;
    // The exponent the expression is raised to; 1 estimates the expression itself.
    uint32_t exponent;
    double terms;
};

void PrintTo(const EstimateCase& c, std::ostream* out)
{
    *out << c.what;
}

class EstimatedTermCount : public ::testing::TestWithParam<EstimateCase>
{
};
} // namespace

TEST_P(EstimatedTermCount, IsTheSmallerBound)
{
    const ExpansionEstimate own(Performed(GetParam().expression));
    const ExpansionEstimate estimate =
        GetParam().exponent == 1 ? own : ExpansionEstimate::Power(own, GetParam().exponent);
    EXPECT_EQ(estimate.TermCount(), GetParam().terms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimatedTermCount,
    ::testing::Values(
        EstimateCase{"one term", L"x^2*y*3", 1, 1}, EstimateCase{"a number", L"7", 1, 1},
        EstimateCase{"a sum counts its terms", L"x^2*y+3", 1, 2},
        EstimateCase{"sums of different variables multiply", L"(a+b)*(c+d)", 1, 4},
        EstimateCase{"(x+1)(x-1) has at most the three powers of x", L"(x+1)*(x-1)", 1, 3},
        EstimateCase{"the smallest bound: one total degree", L"(x+y)*(x-y)*(x+2*y)", 1, 4},
        EstimateCase{"the products below the box", L"(x+y)*(x-y)*(1+x+y^2)", 1, 12},
        EstimateCase{"degrees 0 to 40 of three variables: C(43, 3)", L"x+y+z+1", 40, 12341},
        EstimateCase{"three variables to the 200th: C(202, 2)", L"x+y+z", 200, 20301},
        EstimateCase{"one variable to the 200th: the degrees", L"1+x+x^2", 200, 401},
        EstimateCase{"a binomial to the 5000th", L"x+1", 5000, 5001},
        EstimateCase{"a binomial to the 60th", L"x+1", 60, 61},
        EstimateCase{"the 0th power is one term", L"a+b+c+d", 0, 1},
        EstimateCase{"functions are generators", L"sin(x)+cos(x)", 3, 4},
        EstimateCase{"negative exponents widen the box", L"1/x+x+1/x^2", 10, 31},
        EstimateCase{"many variables: the multiset count alone", SumOfVariables(40), 2, 820}));

TEST(ExpansionEstimate, RefusesBeyondTheOperandLimit)
{
    const ExpansionEstimate sum(Performed(L"x+y+z"));
    EXPECT_NO_THROW(ExpansionEstimate::Power(sum, 198).CheckOperandLimit());
    EXPECT_THROW(ExpansionEstimate::Power(sum, 199).CheckOperandLimit(), AlgebraException);
    const ExpansionEstimate wide(Performed(SumOfVariables(100)));
    EXPECT_NO_THROW(ExpansionEstimate::Product(wide, ExpansionEstimate(Performed(SumOfVariables(200))))
                        .CheckOperandLimit());
    EXPECT_THROW(ExpansionEstimate::Product(wide, ExpansionEstimate(Performed(SumOfVariables(201))))
                     .CheckOperandLimit(),
                 AlgebraException);
}
