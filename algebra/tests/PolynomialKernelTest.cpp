#include "algebra/poly/PolynomialKernel.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/tests/OperandListBuilders.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
SymScalar X()
{
    return Variable(L"x", 0.5);
}

SymScalar Y()
{
    return Variable(L"y", 1.5);
}

SymScalar ExpandedCopy(const SymScalar& e)
{
    SymScalar copy = e;
    copy.ResolveNode();
    return copy.Expanded();
}

struct KernelProductCase
{
    const char* name;
    SymScalar (*a)();
    SymScalar (*b)();
    const wchar_t* product;
};

// Generators that are not plain variables keep their own rules once the
// result is performed: sqrt(y)^2 is y, x·x^(-1) is 1.
const KernelProductCase kernelProducts[] = {
    {"Binomials", [] { return Performed(X() + SymScalar(1)); }, [] { return Performed(X() - SymScalar(1)); },
     L"((-1)+(x)^(2))"},
    {"SinesAsGenerators", [] { return Performed(sin(X()) + Y()); }, [] { return Performed(sin(X()) - Y()); },
     L"(((y)^(2)*(-1))+(sin(x))^(2))"},
    {"RootsSquareBack", [] { return Performed(sqrt(Y()) + SymScalar(1)); },
     [] { return Performed(sqrt(Y()) - SymScalar(1)); }, L"((-1)+y)"},
    {"RationalCoefficients", [] { return Performed(SymScalarDivide(X(), SymScalar(2)) + SymScalar(1)); },
     [] { return Performed(X() * SymScalar(2) + SymScalar(3)); }, L"(3+(x*7/2)+(x)^(2))"},
    {"Cancelling", [] { return Performed(X() + Y()); }, [] { return SymScalar(0); }, L"0"},
    {"FreeVariablesWithUnitAndNegativeCoefficients",
     [] { return Performed(X() - SymScalarDivide(Y(), SymScalar(2)) + SymScalar(1)); },
     [] { return Performed(X() * Y() + Y()); },
     L"(y+(y*x*2)+(y*(x)^(2))+((y)^(2)*(-1/2))+((y)^(2)*x*(-1/2)))"},
};

class KernelProduct : public ::testing::TestWithParam<KernelProductCase>
{
};

TEST_P(KernelProduct, GivesTheTreePathsCanonicalForm)
{
    SymScalar result;
    ASSERT_TRUE(PolynomialKernel::Product(GetParam().a(), GetParam().b(), result));
    EXPECT_EQ(Text(result), GetParam().product);
    EXPECT_EQ(Text(result), Text(ExpandedCopy(GetParam().a() * GetParam().b())));
}

INSTANTIATE_TEST_SUITE_P(PolynomialKernel, KernelProduct, ::testing::ValuesIn(kernelProducts),
                         [](const auto& info) { return std::string(info.param.name); });

struct KernelExpandedCase
{
    const char* name;
    SymScalar (*expression)();
    bool taken;
};

// Only free variables as generators: expanding a tree also works inside a
// function's argument, which the kernel leaves alone.
const KernelExpandedCase kernelExpansions[] = {
    {"UnperformedMonomials",
     [] { return SumOf({ProductOf({X(), X(), SymScalar(3)}), ProductOf({Y(), X()}), SymScalar(1), X()}); }, true},
    {"LikeTermsCancel", [] { return SumOf({ProductOf({X(), Y()}), ProductOf({Y(), X(), SymScalar(-1)})}); },
     true},
    {"ASineIsNoFreeVariable", [] { return Performed(sin(X() + SymScalar(1)) + Y()); }, false},
    {"ASumAsAFactor", [] { return ProductOf({X() + SymScalar(1), Y()}); }, false},
};

class KernelExpanded : public ::testing::TestWithParam<KernelExpandedCase>
{
};

TEST_P(KernelExpanded, GivesTheTreesExpansion)
{
    SymScalar expanded;
    ASSERT_EQ(PolynomialKernel::Expanded(GetParam().expression(), expanded), GetParam().taken);
    if (GetParam().taken)
        EXPECT_EQ(Text(expanded), Text(ExpandedCopy(GetParam().expression())));
}

