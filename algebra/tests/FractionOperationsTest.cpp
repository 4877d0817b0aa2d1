#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/tests/OperandListBuilders.h"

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

// x with the sign it is known to have.
SymScalar SignedX(double value, int32_t sign)
{
    SymScalar x = Variable(L"x", value);
    x.Node()->SetSignCode(sign);
    return x;
}

bool CanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return CanonicalComparison().Compare(*a.Node(), *b.Node()) == 0;
}

SymScalar WithSign(SymScalar variable, int32_t sign)
{
    variable.Node()->SetSignCode(sign);
    return variable;
}

SymScalar Reciprocal(const SymScalar& x)
{
    return pow(x, SymScalar(-1));
}

struct CombineCase
{
    const char* what;
    std::function<SymScalar()> build;
    std::wstring numerator;
    std::wstring denominator;
};

class CombineOverCommonDenominator : public ::testing::TestWithParam<CombineCase>
{
};

TEST_P(CombineOverCommonDenominator, GivesExpandedNumeratorAndDenominator)
{
    SymScalar numerator;
    SymScalar denominator;
    GetParam().build().Node()->SplitFraction(numerator, denominator, 1);
    EXPECT_EQ(Text(numerator), GetParam().numerator);
    EXPECT_EQ(Text(denominator), GetParam().denominator);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, CombineOverCommonDenominator,
    ::testing::Values(
        CombineCase{"1/x + 1/y",
                    [] {
                        return SumOf({Reciprocal(X()), Reciprocal(Y())});
                    },
                    L"(x+y)", L"(y*x)"},
        CombineCase{"1/x + 1/x",
                    [] {
                        return SumOf({Reciprocal(X()), Reciprocal(X())});
                    },
                    L"2", L"x"},
        CombineCase{
            "x/2 + 1/(x + 1)",
            [] {
                return SumOf({SymScalarDivide(X(), SymScalar(2)), Reciprocal(SumOf({X(), SymScalar(1)}))});
            },
            L"(2+x+(x)^(2))", L"((1+x)*2)"}));

struct Cancellation
{
    SymScalar result;
    SymScalar other;
    SymScalar common;
};

Cancellation Cancel(SymScalar receiver, SymScalar other, int flag = 0)
{
    receiver.ResolveNode();
    other.ResolveNode();
    Cancellation cancellation;
    cancellation.result = receiver.Node()->CancelCommonFactor(other, cancellation.common, flag);
    cancellation.other = other;
    return cancellation;
}

struct CancelCase
{
    const char* what;
    std::function<SymScalar()> receiver;
    std::function<SymScalar()> other;
    std::wstring result;
    std::wstring reducedOther;
    std::wstring common;
};

class CancelCommonFactor : public ::testing::TestWithParam<CancelCase>
{
};

