#include "algebra/nodes/RValue.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/TextLeafLayouts.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// A one-operand node that counts how often it is re-evaluated; its value is
// its operand's.
class CountingRValue : public UnaryRValue
{
public:
    explicit CountingRValue(const SymScalar& operand, int& count) : UnaryRValue(operand), count(count) {}

    void ReEvaluate(int32_t pass) override
    {
        ++count;
        UnaryRValue::ReEvaluate(pass);
    }
    RValue* Rebuild(const SymScalar& operand) const override { return new CountingRValue(operand, count); }
    ZRReal Combine(const ZRReal& value) const override { return value; }

private:
    int& count;
};

// A one-operand node that doubles its operand's value and counts how often
// it combines; whether it says it combines the values alone is chosen.
class CombineCounter : public UnaryRValue
{
public:
    CombineCounter(const SymScalar& operand, int& count, bool valuesOnly)
        : UnaryRValue(operand), count(count), valuesOnly(valuesOnly)
    {
    }

    RValue* Rebuild(const SymScalar& operand) const override
    {
        return new CombineCounter(operand, count, valuesOnly);
    }
    ZRReal Combine(const ZRReal& value) const override
    {
        ++count;
        return value * 2;
    }

protected:
    bool CombinesValuesOnly() const override { return valuesOnly; }

private:
    int& count;
    bool valuesOnly;
};

// A walker that records the nodes it is handed, without descending.
class RecordingWalker : public SymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override { visited.push_back(handle.Node()); }

    std::vector<RValue*> visited;
};

// A cancel hook that always asks to stop.
class StopAlways : public AlgebraCancel
{
public:
    bool ShouldCancel() const override { return true; }
};
} // namespace

TEST(RValueCounting, AHandleKeepsTheNodeAliveUntilTheLastLetsGo)
{
    auto* node = new RVInteger(7);
    EXPECT_EQ(node->ReferenceCount(), 0);
    {
        SymScalar first(node);
        EXPECT_EQ(node->ReferenceCount(), 1);
        {
            SymScalar second = first;
            EXPECT_EQ(node->ReferenceCount(), 2);
        }
        EXPECT_EQ(node->ReferenceCount(), 1);
    }
    // The node is gone now; the sanitizer would report a leak otherwise.
}

TEST(RValueCounting, AssigningAHandleOnTheSameNodeCopiesOnlyTheValue)
{
    SymScalar a(7);
    SymScalar b(a.Node(), ZRReal(3.5));
    EXPECT_EQ(a.Node()->ReferenceCount(), 2);
    a = b;
    EXPECT_EQ(a.Node()->ReferenceCount(), 2);
    EXPECT_EQ(a.Value(), ZRReal(3.5));
}

TEST(RValueEvaluation, ANewNodeIsStale)
{
    SymScalar x(7);
    EXPECT_EQ(x.Node()->EvaluationStamp(), RValue::EvaluationCounter.load() - 1);
}

TEST(RValueEvaluation, ASharedNodeIsComputedOncePerPass)
{
    int count = 0;
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar shared(new CountingRValue(x, count));
    // shared + shared·shared: the counting node has three parents' uses.
    const SymScalar tree = shared + shared * shared;

    EXPECT_EQ(tree.EvaluateAt(x, ZRReal(3)), ZRReal(12));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(tree.EvaluateAt(x, ZRReal(4)), ZRReal(20));
    EXPECT_EQ(count, 2);
}

TEST(RValueEvaluation, EvaluateUsesTheHandlesWhileReEvaluateRefreshesTheOperands)
{
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar y(L"y", ZRReal(3));
    const SymScalar power(new PowerRValue(x, y));
    x.Node()->SetNumericValue(ZRReal(5));

    EXPECT_EQ(power.Node()->Evaluate(), ZRReal(8));
    power.Node()->BringUpToDate(RValue::StartEvaluationPass());
    EXPECT_EQ(power.Node()->CachedValue(), ZRReal(125));
}

