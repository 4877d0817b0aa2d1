#include "algebra/nodes/PowerRValue.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/NodeTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// A power node as built, without the scalar power's short-cuts.
SymScalar Power(const SymScalar& base, const SymScalar& exponent)
{
    return SymScalar(new PowerRValue(base, exponent));
}

struct PerformCase
{
    const char* what;
    std::function<SymScalar()> build;
    // The plain text of the carried-out power.
    std::wstring performed;
};

class PowerPerform : public ::testing::TestWithParam<PerformCase>
{
};

const SymScalar& X()
{
    static const SymScalar x = NamedVariable(L"x", 1.5);
    return x;
}

const SymScalar& Y()
{
    static const SymScalar y = NamedVariable(L"y", 2);
    return y;
}
} // namespace

TEST_P(PowerPerform, AppliesTheExponentRules)
{
    const PerformCase& c = GetParam();
    const SymScalar power = c.build();
    const SymScalar performed = Performed(power);
    EXPECT_EQ(Text(performed), c.performed);
    if (!power.Value().IsInfinite())
    {
        EXPECT_NEAR(performed.Value().Value(), power.Value().Value(), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerPerform,
    ::testing::Values(
        PerformCase{"zero to a negative power", [] { return Power(SymScalar(0), SymScalar(-2)); }, L"\u221E"},
        PerformCase{"zero to a positive power", [] { return Power(SymScalar(0), SymScalar(3)); }, L"0"},
        // 0^0 is 1 everywhere in the engine, numbers and nodes alike.
        PerformCase{"zero to the zero", [] { return Power(SymScalar(0), SymScalar(0)); }, L"1"},
        PerformCase{"zero to an unknown power", [] { return Power(SymScalar(0), Y()); }, L"(0)^(y)"},
        PerformCase{"one to any power", [] { return Power(SymScalar(1), Y()); }, L"1"},
        PerformCase{"anything to the zero", [] { return Power(X(), SymScalar(0)); }, L"1"},
        PerformCase{"anything to the one", [] { return Power(X(), SymScalar(1)); }, L"x"},
        PerformCase{"numbers", [] { return Power(SymScalar(2), SymScalar(10)); }, L"1024"},
        PerformCase{"root of a square", [] { return Power(Power(X(), SymScalar(2)), Rational(1, 2)); },
                    L"abs(x)"},
        PerformCase{"cube root of a cube", [] { return Power(Power(X(), SymScalar(3)), Rational(1, 3)); },
                    L"((x)^(3))^(1/3)"},
        PerformCase{"square of a root", [] { return Power(Power(X(), Rational(1, 2)), SymScalar(2)); }, L"x"},
        PerformCase{"power of a power", [] { return Power(Power(X(), SymScalar(2)), SymScalar(3)); },
                    L"(x)^(6)"},
        PerformCase{"root of a reciprocal", [] { return Power(Power(X(), SymScalar(-1)), Rational(1, 2)); },
                    L"(x)^((-1/2))"},
        PerformCase{"even power of an absolute value", [] { return Power(fabs(X()), SymScalar(4)); },
                    L"(x)^(4)"},
        PerformCase{"odd power of an absolute value", [] { return Power(fabs(X()), SymScalar(3)); },
                    L"(abs(x))^(3)"},
        PerformCase{"root of a negative constant times a non-negative variable",
                    [] { return Power(SymScalar(-2) * NonNegativeVariable(L"x", 1), Rational(1, 2)); },
                    L"((x*(-2)))^(1/2)"}),
    [](const ::testing::TestParamInfo<PerformCase>& info) { return std::to_string(info.index); });

TEST(PowerRValuePerform, DistributesARootOverNonNegativeFactors)
{
    const SymScalar x = NonNegativeVariable(L"x", 4);
    const SymScalar y = NamedVariable(L"y", 9);
    const SymScalar half = Rational(1, 2);
    const SymScalar performed = Performed(Power(x * y, half));
    EXPECT_TRUE(CanonicallyEqual(performed, Performed(pow(x, half) * pow(y, half))))
        << Narrow(Text(performed));
    EXPECT_DOUBLE_EQ(performed.Value().Value(), 6);
}

TEST(PowerRValuePerform, RaisesEachFactorOfAProductToAnIntegerPower)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar performed = Performed(Power(SymScalar(3) * x, SymScalar(2)));
    EXPECT_TRUE(CanonicallyEqual(performed, Performed(SymScalar(9) * pow(x, SymScalar(2)))))
        << Narrow(Text(performed));
    // The numeric coefficient stands last.
    EXPECT_EQ(performed.Node()->LastOperand().Node()->TypeCode(), IntegerTypeCode);
}

TEST(PowerRValueDerivative, FollowsTheGeneralPowerRuleUnperformed)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar y = NamedVariable(L"y", 3);
    EXPECT_EQ(Text(DerivativeOf(pow(x, SymScalar(3)), x)), L"(3*(x)^((3+(-1))))");
    EXPECT_EQ(Text(DerivativeOf(pow(x, x), x)), L"((x+(x*log(x)))*(x)^((x+(-1))))");
    EXPECT_EQ(Text(DerivativeOf(pow(x, y), x)), L"(y*(x)^((y+(-1))))");
    EXPECT_EQ(Text(DerivativeOf(pow(SymScalar(2), x), x)), L"((2)^((x+(-1)))*2*log(2))");
    EXPECT_EQ(Text(DerivativeOf(pow(y, SymScalar(2)), x)), L"0");
    // d/dx x^x = x^x (1 + log x), at x = 2: 4 (1 + log 2).
    EXPECT_NEAR(DerivativeOf(pow(x, x), x).Value().Value(), 4 * (1 + std::log(2.0)), 1e-12);
}