TEST_P(CancelCommonFactor, DividesBothByTheCommonFactor)
{
    const CancelCase& c = GetParam();
    const Cancellation cancellation = Cancel(c.receiver(), c.other());
    EXPECT_EQ(Text(cancellation.result), c.result);
    EXPECT_EQ(Text(cancellation.other), c.reducedOther);
    EXPECT_EQ(Text(cancellation.common), c.common);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, CancelCommonFactor,
    ::testing::Values(
        CancelCase{"2 + 2x against 4",
                   [] {
                       return Performed(SumOf({SymScalar(2), SymScalar(2) * X()}));
                   },
                   [] { return SymScalar(4); }, L"(1+x)", L"2", L"2"},
        CancelCase{"x^3 against x^2 y", [] { return pow(X(), SymScalar(3)); },
                   [] { return Performed(pow(X(), SymScalar(2)) * Y()); }, L"x", L"y", L"(x)^(2)"},
        // A root splits over factors known not to be negative only: for
        // x = -1 the root of 2x is no real number while that of 2 is.
        CancelCase{"(2x)^(1/2) against (3x)^(1/2)", [] { return sqrt(Performed(SymScalar(2) * X())); },
                   [] { return sqrt(Performed(SymScalar(3) * X())); }, L"((x*2))^(1/2)", L"((x*3))^(1/2)",
                   L"1"},
        CancelCase{"(-2x)^(1/2) against (-3x)^(1/2)", [] { return sqrt(Performed(SymScalar(-2) * X())); },
                   [] { return sqrt(Performed(SymScalar(-3) * X())); }, L"((x*(-2)))^(1/2)",
                   L"((x*(-3)))^(1/2)", L"1"},
        CancelCase{"(2x)^(1/2) against (3x)^(1/2), x not negative",
                   [] { return sqrt(Performed(SymScalar(2) * SignedX(2, SignNonNegative))); },
                   [] { return sqrt(Performed(SymScalar(3) * SignedX(2, SignNonNegative))); }, L"(2)^(1/2)",
                   L"(3)^(1/2)", L"(x)^(1/2)"},
        CancelCase{"(-2x)^(1/2) against (-3x)^(1/2), x negative",
                   [] { return sqrt(Performed(SymScalar(-2) * SignedX(-2, SignNegative))); },
                   [] { return sqrt(Performed(SymScalar(-3) * SignedX(-2, SignNegative))); }, L"(2)^(1/2)",
                   L"(3)^(1/2)", L"((x*(-1)))^(1/2)"},
        CancelCase{"x y against x z", [] { return Performed(X() * Y()); },
                   [] { return Performed(X() * Variable(L"z", 1)); }, L"y", L"z", L"x"},
        CancelCase{"x against y", [] { return X(); }, [] { return Y(); }, L"x", L"y", L"1"},
        // Copies held as a power of the same base cancel at once, whatever
        // the exponent, and the copies left cancel one at a time after them.
        CancelCase{"x^5 against x^3 sin(x)", [] { return pow(X(), SymScalar(5)); },
                   [] { return Performed(pow(X(), SymScalar(3)) * sin(X())); }, L"(x)^(2)", L"sin(x)", L"(x)^(3)"},
        CancelCase{"x^14850 against x^14851 sin(x)", [] { return pow(X(), SymScalar(14850)); },
                   [] { return Performed(pow(X(), SymScalar(14851)) * sin(X())); }, L"1", L"(sin(x)*x)",
                   L"(x)^(14850)"},
        CancelCase{"(x+1)^3 against (x+1)(x^2-1)", [] { return pow(SumOf({X(), SymScalar(1)}), SymScalar(3)); },
                   [] {
                       return Performed(SumOf({X(), SymScalar(1)}) *
                                        SumOf({pow(X(), SymScalar(2)), SymScalar(-1)}));
                   },
                   L"(1+x)", L"((-1)+x)", L"((1+x))^(2)"}));

TEST(CancelCommonFactor, ASumWithoutTermsIsLeftAsItIs)
{
    const Cancellation cancellation = Cancel(SumOf({}), SymScalar(4));
    EXPECT_EQ(Text(cancellation.result), L"()");
    EXPECT_EQ(Text(cancellation.other), L"4");
    EXPECT_EQ(Text(cancellation.common), L"1");
    EXPECT_EQ(Text(static_cast<SumRValue&>(*SumOf({}).Node()).CommonFactorOfTerms()), L"1");
}

TEST(IntegerContent, IsTheGcdOfTheTermsCoefficients)
{
    EXPECT_EQ(Performed(SymScalar(6) * X() + SymScalar(4) * Y()).Node()->IntegerContent().ToDecimal(), L"2");
    EXPECT_EQ(Performed(SymScalar(6) * X() + SymScalar(1)).Node()->IntegerContent().ToDecimal(), L"1");
    // A negative first coefficient is not the content of the whole sum.
    EXPECT_EQ(Performed(SymScalar(-6) * X() + SymScalar(4) * Y()).Node()->IntegerContent().ToDecimal(), L"2");
    EXPECT_EQ(Performed(SymScalarDivide(X(), SymScalar(2)) + SymScalarDivide(Y(), SymScalar(3)))
                  .Node()
                  ->CommonDenominator()
                  .ToDecimal(),
              L"6");
}

