#include "algebra/nodes/PowerRValue.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/AlgebraSystemCodeGenerators.h"
#include "export/codegen/BasicCodeGenerators.h"
#include "export/codegen/CodeGeneratorRegistration.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
const wchar_t* const PiDigits = L"3.1415926535897932";

struct VocabularyCase
{
    const char* language;
    std::function<std::unique_ptr<CodeGenerator>()> make;
    const wchar_t* pi;
    const wchar_t* orText;
    const wchar_t* atan2Text;
    const wchar_t* powerText;
    const wchar_t* absText;
    const wchar_t* sign;
    bool hasHyperbolic;
    bool hasInverseSineCosine;
    // x^2, sin(x) and sinh(x) of the variable x through the generator.
    const wchar_t* square;
    const wchar_t* sine;
    const wchar_t* hyperbolicSine;
};

template <typename Generator> std::function<std::unique_ptr<CodeGenerator>()> Maker()
{
    return [] { return std::make_unique<Generator>(); };
}

std::vector<VocabularyCase> VocabularyCases()
{
    const wchar_t* const exponentialSinh = nullptr;
    return {
        {"C", Maker<CCodeGenerator>(), PiDigits, L"||", L"atan2", L"pow", L"fabs", L"(x<0?-1:1)", true, true,
         L"pow(x,2.0)", L"sin(x)", L"sinh(x)"},
        {"C++", Maker<CppCodeGenerator>(), PiDigits, L"||", L"atan2", L"pow", L"fabs", L"(x<0?-1:1)", true,
         true, L"pow(x,2.0)", L"sin(x)", L"sinh(x)"},
        {"C#", Maker<CSharpCodeGenerator>(), L"Math.PI", L"||", L"Math.Atan2", L"Math.Pow", L"Math.Abs",
         L"(x<0?-1:1)", true, true, L"Math.Pow(x,2.0)", L"Math.Sin(x)", L"Math.Sinh(x)"},
        {"Java", Maker<JavaCodeGenerator>(), L"Math.PI", L"||", L"Math.atan2", L"Math.pow", L"Math.abs",
         L"(x<0?-1:1)", false, true, L"Math.pow(x,2.0)", L"Math.sin(x)", exponentialSinh},
        {"JavaScript", Maker<JavaScriptCodeGenerator>(), L"Math.PI", L"||", L"Math.atan2", L"Math.pow",
         L"Math.abs", L"(x<0?-1:1)", false, true, L"Math.pow(x,2.0)", L"Math.sin(x)", exponentialSinh},
        {"ActionScript", Maker<ActionScriptCodeGenerator>(), L"Math.PI", L"||", L"Math.atan2", L"Math.pow",
         L"Math.abs", L"(x<0?-1:1)", false, true, L"Math.pow(x,2.0)", L"Math.sin(x)", exponentialSinh},
        {"Java applet", Maker<JavaAppletCodeGenerator>(), L"Math.PI", L"||", L"Math.atan2", L"safePow",
         L"Math.abs", L"(x<0?-1:1)", false, true, L"safePow(x,2.0)", L"Math.sin(x)", exponentialSinh},
        {"JavaScript applet", Maker<JavaScriptAppletCodeGenerator>(), L"Math.PI", L"||", L"Math.atan2",
         L"safePow", L"Math.abs", L"(x<0?-1:1)", false, true, L"safePow(x,2.0)", L"Math.sin(x)",
         exponentialSinh},
        {"Visual Basic", Maker<VBCodeGenerator>(), L"Math.Pi", L"Or", L"Math.Atan2", L"Math.Pow", L"Math.Abs",
         L"Math.Sign(x)", true, true, L"Math.Pow(x,2.0)", L"Math.Sin(x)", L"Math.Sinh(x)"},
        {"VBA", Maker<VBACodeGenerator>(), PiDigits, L"Or", L"atan2", L"pow", L"abs", L"Sgn(x)",
         false, false, L"(x)^(2.0)", L"Sin(x)", exponentialSinh},
    };
}

class CodeGeneratorVocabulary : public ::testing::TestWithParam<VocabularyCase>
{
};

TEST_P(CodeGeneratorVocabulary, GivesTheLanguagesWords)
{
    const VocabularyCase& c = GetParam();
    const std::unique_ptr<CodeGenerator> generator = c.make();
    EXPECT_EQ(generator->PiText(), c.pi);
    EXPECT_EQ(generator->OrText(), c.orText);
    EXPECT_EQ(generator->Atan2Text(), c.atan2Text);
    EXPECT_EQ(generator->PowerText(), c.powerText);
    EXPECT_EQ(generator->AbsText(), c.absText);
    EXPECT_EQ(generator->SignText(L"x"), c.sign);
    EXPECT_EQ(generator->HasHyperbolicFunctions(), c.hasHyperbolic);
    EXPECT_EQ(generator->HasInverseSineCosine(), c.hasInverseSineCosine);
    EXPECT_FALSE(generator->HasInverseHyperbolicFunctions());
}

