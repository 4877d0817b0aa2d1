#include "algebra/print/ProgrammingSyntaxes.h"

#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/tests/PrintTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
const wchar_t* const PiDigits = L"3.1415926535897932";

struct ProgramCase
{
    const char* what;
    SymScalar expression;
    const wchar_t* javaScript;
    const wchar_t* c;
    const wchar_t* cSharp;
    const wchar_t* visualBasic;
    const wchar_t* vba;
};

std::vector<ProgramCase> ProgramCases()
{
    const SymScalar x = Variable(L"x", 1.25);
    const SymScalar y = Variable(L"y", -0.5);
    const SymScalar two(2);
    const SymScalar bound = Variable(L"b", 0);
    bound.Node()->Bind(two);
    return {
        {"power", PowerOf(x, two), L"Math.pow(x,2)", L"pow(x,2.0)", L"Math.Pow(x,2.0)", L"(x)^(2.0)",
         L"(x)^(2.0)"},
        {"integer", SymScalar(3), L"3", L"3.0", L"3.0", L"3.0", L"3.0"},
        {"negative integer", SymScalar(-3), L"-3", L"(-3.0)", L"(-3.0)", L"(-3.0)", L"(-3.0)"},
        {"rational", Rational(1, 3), L"0.333333333333333315", L"0.333333333333333", L"0.333333333333333",
         L"0.333333333333333", L"0.333333333333333"},
        {"negative real", Real(-2.5), L"(-2.5)", L"(-2.5)", L"(-2.5)", L"(-2.5)", L"(-2.5)"},
        {"pi", SymScalar::Pi(), L"Math.PI", PiDigits, L"Math.PI", L"Math.PI", PiDigits},
        {"bound variable", bound, L"b", L"b", L"b", L"b", L"b"},
        {"sum", SumOf({x, two}), L"(x+2)", L"(x+2.0)", L"(x+2.0)", L"(x+2.0)", L"(x+2.0)"},
        {"product", ProductOf({x, y}), L"(x*y)", L"(x*y)", L"(x*y)", L"(x*y)", L"(x*y)"},
        {"list", ListNodeOf({x, y}), L"{x,y}", L"{x,y}", L"{x,y}", L"{x,y}", L"{x,y}"},
        {"equation", SymScalar(new EqualRValue(x, y, 0, 1)), L"x==y", L"x==y", L"x==y", L"x=y", L"x=y"},
        {"inequality", SymScalar(new InequalityRValue(x, y, InequalityRValue::LessOrEqual)), L"x<=y", L"x<=y",
         L"x<=y", L"x<=y", L"x<=y"},
        {"and", SymScalar(new LogicalAndRValue(Greater(x, y), Less(y, x))), L"(x>y) && (y<x)",
         L"(x>y) && (y<x)", L"(x>y) && (y<x)", L"(x>y) And (y<x)", L"(x>y) And (y<x)"},
        {"or", SymScalar(new LogicalOrRValue(Greater(x, y), Less(y, x))), L"(x>y) || (y<x)",
         L"(x>y) || (y<x)", L"(x>y) || (y<x)", L"(x>y) Or (y<x)", L"(x>y) Or (y<x)"},
        {"not", SymScalar(new LogicalNotRValue(Greater(x, y))), L"!(x>y)", L"!(x>y)", L"!(x>y)", L"Not (x>y)",
         L"Not (x>y)"},
        {"arc tangent", atan(x), L"Math.atan(x)", L"atan(x)", L"Math.Atan(x)", L"Math.atan(x)", L"Atn(x)"},
        {"absolute value", fabs(x), L"Math.abs(x)", L"fabs(x)", L"Math.Abs(x)", L"Math.Abs(x)", L"Abs(x)"},
        {"logarithm", log(x), L"Math.log(x)", L"log(x)", L"Math.Log(x)", L"Math.Log(x)", L"Log(x)"},
        {"sign", signum(x), L"(x<0?-1:1)", L"(x<0?-1:1)", L"(x<0?-1:1)", L"IIf((x)<0,-1,1)",
         L"IIf((x)<0,-1,1)"},
        {"square root node", SymScalar(new SqrtRValue(x)), L"Math.sqrt(x)", L"sqrt(x)", L"Math.Sqrt(x)",
         L"Math.Sqrt(x)", L"Sqr(x)"},
        {"unary minus", SymScalar(new UMinusRValue(x)), L"-(x)", L"-(x)", L"-(x)", L"-(x)", L"-(x)"},
        {"counted entry", SymScalar(new RVScalarPlusCount(x, 2)), L"(x)", L"(x)", L"(x)", L"(x)", L"(x)"},
        {"user function", ApplyUserFunction(L"f", x, PowerOf(x, two), y), L"f(y)", L"f(y)", L"f(y)", L"f(y)",
         L"f(y)"},
        {"two-argument arc tangent", SymScalar(new ATan2RValue(y, x)),
         L"((y)==0&&(x)==0?Math.PI/2:Math.atan2(y,x))", L"((y)==0&&(x)==0?3.1415926535897932/2:atan2(y,x))",
         L"((y)==0&&(x)==0?Math.PI/2:Math.Atan2(y,x))", L"IIf((y)=0 And (x)=0,Math.PI/2,Math.Atan2(y,x))",
         nullptr},
        {"zero test", SymScalar(new IfZeroRValue(x, y, two)), L"(Math.abs(x)<1.0e-7 ? y : 2)",
         L"(fabs(x)<1.0e-7 ? y : 2.0)", L"(Math.Abs(x)<1.0e-7 ? y : 2.0)", L"IIf(abs(x)<1.0e-7 , y , 2.0)",
         L"IIf(abs(x)<1.0e-7 , y , 2.0)"},
        {"piecewise without default", PiecewiseOf({Piece(x, Greater(x, y)), Piece(y, Less(x, y))}),
         L"(x>y ? x : x<y ? y : 0)", L"(x>y ? x : x<y ? y : 0)", L"(x>y ? x : x<y ? y : 0)",
         L"(IIf(x>y , x , IIf(x<y , y , 0)))", L"(IIf(x>y , x , IIf(x<y , y , 0)))"},
        {"piecewise with default", PiecewiseOf({Piece(x, Greater(x, y)), Otherwise(y)}), L"(x>y ? x : y)",
         L"(x>y ? x : y)", L"(x>y ? x : y)", L"(IIf(x>y , x , y))", L"(IIf(x>y , x , y))"},
        {"empty piecewise", PiecewiseOf({}), L"()", L"()", L"()", L"()", L"()"},
        {"difference (plain)", SymScalar(new DifferenceRValue(x, Rational(1, 3))), L"(x)-(1/3)", L"(x)-(1/3)",
         L"(x)-(1/3)", L"(x)-(1/3)", L"(x)-(1/3)"},
    };
}

