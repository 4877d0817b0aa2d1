#include "algebra/nodes/SumRValue.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/poly/TrigExpander.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/tests/OperandListBuilders.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
const SymScalar x = Variable(L"x", 3);
const SymScalar y = Variable(L"y", 5);

struct PerformCase
{
    const char* what;
    std::function<SymScalar()> build;
    const wchar_t* text;
    int32_t typeCode;
};

class PerformNary : public ::testing::TestWithParam<PerformCase>
{
};
} // namespace

TEST_P(PerformNary, GivesTheCanonicalForm)
{
    const PerformCase& c = GetParam();
    const SymScalar built = c.build();
    const std::wstring before = Text(built);
    const SymScalar performed = Performed(built);
    EXPECT_EQ(Text(performed), c.text);
    EXPECT_EQ(performed.Node()->TypeCode(), c.typeCode);
    EXPECT_EQ(Text(built), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, PerformNary,
    ::testing::Values(
        PerformCase{"x + 2x",
                    [] {
                        return SumOf({x, SymScalar(2) * x});
                    },
                    L"(x*3)", ProductTypeCode},
        PerformCase{"x + (-1)x",
                    [] {
                        return SumOf({x, SymScalar(-1) * x});
                    },
                    L"0", IntegerTypeCode},
        PerformCase{"2 + x + 3",
                    [] {
                        return SumOf({SymScalar(2), x, SymScalar(3)});
                    },
                    L"(5+x)", SumTypeCode},
        PerformCase{"0 + x",
                    [] {
                        return SumOf({SymScalar(0), x});
                    },
                    L"x", VariableTypeCode},
        PerformCase{"x + infinity",
                    [] {
                        return SumOf({x, Infinity(1)});
                    },
                    L"\u221E", InfinityTypeCode},
        PerformCase{"infinity + x - infinity",
                    [] {
                        return SumOf({Infinity(1), x, Infinity(-1)});
                    },
                    L"indeterminate", IndeterminateTypeCode},
        PerformCase{"one operand", [] { return SumOf({x}); }, L"x", VariableTypeCode},
        PerformCase{"inner sum spliced",
                    [] {
                        return SumOf({y, SumOf({x, SymScalar(1)})});
                    },
                    L"(1+x+y)", SumTypeCode},
        PerformCase{"x + 2x - 3x",
                    [] {
                        return SumOf({x, SymScalar(2) * x, SymScalar(-3) * x});
                    },
                    L"0", IntegerTypeCode},
        PerformCase{"xy2 + 3xy",
                    [] {
                        return SumOf({ProductOf({x, y, SymScalar(2)}), ProductOf({SymScalar(3), x, y})});
                    },
                    L"(y*x*5)", ProductTypeCode},
        PerformCase{"y + x + y",
                    [] {
                        return SumOf({y, x, y});
                    },
                    L"(x+(y*2))", SumTypeCode},
        PerformCase{"1/2 + x + 1/2 + 0.5",
                    [] {
                        return SumOf({Rational(1, 2), x, Rational(1, 2), Real(0.5)});
                    },
                    L"(1.5+x)", SumTypeCode},
        PerformCase{"2x + y + x + 3y - y: two runs",
                    [] {
                        return SumOf({SymScalar(2) * x, y, x, SymScalar(3) * y, SymScalar(-1) * y});
                    },
                    L"((x*3)+(y*3))", SumTypeCode},
        PerformCase{"x + y - y + 2: a run between others cancels",
                    [] {
                        return SumOf({x, y, SymScalar(-1) * y, SymScalar(2)});
                    },
                    L"(2+x)", SumTypeCode},
        PerformCase{"ten times x", [] { return SumOf({x, x, x, x, x, x, x, x, x, x}); }, L"(x*10)",
                    ProductTypeCode},
        PerformCase{"x + (x + y) + y: like terms across a spliced sum",
                    [] {
                        return SumOf({x, SumOf({x, y}), y});
                    },
                    L"((x*2)+(y*2))", SumTypeCode},
        PerformCase{"x/2 + x/2",
                    [] {
                        return SumOf({Rational(1, 2) * x, Rational(1, 2) * x});
                    },
                    L"x", VariableTypeCode}));

INSTANTIATE_TEST_SUITE_P(
    Products, PerformNary,
    ::testing::Values(PerformCase{"2x3",
                                  [] {
                                      return ProductOf({SymScalar(2), x, SymScalar(3)});
                                  },
                                  L"(x*6)", ProductTypeCode},
                      PerformCase{"1x",
                                  [] {
                                      return ProductOf({SymScalar(1), x});
                                  },
                                  L"x", VariableTypeCode},
                      PerformCase{"0x",
                                  [] {
                                      return ProductOf({SymScalar(0), x});
                                  },
                                  L"0", IntegerTypeCode},
                      PerformCase{"x infinity",
                                  [] {
                                      return ProductOf({x, Infinity(1)});
                                  },
                                  L"\u221E", InfinityTypeCode},
                      PerformCase{"xx",
                                  [] {
                                      return ProductOf({x, x});
                                  },
                                  L"(x)^(2)", PowerTypeCode},
                      PerformCase{"x x^-1",
                                  [] {
                                      return ProductOf({x, PowerOf(x, SymScalar(-1))});
                                  },
                                  L"1", IntegerTypeCode},
                      PerformCase{"x x x^-2",
                                  [] {
                                      return ProductOf({x, x, PowerOf(x, SymScalar(-2))});
                                  },
                                  L"1", IntegerTypeCode},
                      PerformCase{"2^(1/2) 2",
                                  [] {
                                      return ProductOf({PowerOf(SymScalar(2), Rational(1, 2)), SymScalar(2)});
                                  },
                                  L"((2)^(1/2)*2)", ProductTypeCode},
                      PerformCase{"y x^2 x 2",
                                  [] {
                                      return ProductOf({y, PowerOf(x, SymScalar(2)), x, SymScalar(2)});
                                  },
                                  L"(y*(x)^(3)*2)", ProductTypeCode},
                      PerformCase{"inner product spliced",
                                  [] {
                                      return ProductOf({y, ProductOf({SymScalar(2), x})});
                                  },
                                  L"(y*x*2)", ProductTypeCode}));

// An infinite product keeps the sign of its numbers, and a zero factor with
// an infinite one is indeterminate, whatever the order.
INSTANTIATE_TEST_SUITE_P(InfiniteProducts, PerformNary,
                         ::testing::Values(PerformCase{"-2 infinity",
                                                       [] {
                                                           return ProductOf({SymScalar(-2), Infinity(1)});
                                                       },
                                                       L"(-\u221E)", InfinityTypeCode},
                                           PerformCase{"infinity -2",
                                                       [] {
                                                           return ProductOf({Infinity(1), SymScalar(-2)});
                                                       },
                                                       L"(-\u221E)", InfinityTypeCode},
                                           PerformCase{"-2 x infinity",
                                                       [] {
                                                           return ProductOf({SymScalar(-2), x, Infinity(1)});
                                                       },
                                                       L"(-\u221E)", InfinityTypeCode},
                                           PerformCase{"-2.5 -infinity",
                                                       [] {
                                                           return ProductOf({Real(-2.5), Infinity(-1)});
                                                       },
                                                       L"\u221E", InfinityTypeCode},
                                           PerformCase{"2.5 -infinity",
                                                       [] {
                                                           return ProductOf({Real(2.5), Infinity(-1)});
                                                       },
                                                       L"(-\u221E)", InfinityTypeCode},
                                           PerformCase{"0 infinity",
                                                       [] {
                                                           return ProductOf({SymScalar(0), Infinity(1)});
                                                       },
                                                       L"indeterminate", IndeterminateTypeCode},
                                           PerformCase{"infinity 0",
                                                       [] {
                                                           return ProductOf({Infinity(1), SymScalar(0)});
                                                       },
                                                       L"indeterminate", IndeterminateTypeCode},
                                           PerformCase{"infinity 0 x",
                                                       [] {
                                                           return ProductOf({Infinity(1), SymScalar(0), x});
                                                       },
                                                       L"indeterminate", IndeterminateTypeCode},
                                           PerformCase{"0.0 infinity",
                                                       [] {
                                                           return ProductOf({Real(0), Infinity(-1)});
                                                       },
                                                       L"indeterminate", IndeterminateTypeCode}));

TEST(SumPerform, ListsKeepTheirElementsAndAreWorthZero)
{
    const SymScalar list = ListNodeOf({SymScalar(2), SumOf({SymScalar(1), SymScalar(1)})});
    EXPECT_EQ(Text(Performed(list)), L"{2,2}");
    EXPECT_EQ(list.Node()->Evaluate(), ZRReal(0));
    EXPECT_EQ(Text(ListNodeOf({})), L"{}");
    EXPECT_EQ(Text(SumOf({})), L"()");
    EXPECT_EQ(SumOf({}).Node()->Evaluate(), ZRReal(0));
    EXPECT_EQ(ProductOf({}).Node()->Evaluate(), ZRReal(1));
}

TEST(SumMultiplyAndExpand, DistributesAFactorOverTheTerms)
{
    const SymScalar sum = SumOf({x, SymScalar(1)});
    EXPECT_EQ(Text(sum.Node()->MultiplyAndExpand(y)), L"(y+(y*x))");
    const SymScalar difference = SumOf({x, SymScalar(-1)});
    EXPECT_EQ(Text(ProductOf({sum, difference}).Node()->ExpandOnce()), L"((-1)+(x)^(2))");
    EXPECT_EQ(Text(sum), L"(x+1)");
}

TEST(SumMultiplyAndExpand, AcceptsAtMost20000Terms)
{
    for (const int terms : {20000, 20001})
    {
        SCOPED_TRACE(terms);
        SymScalarList list;
        for (int term = 0; term < terms; ++term)
            list.AppendCopy(Variable((L"v" + std::to_wstring(term)).c_str(), term));
        const SymScalar sum(new SumRValue(list));
        const std::wstring before = Text(sum);
        if (terms <= AlgebraException::MaximumOperandCount)
            EXPECT_EQ(sum.Node()->MultiplyAndExpand(y).Node()->OperandCount(), terms);
        else
            EXPECT_THROW(sum.Node()->MultiplyAndExpand(y), AlgebraException);
        EXPECT_EQ(Text(sum), before);
    }
}

TEST(SumDifferentiate, AProductGivesTheUnsimplifiedProductRule)
{
    const SymScalar z = Variable(L"z");
    EXPECT_EQ(Text(ProductOf({x, y, z}).Node()->Differentiate(x)), L"((y*z*1)+(x*z*0)+(x*y*0))");
    EXPECT_EQ(Text(ProductOf({x}).Node()->Differentiate(x)), L"1");
    EXPECT_EQ(Text(ProductOf({}).Node()->Differentiate(x)), L"0");
    EXPECT_EQ(Text(SumOf({x, y}).Node()->Differentiate(x)), L"(1+0)");
    EXPECT_EQ(Text(ProductOf({x, x}).Node()->PolynomialDerivative(x)), L"((x*1)+(x*1))");
}

TEST(SumSign, FollowsTheSignsOfTheOperands)
{
    struct SignCase
    {
        const char* what;
        SymScalar node;
        int32_t sign;
    };
    const SignCase cases[] = {
        {"two non-negative terms", SumOf({SymScalar(2), SymScalar(3)}), SignNonNegative},
        {"two negative terms", SumOf({SymScalar(-2), Rational(-1, 3)}), SignNegative},
        {"one of each", SumOf({SymScalar(-2), SymScalar(3)}), SignUnknown},
        {"empty sum", SumOf({}), SignNonNegative},
        {"two negative factors", ProductOf({SymScalar(-2), SymScalar(-3)}), SignNonNegative},
        {"three negative factors", ProductOf({SymScalar(-2), SymScalar(-3), SymScalar(-1)}), SignNegative},
        {"a factor of unknown sign", ProductOf({SymScalar(2), x}), SignUnknown}};
    for (const SignCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.node.Node()->Sign(), c.sign);
    }
}