// Doubles every integer it is shown and remembers the values.
class DoublingFunctor : public IntegerFunctor
{
public:
    void Visit(const BigInteger& value) override
    {
        seen += value.ToDecimal() + L" ";
        doubled = value * BigInteger(2);
    }
    bool Replaces() const override { return true; }
    BigInteger Replacement() const override { return doubled; }

    std::wstring seen;

private:
    BigInteger doubled;
};

TEST(VisitIntegers, ReachesTheCoefficientOfEachTerm)
{
    SymScalar sum = Performed(SymScalar(3) * X() + SymScalar(5) * Y());
    sum.ResolveNode();
    DoublingFunctor functor;
    sum.Node()->VisitIntegers(functor);
    EXPECT_EQ(functor.seen, L"3 5 ");
    EXPECT_EQ(Text(sum), L"((x*6)+(y*10))");
    const SymScalar firstTerm = sum.Node()->Operand1();
    EXPECT_DOUBLE_EQ(firstTerm.Node()->LastOperand().Value().Value(), 6);
}

struct NegativeCase
{
    const char* what;
    std::function<SymScalar()> build;
    std::wstring absolute;
    bool negative;
};

class SplitNegative : public ::testing::TestWithParam<NegativeCase>
{
};

TEST_P(SplitNegative, GivesTheAbsoluteValueOfTheCoefficient)
{
    SymScalar absolute;
    const bool negative = GetParam().build().Node()->SplitNegative(absolute);
    EXPECT_EQ(negative, GetParam().negative);
    EXPECT_EQ(Text(absolute), GetParam().absolute);
}

INSTANTIATE_TEST_SUITE_P(
    Products, SplitNegative,
    ::testing::Values(NegativeCase{"-x y", [] { return Performed(-(X() * Y())); }, L"(y*x)", true},
                      NegativeCase{"-3x", [] { return Performed(SymScalar(-3) * X()); }, L"(x*3)", true},
                      NegativeCase{"3x", [] { return Performed(SymScalar(3) * X()); }, L"(x*3)", false}));

struct CombineFunctionsCase
{
    const char* what;
    std::function<SymScalar()> build;
    std::function<SymScalar(RValue&)> combine;
    std::wstring combined;
};

class CombineFunctions : public ::testing::TestWithParam<CombineFunctionsCase>
{
};

TEST_P(CombineFunctions, GivesThePerformedCombination)
{
    SymScalar input = GetParam().build();
    input.ResolveNode();
    EXPECT_EQ(Text(GetParam().combine(*input.Node())), GetParam().combined);
}

SymScalar TrigCombined(RValue& node)
{
    return node.TrigCombine();
}

SymScalar ExpCombined(RValue& node)
{
    return node.ExpCombine();
}