// Replaces every integer it meets by one value.
class IntegerReplacement : public IntegerFunctor
{
public:
    explicit IntegerReplacement(int value) : value(value) {}
    void Visit(const BigInteger&) override {}
    bool Replaces() const override { return true; }
    BigInteger Replacement() const override { return BigInteger(value); }

private:
    int value;
};

TEST(RValueEvaluation, ANumberHoldsItsValueUntilItIsChanged)
{
    const SymScalar two(new RVInteger(2));
    RValue& node = *two.Node();
    EXPECT_EQ(node.CachedValue(), ZRReal(0.0));
    const int32_t first = RValue::StartEvaluationPass();
    node.BringUpToDate(first);
    EXPECT_EQ(node.CachedValue(), ZRReal(2));
    EXPECT_EQ(node.EvaluationStamp(), first);

    // A value stored from outside lasts until the next pass.
    node.SetCachedValue(ZRReal(9));
    node.BringUpToDate(RValue::StartEvaluationPass());
    EXPECT_EQ(node.CachedValue(), ZRReal(2));

    // An integer replaced in place gives its new value in the next pass.
    IntegerReplacement five(5);
    node.VisitIntegers(five);
    const int32_t third = RValue::StartEvaluationPass();
    node.BringUpToDate(third);
    EXPECT_EQ(node.CachedValue(), ZRReal(5));
    EXPECT_EQ(node.EvaluationStamp(), third);
}

struct CombiningCase
{
    const char* name;
    bool valuesOnly;
    double values[3];
    int combinings;
};

// x takes the values in turn, one pass each. A node that combines the values
// alone combines again only when the value changed, bit for bit (0 and -0
// differ); any other node combines on every pass.
const CombiningCase combiningCases[] = {
    {"SameValueIsNotCombinedAgain", true, {3, 3, 3}, 1},
    {"ChangedValueIsCombined", true, {3, 4, 3}, 3},
    {"SignOfZeroCounts", true, {0.0, -0.0, -0.0}, 2},
    {"OtherNodesCombineEveryPass", false, {3, 3, 3}, 3},
};

class RValueCombining : public ::testing::TestWithParam<CombiningCase>
{
};

TEST_P(RValueCombining, CombinesWhenTheOperandValueChanged)
{
    int count = 0;
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar node(new CombineCounter(x, count, GetParam().valuesOnly));
    // A new handle takes the node's value once; the passes count from here.
    count = 0;
    for (const double at : GetParam().values)
    {
        const ZRReal value = node.EvaluateAt(x, ZRReal(at));
        EXPECT_EQ(std::signbit(value.Value()), std::signbit(at)) << at;
        EXPECT_EQ(value, ZRReal(2 * at)) << at;
    }
    EXPECT_EQ(count, GetParam().combinings);
}