TEST(SumOperands, ListsCompareByTheirOperandsAndLength)
{
    const CanonicalComparison canonical;
    const SymScalar shorter = ListNodeOf({x, y});
    const SymScalar longer = ListNodeOf({x, y, SymScalar(1)});
    EXPECT_EQ(shorter.Node()->CompareChildren(*longer.Node(), canonical), 2);
    EXPECT_EQ(longer.Node()->CompareChildren(*shorter.Node(), canonical), 1);
    EXPECT_EQ(Text(SumOf({}).Node()->Operand1()), L"0");
    EXPECT_EQ(SumOf({x}).Node()->Operand2().Node(), x.Node());
    EXPECT_EQ(ProductOf({x, x, y}).Node()->Degree(x), 2);
    EXPECT_EQ(SumOf({x, ProductOf({x, x})}).Node()->Degree(x), 2);
}

TEST(SumOperands, ProductsSplitOffTheirNumericCoefficient)
{
    SymScalar rest;
    EXPECT_EQ(Text(ProductOf({x, y, SymScalar(3)}).Node()->SplitCoefficient(rest)), L"3");
    EXPECT_EQ(Text(rest), L"(x*y)");
    EXPECT_EQ(Text(ProductOf({x, y}).Node()->SplitCoefficient(rest)), L"1");
    EXPECT_EQ(Text(rest), L"(x*y)");
    EXPECT_EQ(Text(ProductOf({x, Rational(1, 2)}).Node()->NumericCoefficient()), L"1/2");
    EXPECT_TRUE(ProductOf({x, SumOf({x, y})}).Node()->NeedsExpansion());
    EXPECT_FALSE(SumOf({x, ProductOf({x, SumOf({x, y})})}).Node()->IsExpanded());
    EXPECT_TRUE(SumOf({x, ProductOf({x, y})}).Node()->IsExpanded());
}

