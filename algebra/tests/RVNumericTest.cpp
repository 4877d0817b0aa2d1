#include "algebra/nodes/RVNumeric.h"

#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
RVNumeric& Number(const SymScalar& scalar)
{
    return static_cast<RVNumeric&>(*scalar.Node());
}

SymScalar Times(const SymScalar& a, const SymScalar& b)
{
    return Number(a).MultiplyNumber(b);
}

SymScalar Plus(const SymScalar& a, const SymScalar& b)
{
    return Number(a).AddNumber(b);
}

SymScalar Power(const SymScalar& base, const SymScalar& exponent)
{
    return Number(base).PowerNumber(exponent);
}

struct ArithmeticCase
{
    const char* what;
    std::function<SymScalar()> compute;
    const wchar_t* text;
    int32_t typeCode;
};

class NumberArithmetic : public ::testing::TestWithParam<ArithmeticCase>
{
};
} // namespace

TEST_P(NumberArithmetic, GivesTheExactNode)
{
    const ArithmeticCase& c = GetParam();
    const SymScalar result = c.compute();
    EXPECT_EQ(Text(result), c.text);
    EXPECT_EQ(result.Node()->TypeCode(), c.typeCode);
}

INSTANTIATE_TEST_SUITE_P(
    Products, NumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"2/3 * 3/2", [] { return Times(Rational(2, 3), Rational(3, 2)); }, L"1",
                       IntegerTypeCode},
        ArithmeticCase{"2/3 * 3/4", [] { return Times(Rational(2, 3), Rational(3, 4)); }, L"1/2",
                       RationalTypeCode},
        ArithmeticCase{"3 * 1/3", [] { return Times(SymScalar(3), Rational(1, 3)); }, L"1", IntegerTypeCode},
        ArithmeticCase{"-6 * 7", [] { return Times(SymScalar(-6), SymScalar(7)); }, L"(-42)",
                       IntegerTypeCode},
        ArithmeticCase{"2.5 * 2", [] { return Times(Real(2.5), SymScalar(2)); }, L"5", RealTypeCode},
        ArithmeticCase{"-1/2 * infinity", [] { return Times(Rational(-1, 2), Infinity(1)); }, L"(-\u221E)",
                       InfinityTypeCode},
        ArithmeticCase{"infinity * -3", [] { return Times(Infinity(1), SymScalar(-3)); }, L"(-\u221E)",
                       InfinityTypeCode},
        ArithmeticCase{"-3 * infinity", [] { return Times(SymScalar(-3), Infinity(1)); }, L"(-\u221E)",
                       InfinityTypeCode},
        ArithmeticCase{"infinity * 0", [] { return Times(Infinity(1), SymScalar(0)); }, L"indeterminate",
                       IndeterminateTypeCode},
        ArithmeticCase{"infinity * indeterminate", [] { return Times(Infinity(1), Indeterminate()); },
                       L"indeterminate", IndeterminateTypeCode},
        ArithmeticCase{"indeterminate * 2", [] { return Times(Indeterminate(), SymScalar(2)); },
                       L"indeterminate", IndeterminateTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    Sums, NumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"1/2 + 1/2", [] { return Plus(Rational(1, 2), Rational(1, 2)); }, L"1",
                       IntegerTypeCode},
        ArithmeticCase{"1 + 1/2", [] { return Plus(SymScalar(1), Rational(1, 2)); }, L"3/2",
                       RationalTypeCode},
        ArithmeticCase{"1/3 + -1/3", [] { return Plus(Rational(1, 3), Rational(-1, 3)); }, L"0",
                       IntegerTypeCode},
        ArithmeticCase{"5 + -7", [] { return Plus(SymScalar(5), SymScalar(-7)); }, L"(-2)", IntegerTypeCode},
        ArithmeticCase{"infinity + -infinity", [] { return Plus(Infinity(1), Infinity(-1)); },
                       L"indeterminate", IndeterminateTypeCode},
        ArithmeticCase{"infinity + infinity", [] { return Plus(Infinity(1), Infinity(1)); }, L"\u221E",
                       InfinityTypeCode},
        ArithmeticCase{"infinity + indeterminate", [] { return Plus(Infinity(1), Indeterminate()); },
                       L"indeterminate", IndeterminateTypeCode},
        ArithmeticCase{"2 + infinity", [] { return Plus(SymScalar(2), Infinity(-1)); }, L"(-\u221E)",
                       InfinityTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    IntegerPowers, NumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"2^-3", [] { return Power(SymScalar(2), SymScalar(-3)); }, L"1/8", RationalTypeCode},
        ArithmeticCase{"(-1)^-3", [] { return Power(SymScalar(-1), SymScalar(-3)); }, L"(-1)",
                       IntegerTypeCode},
        ArithmeticCase{"(-2)^-3", [] { return Power(SymScalar(-2), SymScalar(-3)); }, L"(-1/8)",
                       RationalTypeCode},
        ArithmeticCase{"2^10", [] { return Power(SymScalar(2), SymScalar(10)); }, L"1024", IntegerTypeCode},
        ArithmeticCase{"7^0", [] { return Power(SymScalar(7), SymScalar(0)); }, L"1", IntegerTypeCode},
        ArithmeticCase{"0^0", [] { return Power(SymScalar(0), SymScalar(0)); }, L"1", IntegerTypeCode},
        ArithmeticCase{"0^3", [] { return Power(SymScalar(0), SymScalar(3)); }, L"0", IntegerTypeCode},
        ArithmeticCase{"0^-1", [] { return Power(SymScalar(0), SymScalar(-1)); }, L"\u221E",
                       InfinityTypeCode},
        ArithmeticCase{"2^70000", [] { return Power(SymScalar(2), SymScalar(70000)); }, L"(2)^(70000)",
                       PowerTypeCode},
        ArithmeticCase{"(2/3)^2", [] { return Power(Rational(2, 3), SymScalar(2)); }, L"4/9",
                       RationalTypeCode},
        ArithmeticCase{"(2/3)^-2", [] { return Power(Rational(2, 3), SymScalar(-2)); }, L"9/4",
                       RationalTypeCode},
        ArithmeticCase{"(-1/2)^-3", [] { return Power(Rational(-1, 2), SymScalar(-3)); }, L"(-8)",
                       IntegerTypeCode},
        ArithmeticCase{"2.0^3", [] { return Power(Real(2), SymScalar(3)); }, L"8", RealTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    RationalPowers, NumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"12^(1/2)", [] { return Power(SymScalar(12), Rational(1, 2)); }, L"((3)^(1/2)*2)",
                       ProductTypeCode},
        ArithmeticCase{"72^(1/2)", [] { return Power(SymScalar(72), Rational(1, 2)); }, L"((2)^(3/2)*3)",
                       ProductTypeCode},
        // A whole part keeps its numbers where the power put them, as stored
        // documents hold it; a sum still meets it as a multiple of the root.
        ArithmeticCase{"2^(3/2)", [] { return Power(SymScalar(2), Rational(3, 2)); }, L"(2*(2)^(1/2))",
                       ProductTypeCode},
        ArithmeticCase{"2^(-3/2)", [] { return Power(SymScalar(2), Rational(-3, 2)); }, L"(1/4*(2)^(1/2))",
                       ProductTypeCode},
        ArithmeticCase{"18^(3/2)", [] { return Power(SymScalar(18), Rational(3, 2)); }, L"(3*18*(2)^(1/2))",
                       ProductTypeCode},
        ArithmeticCase{"8^(2/3)", [] { return Power(SymScalar(8), Rational(2, 3)); }, L"4", IntegerTypeCode},
        ArithmeticCase{"4^(-1/2)", [] { return Power(SymScalar(4), Rational(-1, 2)); }, L"1/2",
                       RationalTypeCode},
        ArithmeticCase{"8^(5/3)", [] { return Power(SymScalar(8), Rational(5, 3)); }, L"32", IntegerTypeCode},
        ArithmeticCase{"(-1)^(5/2)", [] { return Power(SymScalar(-1), Rational(5, 2)); }, L"((-1))^(1/2)",
                       PowerTypeCode},
        ArithmeticCase{"(-1)^(-3/2)", [] { return Power(SymScalar(-1), Rational(-3, 2)); }, L"((-1))^(1/2)",
                       PowerTypeCode},
        ArithmeticCase{"(-8)^(1/3)", [] { return Power(SymScalar(-8), Rational(1, 3)); }, L"(((-1))^(1/3)*2)",
                       ProductTypeCode},
        ArithmeticCase{"0^(1/2)", [] { return Power(SymScalar(0), Rational(1, 2)); }, L"0", IntegerTypeCode},
        ArithmeticCase{"1^(2/3)", [] { return Power(SymScalar(1), Rational(2, 3)); }, L"1", IntegerTypeCode},
        ArithmeticCase{"0^(-1/2)", [] { return Power(SymScalar(0), Rational(-1, 2)); }, L"\u221E",
                       InfinityTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    InfiniteExponents, NumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"2^infinity", [] { return Power(SymScalar(2), Infinity(1)); }, L"\u221E",
                       InfinityTypeCode},
        ArithmeticCase{"2^-infinity", [] { return Power(SymScalar(2), Infinity(-1)); }, L"0",
                       IntegerTypeCode},
        ArithmeticCase{"(1/2)^infinity", [] { return Power(Rational(1, 2), Infinity(1)); }, L"0",
                       IntegerTypeCode},
        ArithmeticCase{"(1/2)^-infinity", [] { return Power(Rational(1, 2), Infinity(-1)); }, L"\u221E",
                       InfinityTypeCode},
        ArithmeticCase{"(3/2)^-infinity", [] { return Power(Rational(3, 2), Infinity(-1)); }, L"0",
                       IntegerTypeCode},
        ArithmeticCase{"1^infinity", [] { return Power(SymScalar(1), Infinity(1)); }, L"1", IntegerTypeCode},
        ArithmeticCase{"0^infinity", [] { return Power(SymScalar(0), Infinity(1)); }, L"0", IntegerTypeCode},
        ArithmeticCase{"0^-infinity", [] { return Power(SymScalar(0), Infinity(-1)); }, L"\u221E",
                       InfinityTypeCode},
        ArithmeticCase{"(-2)^infinity", [] { return Power(SymScalar(-2), Infinity(1)); }, L"indeterminate",
                       IndeterminateTypeCode},
        ArithmeticCase{"(-1/2)^infinity", [] { return Power(Rational(-1, 2), Infinity(1)); },
                       L"indeterminate", IndeterminateTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    PowersOfInfinity, NumberArithmetic,
    ::testing::Values(ArithmeticCase{"-infinity^3", [] { return Power(Infinity(-1), SymScalar(3)); },
                                     L"(-\u221E)", InfinityTypeCode},
                      ArithmeticCase{"-infinity^2", [] { return Power(Infinity(-1), SymScalar(2)); },
                                     L"\u221E", InfinityTypeCode},
                      ArithmeticCase{"-infinity^(1/2)", [] { return Power(Infinity(-1), Rational(1, 2)); },
                                     L"indeterminate", IndeterminateTypeCode},
                      ArithmeticCase{"infinity^-2", [] { return Power(Infinity(1), SymScalar(-2)); }, L"0",
                                     IntegerTypeCode},
                      ArithmeticCase{"-infinity^-2", [] { return Power(Infinity(-1), SymScalar(-2)); }, L"0",
                                     IntegerTypeCode},
                      ArithmeticCase{"infinity^0", [] { return Power(Infinity(1), SymScalar(0)); }, L"1",
                                     IntegerTypeCode},
                      ArithmeticCase{"infinity^(1/2)", [] { return Power(Infinity(1), Rational(1, 2)); },
                                     L"\u221E", InfinityTypeCode},
                      ArithmeticCase{"infinity^infinity", [] { return Power(Infinity(1), Infinity(1)); },
                                     L"\u221E", InfinityTypeCode},
                      ArithmeticCase{"-infinity^infinity", [] { return Power(Infinity(-1), Infinity(1)); },
                                     L"indeterminate", IndeterminateTypeCode}));

