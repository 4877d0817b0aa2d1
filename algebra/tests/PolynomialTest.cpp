#include "algebra/poly/Polynomial.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/tests/PolynomialTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
const SymScalar X = NamedVariable(L"x", 0.5);
const SymScalar Y = NamedVariable(L"y", 1.5);

// 3x^2 + x/2 + 1.
SymScalar QuadraticWithHalf()
{
    return SymScalar(3) * Power(X, 2) + SymScalarDivide(X, SymScalar(2)) + SymScalar(1);
}
} // namespace

TEST(Polynomial, CollectionClearsDenominatorsIntoTheFactor)
{
    const Polynomial p(QuadraticWithHalf(), X);
    EXPECT_EQ(TermsOf(p), (Terms{{2, L"6"}, {1, L"1"}, {0, L"2"}}));
    EXPECT_EQ(Text(p.Factor()), L"1/2");
    EXPECT_TRUE(EqualExpanded(p.Expression(), QuadraticWithHalf())) << Narrow(Text(p.Expression()));
    EXPECT_EQ(Text(p.TrueCoefficient(2)), L"3");
}

TEST(Polynomial, CollectionPutsOtherOccurrencesOfTheVariableIntoTheConstantTerm)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar()> expression;
        Terms terms;
    };
    const Case cases[] = {
        {"1/x + x", [] { return SymScalarDivide(SymScalar(1), X) + X; }, {{1, L"1"}, {0, L"(x)^((-1))"}}},
        {"x sin(x)", [] { return X * sin(X); }, {{1, L"sin(x)"}}},
        {"0", [] { return SymScalar(0); }, {{0, L"0"}}},
        {"x^2 y + y", [] { return Power(X, 2) * Y + Y; }, {{2, L"y"}, {0, L"y"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TermsOf(Polynomial(c.expression(), X)), c.terms);
    }
}

TEST(CoefficientList, AddTermKeepsExponentsDecreasingAndMergesEqualOnes)
{
    CoefficientList list;
    list.AddTerm(SymScalar(5), 3);
    list.AddTerm(SymScalar(1), 1);
    list.AddTerm(SymScalar(7), 0);
    list.AddTerm(SymScalar(2), 4);
    list.AddTerm(SymScalar(4), 2);
    list.AddTerm(SymScalar(-5), 3);
    EXPECT_EQ(TermsOf(list), (Terms{{4, L"2"}, {3, L"(5+(-5))"}, {2, L"4"}, {1, L"1"}, {0, L"7"}}));
    EXPECT_EQ(Text(list.Coefficient(2)), L"4");
    list.RemoveZeroTerms();
    EXPECT_EQ(TermsOf(list), (Terms{{4, L"2"}, {2, L"4"}, {1, L"1"}, {0, L"7"}}));
    EXPECT_EQ(Text(list.Coefficient(3)), L"0");
    EXPECT_EQ(Text(list.LeadingCoefficient()), L"2");
    EXPECT_EQ(Text(CoefficientList().LeadingCoefficient()), L"0");
}

TEST(CoefficientList, ExponentGcd)
{
    EXPECT_EQ(Polynomial(Power(X, 6) + Power(X, 3), X).List().ExponentGcd(), 3);
    EXPECT_EQ(Polynomial(Power(X, 6) + Power(X, 3) + X, X).List().ExponentGcd(), 1);
    EXPECT_EQ(CoefficientList().ExponentGcd(), 0);
}

TEST(CoefficientList, ExponentsBeyondSixteenBitsAreRefused)
{
    CoefficientList list;
    list.AddTerm(SymScalar(1), 65535);
    EXPECT_THROW(list.ShiftExponents(1), AlgebraException);
    EXPECT_EQ(list.Degree(), 65535);
    EXPECT_THROW(list.AddTerm(SymScalar(1), 65536), AlgebraException);
}

TEST(ZRCoefficientList, CopiesShareTheListUntilDetached)
{
    Polynomial p(Power(X, 2) + SymScalar(1), X);
    Polynomial shared(p);
    Polynomial detached(p);
    detached.Detach();
    p.MultiplyCoefficients(SymScalar(2));
    p.List().RemoveZeroTerms();
    EXPECT_EQ(TermsOf(shared), (Terms{{2, L"2"}, {0, L"2"}}));
    EXPECT_EQ(TermsOf(detached), (Terms{{2, L"1"}, {0, L"1"}}));
    shared = shared;
    EXPECT_EQ(TermsOf(shared), (Terms{{2, L"2"}, {0, L"2"}}));
}

struct ReleaseCase
{
    const char* what;
    // The number of other handles sharing the list when one is released.
    int otherHolders;
    // The reference count of the coefficient node afterwards, besides the
    // test's own handle.
    int32_t coefficientHolders;
};

class ZRCoefficientListRelease : public ::testing::TestWithParam<ReleaseCase>
{
};

// Releasing lets go of the shared list: the last holder deletes it (and the
// coefficients it held), another holder keeps it unchanged.
TEST_P(ZRCoefficientListRelease, DeletesTheListOnlyWithItsLastHolder)
{
    const SymScalar coefficient = NamedVariable(L"c", 2);
    Polynomial released(X);
    released.List().AddTerm(coefficient, 2);
    std::vector<Polynomial> others(static_cast<size_t>(GetParam().otherHolders), released);
    released.Release();
    EXPECT_EQ(coefficient.Node()->ReferenceCount() - 1, GetParam().coefficientHolders);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRCoefficientListRelease,
                         ::testing::Values(ReleaseCase{"last holder", 0, 0}, ReleaseCase{"shared", 1, 1},
                                           ReleaseCase{"shared thrice", 3, 1}));

TEST(ZRCoefficientList, ReleaseKeepsTheOtherHoldersListAndLeavesAnEmptyHandle)
{
    Polynomial p(Power(X, 2) + SymScalar(1), X);
    Polynomial released(p);
    released.Release();
    EXPECT_EQ(TermsOf(p), (Terms{{2, L"1"}, {0, L"1"}}));
    EXPECT_EQ(p.List().ReferenceCount(), 1);
    EXPECT_EQ(released.List().Count(), 0);
    released.List().AddTerm(SymScalar(5), 1);
    EXPECT_EQ(TermsOf(p), (Terms{{2, L"1"}, {0, L"1"}}));
}

TEST(Polynomial, ShiftsAndLowestPowers)
{
    const Polynomial p(Power(X, 5) + Power(X, 3), X);
    EXPECT_EQ(TermsOf(p.WithoutLowestPower()), (Terms{{2, L"1"}, {0, L"1"}}));
    EXPECT_EQ(TermsOf(p.ShiftedCopy(1)), (Terms{{6, L"1"}, {4, L"1"}}));
    EXPECT_EQ(TermsOf(p), (Terms{{5, L"1"}, {3, L"1"}}));
    const Polynomial q(Power(X, 2) + SymScalar(1), X);
    EXPECT_EQ(&q.WithoutLowestPower().List(), &q.List());
    EXPECT_EQ(TermsOf(Polynomial(Power(X, 6) + Power(X, 3), X).ExponentDividedCopy(3)),
              (Terms{{2, L"1"}, {1, L"1"}}));
}

TEST(Polynomial, DifferenceBringsBothToOneFactor)
{
    const Polynomial a(SymScalarDivide(X, SymScalar(2)) + SymScalar(1), X);
    const Polynomial b(SymScalarDivide(Power(X, 2), SymScalar(3)), X);
    const Polynomial difference = Polynomial::Difference(a, b);
    EXPECT_EQ(Text(difference.Factor()), L"1/6");
    EXPECT_EQ(TermsOf(difference), (Terms{{2, L"(-2)"}, {1, L"3"}, {0, L"6"}}));
    EXPECT_EQ(TermsOf(a), (Terms{{1, L"1"}, {0, L"2"}}));
}

TEST(Polynomial, ProductMultipliesListsAndFactors)
{
    const Polynomial a(X + SymScalar(1), X);
    const Polynomial b(SymScalarDivide(X, SymScalar(2)) - SymScalar(1), X);
    const Polynomial product = Polynomial::Product(a, b);
    EXPECT_EQ(Text(product.Factor()), L"1/2");
    EXPECT_EQ(TermsOf(product), (Terms{{2, L"1"}, {1, L"(-1)"}, {0, L"(-2)"}}));
    EXPECT_TRUE(
        EqualExpanded(product.Expression(), (X + SymScalar(1)) * (SymScalarDivide(X, SymScalar(2)) - 1)));
}

TEST(Polynomial, EvaluateAtSubstitutesTheVariable)
{
    const Polynomial p(QuadraticWithHalf(), X);
    EXPECT_TRUE(EqualExpanded(p.EvaluateAt(Y + SymScalar(1)),
                              SymScalar(3) * Power(Y + SymScalar(1), 2) +
                                  SymScalarDivide(Y + SymScalar(1), SymScalar(2)) + SymScalar(1)));
    EXPECT_EQ(Text(p.EvaluateAt(SymScalar(2))), L"14");
}