TEST(SumPiMultiple, ReducesModuloTwoPi)
{
    struct PiCase
    {
        const char* what;
        SymScalar multiple;
        bool answer;
        int16_t numerator;
        int16_t denominator;
    };
    const PiCase cases[] = {{"3 pi", SymScalar(3), true, 1, 1},
                            {"-4 pi", SymScalar(-4), true, 0, 1},
                            {"-1/2 pi", Rational(-1, 2), true, 3, 2},
                            {"7/3 pi", Rational(7, 3), true, 1, 3},
                            {"x pi", x, false, -7, -7},
                            {"-1/30000 pi, beyond 16 bits", Rational(-1, 30000), false, -7, -7}};
    for (const PiCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        int16_t numerator = -7;
        int16_t denominator = -7;
        EXPECT_EQ(ProductOf({SymScalar::Pi(), c.multiple}).Node()->PiMultiple(numerator, denominator),
                  c.answer);
        EXPECT_EQ(numerator, c.numerator);
        EXPECT_EQ(denominator, c.denominator);
    }
}

TEST(SumExtractFactor, DropsTheShiftsByMultiplesOfHalfPi)
{
    const SymScalar pi = SymScalar::Pi();
    struct ShiftCase
    {
        const char* what;
        SymScalar sum;
        const wchar_t* rest;
        int code;
    };
    const ShiftCase cases[] = {
        {"x + pi", SumOf({x, pi}), L"x", 2},
        {"x + 2 pi", SumOf({x, ProductOf({pi, SymScalar(2)})}), L"x", 1},
        {"x + pi/2", SumOf({x, ProductOf({pi, Rational(1, 2)})}), L"x", 3},
        {"x + 3pi/2 + y", SumOf({x, ProductOf({pi, Rational(3, 2)}), y}), L"(x+y)", 4},
        {"x + pi/3", SumOf({x, ProductOf({pi, Rational(1, 3)})}), L"(x+(\u03C0*1/3))", 0},
        {"x + y", SumOf({x, y}), L"(x+y)", 0},
        {"pi + 2 pi: nothing left", SumOf({pi, ProductOf({pi, SymScalar(2)})}), L"0", 1}};
    for (const ShiftCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        int code = -1;
        EXPECT_EQ(Text(c.sum.Node()->ExtractFactor(code)), c.rest);
        EXPECT_EQ(code, c.code);
    }
}

