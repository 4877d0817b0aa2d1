// The exact texts of the C and Java families where their shape matters to
// a reader or a consumer: helper functions and prototypes, output
// parameters, array procedures and the applet vocabulary.

#include "algebra/tests/PrintTestSupport.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Summation.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

// The user function f(t) = t·t.
SymFunction SquareFunction()
{
    const SymScalar t = Variable(L"t", 0);
    const SymFunction body(new SymFunctionBody(t * t, t));
    return SymFunction(new SymGenericFunction(ZRName::FromText(L"f"), body, true));
}

SymScalar Applied(const SymFunction& function, const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, function));
}

size_t Occurrences(const std::wstring& text, const std::wstring& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

std::wstring Lines(std::initializer_list<const wchar_t*> lines)
{
    std::wstring text;
    for (const wchar_t* line : lines)
        text += std::wstring(line) + L"\n";
    return text;
}
} // namespace

TEST(CFamilyText, ADerivativeOfAUserFunctionIsACentralDifferenceAfterItsPrototypes)
{
    const SymFunction f = SquareFunction();
    const SymFunction derivative(new SymDerivativeFunction(f));
    const SymScalar x = Variable(L"x", 1.5);
    CCodeGenerator generator;
    EXPECT_EQ(generator.WriteScalarCode(L"N", Applied(derivative, x)),
              Lines({L"double f(double);", L"", L"double D_f(double);", L"", L"double D_f(", L"     double x )",
                     L"{", L"    double ret = 0.0;", L"    double h = 1e-05;", L"    ret = f(x + h);",
                     L"    ret = ret - f(x - h);", L"    ret = ret / (2*h) ;", L"    return ret;", L"}", L"",
                     L"double f(", L"     double t )", L"{", L"    return (t*t);", L"}", L""}) +
                  L"D_f(x)");
}

TEST(CFamilyText, AUserFunctionIsWrittenOnceAndNeverWhenRecorded)
{
    const SymFunction f = SquareFunction();
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar twice = Applied(f, x) + Applied(f, y);
    const std::wstring written = CCodeGenerator().WriteScalarCode(L"N", twice);
    EXPECT_EQ(Occurrences(written, L"double f(double);"), 1u);
    EXPECT_EQ(Occurrences(written, L"double f(\n"), 1u);

    CCodeGenerator provided;
    provided.AddUserFunction(Applied(f, Variable(L"u", 0)));
    EXPECT_EQ(provided.WriteScalarCode(L"N", twice), L"(f(x)+f(y))");

    // A body without its parameter still takes one, as its calls pass one.
    const SymScalar a = Variable(L"a", 0.25);
    const SymFunction constant(new SymGenericFunction(
        ZRName::FromText(L"g"), SymFunction(new SymFunctionBody(a + SymScalar(1), Variable(L"t", 0))), true));
    EXPECT_EQ(CCodeGenerator().WriteScalarCode(L"N", Applied(constant, x)),
              Lines({L"double g(double);", L"", L"double g(", L"     double t )", L"{", L"    double a = 0.25;",
                     L"    return (a+1.0);", L"}", L""}) +
                  L"g(x)");

    // A function without a body is not written; its call stays.
    const SymFunction unknown(new SymGenericFunction(ZRName::FromText(L"h"), SymFunction(), false));
    EXPECT_EQ(CCodeGenerator().WriteScalarCode(L"N", Applied(unknown, x)), L"h(x)");
}