TEST(RVNumeric, ARationalPowerOfARationalIsTheQuotientOfTheIntegerPowers)
{
    const SymScalar root = Power(Rational(4, 9), Rational(1, 2));
    EXPECT_NEAR(root.Node()->Evaluate().Value(), 2.0 / 3.0, 1e-15);
    EXPECT_EQ(Text(root), L"2/3");
}

TEST(RVNumeric, RationalPowersKeepTheirValue)
{
    const std::pair<int, int> exponents[] = {{1, 2}, {2, 3}, {-1, 2}, {7, 4}, {-5, 3}};
    for (int base : {2, 3, 12, 72, 97, 1094, 304679})
        for (const auto& [p, q] : exponents)
        {
            SCOPED_TRACE(std::to_string(base) + "^(" + std::to_string(p) + "/" + std::to_string(q) + ")");
            const SymScalar power = Power(SymScalar(base), Rational(p, q));
            EXPECT_NEAR(power.Node()->Evaluate().Value() / std::pow(base, double(p) / q), 1.0, 1e-12);
        }
}

TEST(RVIntegerCancelCommonFactor, DividesBothByTheirGreatestCommonDivisor)
{
    struct Case
    {
        int self, other, result, otherAfter, common;
    };
    for (const Case& c :
         {Case{6, -4, 3, -2, 2}, Case{12, 18, 2, 3, 6}, Case{5, 7, 5, 7, 1}, Case{0, 5, 0, 1, 5}})
    {
        SCOPED_TRACE(std::to_string(c.self) + " against " + std::to_string(c.other));
        const SymScalar self(c.self);
        SymScalar other(c.other);
        SymScalar common;
        const SymScalar result = self.Node()->CancelCommonFactor(other, common, 0);
        EXPECT_EQ(Text(result), Text(SymScalar(c.result)));
        EXPECT_EQ(Text(other), Text(SymScalar(c.otherAfter)));
        EXPECT_EQ(Text(common), Text(SymScalar(c.common)));
    }
}