TEST_P(CodeGeneratorVocabulary, PrintsExpressionsThroughIt)
{
    const VocabularyCase& c = GetParam();
    const std::unique_ptr<CodeGenerator> generator = c.make();
    const SymScalar x = Variable(L"x", 0.5);
    EXPECT_EQ(generator->FormatScalar(PowerOf(x, SymScalar(2))), c.square);
    EXPECT_EQ(generator->FormatScalar(sin(x)), c.sine);
    const SinhRValue sinhOfX(x);
    const std::wstring rewritten =
        L"(" + sinhOfX.ExponentialForm().Node()->PrintCGenerated(*generator) + L")";
    EXPECT_EQ(sinhOfX.PrintCGenerated(*generator), c.hyperbolicSine ? c.hyperbolicSine : rewritten);
}

INSTANTIATE_TEST_SUITE_P(Languages, CodeGeneratorVocabulary, ::testing::ValuesIn(VocabularyCases()),
                         [](const ::testing::TestParamInfo<VocabularyCase>& info)
                         { return CaseName(info.param.language); });

} // namespace

TEST(BasicCodeGenerators, CloseEveryIifAPieceOpens)
{
    const SymScalar x = Variable(L"x", 0.5);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar piecewise = PiecewiseOf({Piece(x, Greater(x, y)), Piece(y, Less(x, y))});
    VBCodeGenerator visualBasic;
    EXPECT_EQ(visualBasic.FormatScalar(piecewise), L"(Iif(x>y,x,Iif(x<y,y,0)))");
    EXPECT_EQ(visualBasic.FormatScalar(PiecewiseOf({Piece(x, Greater(x, y))})), L"(Iif(x>y,x,0))");
    EXPECT_EQ(visualBasic.NearZeroTestText(L"x", L"a", L"b"), L"Iif(Math.Abs(x)<1.0e-7 , a , b)");
    EXPECT_EQ(visualBasic.FormatScalar(SymScalar(new LogicalOrRValue(Greater(x, y), Less(x, y)))),
              L"(x>y)Or(x<y)");
    VBACodeGenerator vba;
    EXPECT_EQ(vba.NearZeroTestText(L"x", L"a", L"b"), L"Iif(abs(x)<1.0e-7 , a , b)");
    EXPECT_EQ(vba.Atan2CallText(L"y", L"x"), VBAAngleText(L"y", L"x", PiDigits));
    EXPECT_EQ(vba.FormatScalar(SymScalar(new ASinRValue(x))).front(), L'(');
}

TEST(CFamilyCodeGenerators, CallAUserFunctionByItsName)
{
    const SymScalar x = Variable(L"x", 0.5);
    const SymScalar applied = ApplyUserFunction(L"f", x, PowerOf(x, SymScalar(2)), SumOf({x, SymScalar(1)}));
    EXPECT_EQ(CCodeGenerator().FormatScalar(applied), L"f((x+1.0))");
    EXPECT_EQ(JavaScriptCodeGenerator().FormatScalar(applied), L"f((x+1.0))");
    EXPECT_EQ(CSharpCodeGenerator().FormatScalar(applied), L"f((x+1.0))");
    EXPECT_EQ(VBCodeGenerator().FormatScalar(applied), L"f((x+1.0))");
}

TEST(CFamilyCodeGenerators, FrameAScalarWithIntermediatesAsAFunction)
{
    EXPECT_EQ(CCodeGenerator().WriteScalarCode(L"r", ExpressionWithIntermediates()),
              L"double r(\n     double x ,\n     double y )\n{\n    double t1;\n    double t2;\n"
              L"    t1=(x+1.0);\n    t2=pow(t1,2.0);\n    return (t2+y);\n}\n");
    EXPECT_EQ(VBACodeGenerator().WriteScalarCode(L"r", ExpressionWithIntermediates()),
              L"Function r(ByVal x As Double , ByVal y As Double  ) As Double\n    Dim t1 As Double\n"
              L"    Dim t2 As Double\n    t1=(x+1.0)\n    t2=(t1)^(2.0)\n    r = (t2+y)\nEnd Function\n");
}

