#include "algebra/nodes/RVVariable.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/tests/OperandListBuilders.h"

#include <gtest/gtest.h>

namespace
{
RVVariable& VariableNode(const SymScalar& variable)
{
    return static_cast<RVVariable&>(*variable.Node());
}

RVIntermediateVariable& IntermediateNode(const SymScalar& variable)
{
    return static_cast<RVIntermediateVariable&>(*variable.Node());
}

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition, int32_t flag = 0)
{
    return SymScalar(
        new RVIntermediateVariable(Variable(name, definition.Value().Value()), definition, flag));
}

// The derivative as SymScalar::Derivative takes it: dependence states first.
SymScalar Derivative(const SymScalar& expression, const SymScalar& variable)
{
    SymScalar copy = expression;
    ClearDependenciesFunctional clear;
    clear.Walk(copy);
    copy.Node()->ComputeDependence(variable);
    return copy.Node()->Differentiate(variable);
}
} // namespace

TEST(RVVariable, ABindingStandsInForTheValueUntilUnbound)
{
    SymScalar x = Variable(L"x", 3);
    const SymScalar y = Variable(L"y", 5);
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(3));
    x.Node()->Bind(SymScalar(2) * y);
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(10));
    EXPECT_EQ(Text(x), L"(y*2)");
    EXPECT_EQ(Text(x.Node()->Substitute(y, x, 0)), L"(y*2)");
    x.Node()->Unbind();
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(3));
    EXPECT_EQ(Text(x), L"x");
}

TEST(RVVariable, AFixedVariableKeepsItsValueWhenSetIfFree)
{
    SymScalar x = Variable(L"x", 3);
    VariableNode(x).SetFixed(true);
    x.Node()->SetNumericValueIfFree(ZRReal(7));
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(3));
    x.Node()->SetNumericValue(ZRReal(7));
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(7));
}

TEST(RVVariable, ComparesAndDifferentiatesByName)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar otherX = Variable(L"x", 2);
    const SymScalar y = Variable(L"y", 1);
    EXPECT_EQ(CanonicalComparison().Compare(*x.Node(), *otherX.Node()), 0);
    EXPECT_TRUE(VariableNode(x).IsSameVariable(VariableNode(otherX)));
    EXPECT_EQ(CanonicalComparison().Compare(*x.Node(), *y.Node()), 2);
    EXPECT_EQ(Text(x.Node()->Differentiate(otherX)), L"1");
    EXPECT_EQ(Text(x.Node()->Differentiate(y)), L"0");
    EXPECT_TRUE(x.Node()->IsPowerOf(otherX));
    EXPECT_EQ(x.Node()->EvaluateSubstituted(otherX, ZRReal(9)), ZRReal(9));
    EXPECT_EQ(x.Node()->EvaluateSubstituted(y, ZRReal(9)), ZRReal(1));
}

TEST(RVVariable, ReadsBackWithItsFixedFlagAndRange)
{
    const SymScalar x = Variable(L"x[1]", 2.5);
    VariableNode(x).SetFixed(true);
    VariableNode(x).SetRange(ZRReal(-1), ZRReal(4));
    VariableNode(x).SetReloadValue(false);
    const SymScalar read = ExpectReadsBackEqual(x);
    ASSERT_EQ(read.Node()->TypeCode(), VariableTypeCode);
    EXPECT_TRUE(VariableNode(read).IsFixed());
    EXPECT_TRUE(VariableNode(read).ReloadsValue());
    ZRReal low;
    ZRReal high;
    ASSERT_TRUE(VariableNode(read).GetRange(low, high));
    EXPECT_EQ(low, ZRReal(-1));
    EXPECT_EQ(high, ZRReal(4));

    const SymScalar free = ThroughBlob(Variable(L"y", 1));
    EXPECT_FALSE(VariableNode(free).IsFixed());
    EXPECT_FALSE(VariableNode(free).GetRange(low, high));
}

TEST(RVIntermediateVariable, PrintsItsNameAndEvaluatesToItsDefinition)
{
    const SymScalar x = Variable(L"x", 3);
    const SymScalar u(new RVIntermediateVariable(L"u", SymScalar(2) * x));
    EXPECT_EQ(Text(u), L"u");
    EXPECT_EQ(u.Node()->Evaluate(), ZRReal(6));
    EXPECT_EQ(u.Node()->Operand1().Node()->Evaluate(), ZRReal(6));
    EXPECT_TRUE(u.Node()->IsAnyVariable());
    EXPECT_FALSE(u.Node()->IsVariable());
    EXPECT_EQ(IntermediateNode(Intermediate(L"u", SymScalar(2))).PrintDefinitionMaxima(), L"u : 2");
    EXPECT_EQ(IntermediateNode(Intermediate(L"u", SymScalar(2))).PrintDefinitionMaple(), L"u := 2");

    const ZRReal value = ProductOf({u, SymScalar(1)}).EvaluateAt(x, ZRReal(4));
    EXPECT_EQ(value, ZRReal(8));
    EXPECT_EQ(u.Node()->CachedValue(), ZRReal(8));
}