namespace
{
struct real_predicate_case
{
    double value;
    bool zero, one;
};

class RealPredicates : public ::testing::TestWithParam<real_predicate_case>
{
};
} // namespace

// A floating constant is zero only when it is zero, whatever its size, so
// that a small coefficient of a figure drawn at a small or large scale
// survives in products; it is one when it is 1 but for rounding.
TEST_P(RealPredicates, ZeroOnlyWhenZeroAndOneButForRounding)
{
    const real_predicate_case& c = GetParam();
    EXPECT_EQ(Real(c.value).IsZero(), c.zero);
    EXPECT_EQ(Real(c.value).IsOne(), c.one);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealPredicates,
    ::testing::Values(real_predicate_case{0.0, true, false}, real_predicate_case{-0.0, true, false},
                      real_predicate_case{0.00000002, false, false},
                      real_predicate_case{-0.000000002, false, false},
                      real_predicate_case{5e-11, false, false}, real_predicate_case{1e-300, false, false},
                      real_predicate_case{1.0, false, true}, real_predicate_case{1.0 + 4e-16, false, true},
                      real_predicate_case{1.000000005, false, false},
                      real_predicate_case{1.00000002, false, false}));

// Sums of reals that cancel but for rounding are exactly 0; sums of small
// reals and products with small reals are not.
TEST(RVNumericArithmetic, RealSumsCancelButSmallRealsStay)
{
    EXPECT_TRUE(Plus(Plus(Real(0.1), Real(0.2)), Real(-0.3)).IsZero());
    EXPECT_TRUE(Plus(SymScalar(3), Real(-3.0000000000000004)).IsZero());
    EXPECT_NEAR(Plus(Real(1e-20), Real(2e-20)).Value().Value(), 3e-20, 1e-35);
    EXPECT_NEAR(Plus(Real(1.0), Real(-0.999999)).Value().Value(), 1e-6, 1e-15);
    EXPECT_NEAR(Times(Real(5e-11), Real(1e-9)).Value().Value(), 5e-20, 1e-34);
}

