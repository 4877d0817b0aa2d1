#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/tests/PrintTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
struct CalculusCase
{
    const char* what;
    SymScalar expression;
    SystemTexts texts;
};

SymScalar SumOfSquares(const SymScalar& k, const SymScalar& n)
{
    return SymScalar(new UnevaluatedSumRValue(PowerOf(k, SymScalar(2)), k, SymScalar(1), n));
}

SymScalar Assumption(const SymScalar& operand, int32_t kind)
{
    return SymScalar(new RVAssumption(operand, kind));
}

std::vector<CalculusCase> CalculusCases()
{
    const SymScalar x = Variable(L"x", 1.25);
    const SymScalar k = Variable(L"k", 1);
    const SymScalar n = Variable(L"n", 4);
    const SymScalar t = Variable(L"t", 0.5);
    const SymScalar square = PowerOf(x, SymScalar(2));
    const std::wstring plainDerivative = L"diff((x)^(2),x)";
    const SymScalar equation(new EqualRValue(square, SymScalar(2), 0, 1));
    return {
        {"sum of squares",
         SumOfSquares(k, n),
         {L"Sum[(k)^(2),{k,1,n}]", L"sum((k)^(2),k=1..n)", L"sum((k)^(2),k,1,n)", L"sum((k)^(2),k,1,n)",
          L"sum((k)^(2),k,1,n)", L"sum((k)^(2),k,1,n)"}},
        {"indefinite integral",
         SymScalar(new IndefiniteIntegralRValue(square, x)),
         {L"Integrate[(x)^(2),x]", L"int((x)^(2),x)", L"int((x)^(2),x)", L"int((x)^(2),x)", L"int((x)^(2),x)",
          L"int((x)^(2),x)"}},
        {"definite integral",
         SymScalar(new IntegralRValue(sin(x), x, SymScalar(0), SymScalar::Pi())),
         {L"Integrate[Sin[x],{x,0,Pi}]", L"int(sin(x),x=0..Pi)", L"int(sin(x),x,0,PI)", L"int(sin(x),x,0,PI)",
          L"int(sin(x),x,0,%pi)", L"int(sin(x),x,0,pi)"}},
        {"derivative",
         SymScalar(new DerivativeRValue(square, x)),
         {plainDerivative, plainDerivative, plainDerivative, plainDerivative, plainDerivative,
          L"d((x)^(2),x)"}},
        {"delayed derivative",
         SymScalar(new DelayedEvaluationDerivativeRValue(square, x)),
         {plainDerivative, plainDerivative, plainDerivative, plainDerivative, plainDerivative,
          L"d((x)^(2),x)"}},
        {"solve",
         SymScalar(new SolveRValue(equation, x, ZRReal(1.0))),
         {L"Solve[(x)^(2)==2,x]", L"solve((x)^(2)=2,x)", L"solve((x)^(2)=2,x)", L"\"solve((x)^(2)=2,x)\"",
          L"solve((x)^(2)=2,x)", L"solve((x)^(2)=2,x)"}},
        {"implicitize",
         SymScalar(new ImplicitizeRValue(cos(t), sin(t), t)),
         {L"Implicitize[Cos[t],Sin[t],t]", L"implicitize(cos(t),sin(t),t)", L"implicitize(cos(t),sin(t),t)",
          L"\"implicitize(cos(t),sin(t),t)\"", L"implicitize(cos(t),sin(t),t)",
          L"implicitize(cos(t),sin(t),t)"}},
        {"positive assumption",
         Assumption(x, RVAssumption::Positive),
         {L"x>0", L"x>0", L"x>0", L"x>0", L"x>0", L"x>0"}},
        {"negative assumption",
         Assumption(SumOf({x, SymScalar(-2)}), RVAssumption::Negative),
         {L"(x+(-2))<0", L"(x+(-2))<0", L"(x+(-2))<0", L"(x+(-2))<0", L"(x+(-2))<0", L"(x+(-2))<0"}},
        {"non-negative assumption",
         Assumption(x, RVAssumption::NonNegative),
         {L"x>=0", L"x>=0", L"x>=0", L"x>=0", L"x>=0", L"x>=0"}},
        {"non-positive assumption",
         Assumption(x, RVAssumption::NonPositive),
         {L"x<=0", L"x<=0", L"x<=0", L"x<=0", L"x<=0", L"x<=0"}},
        {"result with assumptions",
         SymScalar(new RVExpressionWithAssumptions(sin(x), ListOf({Assumption(x, RVAssumption::Positive)}))),
         {L"{Sin[x],x>0}", L"[sin(x),x>0]", L"[sin(x),x>0]", L"[sin(x),x>0]", L"[sin(x),x>0]",
          L"[sin(x),x>0]"}},
        {"result without assumptions",
         SymScalar(new RVExpressionWithAssumptions(x, SymScalarList())),
         {L"{x}", L"[x]", L"[x]", L"[x]", L"[x]", L"[x]"}},
    };
}

