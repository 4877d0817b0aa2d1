#include "algebra/poly/PolynomialDivision.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/tests/PolynomialTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
const SymScalar X = NamedVariable(L"x", 0.5);
const SymScalar Y = NamedVariable(L"y", 1.5);

Polynomial InX(const SymScalar& expression)
{
    return Polynomial(expression, X);
}

// Stops every computation at its next check point while it lives.
class CancelEverything : public AlgebraCancel
{
public:
    bool ShouldCancel() const override { return true; }
};

struct ScopedCancel
{
    ScopedCancel() { AlgebraCancel::InstallHook(new CancelEverything()); }
    ~ScopedCancel() { AlgebraCancel::RemoveHook(); }
};
} // namespace

TEST(PolynomialDivision, DivideGivesTheQuotientAndWhetherARemainderWasLeft)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar()> dividend;
        std::function<SymScalar()> divisor;
        std::function<SymScalar()> quotient;
        bool inexact;
    };
    const Case cases[] = {
        {"(x^2 - 1) / (x - 1)", [] { return Power(X, 2) - 1; }, [] { return X - 1; }, [] { return X + 1; },
         false},
        {"(x^2 + 1) / (x - 1)", [] { return Power(X, 2) + 1; }, [] { return X - 1; }, [] { return X + 1; },
         true},
        {"(x + 1) / (x^2 + 1)", [] { return X + 1; }, [] { return Power(X, 2) + 1; },
         [] { return SymScalar(0); }, true},
        {"(x^2 y - y) / (y x + y)", [] { return Power(X, 2) * Y - Y; }, [] { return Y * X + Y; },
         [] { return X - 1; }, false},
        {"(x^2/2 - 1/2) / (x/3 + 1/3)", [] { return SymScalarDivide(Power(X, 2), SymScalar(2)) - Rational(1, 2); },
         [] { return SymScalarDivide(X, SymScalar(3)) + Rational(1, 3); },
         [] { return SymScalarDivide(SymScalar(3) * X, SymScalar(2)) - Rational(3, 2); }, false},
        {"0 / (x - 1)", [] { return SymScalar(0); }, [] { return X - 1; }, [] { return SymScalar(0); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool inexact = !c.inexact;
        const Polynomial quotient = InX(c.dividend()).Divide(InX(c.divisor()), inexact);
        EXPECT_EQ(inexact, c.inexact);
        EXPECT_TRUE(EqualExpanded(quotient.Expression(), c.quotient())) << Narrow(Text(quotient.Expression()));
    }
}

TEST(PolynomialDivision, ADivisorWithZeroLeadingCoefficientFailsCleanly)
{
    bool inexact = false;
    EXPECT_THROW(InX(Power(X, 2)).Divide(InX(SymScalar(0)), inexact), AlgebraException);
    EXPECT_THROW(InX(Power(X, 2)).Divide(Polynomial(X), inexact), AlgebraException);
    Polynomial remainder(X);
    EXPECT_THROW(InX(Power(X, 2)).PseudoDivide(InX(X - X), remainder), AlgebraException);
}

TEST(PolynomialDivision, PseudoDivisionSatisfiesItsIdentity)
{
    // lc(b)^(k+1) a = q b + r with a = x^3 + x + 1, b = 2x^2 + 3, k = 1.
    const Polynomial a = InX(Power(X, 3) + X + 1);
    const Polynomial b = InX(SymScalar(2) * Power(X, 2) + 3);
    Polynomial remainder(X);
    const Polynomial quotient = a.PseudoDivide(b, remainder);
    EXPECT_LT(remainder.Degree(), b.Degree());
    EXPECT_TRUE(EqualExpanded(SymScalar(4) * a.Expression(),
                              quotient.Expression() * b.Expression() + remainder.Expression()));
    EXPECT_EQ(TermsOf(remainder), (Terms{{1, L"(-2)"}, {0, L"4"}}));
}

TEST(PolynomialDivision, PseudoDivisionByAHigherDegreeLeavesTheDividend)
{
    const Polynomial a = InX(X + 1);
    Polynomial remainder(X);
    const Polynomial quotient = a.PseudoDivide(InX(Power(X, 2)), remainder);
    EXPECT_EQ(quotient.List().Count(), 0);
    EXPECT_EQ(TermsOf(remainder), TermsOf(a));
}

// Each step works over the whole remainder: a quotient with more terms than
// the engine's operand limit is refused before the first step, and the gcd
// that needs it finds no common factor at once.
TEST(PolynomialDivision, AQuotientBeyondTheOperandLimitIsRefused)
{
    const int limit = AlgebraException::MaximumOperandCount;
    Polynomial remainder(X);
    EXPECT_THROW(InX(Power(X, limit + 1) + 1).PseudoDivide(InX(X + Y), remainder), AlgebraException);
    EXPECT_NO_THROW(InX(Power(X, 3) + 1).PseudoDivide(InX(X + Y), remainder));
    EXPECT_EQ(Text((Power(X, 30466) - 1).PolynomialGCD(X + Y)), L"1");
}

TEST(PolynomialDivision, MakePrimitiveDividesByTheContent)
{
    Polynomial p = InX(SymScalar(6) * Power(X, 2) + SymScalar(4) * X - 2);
    EXPECT_EQ(Text(p.MakePrimitive()), L"2");
    EXPECT_EQ(TermsOf(p), (Terms{{2, L"3"}, {1, L"2"}, {0, L"(-1)"}}));
    EXPECT_EQ(Text(Polynomial(X).MakePrimitive()), L"0");
}

TEST(PolynomialGcd, GivesTheGreatestCommonDivisorUpToAConstant)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar()> a;
        std::function<SymScalar()> b;
        Terms gcd;
    };
    const Case cases[] = {
        {"x^2 - 1, x^2 + 2x + 1", [] { return Power(X, 2) - 1; }, [] { return Power(X, 2) + SymScalar(2) * X + 1; },
         {{1, L"1"}, {0, L"1"}}},
        {"x^2 + 1, x + 1", [] { return Power(X, 2) + 1; }, [] { return X + 1; }, {{0, L"1"}}},
        {"2x + 2, 4x + 4", [] { return SymScalar(2) * X + 2; }, [] { return SymScalar(4) * X + 4; },
         {{1, L"2"}, {0, L"2"}}},
        {"-x^3 + x, x^2 - 2x + 1", [] { return X - Power(X, 3); },
         [] { return Power(X, 2) - SymScalar(2) * X + 1; }, {{1, L"1"}, {0, L"(-1)"}}},
        {"(x-1)^2 (x+2)^3, (x-1)^3 (x+3)", [] { return Power(X - 1, 2) * Power(X + 2, 3); },
         [] { return Power(X - 1, 3) * (X + 3); }, {{2, L"1"}, {1, L"(-2)"}, {0, L"1"}}},
        {"x^2 - 1, 0", [] { return Power(X, 2) - 1; }, [] { return SymScalar(0); }, {{2, L"1"}, {0, L"(-1)"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TermsOf(InX(c.a()).Gcd(InX(c.b()))), c.gcd);
    }
}

TEST(PolynomialGcd, HandlesSymbolicCoefficients)
{
    // (x - y)(x + 1) and (x - y)(x - 1): the gcd is x - y up to a constant.
    const Polynomial gcd = InX((X - Y) * (X + 1)).Gcd(InX((X - Y) * (X - 1)));
    EXPECT_EQ(gcd.Degree(), 1);
    EXPECT_TRUE(EqualExpanded(SymScalarDivide(gcd.Expression(), gcd.TrueCoefficient(1)), X - Y))
        << Narrow(Text(gcd.Expression()));
}

TEST(PolynomialGcd, LeavesItsInputsUnchanged)
{
    const Polynomial a = InX(SymScalar(2) * Power(X, 2) - 2);
    const Polynomial b = InX(SymScalar(4) * Power(X, 2) + SymScalar(8) * X + 4);
    const Polynomial sharedA(a);
    const Terms before = TermsOf(a);
    const Terms beforeB = TermsOf(b);
    const Polynomial gcd = a.Gcd(b);
    EXPECT_EQ(TermsOf(gcd), (Terms{{1, L"2"}, {0, L"2"}}));
    EXPECT_EQ(TermsOf(a), before);
    EXPECT_EQ(TermsOf(sharedA), before);
    EXPECT_EQ(TermsOf(b), beforeB);
    EXPECT_TRUE(a.Factor().IsOne());
}

TEST(PolynomialGcd, PrimitiveGcdHasANonNegativeLeadingCoefficient)
{
    const Polynomial gcd = InX(SymScalar(-1) - X).PrimitiveGcd(InX(SymScalar(-2) * Power(X, 2) + 2));
    EXPECT_EQ(TermsOf(gcd), (Terms{{1, L"1"}, {0, L"1"}}));
}

TEST(PolynomialGcd, StopsWhenTheCalculationIsCancelled)
{
    const Polynomial a = InX(Power(X, 2) - 1);
    const Polynomial b = InX(X + 1);
    const ScopedCancel cancel;
    EXPECT_THROW(a.Gcd(b), AlgebraCancel::Exception);
    bool inexact = false;
    EXPECT_THROW(a.Divide(b, inexact), AlgebraCancel::Exception);
}

TEST(ColumnSigns, RemovingAColumnReAlternatesTheOthers)
{
    ColumnSigns signs(4);
    EXPECT_EQ(signs.signs, (std::vector<int32_t>{1, -1, 1, -1}));
    signs.RemoveColumn(1);
    EXPECT_EQ(signs.signs, (std::vector<int32_t>{1, 0, -1, 1}));
    signs.RemoveColumn(0);
    EXPECT_EQ(signs.signs, (std::vector<int32_t>{0, 0, 1, -1}));
}

TEST(BezoutMatrix, DeterminantIsTheResultantUpToAConstant)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar()> p;
        std::function<SymScalar()> q;
        std::function<SymScalar()> resultant;
    };
    const Case cases[] = {
        {"x^2 - 2, x - y", [] { return Power(X, 2) - 2; }, [] { return X - Y; },
         [] { return Power(Y, 2) - 2; }},
        {"x - y, x^2 - 2 (swapped)", [] { return X - Y; }, [] { return Power(X, 2) - 2; },
         [] { return Power(Y, 2) - 2; }},
        {"x^2 + y^2 - 1, x^2 - y", [] { return Power(X, 2) + Power(Y, 2) - 1; }, [] { return Power(X, 2) - Y; },
         [] { return Power(Power(Y, 2) + Y - 1, 2); }},
        {"x^3 - y, x - 2", [] { return Power(X, 3) - Y; }, [] { return X - 2; }, [] { return Y - 8; }},
        {"x^2/2 - y, x/3 - 1", [] { return SymScalarDivide(Power(X, 2), SymScalar(2)) - Y; },
         [] { return SymScalarDivide(X, SymScalar(3)) - 1; }, [] { return SymScalar(2) * Y - 9; }},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        const SymScalar determinant = ExpandedCopy(BezoutMatrix(InX(k.p()), InX(k.q())).Determinant());
        const SymScalar expected = ExpandedCopy(k.resultant());
        // Proportional in y: equal degrees, and each times the other's
        // leading coefficient gives the same.
        const Polynomial got(determinant, Y);
        const Polynomial want(expected, Y);
        ASSERT_FALSE(determinant.IsZero());
        EXPECT_EQ(got.Degree(), want.Degree());
        EXPECT_TRUE(EqualExpanded(determinant * want.List().LeadingCoefficient(),
                                  expected * got.List().LeadingCoefficient()))
            << Narrow(Text(determinant));
    }
}