TEST(RVNumericPredicates, ExactNumbersAnswerTheirPredicates)
{
    EXPECT_TRUE(Rational(1, 2).Node()->IsOneHalf());
    EXPECT_TRUE(Rational(-1, 2).Node()->IsMinusOneHalf());
    EXPECT_TRUE(SymScalar(-1).Node()->IsMinusOne());
    EXPECT_TRUE(SymScalar(12).Node()->IsSmallInteger());
    EXPECT_FALSE(SymScalar(40000).Node()->IsSmallInteger());
}

TEST(RVNumericComparison, NumbersOfOneKindCompareByValue)
{
    struct Case
    {
        const char* what;
        SymScalar a;
        SymScalar b;
        int answer;
    };
    const Case cases[] = {{"2.5 against 3.0", Real(2.5), Real(3), 2},
                          {"3.0 against 2.5", Real(3), Real(2.5), 1},
                          {"2.5 against 2.5", Real(2.5), Real(2.5), 0},
                          {"5 against 1/2", SymScalar(5), Rational(1, 2), 2},
                          {"-3 against 2", SymScalar(-3), SymScalar(2), 2},
                          {"1/2 against 1/3", Rational(1, 2), Rational(1, 3), 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.Node()->CompareCanonical(*c.b.Node()), c.answer);
    }
}

TEST(RVNumericSign, NegativeNumbersSplitOffTheirSign)
{
    for (const SymScalar& negative : {SymScalar(-3), Rational(-3, 4), Real(-2.5), Infinity(-1)})
    {
        SCOPED_TRACE(Narrow(Text(negative)));
        EXPECT_TRUE(negative.Node()->IsNegative());
        SymScalar magnitude;
        EXPECT_TRUE(negative.Node()->SplitNegative(magnitude));
        EXPECT_FALSE(magnitude.Node()->IsNegative());
    }
    SymScalar same;
    EXPECT_FALSE(SymScalar(3).Node()->SplitNegative(same));
    EXPECT_EQ(SymScalar(-3).Node()->SignFactor(), -1);
    EXPECT_EQ(SymScalar::Pi().Node()->Sign(), SignNonNegative);
}

