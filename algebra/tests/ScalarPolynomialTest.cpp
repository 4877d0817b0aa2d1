#include "algebra/nodes/RVNumeric.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/OperandListBuilders.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
SymScalar X()
{
    return Variable(L"x", 2);
}

SymScalar Y()
{
    return Variable(L"y", 3);
}

SymScalar Square(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

// The expanded, performed form of the expression.
SymScalar Expanded(SymScalar x)
{
    x.ResolveNode();
    return x.Expanded();
}

TEST(BestCommonVariable, TakesTheSmallestTotalDegreeFirstInCanonicalOrder)
{
    const SymScalar a = Performed(Square(X()) * Y() + Y());
    const SymScalar b = Performed(X() * Square(Y()) + X());
    EXPECT_EQ(Text(a.BestCommonVariable(b)), L"x");
    EXPECT_EQ(Text(Performed(Square(X()) * Y() + X()).BestCommonVariable(Performed(Square(X()) * Y() + Y()))),
              L"y");
    EXPECT_EQ(X().BestCommonVariable(Y()).Node()->TypeCode(), ErrorTypeCode);
    EXPECT_EQ(X().FirstCommonPolynomialVariable(Y()).Node()->TypeCode(), ErrorTypeCode);
    EXPECT_EQ(Text(a.FirstCommonPolynomialVariable(b)), L"x");
}

TEST(ExactQuotient, ExpandsAnExactQuotientOnly)
{
    const SymScalar one(1);
    EXPECT_EQ(Text(Performed(Square(X()) - one).ExactQuotient(Performed(X() - one))), L"(1+x)");
    // The remainder 2 is dropped: the quotient is left as the division gave it.
    EXPECT_EQ(Text(Performed(Square(X()) + one).ExactQuotient(Performed(X() - one))), L"(1+x)");
    EXPECT_EQ(Text(Performed(SymScalar(4) * X()).ExactQuotient(SymScalar(2))), L"(x*2)");
    EXPECT_EQ(Text(Performed(X() * Y()).ExactQuotient(Y())), L"x");
    // Constant in their common variable: the plain quotient.
    EXPECT_EQ(
        Text(
            Performed(Square(X()) - Square(X()) + Y()).ExactQuotient(Performed(Y() * X() - X() * Y() + Y()))),
        L"1");
}

TEST(PolynomialGCD, OfPolynomialsInACommonVariable)
{
    const SymScalar one(1);
    const SymScalar a = Performed(Square(X()) - one);
    EXPECT_EQ(Text(a.PolynomialGCD(Expanded(Square(X() + one)))), L"(1+x)");
    EXPECT_EQ(Text(a.PolynomialGCD(Performed(Y() + one))), L"1");
    EXPECT_EQ(Text(Performed(X() + SymScalar(new RVIndeterminate())).PolynomialGCD(a)), L"1");
}

TEST(ExtractContent, LeavesThePrimitivePart)
{
    SymScalar x = Performed(SymScalar(6) * X() + SymScalar(4) * Y());
    const SymScalar content = x.ExtractContent(X());
    EXPECT_EQ(Text(content), L"2");
    EXPECT_EQ(Text(x), L"((x*3)+(y*2))");
}

TEST(SquareFree, GivesEachFactorToItsMultiplicity)
{
    const SymScalar one(1);
    const SymScalar f = Expanded(Square(X() + one) * (X() + SymScalar(2)));
    EXPECT_EQ(Text(f), L"(2+(x*5)+((x)^(2)*4)+(x)^(3))");
    EXPECT_EQ(Text(f.SquareFree(X())), L"((2+x)*((1+x))^(2))");
    EXPECT_EQ(Text(f.SquareFreeFactored(false, false)), L"((2+x)*((1+x))^(2))");
    EXPECT_EQ(Text(Expanded(SymScalar(2) * Square(X() + one)).SquareFreeFactored(false, false)),
              L"(((1+x))^(2)*2)");
    EXPECT_EQ(Text(X().SquareFree(X())), L"x");
    EXPECT_EQ(Text(Performed(X() + one).SquareFree(X())), L"(1+x)");
}

// Polynomials in b, y and the square root s of y. The powers of y are one
// generator: s·s is y, s·y is y^(3/2). Each gcd is checked in t, with y = t²
// and s = t, where the polynomials are plain ones: it divides both, and what
// is left of them has no common factor.
struct RootGcdCase
{
    const char* what;
    std::function<SymScalar(const SymScalar& y, const SymScalar& s, const SymScalar& b)> first;
    std::function<SymScalar(const SymScalar& y, const SymScalar& s, const SymScalar& b)> second;
};

class PolynomialGCDOverARoot : public ::testing::TestWithParam<RootGcdCase>
{
protected:
    const SymScalar y = Variable(L"y", 3);
    const SymScalar b = Variable(L"b", 5);
    const SymScalar t = NonNegative(Variable(L"t", std::sqrt(3.0)));

    static SymScalar NonNegative(SymScalar variable)
    {
        variable.Node()->SetSignCode(SignNonNegative);
        return variable;
    }

    SymScalar Built(const RootGcdCase& c, bool first) const
    {
        const SymScalar s = sqrt(y);
        return Expanded(Performed(first ? c.first(y, s, b) : c.second(y, s, b)));
    }

    SymScalar InT(const SymScalar& x) const
    {
        return Expanded(Performed(x.Substitute(y, pow(t, SymScalar(2)), 0)));
    }

    // x / divisor exactly, in t.
    ::testing::AssertionResult Divides(const SymScalar& divisor, const SymScalar& x, SymScalar& quotient) const
    {
        if (PolynomialKernel::ExactQuotient(InT(x), InT(divisor), quotient))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Narrow(Text(divisor)) << " does not divide " << Narrow(Text(x));
    }
};

TEST_P(PolynomialGCDOverARoot, DividesBothAndLeavesNoCommonFactor)
{
    const SymScalar first = Built(GetParam(), true);
    const SymScalar second = Built(GetParam(), false);
    const SymScalar gcd = first.PolynomialGCD(second);
    SCOPED_TRACE(Narrow(Text(gcd)));
    ASSERT_FALSE(gcd.IsZero());
    SymScalar firstCofactor;
    SymScalar secondCofactor;
    ASSERT_TRUE(Divides(gcd, first, firstCofactor));
    ASSERT_TRUE(Divides(gcd, second, secondCofactor));
    EXPECT_TRUE(firstCofactor.PolynomialGCD(secondCofactor).Node()->IsNumber())
        << Narrow(Text(firstCofactor)) << " and " << Narrow(Text(secondCofactor));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolynomialGCDOverARoot,
    ::testing::Values(
        RootGcdCase{"difference of squares and a square",
                    [](auto& y, auto&, auto& b) { return y - b * b; },
                    [](auto& y, auto& s, auto& b) { return y + SymScalar(2) * b * s + b * b; }},
        RootGcdCase{"coprime", [](auto& y, auto& s, auto& b) { return y - SymScalar(2) * b * s; },
                    [](auto&, auto& s, auto& b) { return s + b; }},
        RootGcdCase{"common factor 2b", [](auto& y, auto& s, auto& b) { return SymScalar(2) * b * (y + s); },
                    [](auto&, auto& s, auto& b) { return SymScalar(4) * b * s + SymScalar(2) * b; }},
        RootGcdCase{"products of sums in s", [](auto& y, auto& s, auto&) { return y - s - SymScalar(2); },
                    [](auto& y, auto& s, auto& b) { return b * s + b + y * s; }},
        RootGcdCase{"powers of y next to the root",
                    [](auto& y, auto& s, auto& b) { return y * y * b - y * s; },
                    [](auto& y, auto& s, auto& b) { return y * b * b - s * b; }},
        RootGcdCase{"the root alone", [](auto& y, auto& s, auto& b) { return s * y - b * b * s; },
                    [](auto&, auto& s, auto& b) { return s * b - b * b; }},
        RootGcdCase{"a symbolic power of y in both",
                    [](auto& y, auto&, auto& b) { return (pow(y, b) + SymScalar(1)) * (b + SymScalar(1)); },
                    [](auto& y, auto&, auto& b) { return (pow(y, b) + SymScalar(1)) * (b - SymScalar(1)); }},
        RootGcdCase{"2b against a sum without b", [](auto& y, auto& s, auto& b) { return SymScalar(2) * b * y + SymScalar(2) * b * s; },
                    [](auto& y, auto&, auto&) { return y - SymScalar(1); }}),
    DescribedCaseName());

TEST(SumCancellation, DividesTwoSumsByTheirPolynomialGcd)
{
    const SymScalar one(1);
    SymScalar a = Performed(Square(X()) - one);
    SymScalar b = Performed(X() + one);
    a.ResolveNode();
    SymScalar common;
    const SymScalar result = a.Node()->CancelCommonFactor(b, common, 0);
    EXPECT_EQ(Text(result), L"((-1)+x)");
    EXPECT_EQ(Text(b), L"1");
    EXPECT_EQ(Text(common), L"(1+x)");
}
} // namespace
