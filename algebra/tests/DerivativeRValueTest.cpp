#include "algebra/calculus/DerivativeRValue.h"

#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/Relations.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/NodeTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
SymScalar Diff(const SymScalar& expression, const SymScalar& variable)
{
    return SymScalar(new DerivativeRValue(expression, variable));
}

SymScalar DelayedDiff(const SymScalar& expression, const SymScalar& variable)
{
    return SymScalar(new DelayedEvaluationDerivativeRValue(expression, variable));
}

SymScalar Cube(const SymScalar& x)
{
    return pow(x, SymScalar(3));
}

SymScalar Square(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

// Every node replaced, bottom-up, by the rewriter's form, then performed.
SymScalar AppliedEverywhere(const ExpressionMorpher& morpher, const SymScalar& x)
{
    SymScalar copy = x;
    copy.ResolveNode();
    RecursiveApplyMorpherFunctional apply(morpher, false);
    apply.Walk(copy);
    return copy.Node()->Perform();
}

// A pending node that, like a solve node, cannot be differentiated before it
// is carried out: it answers with a pending derivative of itself.
class OpaqueRValue : public UnaryRValue
{
public:
    explicit OpaqueRValue(const SymScalar& operand) : UnaryRValue(operand) {}

    SymScalar Differentiate(const SymScalar& variable) override { return Diff(Self(), variable); }
    RValue* Rebuild(const SymScalar& operand) const override { return new OpaqueRValue(operand); }
    ZRReal Combine(const ZRReal& value) const override { return value; }
    std::wstring FunctionName() const override { return L"opaque"; }

private:
    [[no_unique_address]] KindCode<InertTypeCode> kindCode{this};
};

ZRReal FortyTwo(const SymScalar&, const SymScalar&, const ZRReal&)
{
    return ZRReal(42.0);
}
} // namespace

TEST(DerivativeRValue, PerformingCarriesOutNestedDerivativesInnerFirst)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    EXPECT_TRUE(CanonicallyEqual(Performed(Diff(Square(x), x)), Performed(SymScalar(2) * x)));
    EXPECT_TRUE(CanonicallyEqual(Performed(Diff(Diff(Cube(x), x), x)), Performed(SymScalar(6) * x)));
}

TEST(DerivativeRValue, TypedDiffPerformsToItsResult)
{
    AlgebraParser parser(false);
    const SymScalar typed = parser.Parse(L"diff(diff(x^3, x), x)", true).Object()->ToScalar();
    EXPECT_EQ(Text(typed), L"(x*6)");
    const SymScalar pending = parser.Parse(L"diff(x^2, x)", false).Object()->ToScalar();
    EXPECT_EQ(pending.Node()->TypeCode(), DerivativeTypeCode);
}

// Typed diff(e, x) differentiates a polynomial sum as it stands, without
// performing it first; the text must be the one that performing e first and
// then carrying out the derivative gives.
struct TextCase
{
    const char* what;
    const wchar_t* text;
};

class DerivativeOfUnperformedOperand : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(DerivativeOfUnperformedOperand, EqualsTheDerivativeOfThePerformedOperand)
{
    AlgebraParser parser(false);
    const SymScalar operand = parser.Parse(GetParam().text, false).Object()->ToScalar();
    const SymScalar x = parser.Parse(L"x", false).Object()->ToScalar();
    const SymScalar typed(new DerivativeRValue(operand, x));
    EXPECT_EQ(Text(Performed(typed)), Text(PerformedOperandsFirst(typed)));
    EXPECT_EQ(Text(Performed(typed)), Text(Performed(Diff(operand, x))));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, DerivativeOfUnperformedOperand,
    ::testing::Values(TextCase{"like terms", L"x^2 + x*x + 3*x"},
                      TextCase{"terms that cancel", L"x^3 - x^3 + x*y"},
                      TextCase{"everything cancels", L"x - x + y"},
                      TextCase{"unreduced fractions", L"2*x/4 + x^2/6 - 1/3"},
                      TextCase{"repeated factors", L"x*y*x*y + y*x^2"},
                      TextCase{"no x", L"y^2 + 2*y + 1"},
                      TextCase{"a product term", L"(x+1)*(x-1) + x"},
                      TextCase{"a power of a sum", L"(x+y)^3 + x"},
                      TextCase{"a function of x", L"sin(x) + x^2"},
                      TextCase{"a function of y", L"cos(y)*x^2 + x*cos(y)"},
                      TextCase{"a root", L"sqrt(2)*x^2 + x"},
                      TextCase{"a decimal", L"0.5*x^2 + x"},
                      TextCase{"a nested diff", L"diff(x^3, x) + x^2"}),
    DescribedCaseName());