TEST(RVNumericPrinting, NegativeNumbersBracketThemselves)
{
    EXPECT_EQ(Text(SymScalar(-3)), L"(-3)");
    EXPECT_EQ(Text(SymScalar(0)), L"0");
    EXPECT_EQ(Text(Rational(1, 2)), L"1/2");
    EXPECT_EQ(Text(Rational(-1, 2)), L"(-1/2)");
    EXPECT_EQ(Text(Real(2.5)), L"2.5");
    EXPECT_EQ(Text(Real(-2.5)), L"(-2.5)");
    EXPECT_EQ(Text(Real(1e-13)), L"0.0");
    EXPECT_EQ(Real(1.0 / 3.0).AsString(3), L"0.333");
    EXPECT_EQ(Text(SymScalar::Pi()), L"\u03C0");
    EXPECT_EQ(Text(Indeterminate()), L"indeterminate");
    EXPECT_EQ(Text(SymScalar(new RVError(3))), L"");
}

TEST(RVInfiniteNumber, MinusInfinityEvaluatesAndPrintsWithItsSign)
{
    const SymScalar minus = Infinity(-1);
    const SymScalar plus = Infinity(1);
    EXPECT_EQ(minus.Node()->Evaluate(), ZRReal(ZRReal::MinusInfinity));
    EXPECT_EQ(plus.Node()->Evaluate(), ZRReal(ZRReal::PlusInfinity));
    EXPECT_EQ(minus.Value(), ZRReal(ZRReal::MinusInfinity));

    struct Syntax
    {
        const char* name;
        std::function<std::wstring(const RValue&)> print;
        const wchar_t* plusText;
        const wchar_t* minusText;
    };
    const Syntax syntaxes[] = {
        {"plain", [](const RValue& n) { return n.PrintText(15); }, L"\u221E", L"(-\u221E)"},
        {"Mathematica", [](const RValue& n) { return n.PrintMathematica(1); }, L"Infinity", L"-Infinity"},
        {"Maple", [](const RValue& n) { return n.PrintMaple(1); }, L"infinity", L"-infinity"},
        {"MuPAD", [](const RValue& n) { return n.PrintMuPAD(1); }, L"infinity", L"-infinity"},
        {"Derive", [](const RValue& n) { return n.PrintDerive(1); }, L"inf", L"-inf"},
        {"Maxima", [](const RValue& n) { return n.PrintMaxima(1); }, L"inf", L"-inf"},
        {"TI-Nspire", [](const RValue& n) { return n.PrintTINspire(1); }, L"infinity", L"-infinity"},
        {"C", [](const RValue& n) { return n.PrintC(); }, L"\u221E", L"(-\u221E)"},
        {"JavaScript", [](const RValue& n) { return n.PrintJavaScript(0); }, L"\u221E", L"(-\u221E)"},
        {"content MathML", [](const RValue& n) { return n.PrintMathMLContent(MathMLContentOptions()); },
         L"<cn type = 'constant'>&infin;</cn>",
         L"<apply><minus/><cn type = 'constant'>&infin;</cn></apply>"}};
    for (const Syntax& syntax : syntaxes)
    {
        SCOPED_TRACE(syntax.name);
        EXPECT_EQ(syntax.print(*plus.Node()), syntax.plusText);
        EXPECT_EQ(syntax.print(*minus.Node()), syntax.minusText);
    }
}

TEST(RVNumericBlob, EveryNumberNodeReadsBackEqual)
{
    const SymScalar numbers[] = {
        SymScalar(5),
        SymScalar(-70000),
        SymScalar(new RVInteger(BigInteger::FromDecimal(L"-123456789012345678901234567890"))),
        Rational(-3, 4),
        Real(2.5),
        SymScalar(ZRReal(ZRReal::MinusInfinity)),
        SymScalar::Pi(),
        Infinity(1),
        Infinity(-1),
        Indeterminate(),
        SymScalar(new RVError(7))};
    for (const SymScalar& number : numbers)
    {
        SCOPED_TRACE(Narrow(Text(number)));
        const SymScalar read = ThroughBlob(number);
        EXPECT_NE(read.Node(), number.Node());
        EXPECT_EQ(read.Node()->TypeCode(), number.Node()->TypeCode());
        EXPECT_EQ(Text(read), Text(number));
        EXPECT_EQ(read.Node()->Evaluate(), number.Node()->Evaluate());
        EXPECT_EQ(read.Value(), number.Value());
        EXPECT_EQ(read.Node()->CompareCanonical(*number.Node()), 0);
    }
    const SymScalar error = ThroughBlob(SymScalar(new RVError(7)));
    EXPECT_EQ(static_cast<const RVError&>(*error.Node()).ErrorValue(), 7);
}