INSTANTIATE_TEST_SUITE_P(RValueEvaluation, RValueCombining, ::testing::ValuesIn(combiningCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct InPlaceChangeCase
{
    const char* name;
    SymScalar (*build)(const SymScalar& x);
    void (*change)(const SymScalar& tree);
    double before;
    double after;
};

// Evaluated at x = 3, changed in place, evaluated at x = 3 again: the
// remembered combining must not outlive the change.
const InPlaceChangeCase inPlaceChanges[] = {
    {"OperandReplaced", [](const SymScalar& x) { return SymScalar(new PowerRValue(x, SymScalar(2))); },
     [](const SymScalar& tree) { *tree.Node()->SecondOperandRef() = SymScalar(3); }, 9, 27},
    {"IntegerBelowReplaced", [](const SymScalar& x) { return SymScalar(new PowerRValue(SymScalar(2), x)); },
     [](const SymScalar& tree)
     {
         IntegerReplacement five(5);
         tree.Node()->Operand1().Node()->VisitIntegers(five);
     },
     8, 125},
    {"ValueSetFromOutside", [](const SymScalar& x) { return SymScalar(new PowerRValue(x, SymScalar(2))); },
     [](const SymScalar& tree) { tree.Node()->SetCachedValue(ZRReal(42)); }, 9, 9},
};

class RValueInPlaceChange : public ::testing::TestWithParam<InPlaceChangeCase>
{
};

TEST_P(RValueInPlaceChange, GivesTheNewValueInTheNextPass)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar tree = GetParam().build(x);
    EXPECT_EQ(tree.EvaluateAt(x, ZRReal(3)), ZRReal(GetParam().before));
    GetParam().change(tree);
    EXPECT_EQ(tree.EvaluateAt(x, ZRReal(3)), ZRReal(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(RValueEvaluation, RValueInPlaceChange, ::testing::ValuesIn(inPlaceChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RValueEvaluation, ExpressionsWithNumbersFollowTheirVariablesFromPassToPass)
{
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar tree = pow(SymScalar(3) * x + Rational(1, 2), SymScalar(3)) + SymScalar(new RVPi());
    for (const double at : {1.0, -2.0, 0.5})
        EXPECT_EQ(tree.EvaluateAt(x, ZRReal(at)), ZRReal(std::pow(3 * at + 0.5, 3) + 3.141592653589793)) << at;
}

TEST(RValueComparison, TypeCodesDecideBetweenKinds)
{
    const SymScalar integer(3);
    const SymScalar sum(new SumRValue(SymScalar(1), SymScalar(L"x", ZRReal(0))));
    EXPECT_EQ(integer.Node()->CompareCanonical(*sum.Node()), 2);
    EXPECT_EQ(sum.Node()->CompareCanonical(*integer.Node()), 1);
    EXPECT_EQ(Rational(1, 2).Node()->CompareCanonical(*Real(0.5).Node()), 2);
}

TEST(RValueComparison, ChildrenDecideBetweenNodesOfOneKind)
{
    const SymScalar a(L"a", ZRReal(0));
    const SymScalar b(L"b", ZRReal(0));
    const SymScalar c(L"c", ZRReal(0));
    SymScalarList ab;
    ab.AppendCopy(a);
    ab.AppendCopy(b);
    SymScalarList abc(ab);
    abc.AppendCopy(c);
    const SymScalar shorter(new SumRValue(ab));
    const SymScalar longer(new SumRValue(abc));
    const CanonicalComparison canonical;
    EXPECT_EQ(shorter.Node()->CompareChildren(*longer.Node(), canonical), 2);
    EXPECT_EQ(longer.Node()->CompareChildren(*shorter.Node(), canonical), 1);

    const SymScalar powerAB(new PowerRValue(a, b));
    const SymScalar powerAC(new PowerRValue(a, c));
    EXPECT_EQ(powerAB.Node()->CompareChildren(*powerAC.Node(), canonical), 2);
}

TEST(RValueOperands, ALeafIsItsOwnOnlyOperand)
{
    SymScalar leaf(7);
    RValue* node = leaf.Node();
    for (const SymScalar& operand :
         {node->Operand1(), node->Operand2(), node->Operand3(), node->Operand4(), node->LastOperand()})
        EXPECT_EQ(operand.Node(), node);
    EXPECT_EQ(node->FirstOperandRef(), nullptr);
    EXPECT_EQ(node->OperandCount(), 1);
    EXPECT_TRUE(node->AllButLast().IsOne());
}

TEST(RValueOperands, PositionsBeyondTheArityAnswerTheLastOperand)
{
    const SymScalar base(2);
    const SymScalar exponent(3);
    const SymScalar power(new PowerRValue(base, exponent));
    EXPECT_EQ(power.Node()->Operand1().Node(), base.Node());
    EXPECT_EQ(power.Node()->Operand4().Node(), exponent.Node());
    EXPECT_EQ(power.Node()->OperandCount(), 2);

    const SymScalar emptySum(new SumRValue(SymScalarList()));
    EXPECT_TRUE(emptySum.Node()->Operand1().IsZero());
    SymScalarList one;
    one.AppendCopy(base);
    const SymScalar oneTermSum(new SumRValue(one));
    EXPECT_EQ(oneTermSum.Node()->Operand2().Node(), base.Node());
}

TEST(RValuePerform, RebuildsCompositeNodesAndSharesLeaves)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar tangent = tan(x);
    const SymScalar performed = tangent.Node()->Perform();
    EXPECT_NE(performed.Node(), tangent.Node());
    EXPECT_EQ(performed.Node()->TypeCode(), TanTypeCode);
    EXPECT_EQ(performed.Node()->Operand1().Node(), x.Node());
    EXPECT_EQ(tangent.Node()->Operand1().Node(), x.Node());
}

TEST(RValueSubstitute, AnIndependentNodeIsNotRebuilt)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar y(L"y", ZRReal(2));
    const SymScalar independent = sin(y);
    const SymScalar expression = x * independent;
    const SymScalar substituted = expression.Substitute(x, SymScalar(5), 0);
    EXPECT_EQ(Text(substituted), L"(5*sin(y))");
    EXPECT_EQ(substituted.Node()->Operand2().Node(), independent.Node());
    EXPECT_EQ(Text(expression), L"(x*sin(y))");
}

TEST(RValueWalking, OperandsReachTheWalkerInOrderAfterACancellationCheck)
{
    const SymScalar a(1);
    const SymScalar b(2);
    const SymScalar power(new PowerRValue(a, b));
    RecordingWalker walker;
    power.Node()->VisitChildren(walker);
    EXPECT_EQ(walker.visited, (std::vector<RValue*>{a.Node(), b.Node()}));

    AlgebraCancel::InstallHook(new StopAlways());
    EXPECT_THROW(power.Node()->VisitChildren(walker), AlgebraCancel::Exception);
    AlgebraCancel::RemoveHook();
}

TEST(RValuePrinting, TheCommentFormsEncloseThePlainText)
{
    EXPECT_EQ(SymScalar(2).Node()->PrintComment(), L"/*2*/");
    EXPECT_EQ(SymScalar(-2).Node()->PrintCommentAlt(), L"/*(-2)*/");
    EXPECT_EQ(SymScalar(2).Node()->PrintJavaStyle(), L"2");
}

TEST(RValueCancelCommonFactor, EqualAtomsCancelCompletely)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalar other(L"x", ZRReal(1));
    SymScalar common;
    const SymScalar rest = x.Node()->CancelCommonFactor(other, common, 0);
    EXPECT_TRUE(rest.IsOne());
    EXPECT_TRUE(other.IsOne());
    EXPECT_EQ(common.Node(), x.Node());

    SymScalar y(L"y", ZRReal(1));
    const SymScalar unchanged = x.Node()->CancelCommonFactor(y, common, 0);
    EXPECT_EQ(unchanged.Node(), x.Node());
    EXPECT_TRUE(common.IsOne());
}

TEST(RValueLayout, TheBaseLayoutIsATextLeafOfThePlainText)
{
    // A two-term sum has no layout of its own.
    const SymScalar sum(new BinarySumRValue(SymScalar(2), Rational(-1, 2)));
    LayoutOptions options;
    EXPECT_FALSE(sum.Node()->BuildLayout(options));

    const TextLeafFactory factory;
    FormulaLayoutFactory::Install(&factory);
    const RefCountPtr layout = sum.Node()->BuildLayout(options);
    FormulaLayoutFactory::Install(nullptr);
    ASSERT_TRUE(layout);
    EXPECT_EQ(static_cast<const TextLeaf*>(layout.Get())->text, L"2+(-1/2)");
}

TEST(RValueFunctions, AnglesInDegreesEvaluateInRadiansAndKeepTheirMark)
{
    const SymScalar sine(new SinRValue(SymScalar(90), true));
    EXPECT_DOUBLE_EQ(sine.Value().Value(), 1.0);
    const SymScalar performed = sine.Node()->Perform();
    EXPECT_TRUE(static_cast<const SinRValue&>(*performed.Node()).InDegrees());
    EXPECT_DOUBLE_EQ(performed.Node()->Evaluate().Value(), 1.0);
    const SymScalar cosine(new CosRValue(SymScalar(180), true));
    EXPECT_DOUBLE_EQ(cosine.Value().Value(), -1.0);
}