TEST(PowerRValueSign, FollowsTheBaseAndTheExponent)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar negative = NegativeVariable(L"n", -2);
    EXPECT_EQ(Power(SymScalar(-3), SymScalar(2)).Node()->Sign(), SignNonNegative);
    EXPECT_EQ(Power(negative, SymScalar(3)).Node()->Sign(), SignNegative);
    EXPECT_EQ(Power(x, SymScalar(3)).Node()->Sign(), SignUnknown);
    EXPECT_EQ(Power(x, Rational(1, 2)).Node()->Sign(), SignNonNegative);
    EXPECT_EQ(Power(x, Rational(1, 3)).Node()->Sign(), SignUnknown);
    EXPECT_EQ(Power(x, SymScalar(0)).Node()->Sign(), SignNonNegative);
}

TEST(PowerRValueExpansion, IsNeededForSmallNonNegativeIntegerPowersOfSumsAndProducts)
{
    const SymScalar a = NamedVariable(L"a", 1);
    const SymScalar b = NamedVariable(L"b", 2);
    EXPECT_TRUE(Power(a + b, SymScalar(3)).Node()->NeedsExpansion());
    EXPECT_TRUE(Power(a * b, SymScalar(3)).Node()->NeedsExpansion());
    EXPECT_FALSE(Power(a + b, SymScalar(-1)).Node()->NeedsExpansion());
    EXPECT_FALSE(Power(a + b, SymScalar(70000)).Node()->NeedsExpansion());
    EXPECT_FALSE(Power(a + b, Rational(1, 2)).Node()->NeedsExpansion());
    EXPECT_FALSE(Power(a, SymScalar(3)).Node()->NeedsExpansion());
    EXPECT_FALSE(Power(a + b, SymScalar(3)).Node()->IsExpanded());
}

TEST(PowerRValueExpansion, ExpandingASquaredSumOnceGivesTheCollectedTerms)
{
    const SymScalar a = NamedVariable(L"a", 1);
    const SymScalar b = NamedVariable(L"b", 2);
    const SymScalar expanded = Power(a + b, SymScalar(2)).Node()->ExpandOnce();
    const SymScalar expected = Performed(pow(a, SymScalar(2)) + SymScalar(2) * a * b + pow(b, SymScalar(2)));
    EXPECT_TRUE(CanonicallyEqual(expanded, expected)) << Narrow(Text(expanded));
}