// A variable bound after the derivative was typed stands for its binding
// when the derivative is carried out, in a sum as in anything else.
class DerivativeOverBoundVariable : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(DerivativeOverBoundVariable, DifferentiatesTheBinding)
{
    AlgebraParser parser(false);
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar a = NamedVariable(L"a", 2);
    const SymScalar typed(new DerivativeRValue(a * Square(x) + x + a, x));
    a.Node()->Bind(parser.Parse(GetParam().text, false).Object()->ToScalar());
    EXPECT_EQ(Text(Performed(typed)), Text(PerformedOperandsFirst(typed)));
}

INSTANTIATE_TEST_SUITE_P(Bindings, DerivativeOverBoundVariable,
                         ::testing::Values(TextCase{"a number", L"3"}, TextCase{"a sum free of x", L"y + 1"},
                                           TextCase{"a sum in x", L"x + 1"}),
                         DescribedCaseName());

TEST(DerivativeRValue, DifferentiatingByAnotherVariableDifferentiatesTheExpression)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar y = NamedVariable(L"y", 2.0);
    const SymScalar derivative = DerivativeOf(Diff(x * y * y, x), y);
    ASSERT_EQ(derivative.Node()->TypeCode(), DerivativeTypeCode);
    EXPECT_TRUE(CanonicallyEqual(derivative.Node()->Operand2(), x));
    EXPECT_TRUE(CanonicallyEqual(Performed(derivative.Node()->Operand1()), Performed(SymScalar(2) * x * y)));
    EXPECT_TRUE(CanonicallyEqual(Performed(derivative), Performed(SymScalar(2) * y)));
}

TEST(DerivativeRValue, PrintsAsDiff)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    EXPECT_EQ(Text(Diff(Square(x), x)), L"diff((x)^(2),x)");
    EXPECT_EQ(Text(DelayedDiff(x, x)), L"diff(x,x)");
}

TEST(DerivativeRValue, NumericValueIsAFiniteDifferenceEstimate)
{
    const SymScalar x = NamedVariable(L"x", 3.0);
    EXPECT_NEAR(Diff(Square(x), x).Value().Value(), 6.0, 1e-6);
    EXPECT_NEAR(Diff(sin(x), x).Value().Value(), std::cos(3.0), 1e-8);
    EXPECT_NEAR(DelayedDiff(Cube(x), x).Value().Value(), 27.0, 1e-6);
}

TEST(DerivativeRValue, NumericValueFollowsTheVariableThroughEvaluation)
{
    const SymScalar x = NamedVariable(L"x", 3.0);
    const SymScalar y = NamedVariable(L"y", 1.0);
    const SymScalar derivative = Diff(Square(x) * y, x);
    EXPECT_NEAR(derivative.EvaluateAt(y, ZRReal(5.0)).Value(), 30.0, 1e-6);
    EXPECT_NEAR(derivative.EvaluateAt(x, ZRReal(2.0)).Value(), 4.0, 1e-6);
    EXPECT_NEAR(derivative.Node()->EvaluateSubstituted(y, ZRReal(5.0)).Value(), 30.0, 1e-6);
    EXPECT_NEAR(derivative.Node()->EvaluateSubstituted(x, ZRReal(2.0)).Value(), 4.0, 1e-6);
}

