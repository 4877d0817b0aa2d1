#include "algebra/nodes/BinaryNodes.h"

#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/tests/NodeTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// The point x = value of an evaluation.
SymScalar Point(const SymScalar& x, const SymScalar& value)
{
    return SymScalar(new EqualRValue(x, value, 0, 1));
}

SymScalar Square(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

struct NodeCase
{
    const char* what;
    std::function<SymScalar(const SymScalar& x, const SymScalar& y)> build;
    std::wstring text;
    double value;
    // The derivative with respect to x at x = 3, y = 2.
    double derivative;
};

class BinaryNode : public ::testing::TestWithParam<NodeCase>
{
};
} // namespace

TEST_P(BinaryNode, PrintsEvaluatesAndDifferentiates)
{
    const NodeCase& c = GetParam();
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar y = NamedVariable(L"y", 2);
    const SymScalar node = c.build(x, y);
    EXPECT_EQ(Text(node), c.text);
    EXPECT_DOUBLE_EQ(node.Value().Value(), c.value);
    EXPECT_DOUBLE_EQ(node.Node()->Evaluate().Value(), c.value);
    EXPECT_DOUBLE_EQ(DerivativeOf(node, x).Value().Value(), c.derivative);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryNode,
    ::testing::Values(
        NodeCase{"difference",
                 [](const SymScalar& x, const SymScalar& y)
                 { return SymScalar(new DifferenceRValue(Square(x), y)); },
                 L"((x)^(2))-(y)", 7, 6},
        NodeCase{"quotient",
                 [](const SymScalar& x, const SymScalar& y) { return SymScalar(new DivideRValue(y, x)); },
                 L"(y)/(x)", 2.0 / 3, -2.0 / 9},
        NodeCase{"two-term sum",
                 [](const SymScalar& x, const SymScalar& y) { return SymScalar(new BinarySumRValue(x, y)); },
                 L"x+y", 5, 1},
        NodeCase{"two-factor product",
                 [](const SymScalar& x, const SymScalar&)
                 { return SymScalar(new BinaryProductRValue(x, x)); },
                 L"(x)*(x)", 9, 6},
        NodeCase{"negation",
                 [](const SymScalar& x, const SymScalar&) { return SymScalar(new UMinusRValue(Square(x))); },
                 L"-((x)^(2))", -9, -6},
        NodeCase{"inert wrapper",
                 [](const SymScalar& x, const SymScalar&) { return SymScalar(new InertRValue(x, 1)); },
                 L"inert(x)", 3, 0}),
    [](const ::testing::TestParamInfo<NodeCase>& info) { return std::to_string(info.index); });

TEST(DivideRValue, TheDerivativeOfOneOverXIsMinusXToTheMinusTwo)
{
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar quotient(new DivideRValue(SymScalar(1), x));
    const SymScalar derivative = Performed(DerivativeOf(quotient, x));
    EXPECT_TRUE(CanonicallyEqual(derivative, Performed(-pow(x, SymScalar(-2)))));
}

TEST(DivideRValue, IsIndependentOfAnotherVariable)
{
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar y = NamedVariable(L"y", 2);
    const SymScalar derivative = DerivativeOf(SymScalar(new DivideRValue(y, SymScalar(2))), x);
    EXPECT_EQ(Text(derivative), L"0");
}

TEST(UMinusRValue, NegatingGivesTheOperandItself)
{
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar negation(new UMinusRValue(x));
    EXPECT_EQ(negation.Node()->Negate().Node(), x.Node());
    EXPECT_EQ((-negation).Node(), x.Node());
}

TEST(InertRValue, IsAConstantForDifferentiationEvenInItsOwnVariable)
{
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar inert(new InertRValue(x, 1));
    const SymScalar derivative = DerivativeOf(inert, x);
    EXPECT_EQ(derivative.Node()->TypeCode(), IntegerTypeCode);
    EXPECT_TRUE(derivative.IsZero());
    EXPECT_EQ(inert.Value(), ZRReal(3));
}