SymScalar T()
{
    return Variable(L"t", 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, CombineFunctions,
    ::testing::Values(CombineFunctionsCase{"cos(t)^2", [] { return pow(cos(T()), SymScalar(2)); },
                                           TrigCombined, L"(1/2+(cos((t*2))*1/2))"},
                      CombineFunctionsCase{"sin(t)^3", [] { return pow(sin(T()), SymScalar(3)); },
                                           TrigCombined, L"((sin(t)*3/4)+(sin((t*3))*(-1/4)))"},
                      CombineFunctionsCase{"cos(t)^-2", [] { return pow(cos(T()), SymScalar(-2)); },
                                           TrigCombined, L"((1/2+(cos((t*2))*1/2)))^((-1))"},
                      CombineFunctionsCase{"cos(t)^10", [] { return pow(cos(T()), SymScalar(10)); },
                                           TrigCombined, L"(cos(t))^(10)"},
                      CombineFunctionsCase{"cos(t)^1", [] { return PowerOf(cos(T()), SymScalar(1)); },
                                           TrigCombined, L"(cos(t))^(1)"},
                      CombineFunctionsCase{"sin(x) cos(y)", [] { return Performed(sin(X()) * cos(Y())); },
                                           TrigCombined, L"((sin((x+y))*1/2)+(sin((x+(y*(-1))))*1/2))"},
                      CombineFunctionsCase{"2 sin(x) sin(x)",
                                           [] {
                                               return ProductOf({sin(X()), sin(X()), SymScalar(2)});
                                           },
                                           TrigCombined, L"(1+(cos((x*2))*(-1)))"},
                      CombineFunctionsCase{
                          "sin(x)^2 + cos(x)^2",
                          [] {
                              return SumOf({pow(sin(X()), SymScalar(2)), pow(cos(X()), SymScalar(2))});
                          },
                          TrigCombined, L"1"},
                      CombineFunctionsCase{"exp(x)^3", [] { return pow(exp(X()), SymScalar(3)); },
                                           ExpCombined, L"exp((x*3))"},
                      CombineFunctionsCase{"exp(x) exp(y)", [] { return Performed(exp(X()) * exp(Y())); },
                                           ExpCombined, L"exp((x+y))"},
                      CombineFunctionsCase{"exp(x) exp(y) + 1",
                                           [] {
                                               return SumOf({exp(X()) * exp(Y()), SymScalar(1)});
                                           },
                                           ExpCombined, L"(1+exp((x+y)))"}));

TEST(ProductToSum, SineTimesCosine)
{
    const SymScalar a = Variable(L"a", 1);
    const SymScalar b = Variable(L"b", 2);
    const SymScalar sum = ProductRValue::ProductToSum(sin(a), cos(b));
    EXPECT_EQ(Text(sum), L"((sin((a+b))*1/2)+(sin((a+(b*(-1))))*1/2))");
    EXPECT_TRUE(CanonicallyEqual(sum, Performed(SymScalarDivide(sin(a - b), SymScalar(2)) +
                                                SymScalarDivide(sin(a + b), SymScalar(2)))));
}

TEST(FactorOutCommonFactor, TakesTheCommonFactorOutInFront)
{
    const SymScalar a = Variable(L"a", 1);
    const SymScalar b = Variable(L"b", 2);
    EXPECT_EQ(Text(Performed(SymScalar(2) * a + SymScalar(2) * b).FactorOutCommonFactor()), L"((a+b)*2)");
    EXPECT_EQ(Text(Performed(a + b).FactorOutCommonFactor()), L"(a+b)");
    EXPECT_EQ(Text(Performed(-a - b).FactorOutCommonFactor()), L"((a*(-1))+(b*(-1)))");
    EXPECT_EQ(Text(Performed(a * X() + b * X()).FactorOutCommonFactor()), L"((a+b)*x)");
}

TEST(SplitBySign, SumsAndProducts)
{
    const SymScalar p = WithSign(Variable(L"p", 1), SignNonNegative);
    const SymScalar n = WithSign(Variable(L"n", -1), SignNegative);
    SymScalar positive;
    SymScalar negative;
    static_cast<SumRValue&>(*Performed(X() - SymScalar(2) * Y()).Node()).SplitBySign(positive, negative);
    EXPECT_EQ(Text(positive), L"x");
    EXPECT_EQ(Text(negative), L"(y*2)");
    SymScalar unknown;
    int sign = 0;
    const SymScalar known =
        static_cast<ProductRValue&>(*ProductOf({p, n, X()}).Node()).SplitBySign(unknown, sign);
    EXPECT_EQ(Text(known), L"(p*n)");
    EXPECT_EQ(Text(unknown), L"x");
    EXPECT_EQ(sign, -1);
}

TEST(Normalize, CancelsTheCommonFactorOfAQuotient)
{
    const SymScalar z = Variable(L"z", 5);
    EXPECT_EQ(Text(ProductOf({X(), Y(), Reciprocal(Performed(X() * z))}).Node()->Normalize()),
              L"((z)^((-1))*y)");
    EXPECT_EQ(Text(Performed(SumOf({Reciprocal(X()), Reciprocal(Y())})).Node()->Normalize()),
              L"((x+y)*((y*x))^((-1)))");
    EXPECT_EQ(Text(ProductOf({SumOf({X(), SymScalar(1)}), Reciprocal(Y())}).Node()->ExpandFull()),
              L"((1+x)*(y)^((-1)))");
}
} // namespace