TEST(PowerRValueExpansion, DistributesAnIntegerPowerOverAProductsFactors)
{
    const SymScalar a = NamedVariable(L"a", 2);
    const SymScalar b = NamedVariable(L"b", 3);
    const SymScalar product = SymScalar(2) * a * b;
    const SymScalar expanded = Power(product, SymScalar(2)).Node()->ExpandOnce();
    // Each factor in its place is raised; the product itself is not touched.
    EXPECT_EQ(Text(product), L"(b*2*a)");
    EXPECT_EQ(Text(expanded), L"((b)^(2)*4*(a)^(2))");
    EXPECT_EQ(Text(product), L"(b*2*a)");
    EXPECT_EQ(Text(Power(a + b, SymScalar(0)).Node()->ExpandOnce()), L"1");
    EXPECT_EQ(Text(Power(a + b, SymScalar(1)).Node()->ExpandOnce()), L"(a+b)");
}

TEST(PowerRValuePolynomials, DegreeAndDerivativeFollowThePolynomialForm)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar cube = Power(Power(x, SymScalar(2)), SymScalar(3));
    EXPECT_EQ(cube.Node()->Degree(x), 6);
    EXPECT_EQ(Power(x, Rational(1, 2)).Node()->Degree(x), 0);
    EXPECT_TRUE(Power(x, SymScalar(3)).Node()->IsPowerOf(x));
    EXPECT_FALSE(Power(x, SymScalar(-3)).Node()->IsPowerOf(x));
    const SymScalar derivative = Power(x, SymScalar(3)).Node()->PolynomialDerivative(x);
    EXPECT_EQ(Text(derivative), L"(3*(x)^(2))");
    EXPECT_EQ(Text(Power(x, Rational(1, 2)).Node()->PolynomialDerivative(x)), L"0");
}

TEST(PowerRValueFactors, ANumericExponentSplitsOff)
{
    const SymScalar x = NamedVariable(L"x", 2);
    SymScalar base;
    const SymScalar exponent = Power(x, Rational(2, 3)).Node()->SplitPower(base);
    EXPECT_EQ(base.Node(), x.Node());
    EXPECT_EQ(Text(exponent), L"2/3");
    const SymScalar symbolic = Power(x, x);
    EXPECT_TRUE(symbolic.Node()->SplitPower(base).IsOne());
    EXPECT_EQ(base.Node(), symbolic.Node());
    EXPECT_TRUE(symbolic.Node()->NumericExponent().IsOne());
}

TEST(SqrtRValue, PrintsAsAHalfPowerAndDifferentiatesThroughOne)
{
    const SymScalar x = NamedVariable(L"x", 4);
    const SymScalar root(new SqrtRValue(x));
    EXPECT_EQ(Text(root), L"(x)^(1/2)");
    EXPECT_DOUBLE_EQ(root.Value().Value(), 2);
    const SymScalar derivative = DerivativeOf(root, x);
    EXPECT_EQ(Text(derivative), L"(1*((2*(x)^(1/2)))^((-1)))");
    EXPECT_DOUBLE_EQ(derivative.Value().Value(), 0.25);
}

struct SplitCase
{
    const char* what;
    std::function<SymScalar()> build;
    std::wstring numerator;
    std::wstring denominator;
};

class FractionSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(FractionSplit, GivesNumeratorAndDenominator)
{
    SymScalar numerator;
    SymScalar denominator;
    GetParam().build().Node()->SplitFraction(numerator, denominator, 0);
    EXPECT_EQ(numerator.AsString(15), GetParam().numerator);
    EXPECT_EQ(denominator.AsString(15), GetParam().denominator);
}

INSTANTIATE_TEST_SUITE_P(
    ProductsAndPowers, FractionSplit,
    ::testing::Values(
        SplitCase{"x times y to the -2", [] { return X() * Power(Y(), -2); }, L"x", L"(y)^(2)"},
        SplitCase{"(x over y) to the -3",
                  [] { return Power(SymScalar(new ProductRValue(X(), Power(Y(), -1))), -3); }, L"(y)^(3)",
                  L"(x)^(3)"},
        SplitCase{"a rational factor",
                  [] { return SymScalar(new ProductRValue(X(), SymScalar(new RVRational(BigRational(2, 3))))); },
                  L"(x*2)", L"3"},
        SplitCase{"no fraction", [] { return X(); }, L"x", L"1"}));
