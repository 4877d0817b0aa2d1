#include "algebra/scalar/SymScalarComparison.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/ExpressionTestSupport.h"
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

namespace
{
struct EqualityCase
{
    const char* what;
    SymScalar a;
    SymScalar b;
    ExpressionEquality answer;
};

class SimplifiedEquality : public ::testing::TestWithParam<EqualityCase>
{
};

TEST_P(SimplifiedEquality, DecidesOnTheSimplifiedDifference)
{
    const EqualityCase& c = GetParam();
    const SimplifyExpressionComparison comparison;
    EXPECT_EQ(comparison.Decide(c.a, c.b), c.answer);
    EXPECT_EQ(comparison.Decide(c.b, c.a), c.answer);
    EXPECT_EQ(comparison.Equal(c.a, c.b), c.answer == ExpressionEquality::Equal);
}

const SymScalar two(2);
const SymScalar sqrtTwo = sqrt(two);

const EqualityCase EqualityCases[] = {
    {"2^(3/2) and 2 sqrt 2", pow(two, Rational(3, 2)), two* sqrtTwo, ExpressionEquality::Equal},
    {"2^(3/2) - 2^(1/2) and sqrt 2", pow(two, Rational(3, 2)) - sqrtTwo, sqrtTwo, ExpressionEquality::Equal},
    {"a denesting", Typed(L"sqrt(3+2*sqrt(2))"), Typed(L"1+sqrt(2)"), ExpressionEquality::Equal},
    {"a rationalised quotient", Typed(L"1/(sqrt(3)+sqrt(2))"), Typed(L"sqrt(3)-sqrt(2)"),
     ExpressionEquality::Equal},
    {"roots whose product is 2", Typed(L"sqrt(10-2*sqrt(5))*sqrt(2/(5-sqrt(5)))"), two,
     ExpressionEquality::Equal},
    {"the pentagon's side", Typed(L"sqrt(10-2*sqrt(5))/2"), Typed(L"2*sin(pi/5)"),
     ExpressionEquality::Equal},
    {"a cosine and the sine of its complement", Typed(L"cos(23*pi/14)"), Typed(L"sin(pi/7)"),
     ExpressionEquality::Equal},
    {"a square multiplied out", pow(x + SymScalar(1), SymScalar(2)), x* x + SymScalar(2) * x + SymScalar(1),
     ExpressionEquality::Equal},
    {"Pythagoras", pow(sin(x), two) + pow(cos(x), two), SymScalar(1), ExpressionEquality::Equal},
    {"two surds a little apart", Typed(L"sqrt(2)+sqrt(3)"), Typed(L"sqrt(10)"),
     ExpressionEquality::Unequal},
    {"x and x + 1", x, x + SymScalar(1), ExpressionEquality::Unequal},
    // Equal at x = 1, apart elsewhere: no rule shows either.
    {"x^2 and x at x = 1", pow(x, two), x, ExpressionEquality::Unknown},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimplifiedEquality, ::testing::ValuesIn(EqualityCases), DescribedCaseName());

// A stored result read back from a document beside a new one: each holds
// its own node of one variable, with the value it had when it was made, and
// only the new one knows the variable is a distance. The comparison uses
// one node of the variable, so the rules show the two equal.
TEST(SimplifiedEquality, AStoredResultBesideANewOneIsComparedWithOneNodePerVariable)
{
    const SymScalar stored = Variable(L"d", 3);
    SymScalar fresh = Variable(L"d", 5);
    fresh.Node()->SetSignCode(SignStronglyNonNegative);
    const SymScalar factor = Typed(L"sqrt(5)-1");
    const SymScalar old = fabs(stored * factor);
    const SymScalar shown = fresh * factor;
    EXPECT_EQ(SimplifyExpressionComparison().Decide(old, shown), ExpressionEquality::Equal);
    EXPECT_EQ(SimplifyExpressionComparison().Decide(shown, old), ExpressionEquality::Equal);
    const std::wstring before = Text(old);
    SimplifyExpressionComparison().Decide(old, shown);
    EXPECT_EQ(Text(old), before) << "the compared values stay as they were";
    EXPECT_FALSE(stored.Node()->IsNonNegative());
}

// A difference whose simplification runs past the cap is unknown, not
// unequal, and the cap leaves no trace on the next comparison.
TEST(SimplifiedEquality, PastTheWorkCapTheAnswerIsUnknown)
{
    const SymScalar square = pow(x + SymScalar(1), SymScalar(2));
    const SymScalar multipliedOut = x * x + SymScalar(2) * x + SymScalar(1);
    EXPECT_EQ(SimplifyExpressionComparison(10).Decide(square, multipliedOut), ExpressionEquality::Unknown);
    EXPECT_EQ(SimplifyExpressionComparison().Decide(square, multipliedOut), ExpressionEquality::Equal);
}

// A cancellation from the program's hook still ends the comparison.
TEST(SimplifiedEquality, ACancellationIsNoAnswer)
{
    class Cancelling : public AlgebraCancel
    {
    public:
        bool ShouldCancel() const override { return true; }
    };
    AlgebraCancel::InstallHook(new Cancelling());
    const SymScalar square = pow(x + SymScalar(1), SymScalar(2));
    EXPECT_THROW(SimplifyExpressionComparison().Decide(square, x * x + SymScalar(2) * x + SymScalar(1)),
                 AlgebraCancel::Exception);
    AlgebraCancel::RemoveHook();
}
} // namespace
