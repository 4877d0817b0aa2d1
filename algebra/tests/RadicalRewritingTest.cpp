// The radical rules as a person meets them in a shown result: typed
// constants, the staged simplifier with full and with partial substitution,
// and the forms that must stay as they are.

#include "algebra/simplify/RadicalRewriting.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/StagedSimplification.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
SymScalar Staged(const SymScalar& x, bool substituteAll)
{
    return SimplifyInStages(SymExpression(x), StagedSimplifyOptions(15, substituteAll, false))
        .Object()
        ->ToScalar();
}

struct RadicalCase
{
    const char* what;
    const wchar_t* typed;
    // The shown form; the typed one performed when the case must stay.
    const wchar_t* shown;
};

class RadicalRules : public ::testing::TestWithParam<RadicalCase>
{
};

// Both substitution strategies of the staged simplifier reach the form, and
// the form has the value of what was typed.
TEST_P(RadicalRules, ReachTheFormAPersonWrites)
{
    const RadicalCase& c = GetParam();
    const SymScalar typed = Typed(c.typed);
    const std::wstring shown = c.shown ? c.shown : Text(typed);
    for (const bool substituteAll : {true, false})
    {
        SCOPED_TRACE(substituteAll ? "full substitution" : "partial substitution");
        const SymScalar result = Staged(typed, substituteAll);
        EXPECT_EQ(Text(result), shown);
        EXPECT_NEAR(result.Node()->Evaluate().Value(), typed.Node()->Evaluate().Value(),
                    1e-12 * (1 + std::fabs(typed.Node()->Evaluate().Value())));
    }
}