TEST(AlgebraSystemCodeGenerators, DefineEachIntermediateInTheSystemsSyntax)
{
    const SymScalar expression = ExpressionWithIntermediates();
    struct SystemCase
    {
        const char* system;
        std::unique_ptr<CodeGenerator> generator;
        const wchar_t* code;
    };
    SystemCase cases[] = {
        {"Mathematica", std::make_unique<MathematicaCodeGenerator>(),
         L"    Module[ {\nt1, t2},    t1 = (x+1);\n    t2 = (t1)^(2);\n    (t2+y)\n    ]\n"},
        {"Maple", std::make_unique<MapleCodeGenerator>(),
         L"proc(\nx, y )    local t1,\n    t2\n;    t1 := (x+1);\n    t2 := (t1)^(2);\n    (t2+y);\nend;\n"},
        {"MuPAD", std::make_unique<MupadCodeGenerator>(),
         L"proc(\nx, y )    local t1,\n    t2\n;begin \n    t1 := (x+1);\n    t2 := (t1)^(2);\n    (t2+y);\n"
         L"end_proc;\n"},
        {"Derive", std::make_unique<DeriveCodeGenerator>(),
         L"Func(\nx, y    , t1 := 0,\n t2 := 0\n) := Prog(        t1 := (x+1), \n    t2 := (t1)^(2), \n"
         L"    RETURN (t2+y))\n"},
        {"Maxima", std::make_unique<MaximaCodeGenerator>(),
         L"proc(\nx, y ) := (     t1 : (x+1),\n    t2 : (t1)^(2),\n    (t2+y)\n)\n"},
        {"TI-Nspire", std::make_unique<NSpireCodeGenerator>(),
         L"define function(x, y) = Func\n:Local t1,t2\n:t1 := 0\r\n:t2 := 0\n:t1 := (x+1) \n:t2 := (t1)^(2) \n"
         L":RETURN (t2+y)\n:EndFunc"},
    };
    for (SystemCase& c : cases)
    {
        SCOPED_TRACE(c.system);
        CodeWriter writer;
        c.generator->WriteScalarFunction(std::wstring(), expression, writer);
        EXPECT_EQ(writer.text, c.code);
    }
    EXPECT_EQ(MapleCodeGenerator().WriteScalarCode(L"r", expression),
              L"r := proc(\nx, y )    local t1,\n    t2\n;    t1 := (x+1);\n    t2 := (t1)^(2);\n    (t2+y);\n"
              L"end;\n");
}

TEST(CodeGeneratorRegistration, InstallsAGeneratorForEveryLanguage)
{
    RegisterCodeGenerators();
    for (int32_t language = static_cast<int32_t>(CodeLanguage::C);
         language <= static_cast<int32_t>(CodeLanguage::NSpire); ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_NE(CodeGenerator::Create(static_cast<CodeLanguage>(language)), nullptr);
    }
    EXPECT_NE(dynamic_cast<JavaScriptAppletCodeGenerator*>(
                  CodeGenerator::Create(CodeLanguage::JavaScriptApplet).get()),
              nullptr);
}

TEST(CodeGeneratorRegistration, ScalarsWriteTheirCodeThroughTheRegisteredGenerators)
{
    RegisterCodeGenerators();
    const SymScalar expression = ExpressionWithIntermediates();
    EXPECT_EQ(expression.PrintMaple(),
              L"proc(\nx, y )    local t1,\n    t2\n;    t1 := (x+1);\n    t2 := (t1)^(2);\n    (t2+y);\nend;\n");
    EXPECT_EQ(expression.PrintMaxima(), L"proc(\nx, y ) := (     t1 : (x+1),\n    t2 : (t1)^(2),\n    (t2+y)\n)\n");
    EXPECT_EQ(expression.PrintC(L"r"), CCodeGenerator().WriteScalarCode(L"r", expression));
    EXPECT_EQ(expression.PrintVB(L"r", 0),
              L"Function r(ByVal x As Double , ByVal y As Double  ) As Double\n    Dim t1 As Double\n"
              L"    Dim t2 As Double\n    t1=(x+1.0)\n    t2=Math.Pow(t1,2.0)\n    r = (t2+y)\nEnd Function\n");
    const SymScalar x = Variable(L"x", 0.5);
    const SymScalar square = PowerOf(x, SymScalar(2));
    EXPECT_EQ(square.PrintJava(L"r"), L"Math.pow(x,2.0)");
    EXPECT_EQ(square.PrintJavaScript(L"r"), L"Math.pow(x,2.0)");
    EXPECT_EQ(square.PrintActionScript(L"r"), L"Math.pow(x,2.0)");
    EXPECT_EQ(square.PrintCSharp(L"r"), L"Math.Pow(x,2.0)");
    EXPECT_EQ(square.PrintVB(L"r", 1), L"(x)^(2.0)");
    // Without intermediates the systems get the node with indexed names.
    EXPECT_EQ(SymScalar(ZRName::FromText(L"x[1]"), ZRReal(2.0)).PrintMaple(), L"x[1]");
}