TEST(InertRValue, RebuildingKeepsTheTagAndNewTagsGrow)
{
    const int32_t first = InertRValue::NewTag();
    const int32_t second = InertRValue::NewTag();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    const SymScalar inert(new InertRValue(NamedVariable(L"x", 1), second));
    const SymScalar performed = Performed(inert);
    ASSERT_EQ(performed.Node()->TypeCode(), InertTypeCode);
    EXPECT_EQ(static_cast<const InertRValue&>(*performed.Node()).Tag(), second);
    EXPECT_EQ(InertRValue().Tag(), 0);
}

TEST(EvaluateAtRValue, ItsValueIsTheExpressionsValueAtThePoint)
{
    const SymScalar x = NamedVariable(L"x", 5);
    const SymScalar y = NamedVariable(L"y", 1);
    const SymScalar point = Point(x, SymScalar(2));
    const SymScalar atPoint(new EvaluateAtRValue(Square(x) + y, point));
    EXPECT_EQ(Text(atPoint), L"((x)^(2)+y)|x=2");
    EXPECT_DOUBLE_EQ(atPoint.Value().Value(), 5);

    // Other values of x change nothing; the values of other variables count.
    EXPECT_DOUBLE_EQ(atPoint.EvaluateAt(x, ZRReal(7)).Value(), 5);
    EXPECT_DOUBLE_EQ(atPoint.Node()->EvaluateSubstituted(x, ZRReal(10)).Value(), 5);
    y.Node()->SetNumericValue(ZRReal(4));
    EXPECT_DOUBLE_EQ(atPoint.EvaluateAt(x, ZRReal(7)).Value(), 8);
}

TEST(EvaluateAtRValue, WithoutAVariableToPutTheValueInItIsTheExpressionsValue)
{
    const SymScalar x = NamedVariable(L"x", 5);
    const SymScalar atPoint(new EvaluateAtRValue(Square(x), SymScalar(2)));
    EXPECT_DOUBLE_EQ(atPoint.Value().Value(), 25);
}

TEST(EvaluateAtRValue, TheDerivativeIsTakenAtTheSamePoint)
{
    const SymScalar x = NamedVariable(L"x", 5);
    const SymScalar point = Point(x, SymScalar(2));
    const SymScalar atPoint(new EvaluateAtRValue(Square(x), point));
    const SymScalar derivative = DerivativeOf(atPoint, x);
    ASSERT_EQ(derivative.Node()->TypeCode(), EvaluateAtTypeCode);
    EXPECT_EQ(derivative.Node()->Operand2().Node(), point.Node());
    EXPECT_DOUBLE_EQ(derivative.Value().Value(), 4);
}

TEST(BinaryRValueFamily, AnIndependentNodeIsItsOwnSubstitution)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    const SymScalar independent(new DifferenceRValue(y, SymScalar(1)));
    const SymScalar substituted = independent.Substitute(x, SymScalar(7), 0);
    EXPECT_EQ(substituted.Node(), independent.Node());

    const SymScalar dependent(new DifferenceRValue(x, y));
    EXPECT_EQ(Text(dependent.Substitute(x, SymScalar(7), 0)), L"(7)-(y)");
}

TEST(BinaryRValueFamily, EqualFirstOperandsLeaveTheComparisonToTheSecond)
{
    const SymScalar a = NamedVariable(L"a", 0);
    const SymScalar b = NamedVariable(L"b", 0);
    const SymScalar ab(new DifferenceRValue(a, b));
    const SymScalar aa(new DifferenceRValue(a, a));
    const CanonicalComparison canonical;
    EXPECT_EQ(ab.Node()->CompareChildren(*aa.Node(), canonical), canonical.Compare(*b.Node(), *a.Node()));
    EXPECT_EQ(aa.Node()->CompareChildren(*ab.Node(), canonical), 2);
    EXPECT_EQ(ab.Node()->CompareChildren(*ab.Node(), canonical), 0);
}