TEST(CFamilyText, VectorProceduresPassTheirOutputsAsTheLanguageCan)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar t = Intermediate(L"t", x + SymScalar(1));
    struct Case
    {
        const char* language;
        std::unique_ptr<CCodeGenerator> generator;
        const wchar_t* firstOutput;
        const wchar_t* secondOutput;
        const wchar_t* declaration;
    };
    Case cases[] = {
        {"C", std::make_unique<CCodeGenerator>(), L"     double *N_x_ ,", L"     double *N_y_ )",
         L"    double t;"},
        {"C++", std::make_unique<CppCodeGenerator>(), L"     double &N_x_ ,", L"     double &N_y_ )",
         L"    double t;"},
        {"C#", std::make_unique<CSharpCodeGenerator>(), L"     out double N_x_ ,", L"     out double N_y_ )",
         L"    double t = 0;"},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        const std::wstring text = c.generator->WriteVectorCode(L"N", t * x, x);
        EXPECT_NE(text.find(std::wstring(L"\n") + c.firstOutput + L"\n" + c.secondOutput + L"\n"),
                  std::wstring::npos)
            << text;
        EXPECT_NE(text.find(std::wstring(L"\n") + c.declaration + L"\n"), std::wstring::npos) << text;
    }
    // C# declares every local assigned and needs no prototypes.
    CSharpCodeGenerator sharp;
    const std::wstring text = sharp.WriteVectorCode(L"N", t * x, x);
    EXPECT_NE(text.find(L"    double N_x = 0;\n    double N_y = 0;\n"), std::wstring::npos);
    EXPECT_TRUE(sharp.prototypeWriter.text.empty());
}

TEST(JavaFamilyText, AVectorWithoutInputsFillsItsArray)
{
    const SymScalar c = Intermediate(L"c", SymScalar(2));
    struct Case
    {
        const char* language;
        std::unique_ptr<CodeGenerator> generator;
        std::wstring text;
    };
    Case cases[] = {
        {"Java", std::make_unique<JavaCodeGenerator>(),
         Lines({L"void N(", L"     double[] N_v )", L"{", L"    double N_x = 0;", L"    double N_y = 0;",
                L"    double c = 0;", L"    c=2.0;", L"    N_x=c;", L"    N_y=3.0;", L"    N_v[0] = N_x;",
                L"    N_v[1] = N_y;", L"}"})},
        {"JavaScript", std::make_unique<JavaScriptCodeGenerator>(),
         Lines({L"function N(", L"     N_v )", L"{", L"    var N_x = 0;", L"    var N_y = 0;", L"    var c = 0;",
                L"    c=2.0;", L"    N_x=c;", L"    N_y=3.0;", L"    N_v[0] = N_x;", L"    N_v[1] = N_y;", L"}"})},
        {"ActionScript", std::make_unique<ActionScriptCodeGenerator>(),
         Lines({L"public function N(", L"     N_v:Array)", L":void", L"{", L"    var N_x:Number;",
                L"    var N_y:Number;", L"    var c:Number;", L"    c=2.0;", L"    N_x=c;", L"    N_y=3.0;",
                L"    N_v[0] = N_x;", L"    N_v[1] = N_y;", L"}"})},
    };
    for (Case& k : cases)
    {
        SCOPED_TRACE(k.language);
        EXPECT_EQ(k.generator->WriteVectorCode(L"N", c, SymScalar(3)), k.text);
    }
}

TEST(JavaFamilyText, ScalarFunctionsFollowEachLanguage)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar c = Intermediate(L"c", SymScalar(2));
    const SymScalar t = Intermediate(L"t", x * c);
    struct Case
    {
        const char* language;
        std::unique_ptr<CodeGenerator> generator;
        SymScalar scalar;
        std::wstring text;
    };
    Case cases[] = {
        {"Java without inputs", std::make_unique<JavaCodeGenerator>(), c + SymScalar(1),
         Lines({L"double N()", L"{", L"    double c = 0;", L"    c=2.0;", L"    return (c+1.0);", L"}"})},
        {"JavaScript", std::make_unique<JavaScriptCodeGenerator>(), t,
         Lines({L"function N(", L"     x )", L"{", L"    var t = 0;", L"    var c = 0;", L"    c=2.0;",
                L"    t=(x*c);", L"    return t;", L"}"})},
        {"ActionScript", std::make_unique<ActionScriptCodeGenerator>(), t,
         Lines({L"public function N(", L"     x:Number )", L"    :Number", L"{", L"    var t:Number;",
                L"    var c:Number;", L"    c=2.0;", L"    t=(x*c);", L"    return t;", L"}"})},
    };
    for (Case& k : cases)
    {
        SCOPED_TRACE(k.language);
        EXPECT_EQ(k.generator->WriteScalarCode(L"N", k.scalar), k.text);
    }
}