TEST(DerivativeRValue, AnInstalledDifferentiatorGivesTheNumericValue)
{
    const SymScalar x = NamedVariable(L"x", 3.0);
    DerivativeRValue::InstallNumericDifferentiator(&FortyTwo);
    const ZRReal installed = Diff(Square(x), x).Value();
    DerivativeRValue::InstallNumericDifferentiator(nullptr);
    EXPECT_EQ(installed.Value(), 42.0);
    EXPECT_NEAR(Diff(Square(x), x).Value().Value(), 6.0, 1e-6);
}

TEST(DerivativeRValue, ADerivativeOfANodeThatAnswersWithItselfStaysPending)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar opaque(new OpaqueRValue(x));
    const SymScalar performed = Performed(Diff(opaque * x, x));
    EXPECT_TRUE(performed.ContainsType(DerivativeTypeCode));
    const SymScalar alone = Performed(Diff(opaque, x));
    ASSERT_EQ(alone.Node()->TypeCode(), DerivativeTypeCode);
    EXPECT_EQ(alone.Node()->Operand1().Node()->TypeCode(), InertTypeCode);
}

TEST(DelayedEvaluationDerivativeRValue, PerformLeavesItPending)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar performed = Performed(DelayedDiff(Square(x), x));
    EXPECT_EQ(performed.Node()->TypeCode(), DelayedEvaluationDerivativeTypeCode);
    const SymScalar carried = DoDerivativeMorpher().Morph(performed);
    EXPECT_TRUE(CanonicallyEqual(carried, Performed(SymScalar(2) * x)));
}

TEST(DelayedEvaluationDerivativeRValue, SubstitutionIsRecordedAndTheValuePutInAfterDifferentiating)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar substituted = DelayedDiff(Square(x), x).Substitute(x, SymScalar(2), 1);
    ASSERT_EQ(substituted.Node()->TypeCode(), EvaluateAtTypeCode);
    EXPECT_EQ(Text(substituted), L"diff((x)^(2),x)|x=2");
    EXPECT_NEAR(substituted.Value().Value(), 4.0, 1e-6);
    const SymScalar differentiated = AppliedEverywhere(DoDerivativeMorpher(), substituted);
    EXPECT_EQ(Text(AppliedEverywhere(DoEvaluateAtMorpher(), differentiated)), L"4");
}

TEST(DelayedEvaluationDerivativeRValue, SubstitutionOfAnAbsentVariableLeavesItAlone)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar y = NamedVariable(L"y", 0.5);
    const SymScalar delayed = DelayedDiff(Square(x), x);
    EXPECT_EQ(delayed.Substitute(y, SymScalar(2), 1).Node(), delayed.Node());
}

TEST(DerivativeMorphers, LeaveOtherNodesEqual)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar plain = Diff(Square(x), x);
    EXPECT_FALSE(DoDerivativeMorpher().Applies(plain));
    EXPECT_TRUE(CanonicallyEqual(DoDerivativeMorpher().Morph(plain), plain));
    EXPECT_FALSE(DoEvaluateAtMorpher().Applies(plain));
    EXPECT_TRUE(CanonicallyEqual(DoEvaluateAtMorpher().Morph(plain), plain));
}

TEST(DerivativeMorphers, EvaluateAtPutsTheValueIn)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar point(new EqualRValue(x, SymScalar(3), 0, 1));
    const SymScalar at(new EvaluateAtRValue(Square(x) + x, point));
    EXPECT_EQ(Text(Performed(DoEvaluateAtMorpher().Morph(at))), L"12");
}

TEST(DerivativeRValue, BothKindsReadBackFromABlob)
{
    const SymScalar x = NamedVariable(L"x", 1.5);
    for (const SymScalar& node : {Diff(Square(x), x), DelayedDiff(sin(x), x)})
    {
        const SymScalar read = ThroughBlob(node);
        SCOPED_TRACE(Narrow(Text(node)));
        EXPECT_EQ(read.Node()->TypeCode(), node.Node()->TypeCode());
        EXPECT_EQ(Text(read), Text(node));
        EXPECT_NEAR(read.Node()->Evaluate().Value(), node.Value().Value(), 1e-9);
    }
}