class CalculusSyntaxes : public ::testing::TestWithParam<CalculusCase>
{
};

TEST_P(CalculusSyntaxes, PrintEachSystemsForm)
{
    ExpectSystemTexts(*GetParam().expression.Node(), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculusSyntaxes, ::testing::ValuesIn(CalculusCases()),
                         [](const ::testing::TestParamInfo<CalculusCase>& info)
                         { return CaseName(info.param.what); });
} // namespace

TEST(CalculusSyntax, OperandsHoldingIntermediatesGoThroughTheSystemsGenerator)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar integral(new IndefiniteIntegralRValue(ExpressionWithIntermediates(), x));
    EXPECT_EQ(integral.Node()->PrintMaple(1), L"int((t2+y),x)");
    const RegisteredForMaple registered;
    EXPECT_EQ(integral.Node()->PrintMaple(1), L"int(t1=(x+1.0);\nt2=pow(t1,2.0);\n(t2+y)\n,x)");
}

TEST(CalculusSyntax, SumsAndIntegralsStandForTheGeneratorsTextsInGeneratedCode)
{
    BaseVocabularyGenerator generator;
    const SymScalar k = Variable(L"k", 1);
    const SymScalar x = Variable(L"x", 1);
    const SymScalar sum = SumOfSquares(k, SymScalar(3));
    EXPECT_EQ(sum.Node()->PrintCGenerated(generator), generator.SumText(*sum.Node()));
    const SymScalar third = Rational(1, 3);
    const SymScalar integral(new IntegralRValue(PowerOf(x, third), x, SymScalar(0), SymScalar(1)));
    EXPECT_EQ(integral.Node()->PrintCGenerated(generator), L"integrate((x)^(1/3),x,0,1)");
    // Outside generated code they print their plain forms.
    EXPECT_EQ(sum.Node()->PrintC(), L"sum((k)^(2),k=1,3)");
    EXPECT_EQ(integral.Node()->PrintVisualBasic(1), L"integrate((x)^(1/3),x,0,1)");
}

TEST(CalculusSyntax, CodeComputesTheExpressionOfAResultWithAssumptions)
{
    BaseVocabularyGenerator generator;
    const SymScalar x = Variable(L"x", 2);
    const SymScalar result(new RVExpressionWithAssumptions(
        PowerOf(x, SymScalar(2)), ListOf({SymScalar(new RVAssumption(x, RVAssumption::Positive))})));
    const RValue& node = *result.Node();
    EXPECT_EQ(node.PrintJavaScript(1), L"safePow(x,2)");
    EXPECT_EQ(node.PrintC(), L"pow(x,2.0)");
    EXPECT_EQ(node.PrintCSharp(), L"Math.Pow(x,2.0)");
    EXPECT_EQ(node.PrintVisualBasic(0), L"(x)^(2.0)");
    EXPECT_EQ(node.PrintCGenerated(generator), L"pow(x,2.0)");
}

TEST(CalculusSyntax, ADerivativeKeepsItsPlainFormInC)
{
    const SymScalar x = Variable(L"x", 2);
    const SymScalar derivative(new DerivativeRValue(sin(x), x));
    EXPECT_EQ(derivative.Node()->PrintC(), L"diff(sin(x),x)");
    EXPECT_EQ(derivative.Node()->PrintJavaScript(0), L"diff(sin(x),x)");
}