TEST(JavaFamilyText, AppletModeChangesPowersAndSinhIsNeverACall)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar power = PowerOf(x, Rational(1, 3));
    struct Case
    {
        const char* language;
        std::function<std::unique_ptr<JavaCodeGenerator>(bool)> make;
    };
    const Case cases[] = {
        {"Java", [](bool applet) { return std::make_unique<JavaCodeGenerator>(applet); }},
        {"JavaScript", [](bool applet) { return std::make_unique<JavaScriptCodeGenerator>(applet); }},
        {"ActionScript",
         [](bool applet) -> std::unique_ptr<JavaCodeGenerator>
         {
             if (applet)
                 return nullptr;
             return std::make_unique<ActionScriptCodeGenerator>();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(c.make(false)->FormatScalar(power).rfind(L"Math.pow(", 0), 0u);
        if (const auto applet = c.make(true))
            EXPECT_EQ(applet->FormatScalar(power).rfind(L"safePow(", 0), 0u);
        const std::wstring hyperbolic = c.make(false)->FormatScalar(sinh(x) + cosh(x) + tanh(x));
        EXPECT_EQ(hyperbolic.find(L"sinh"), std::wstring::npos) << hyperbolic;
        EXPECT_EQ(hyperbolic.find(L"cosh"), std::wstring::npos) << hyperbolic;
        EXPECT_EQ(hyperbolic.find(L"tanh"), std::wstring::npos) << hyperbolic;
    }
}

TEST(JavaFamilyText, TheAppletRecalculationTakesNoParametersButItsHelpersDo)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar k = Variable(L"k", 0);
    const SymScalar sum(new UnevaluatedSumRValue(k * x, k, SymScalar(1), SymScalar(3)));
    const SymScalar t = Intermediate(L"t", sum);
    JavaAppletCodeGenerator generator;
    CodeWriter writer;
    SymScalarList outputs;
    outputs.AppendCopy(t * x);
    generator.WriteOutputsProcedure(L"recalc", outputs, writer);
    // The helpers come first, with their parameters; the procedure reads x
    // from the applet's fields, and its outputs are the applet writer's.
    EXPECT_EQ(writer.text.find(L"double F__f0(\n"), 0u) << writer.text;
    EXPECT_NE(writer.text.find(L"double F__f0Sum(\n     double x )\n"), std::wstring::npos) << writer.text;
    EXPECT_NE(writer.text.find(L"void recalc(\n){\n    double t = 0;\n    t=F__f0Sum(x);\n}\n"),
              std::wstring::npos)
        << writer.text;
}

TEST(JavaFamilyText, TermFunctionsPrecedeTheHelpersThatCallThem)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar k = Variable(L"k", 0);
    const SymScalar t = Variable(L"t", 0);
    const SymScalar inner(new UnevaluatedSumRValue(k * t * x, k, SymScalar(1), SymScalar(3)));
    const SymScalar nested(new IntegralRValue(inner, t, SymScalar(0), x));
    struct Case
    {
        const char* language;
        std::unique_ptr<CodeGenerator> generator;
        const wchar_t* function;
    };
    Case cases[] = {
        {"Java", std::make_unique<JavaCodeGenerator>(), L"double "},
        {"JavaScript", std::make_unique<JavaScriptCodeGenerator>(), L"function "},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        const std::wstring text = c.generator->WriteScalarCode(L"N", nested);
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        // Each helper stands whole: the inner sum's pair, then the integral's.
        for (const wchar_t* term : {L"F__f0", L"F__f1"})
        {
            const size_t termAt = text.find(c.function + std::wstring(term) + L"(\n");
            ASSERT_NE(termAt, std::wstring::npos) << term;
            const size_t callerAt = text.find(c.function + std::wstring(term), termAt + 1);
            ASSERT_NE(callerAt, std::wstring::npos) << term;
            EXPECT_LT(termAt, callerAt);
        }
        EXPECT_EQ(text.substr(text.rfind(L'\n') + 1), L"F__f0Integral(x,0.0,x)");
    }
}