namespace
{
// Records which case of the expansion a node chose, as a list node.
class RecordingExpander : public TrigExpander
{
public:
    SymScalar Multiple(const SymScalar& argument, int16_t n) const override
    {
        return ListNodeOf({Variable(L"multiple"), argument, SymScalar(n)});
    }

    SymScalar Combine(const SymScalar& a, const SymScalar& b) const override
    {
        return ListNodeOf({Variable(L"combine"), a, b});
    }

    SymScalar Plain(const SymScalar& argument) const override
    {
        return ListNodeOf({Variable(L"plain"), argument});
    }
};
} // namespace

TEST(SumApplySplit, SumsAndIntegerMultiplesChooseTheirCase)
{
    const RecordingExpander expander;
    const SymScalar z = Variable(L"z");
    EXPECT_EQ(Text(SumOf({x, y, z}).Node()->ApplySplit(expander)), L"{combine,(x+y),z}");
    EXPECT_EQ(Text(ProductOf({x, SymScalar(3)}).Node()->ApplySplit(expander)), L"{multiple,x,3}");
    EXPECT_EQ(Text(ProductOf({x, y, SymScalar(-2)}).Node()->ApplySplit(expander)),
              L"{multiple,((-1)*(x*y)),2}");
    EXPECT_EQ(Text(ProductOf({x, y}).Node()->ApplySplit(expander)), L"{plain,(x*y)}");
}