TEST(RVIntermediateVariable, ANewDefinitionReachesEveryUser)
{
    const SymScalar u = Intermediate(L"u", SymScalar(2));
    const SymScalar first = SumOf({u, SymScalar(1)});
    const SymScalar second = ProductOf({u, SymScalar(3)});
    IntermediateNode(u).SetOperand2(SymScalar(5));
    EXPECT_EQ(Text(first.Node()->Operand1().Node()->Operand2()), L"5");
    EXPECT_EQ(Text(second.Node()->Operand1().Node()->Operand2()), L"5");
}

TEST(RVIntermediateVariable, DerivativesAreMadeOnceAndCached)
{
    const SymScalar x = Variable(L"x", 3);
    const SymScalar u = Intermediate(L"u", PowerOf(x, SymScalar(2)));
    const SymScalar first = Derivative(u, x);
    const SymScalar second = Derivative(u, x);
    EXPECT_EQ(first.Node()->TypeCode(), IntermediateVariableTypeCode);
    EXPECT_EQ(first.Node(), second.Node());
    EXPECT_EQ(Text(first), L"D_u_x");
    EXPECT_EQ(Text(Derivative(u, u)), L"1");
    EXPECT_EQ(Text(Derivative(u, Variable(L"y"))), L"0");
}

TEST(RVIntermediateVariable, SubstitutionRenamesTheVariableOnce)
{
    const SymScalar x = Variable(L"x", 3);
    const SymScalar u = Intermediate(L"u", SumOf({x, SymScalar(1)}));
    const SymScalar byY = u.Substitute(x, Variable(L"y", 1), 1);
    EXPECT_EQ(Text(byY), L"u_0");
    EXPECT_EQ(Text(byY.Node()->Operand2()), L"(y+1)");
    EXPECT_EQ(Text(u.Substitute(x, Variable(L"z", 1), 1)), L"u_1");

    // Without the walker that clears the caches, the last result is kept.
    SymScalar copy = u;
    copy.Node()->ComputeDependence(x);
    const SymScalar again = copy.Node()->Substitute(x, Variable(L"y", 1), 1);
    EXPECT_EQ(Text(again), L"u_1");
    EXPECT_EQ(again.Node(), copy.Node()->Substitute(x, Variable(L"t", 1), 1).Node());

    EXPECT_EQ(u.Substitute(x, Variable(L"y", 1), 0).Node(), u.Node());
    EXPECT_EQ(Text(u.Substitute(u, SymScalar(7), 0)), L"7");
}

TEST(RVIntermediateVariable, SubstitutionRenamesTheVariableOfADerivativeName)
{
    const SymScalar x = Variable(L"x", 3);
    const ZRName derivativeName(
        ZRName::FromText(L"u").Representation().MakeDerivativeName(ZRName::FromText(L"x")));
    const SymScalar derivative(
        new RVIntermediateVariable(SymScalar(derivativeName, ZRReal(4)), SumOf({x, SymScalar(1)}), 0));
    EXPECT_EQ(Text(derivative), L"D_u_x");
    EXPECT_EQ(Text(derivative.Substitute(x, Variable(L"y", 1), 1)), L"D_u_y");
    EXPECT_EQ(Text(derivative.Substitute(x, SymScalar(2), 1)), L"D_u_x_0");
}

TEST(RVIntermediateVariable, ReadsBackWithItsFlag)
{
    const SymScalar x = Variable(L"x", 3);
    for (const int32_t flag : {0, 1, 150, -4})
    {
        SCOPED_TRACE(flag);
        const SymScalar u = Intermediate(L"u", SumOf({x, SymScalar(1)}), flag);
        const SymScalar read = ExpectReadsBackEqual(u);
        ASSERT_EQ(read.Node()->TypeCode(), IntermediateVariableTypeCode);
        EXPECT_EQ(IntermediateNode(read).Flag(), flag);
        EXPECT_EQ(Text(read.Node()->Operand2()), L"(x+1)");
    }
}

TEST(RVIntermediateVariable, CopiesShareNothingAndStartWithFlagZero)
{
    const SymScalar x = Variable(L"x", 3);
    const SymScalar u = Intermediate(L"u", SumOf({x, SymScalar(1)}), 150);
    const SymScalar copy(u.Node()->Copy());
    EXPECT_NE(copy.Node(), u.Node());
    EXPECT_NE(copy.Node()->Operand2().Node(), u.Node()->Operand2().Node());
    EXPECT_EQ(IntermediateNode(copy).Flag(), 0);
    EXPECT_EQ(CanonicalComparison().Compare(*copy.Node(), *u.Node()), 0);
}