const RadicalCase Cases[] = {
    // Denesting where a rational denesting exists.
    {"sqrt of 3 plus 2 sqrt 2", L"sqrt(3+2*sqrt(2))", L"(1+(2)^(1/2))"},
    {"sqrt of 5 plus 2 sqrt 6", L"sqrt(5+2*sqrt(6))", L"((2)^(1/2)+(3)^(1/2))"},
    {"sqrt of 2 plus sqrt 3", L"sqrt(2+sqrt(3))", L"((1+(3)^(1/2))*(2)^(1/2)*1/2)"},
    {"sqrt of 2 minus sqrt 3", L"sqrt(2-sqrt(3))", L"(((-1)+(3)^(1/2))*(2)^(1/2)*1/2)"},
    {"sqrt of 3 minus 2 sqrt 2", L"sqrt(3-2*sqrt(2))", L"((-1)+(2)^(1/2))"},
    {"sqrt of 4 plus 2 sqrt 3", L"sqrt(4+2*sqrt(3))", L"(1+(3)^(1/2))"},
    {"one over sqrt of 3 plus 2 sqrt 2", L"1/sqrt(3+2*sqrt(2))", L"((-1)+(2)^(1/2))"},
    // No rational denesting: the root stays.
    {"sqrt of 1 plus sqrt 2 stays", L"sqrt(1+sqrt(2))", nullptr},
    {"sqrt of 10 minus 2 sqrt 5 stays", L"sqrt(10-2*sqrt(5))", nullptr},
    {"sqrt of a negative surd stays", L"sqrt(-3+2*sqrt(2))", nullptr},
    // Binomial surds below the fraction bar.
    {"one over 5 minus sqrt 5", L"1/(5-sqrt(5))", L"((5+(5)^(1/2))*1/20)"},
    {"one over 1 plus sqrt 2", L"1/(1+sqrt(2))", L"((-1)+(2)^(1/2))"},
    {"two over sqrt 3 plus sqrt 2", L"2/(sqrt(3)+sqrt(2))", L"((((2)^(1/2)*(-1))+(3)^(1/2))*2)"},
    {"the square of a binomial surd below", L"(1+sqrt(2))^(-2)", L"(3+((2)^(1/2)*(-2)))"},
    {"x over 1 plus sqrt 2", L"x/(1+sqrt(2))", L"(((-1)+(2)^(1/2))*x)"},
    {"a variable below stays", L"1/(x+sqrt(2))", nullptr},
    // Products of roots of non-negative constants.
    {"roots whose product is rational", L"sqrt(10-2*sqrt(5))*sqrt(2/(5-sqrt(5)))", L"2"},
    {"roots of two fields", L"sqrt(7)*sqrt(5+sqrt(2))", L"((35+((2)^(1/2)*7)))^(1/2)"},
    {"a field factor taken into the root", L"(5+sqrt(5))*sqrt(10+2*sqrt(5))",
     L"(((25+((5)^(1/2)*10)))^(1/2)*4)"},
    {"a constant taken out of a root with a variable", L"sqrt(2)*sqrt(2*x^2+2)", L"(((1+(x)^(2)))^(1/2)*2)"},
    {"a root of a variable stays apart", L"sqrt(x)*sqrt(2)", nullptr},
    {"two to the three halves", L"8^(1/2)", L"((2)^(1/2)*2)"},
    // Signs.
    {"a positive constant leaves the absolute value", L"abs(sqrt(5)-1)", L"((-1)+(5)^(1/2))"},
    {"a negative constant leaves it negated", L"abs(1-sqrt(5))", L"((-1)+(5)^(1/2))"},
    {"a product of known sign leaves it", L"abs(x^2*(sqrt(5)-1))", L"(((-1)+(5)^(1/2))*(x)^(2))"},
    {"a product of unknown sign keeps it whole", L"abs(sin(x)*y*(-1/2))", nullptr},
    // Sines and cosines of rational multiples of pi.
    {"a cosine as the sine of the complement", L"cos(23*pi/14)", L"sin((\u03c0*1/7))"},
    {"a sine beyond pi", L"sin(9*pi/7)", L"(sin((\u03c0*2/7))*(-1))"},
    {"a cosine in the second quadrant", L"cos(6*pi/7)", L"(cos((\u03c0*1/7))*(-1))"},
    {"a small angle stays", L"sin(pi/50)", nullptr},
    {"a cosine near a right angle", L"cos(12*pi/25)", L"sin((\u03c0*1/50))"},
    {"a double angle over a square", L"sin(2*pi/7)/sin(pi/7)^2", L"((tan((\u03c0*1/7)))^((-1))*2)"},
    {"a sine over a cosine", L"sin(pi/7)/cos(pi/7)", L"tan((\u03c0*1/7))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RadicalRules, ::testing::ValuesIn(Cases), DescribedCaseName());

// Performing, which makes the values that are stored, does none of it.
TEST(RadicalRules, PerformingLeavesTheTypedForm)
{
    EXPECT_EQ(Text(Typed(L"sqrt(3+2*sqrt(2))")), L"((3+((2)^(1/2)*2)))^(1/2)");
    EXPECT_EQ(Text(Typed(L"1/(5-sqrt(5))")), L"((5+((5)^(1/2)*(-1))))^((-1))");
    EXPECT_EQ(Text(Typed(L"cos(23*pi/14)")), L"cos((\u03c0*23/14))");
}

// The morpher alone, on a result that shares a node with another: the other
// keeps its form.
TEST(RadicalRules, TheMorpherRewritesItsOwnCopy)
{
    const SymScalar root = Typed(L"sqrt(3+2*sqrt(2))");
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar shared = root * x;
    const SymScalar rewritten = RadicalSimplifyMorpher().Morph(shared);
    EXPECT_EQ(Text(rewritten), L"((1+(2)^(1/2))*x)");
    EXPECT_EQ(Text(shared), L"(((3+((2)^(1/2)*2)))^(1/2)*x)");
    EXPECT_EQ(Text(root), L"((3+((2)^(1/2)*2)))^(1/2)");
}

// Numbers too large for the exact arithmetic of the rules leave the node.
TEST(RadicalRules, HugeNumbersLeaveTheRootAlone)
{
    const SymScalar huge = Typed(L"sqrt(123456789012345678901234567890+sqrt(2))");
    EXPECT_EQ(Text(RadicalSimplifyMorpher().Morph(huge)), Text(huge));
}
} // namespace