TEST(SumBlob, EveryNaryNodeReadsBackEqual)
{
    for (const SymScalar& node : {SumOf({x, SymScalar(2) * y}), ProductOf({x, Rational(-1, 2)}),
                                  ListNodeOf({x, y, SymScalar(1)}), SumOf({})})
        ExpectReadsBackEqual(node);
}

namespace
{
struct NegationCase
{
    const char* name;
    std::function<SymScalar()> build;
    const wchar_t* negatedText;
};

void PrintTo(const NegationCase& c, std::ostream* stream)
{
    *stream << c.name;
}

class Negation : public ::testing::TestWithParam<NegationCase>
{
};

// The tallest operand's height, plus one: what a node over these operands has.
int32_t HeightOver(const SymScalar& a, const SymScalar& b)
{
    return std::max(a.Node()->Height(), b.Node()->Height()) + 1;
}
} // namespace

// The negation and the sums and products built on it hand their fresh
// operands over instead of copying them: the operands must arrive whole, with
// their values and heights, and the scalar negated must stay as it was.
TEST_P(Negation, KeepsTheOperandsWholeAndTheValuesExact)
{
    const NegationCase& c = GetParam();
    const SymScalar w = Variable(L"w", 0.1);
    const SymScalar v = c.build();
    const std::wstring before = Text(v);
    const ZRReal valueBefore = v.Value();

    const SymScalar negated = -v;
    EXPECT_EQ(Text(negated), c.negatedText);
    EXPECT_EQ(negated.Value(), valueBefore.Negated());
    EXPECT_EQ(negated.Node()->Evaluate(), valueBefore.Negated());

    const SymScalar difference = w - v;
    EXPECT_EQ(Text(difference), L"(w+" + std::wstring(c.negatedText) + L")");
    EXPECT_EQ(difference.Value(), w.Value() - valueBefore);
    EXPECT_EQ(difference.Node()->Height(), HeightOver(w, negated));
    EXPECT_EQ(difference.Node()->Operand2().Value(), valueBefore.Negated());

    const SymScalar quotient = SymScalarDivide(w, v);
    EXPECT_EQ(quotient.Node()->Height(), HeightOver(w, pow(v, SymScalar(-1))));

    EXPECT_EQ(Text(v), before);
    EXPECT_EQ(v.Value(), valueBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Negation,
    ::testing::Values(
        NegationCase{"Integer", [] { return SymScalar(7); }, L"(-7)"},
        NegationCase{"NegativeInteger", [] { return SymScalar(-1); }, L"1"},
        NegationCase{"Rational", [] { return Rational(2, 3); }, L"(-2/3)"},
        NegationCase{"BigInteger",
                     [] { return SymScalar(new RVInteger(BigInteger::FromDecimal(L"123456789012345678901234567890"))); },
                     L"(-123456789012345678901234567890)"},
        NegationCase{"Symbol", [] { return x; }, L"((-1)*x)"},
        NegationCase{"Sum", [] { return x + y; }, L"(((-1)*x)+((-1)*y))"},
        NegationCase{"Product", [] { return x * y; }, L"((-1)*(x*y))"},
        NegationCase{"NestedNegation", [] { return -(-x); }, L"((-1)*((-1)*((-1)*x)))"},
        NegationCase{"SumOfSums", [] { return SumOf({x + SymScalar(2), y - x}); },
                     L"((((-1)*x)+(-2))+(((-1)*y)+((-1)*((-1)*x))))"},
        NegationCase{"SumWithProductTerm", [] { return SymScalar(3) * x + (y - SymScalar(1)); },
                     L"(((-1)*(3*x))+((-1)*y)+1)"}),
    [](const ::testing::TestParamInfo<NegationCase>& info) { return info.param.name; });