INSTANTIATE_TEST_SUITE_P(PolynomialKernel, KernelExpanded, ::testing::ValuesIn(kernelExpansions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolynomialKernel, RefusesWhatIsNotPolynomial)
{
    SymScalar result;
    // A real number, and a power of a sum standing as a factor.
    EXPECT_FALSE(PolynomialKernel::Product(Performed(X() * SymScalar(ZRReal(0.25)) + SymScalar(1)),
                                           Performed(X() + SymScalar(1)), result));
    EXPECT_FALSE(PolynomialKernel::Power(
        SymScalar(new SumRValue(ListOf({X(), PowerOf(Performed(X() + Y()), SymScalar(2))}))), 2, result));
    EXPECT_FALSE(PolynomialKernel::Power(Performed(X() + SymScalar(new RVIndeterminate())), 2, result));
}

TEST(PolynomialKernel, ExpandsALargePowerExactly)
{
    const SymScalar expanded = ExpandedCopy(pow(X() + SymScalar(1), SymScalar(5000)));
    ASSERT_EQ(expanded.Node()->TypeCode(), SumTypeCode);
    const Polynomial polynomial(expanded, X());
    EXPECT_EQ(polynomial.Degree(), 5000);
    EXPECT_EQ(polynomial.List().Count(), 5001);
    EXPECT_EQ(Text(polynomial.List().Coefficient(0)), L"1");
    EXPECT_EQ(Text(polynomial.List().Coefficient(1)), L"5000");
    EXPECT_EQ(Text(polynomial.List().Coefficient(2)), L"12497500");
    EXPECT_EQ(Text(polynomial.List().Coefficient(4999)), L"5000");
    EXPECT_EQ(Text(polynomial.List().Coefficient(2500)),
              Text(SymScalar(new RVInteger(BigInteger(5000).Binomial(2500)))));
}

struct KernelCollectCase
{
    const char* name;
    SymScalar (*expression)();
    bool collects;
};

SymScalar Half(const SymScalar& e)
{
    return SymScalarDivide(e, SymScalar(2));
}

// Collected in the kernel, a polynomial has the tree's factor, exponents and
// coefficients, each coefficient in canonical form.
const KernelCollectCase kernelCollections[] = {
    {"IntegerCoefficients",
     [] { return Performed(pow(X(), SymScalar(3)) * Y() - X() * SymScalar(2) + SymScalar(5)); }, true},
    {"DenominatorsIntoTheFactor",
     [] {
         return Performed(Half(pow(X(), SymScalar(2))) + SymScalarDivide(X() * Y(), SymScalar(3)) +
                          SymScalar(1));
     },
     true},
    {"SineOfTheVariableInTheConstantTerm", [] { return Performed(sin(X()) + pow(X(), SymScalar(2)) * Y()); },
     true},
    {"CoefficientsWithOtherGenerators",
     [] { return Performed(sqrt(Y()) * X() + Variable(L"z") * X() + sin(Y()) * pow(X(), SymScalar(4))); },
     true},
    {"ARootBesideItsBase", [] { return Performed(sqrt(Y()) * X() + Y()); }, false},
    {"ANumber", [] { return SymScalarDivide(SymScalar(3), SymScalar(4)).Node()->Perform(); }, true},
    {"Zero", [] { return SymScalar(0); }, false},
    {"RootOfTheVariable", [] { return Performed(sqrt(X()) + X()); }, false},
    {"UnperformedPowerOfANumber",
     [] {
         return SumOf({ProductOf({X(), PowerOf(SymScalar(4), SymScalar(-1))}), SymScalar(1)});
     },
     false},
    {"ASumAsAFactor",
     [] {
         return ProductOf({Performed(X() + Y()), X()});
     },
     false},
};

class KernelCollect : public ::testing::TestWithParam<KernelCollectCase>
{
};

TEST_P(KernelCollect, AgreesWithTheTreesCollection)
{
    const SymScalar expression = GetParam().expression();
    Polynomial collected(X());
    ASSERT_EQ(PolynomialKernel::Collect(expression, X(), collected), GetParam().collects);
    if (!GetParam().collects)
        return;
    const Polynomial tree(expression, X());
    EXPECT_EQ(Text(collected.Factor()), Text(tree.Factor()));
    ASSERT_EQ(collected.List().Count(), tree.List().Count());
    EXPECT_EQ(Text(collected.Expression()), Text(tree.Expression()));
    for (int exponent = 0; exponent <= tree.Degree(); ++exponent)
    {
        const SymScalar coefficient = collected.List().Coefficient(exponent);
        EXPECT_EQ(Text(coefficient), Text(ExpandedCopy(tree.List().Coefficient(exponent)))) << exponent;
        EXPECT_EQ(Text(coefficient), Text(ExpandedCopy(coefficient))) << exponent;
    }
}

INSTANTIATE_TEST_SUITE_P(PolynomialKernel, KernelCollect, ::testing::ValuesIn(kernelCollections),
                         [](const auto& info) { return std::string(info.param.name); });

struct KernelDerivativeCase
{
    const char* name;
    SymScalar (*expression)();
    bool taken;
    const wchar_t* derivative;
};

// By x. Only a sum in which x is the one generator that depends on x goes
// through the kernel; the chain rule of sin(x) or sqrt(x) stays with the tree.
const KernelDerivativeCase kernelDerivatives[] = {
    {"PolynomialSum",
     [] { return Performed(pow(X(), SymScalar(3)) * Y() + Half(pow(X(), SymScalar(2))) + SymScalar(7)); },
     true, L"(x+(y*(x)^(2)*3))"},
    {"OtherGeneratorsAreConstants",
     [] { return Performed(sin(Y()) * pow(X(), SymScalar(2)) + sqrt(Y()) * X()); }, true,
     L"((y)^(1/2)+(sin(y)*x*2))"},
    {"FreeVariablesOnly",
     [] {
         return Performed(pow(X(), SymScalar(3)) * pow(Y(), SymScalar(2)) * SymScalar(-2) +
                          SymScalarDivide(X() * Y(), SymScalar(3)) + X() + Y());
     },
     true, L"(1+(y*1/3)+((y)^(2)*(x)^(2)*(-6)))"},
    {"SineOfTheVariable", [] { return Performed(sin(X()) * X() + X()); }, false, L"(1+sin(x)+(cos(x)*x))"},
    {"RootOfTheVariable", [] { return Performed(sqrt(X()) + X()); }, false, L"(1+((x)^((-1/2))*1/2))"},
    {"FreeOfTheVariable", [] { return Performed(Y() + SymScalar(1)); }, false, L"0"},
    {"AProduct", [] { return Performed(X() * Y()); }, false, L"y"},
    {"UnperformedSum",
     [] {
         return SumOf({ProductOf({X(), X(), SymScalar(3)}), ProductOf({Y(), X()}), SymScalar(1)});
     },
     true, L"((x*6)+y)"},
    {"UnperformedPowerOfANumber",
     [] {
         return SumOf({ProductOf({X(), PowerOf(SymScalar(2), SymScalar(-1))}), Y()});
     },
     false, L"1/2"},
};

class KernelDerivative : public ::testing::TestWithParam<KernelDerivativeCase>
{
};

TEST_P(KernelDerivative, AgreesWithTheTreesDerivative)
{
    const SymScalar expression = GetParam().expression();
    SymScalar derivative;
    ASSERT_EQ(PolynomialKernel::Derivative(expression, X(), derivative), GetParam().taken);
    const SymScalar performed = Performed(expression);
    performed.Node()->ComputeDependence(X());
    const SymScalar tree = performed.Node()->Differentiate(X()).Node()->Perform();
    EXPECT_EQ(Text(tree), GetParam().derivative);
    if (GetParam().taken)
    {
        EXPECT_EQ(Text(derivative.Node()->Perform()), Text(tree));
        // Taken as it comes, without performing: it must already be the
        // performed form.
        EXPECT_EQ(Text(derivative), Text(tree));
    }
    EXPECT_EQ(Text(expression.Derivative(X()).Node()->Perform()), Text(tree));
    bool carriedOut = false;
    const SymScalar answered = expression.Derivative(X(), carriedOut);
    EXPECT_EQ(carriedOut, GetParam().taken);
    EXPECT_EQ(Text(SymScalar(new DerivativeRValue(expression, X())).Node()->Perform()), Text(tree));
    if (carriedOut)
        EXPECT_EQ(Text(answered), Text(tree));
}

INSTANTIATE_TEST_SUITE_P(PolynomialKernel, KernelDerivative, ::testing::ValuesIn(kernelDerivatives),
                         [](const auto& info) { return std::string(info.param.name); });

struct KernelDeterminantCase
{
    const char* name;
    std::vector<std::vector<SymScalar>> (*matrix)();
    const wchar_t* determinant;
};

// Each needs its own elimination path: no rows, a zero pivot that forces a
// row exchange (and so a sign change), a singular matrix, exact divisions by
// symbolic pivots.
const KernelDeterminantCase kernelDeterminants[] = {
    {"NoRows", [] { return std::vector<std::vector<SymScalar>>{}; }, L"1"},
    {"OneEntry", [] { return std::vector<std::vector<SymScalar>>{{Performed(X() + SymScalar(2))}}; },
     L"(2+x)"},
    {"ZeroPivotExchangesRows",
     []
     {
         return std::vector<std::vector<SymScalar>>{{SymScalar(0), X(), SymScalar(1)},
                                                    {Y(), SymScalar(0), SymScalar(2)},
                                                    {SymScalar(1), SymScalar(3), SymScalar(0)}};
     },
     L"((x*2)+(y*3))"},
    {"Singular",
     []
     {
         return std::vector<std::vector<SymScalar>>{
             {X(), Y()}, {Performed(X() * SymScalar(2)), Performed(Y() * SymScalar(2))}};
     },
     L"0"},
    {"SymbolicPivots",
     []
     {
         return std::vector<std::vector<SymScalar>>{
             {X(), Y(), SymScalar(1)}, {Y(), X(), Y()}, {SymScalar(1), Y(), X()}};
     },
     L"((x*(-1))+(x)^(3)+((y)^(2)*2)+((y)^(2)*x*(-2)))"},
};

class KernelDeterminant : public ::testing::TestWithParam<KernelDeterminantCase>
{
};

TEST_P(KernelDeterminant, GivesTheCofactorExpansionsValue)
{
    SymScalar determinant;
    ASSERT_TRUE(PolynomialKernel::Determinant(GetParam().matrix(), determinant));
    EXPECT_EQ(Text(determinant), GetParam().determinant);
}

INSTANTIATE_TEST_SUITE_P(PolynomialKernel, KernelDeterminant, ::testing::ValuesIn(kernelDeterminants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolynomialKernel, LeavesADeterminantWithARealEntryToTheTree)
{
    SymScalar determinant;
    EXPECT_FALSE(PolynomialKernel::Determinant({{X(), SymScalar(ZRReal(0.5))}, {Y(), X()}}, determinant));
}

// A hook that asks to cancel from the given check on.
class CountingHook : public AlgebraCancel
{
public:
    explicit CountingHook(int cancelAt) : cancelAt(cancelAt) {}
    bool ShouldCancel() const override { return ++checks >= cancelAt; }
    mutable std::atomic<int> checks{0};

private:
    int cancelAt;
};

class PolynomialKernelCancel : public ::testing::Test
{
protected:
    void TearDown() override { AlgebraCancel::RemoveHook(); }
};

TEST_F(PolynomialKernelCancel, APowerStopsBetweenSquarings)
{
    const SymScalar base = Performed(X() + Y() + SymScalar(1));
    SymScalar result;
    // Without cancelling, the power counts the checks it makes.
    auto* counter = new CountingHook(1000000);
    AlgebraCancel::InstallHook(counter);
    ASSERT_TRUE(PolynomialKernel::Power(base, 40, result));
    const int checks = counter->checks;
    EXPECT_GE(checks, 5);
    AlgebraCancel::InstallHook(new CountingHook(checks - 1));
    EXPECT_THROW(PolynomialKernel::Power(base, 40, result), AlgebraCancel::Exception);
}
TEST_F(PolynomialKernelCancel, ConvertingALongResultBackStopsBetweenTerms)
{
    // 10,000 terms from one multiplication, too few term pairs for slices.
    const SymScalar a = Performed(pow(X(), SymScalar(100)) + Y());
    const SymScalar b =
        ExpandedCopy(pow(X() + SymScalar(1), SymScalar(49)) * pow(Y() + SymScalar(1), SymScalar(99)));
    SymScalar result;
    auto* counter = new CountingHook(1000000);
    AlgebraCancel::InstallHook(counter);
    ASSERT_TRUE(PolynomialKernel::Product(a, b, result));
    const int checks = counter->checks;
    EXPECT_GE(checks, 10);
    AlgebraCancel::InstallHook(new CountingHook(checks - 1));
    EXPECT_THROW(PolynomialKernel::Product(a, b, result), AlgebraCancel::Exception);
}
} // namespace