class ProgrammingSyntaxes : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(ProgrammingSyntaxes, PrintTheLanguagesForms)
{
    const ProgramCase& c = GetParam();
    const RValue& node = *c.expression.Node();
    EXPECT_EQ(node.PrintJavaScript(0), c.javaScript);
    EXPECT_EQ(node.PrintC(), c.c);
    EXPECT_EQ(node.PrintCSharp(), c.cSharp);
    EXPECT_EQ(node.PrintVisualBasic(0), c.visualBasic);
    if (c.vba)
    {
        EXPECT_EQ(node.PrintVisualBasic(1), c.vba);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgrammingSyntaxes, ::testing::ValuesIn(ProgramCases()),
                         [](const ::testing::TestParamInfo<ProgramCase>& info)
                         { return CaseName(info.param.what); });
} // namespace

TEST(ProgrammingSyntax, SafePowerFlagSelectsSafePowInJavaScript)
{
    const SymScalar x = Variable(L"x", 1.25);
    const SymScalar nested = PowerOf(PowerOf(x, SymScalar(2)), SymScalar(3));
    EXPECT_EQ(PowerOf(x, SymScalar(2)).Node()->PrintJavaScript(1), L"safePow(x,2)");
    EXPECT_EQ(nested.Node()->PrintJavaScript(1), L"safePow(safePow(x,2),3)");
    // Only the low byte is the flag.
    EXPECT_EQ(nested.Node()->PrintJavaScript(0x100), L"Math.pow(Math.pow(x,2),3)");
}