TEST(BezoutMatrix, OfTwoLinearPolynomialsIsTheirCrossDifference)
{
    const SymScalar a = NamedVariable(L"a", 1.0);
    const SymScalar b = NamedVariable(L"b", 2.0);
    const SymScalar c = NamedVariable(L"c", 3.0);
    const SymScalar d = NamedVariable(L"d", 4.0);
    const BezoutMatrix matrix(InX(a * X + b), InX(c * X + d));
    ASSERT_EQ(matrix.Order(), 1);
    EXPECT_TRUE(EqualExpanded(matrix.Determinant(), b * c - a * d)) << Narrow(Text(matrix.Determinant()));
}

TEST(BezoutMatrix, RowsOfUnequalDegreesStartWithShiftsOfTheSmallerPolynomial)
{
    const BezoutMatrix matrix(InX(Power(X, 3) + X + 1), InX(X - 2));
    ASSERT_EQ(matrix.Order(), 3);
    EXPECT_EQ(TermsOf(matrix.Row(0)), (Terms{{1, L"1"}, {0, L"(-2)"}}));
    EXPECT_EQ(TermsOf(matrix.Row(1)), (Terms{{2, L"1"}, {1, L"(-2)"}}));
    // Row 2, the Bezout row j = 0 of p and q x^2: p - x^3 + 2x^2.
    EXPECT_EQ(TermsOf(matrix.Row(2)), (Terms{{2, L"2"}, {1, L"1"}, {0, L"1"}}));
}
