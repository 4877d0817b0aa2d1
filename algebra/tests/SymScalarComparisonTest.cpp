#include "algebra/scalar/SymScalarComparison.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/tests/OperandListBuilders.h"

#include <gtest/gtest.h>

namespace
{
const SymScalar x = Variable(L"x", 1);
const SymScalar y = Variable(L"y", 2);

struct CompareCase
{
    const char* what;
    SymScalar first;
    SymScalar second;
    int answer;
};

void ExpectAnswers(const SymScalarComparison& comparison, std::initializer_list<CompareCase> cases)
{
    for (const CompareCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(comparison.Compare(*c.first.Node(), *c.second.Node()), c.answer);
    }
}
} // namespace

TEST(SymScalarComparison, CanonicalOrderPutsATermBeforeItsProducts)
{
    const SymScalar xy = ProductOf({x, y});
    const SymScalar square = PowerOf(x, SymScalar(2));
    ExpectAnswers(CanonicalComparison(), {{"x and xy", x, xy, 2},
                                          {"xy and x", xy, x, 1},
                                          {"x and x^2", x, square, 2},
                                          {"y and x^2", y, square, 1},
                                          {"2 and xy", SymScalar(2), xy, 2},
                                          {"xy and xy", xy, ProductOf({x, y}), 0}});
    ExpectAnswers(ReverseCanonicalComparison(), {{"x and 2", x, SymScalar(2), 2},
                                                 {"x and y", x, y, 1},
                                                 {"x and x^2", x, square, 1},
                                                 {"2 and x^2", SymScalar(2), square, 1}});
}

TEST(SymScalarComparison, CollectOrderGroupsTermsByTheirPartInX)
{
    const CollectComparison collect(x);
    ExpectAnswers(collect, {{"2 and y are both free of x", SymScalar(2), y, 0},
                            {"2 and x", SymScalar(2), x, 2},
                            {"x and 2", x, SymScalar(2), 1},
                            {"x and x", x, Variable(L"x", 5), 0},
                            {"3x by its last factor", ProductOf({SymScalar(3), x}), y, 1},
                            {"y and 3x", y, ProductOf({SymScalar(3), x}), 2},
                            {"3x and ax", ProductOf({SymScalar(3), x}), ProductOf({y, x}), 0},
                            {"sin(x) is free of x", sin(x), y, 0}});
    const std::unique_ptr<SymScalarComparison> clone(collect.Clone());
    EXPECT_EQ(clone->Compare(*x.Node(), *y.Node()), 1);
}

TEST(SymScalarComparison, SimplifyComparisonLooksAtTheDifference)
{
    const SimplifyExpressionComparison equal;
    struct EqualCase
    {
        const char* what;
        SymScalar a;
        SymScalar b;
        bool equal;
    };
    const EqualCase cases[] = {{"reals closer than 1e-6", Real(5e-7), Real(0), true},
                               {"reals 1e-6 apart", Real(1e-6), Real(0), false},
                               {"x and 2x - x", x, SymScalar(2) * x - x, true},
                               {"x and y", x, y, false},
                               {"1/2 and 0.5", Rational(1, 2), Real(0.5), true}};
    for (const EqualCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(equal.Equal(c.a, c.b), c.equal);
    }
}