TEST(ProgrammingSyntax, FunctionsALanguageLacksPrintTheirRewrittenForms)
{
    const SymScalar x = Variable(L"x", 0.25);
    const SinhRValue sinhOfX(x);
    const ASinRValue asinOfX(x);
    const ASinhRValue asinhOfX(x);
    EXPECT_EQ(sinhOfX.PrintJavaScript(0), L"(" + sinhOfX.ExponentialForm().Node()->PrintJavaScript(0) + L")");
    EXPECT_EQ(sinhOfX.PrintC(), L"sinh(x)");
    EXPECT_EQ(sinhOfX.PrintCSharp(), L"Math.Sinh(x)");
    EXPECT_EQ(sinhOfX.PrintVisualBasic(0), L"Math.Sinh(x)");
    EXPECT_EQ(sinhOfX.PrintVisualBasic(1),
              L"(" + sinhOfX.ExponentialForm().Node()->PrintVisualBasic(1) + L")");
    EXPECT_EQ(asinOfX.PrintC(), L"asin(x)");
    EXPECT_EQ(asinOfX.PrintVisualBasic(0), L"Math.Asin(x)");
    EXPECT_EQ(asinOfX.PrintVisualBasic(1),
              L"(" + asinOfX.ArcTangentForm().Node()->PrintVisualBasic(1) + L")");
    EXPECT_EQ(asinhOfX.PrintC(), L"(" + asinhOfX.LogarithmForm().Node()->PrintC() + L")");
    EXPECT_EQ(asinhOfX.PrintJavaScript(0), L"(" + asinhOfX.LogarithmForm().Node()->PrintJavaScript(0) + L")");
    EXPECT_EQ(asinhOfX.PrintVisualBasic(0),
              L"(" + asinhOfX.LogarithmForm().Node()->PrintVisualBasic(0) + L")");
}

TEST(ProgrammingSyntax, VBAWritesTheAngleOfAPointWithoutATwoArgumentArcTangent)
{
    const SymScalar x = Variable(L"x", 1.25);
    const SymScalar y = Variable(L"y", -0.5);
    const std::wstring angle = SymScalar(new ATan2RValue(y, x)).Node()->PrintVisualBasic(1);
    EXPECT_EQ(angle, VBAAngleText(L"y", L"x", PiDigits));
    EXPECT_EQ(angle.find(L"(y)/(x)"), std::wstring::npos);
    EXPECT_NE(angle.find(L"Atn("), std::wstring::npos);
}

TEST(ProgrammingSyntax, AVariablePrintsItsNameWhileBound)
{
    const SymScalar x = Variable(L"x", 1);
    x.Node()->Bind(SymScalar(2));
    EXPECT_EQ(x.Node()->PrintC(), L"x");
    EXPECT_EQ(x.Node()->PrintJavaScript(0), L"x");
    EXPECT_EQ(x.Node()->PrintVisualBasic(0), L"x");
    x.Node()->Unbind();
}

TEST(ProgrammingSyntax, AFunctionDefinitionPrintsItsBody)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar head = ApplyUserFunction(L"f", x, x, x);
    const SymScalar definition(new FunctionDefinition(head, PowerOf(x, SymScalar(2))));
    EXPECT_EQ(definition.Node()->PrintJavaScript(0), L"Math.pow(x,2)");
    EXPECT_EQ(definition.Node()->PrintVisualBasic(0), L"(x)^(2.0)");
}
