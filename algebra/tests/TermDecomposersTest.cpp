#include "algebra/nodes/TermDecomposers.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/tests/OperandListBuilders.h"

#include <gtest/gtest.h>

namespace
{
const SymScalar x = Variable(L"x", 2);
const SymScalar a = Variable(L"a", 3);

struct AlikeCase
{
    const char* what;
    SymScalar p;
    SymScalar q;
    bool alike;
};
} // namespace

TEST(TermDecomposers, LikeTermsShareTheirNonNumericFactors)
{
    NumberTimesExpressionDecomposer terms;
    const SymScalar y = Variable(L"y");
    const AlikeCase cases[] = {
        {"x and 3x", x, ProductOf({x, SymScalar(3)}), true},
        {"3x and x", ProductOf({x, SymScalar(3)}), x, true},
        {"2xy and 3xy", ProductOf({x, y, SymScalar(2)}), ProductOf({x, y, SymScalar(3)}), true},
        {"xy and x", ProductOf({x, y}), x, false},
        {"x and y", x, y, false},
        {"x and x", x, x, true}};
    for (const AlikeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(terms.Alike(c.p, c.q), c.alike);
    }
    SymScalar common;
    EXPECT_EQ(Text(terms.Split(ProductOf({x, y, SymScalar(2)}), common)), L"2");
    EXPECT_EQ(Text(common), L"(x*y)");
    EXPECT_EQ(Text(terms.CoefficientOf(x)), L"1");
}

TEST(TermDecomposers, LikeFactorsShareTheirBase)
{
    NumericPowerDecomposer factors;
    const AlikeCase cases[] = {{"x and x^2", x, PowerOf(x, SymScalar(2)), true},
                               {"x^(-1/2) and x", PowerOf(x, Rational(-1, 2)), x, true},
                               {"x^2 and x^3", PowerOf(x, SymScalar(2)), PowerOf(x, SymScalar(3)), true},
                               {"x^a and x^a", PowerOf(x, a), PowerOf(x, a), true},
                               {"x^a and x", PowerOf(x, a), x, false},
                               {"2^(1/2) and 2", PowerOf(SymScalar(2), Rational(1, 2)), SymScalar(2), false},
                               {"x and a", x, a, false}};
    for (const AlikeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(factors.Alike(c.p, c.q), c.alike);
    }
    SymScalar base;
    EXPECT_EQ(Text(factors.Split(PowerOf(x, Rational(-1, 2)), base)), L"(-1/2)");
    EXPECT_EQ(base.Node(), x.Node());
    EXPECT_EQ(Text(factors.Split(PowerOf(x, a), base)), L"1");
    EXPECT_EQ(Text(base), L"(x)^(a)");
    EXPECT_EQ(Text(factors.CoefficientOf(PowerOf(x, a))), L"1");
}

TEST(TermDecomposers, CollectionReadsATermAsCoefficientTimesPowerOfX)
{
    const CollectDecomposer collect(x);
    struct DegreeCase
    {
        const char* what;
        SymScalar term;
        const wchar_t* coefficient;
        uint16_t degree;
    };
    const DegreeCase cases[] = {{"5x in collection order", ProductOf({SymScalar(5), x}), L"5", 1},
                                {"x alone", x, L"1", 1},
                                {"sin(x)", sin(x), L"sin(x)", 0},
                                {"x5, whose last factor is 5", ProductOf({x, SymScalar(5)}), L"(x*5)", 0},
                                {"a", a, L"a", 0}};
    for (const DegreeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        uint16_t degree = 99;
        EXPECT_EQ(Text(collect.CoefficientAndDegree(c.term, degree)), c.coefficient);
        EXPECT_EQ(degree, c.degree);
    }
}

TEST(TermDecomposers, CollectingASumMergesTheTermsOfOnePowerOfX)
{
    const SymScalar sum = Performed(SumOf({SymScalar(2), SymScalar(3) * x, a * x}));
    EXPECT_EQ(Text(sum), L"(2+(x*3)+(x*a))");
    EXPECT_EQ(Text(sum.Node()->Collect(x)), L"(2+((3+a)*x))");

    const SymScalar b = Variable(L"b");
    const SymScalar c = Variable(L"c");
    const SymScalar free = Performed(SumOf({a * b, c}));
    EXPECT_EQ(Text(free.Node()->Collect(x)), L"((b*a)+c)");

    const SymScalar product = Performed(ProductOf({x, a, SymScalar(2)}));
    EXPECT_EQ(Text(product.Node()->Collect(x)), L"(a*2*x)");
}
