// The applets' recalculation procedures: their shape, and their values when
// compiled or run. The Java procedure runs inside a test class that declares
// the inputs and outputs as fields, as the applet writer does; the
// JavaScript one under node with the variables declared by the test. Both
// get a safePow of the test's own that stands in for the applets' support
// code.

#include "algebra/base/CLocale.h"
#include "algebra/calculus/Summation.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/JavaCodeGenerators.h"
#include "export/tests/GeneratedPrograms.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using programs::Ascii;

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

// Outputs v and w over the inputs x and y, sharing the intermediate t; w
// holds a sum, which becomes a helper.
struct Recalculation
{
    SymScalar x = Variable(L"x", programs::X);
    SymScalar y = Variable(L"y", programs::Y);
    SymScalar k = Variable(L"k", 0);
    SymScalar t = Intermediate(L"t", x * x + y * y);
    SymScalar v = Intermediate(L"v", sqrt(t) * x + pow(y, SymScalar(3)));
    SymScalar w = Intermediate(
        L"w", SymScalar(new UnevaluatedSumRValue(k * pow(x, SymScalar(2)), k, SymScalar(1), SymScalar(3))) + t * y);
    SymScalarList Outputs() const
    {
        SymScalarList outputs;
        outputs.AppendCopy(v);
        outputs.AppendCopy(w);
        return outputs;
    }
};

struct Applet
{
    const char* language;
    std::function<std::unique_ptr<CodeGenerator>()> make;
    const wchar_t* name;
    const wchar_t* header;
    const wchar_t* declaration; // of t
};

std::vector<Applet> Applets()
{
    return {
        {"Java", [] { return std::make_unique<JavaAppletCodeGenerator>(); }, L"GeometryRecalc",
         L"void GeometryRecalc(\n){\n", L"    double t = 0;\n"},
        {"JavaScript", [] { return std::make_unique<JavaScriptAppletCodeGenerator>(); }, L"recalcGeometry",
         L"function recalcGeometry(\n){\n", L"    var t = 0;\n"},
    };
}

std::wstring Procedure(CodeGenerator& generator, const std::wstring& name, const SymScalarList& outputs)
{
    CodeWriter writer;
    generator.WriteOutputsProcedure(name, outputs, writer);
    return writer.text;
}

size_t Count(const std::wstring& text, wchar_t c)
{
    size_t count = 0;
    for (wchar_t each : text)
        count += each == c;
    return count;
}
} // namespace

TEST(AppletCode, AssignsTheOutputsAfterTheIntermediatesWithoutDeclaringThem)
{
    const Recalculation r;
    for (const Applet& applet : Applets())
    {
        SCOPED_TRACE(applet.language);
        const std::unique_ptr<CodeGenerator> generator = applet.make();
        const std::wstring text = Procedure(*generator, applet.name, r.Outputs());
        SCOPED_TRACE(Ascii(text));
        const size_t head = text.find(applet.header);
        ASSERT_NE(head, std::wstring::npos);
        const std::wstring procedure = text.substr(head);
        EXPECT_EQ(procedure.find(std::wstring(applet.header) + applet.declaration), 0u);
        const size_t tAt = procedure.find(L"    t=");
        const size_t vAt = procedure.find(L"    v=");
        const size_t wAt = procedure.find(L"    w=");
        ASSERT_NE(tAt, std::wstring::npos);
        EXPECT_LT(tAt, vAt);
        EXPECT_LT(vAt, wAt);
        EXPECT_NE(wAt, std::wstring::npos);
        EXPECT_EQ(procedure.find(L" v = 0"), std::wstring::npos);
        EXPECT_EQ(procedure.find(L" w = 0"), std::wstring::npos);
        EXPECT_EQ(procedure.substr(procedure.size() - 4), L";\n}\n");
        // The sum's helpers stand in front, their powers through safePow and
        // their parameters written in full.
        EXPECT_NE(text.substr(0, head).find(L"safePow("), std::wstring::npos);
        EXPECT_NE(text.substr(0, head).find(L"F__f0(\n     "), std::wstring::npos);
        EXPECT_EQ(text.substr(head).find(L"Math.pow"), std::wstring::npos);
    }
}

TEST(AppletCode, ClosesTheEmptyParameterListOnceWhateverTheCounts)
{
    const Recalculation r;
    for (const Applet& applet : Applets())
    {
        SCOPED_TRACE(applet.language);
        const std::wstring empty = Procedure(*applet.make(), applet.name, SymScalarList());
        EXPECT_EQ(empty, std::wstring(applet.header) + L"}\n");
        EXPECT_EQ(Count(empty, L')'), 1u);
        // An output that reaches no input nor intermediate.
        SymScalarList constant;
        constant.AppendCopy(Intermediate(L"c", SymScalar(2)));
        const std::wstring text = Procedure(*applet.make(), applet.name, constant);
        EXPECT_EQ(text.find(applet.header), 0u) << Ascii(text);
        EXPECT_EQ(Count(text, L')'), 1u) << Ascii(text);
    }
    // The closing line is a line of its own.
    CodeWriter writer;
    JavaAppletCodeGenerator().WriteClosingParenthesis(SymScalarList(), writer, true);
    JavaScriptAppletCodeGenerator().WriteClosingParenthesis(SymScalarList(), writer, false);
    EXPECT_EQ(writer.text, L")\n)\n");
}

TEST(AppletCode, CallsARegisteredFunctionWithoutDefiningIt)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar applied = ApplyUserFunction(L"f", x, PowerOf(x, SymScalar(2)), x + SymScalar(1));
    SymScalarList outputs;
    outputs.AppendCopy(Intermediate(L"v", applied * SymScalar(3)));
    JavaScriptAppletCodeGenerator registered;
    registered.AddUserFunction(applied);
    const std::wstring text = Procedure(registered, L"recalcGeometry", outputs);
    EXPECT_EQ(text.find(L"function recalcGeometry(\n){\n"), 0u) << Ascii(text);
    EXPECT_NE(text.find(L"f((x+1.0))"), std::wstring::npos) << Ascii(text);
    // Unregistered, the function is written as a helper in front.
    JavaScriptAppletCodeGenerator unregistered;
    EXPECT_EQ(Procedure(unregistered, L"recalcGeometry", outputs).find(L"function f(\n"), 0u);
}

// Compiled with javac and run with java, and run under node, with x = 1.25
// and y = -0.75 declared by the test, each procedure sets every output to
// the engine's value.
TEST(AppletCode, TheProceduresSetTheEnginesValues)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"javac", "java", "node"}));
    const ScopedCLocale locale;
    const Recalculation r;
    const std::vector<double> expected = {r.v.Node()->Evaluate().Value(), r.w.Node()->Evaluate().Value()};
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const std::string java = Ascii(Procedure(*Applets()[0].make(), L"GeometryRecalc", r.Outputs()));
    folder.Write("Probe.java",
                 "public class Probe\n{\ndouble x = 1.25, y = -0.75;\ndouble v, w;\n"
                 "double safePow(double a, double b) { return Math.pow(a, b); }\n" +
                     java +
                     "public static void main(String[] arguments)\n{\n    Probe p = new Probe();\n"
                     "    p.GeometryRecalc();\n    System.out.println(String.format(\"%.17g\", p.v));\n"
                     "    System.out.println(String.format(\"%.17g\", p.w));\n}\n}\n");
    const std::string script = Ascii(Procedure(*Applets()[1].make(), L"recalcGeometry", r.Outputs()));
    folder.Write("probe.js", "var x = 1.25, y = -0.75;\nvar v, w;\n"
                             "function safePow(a, b) { return Math.pow(a, b); }\n" +
                                 script +
                                 "recalcGeometry();\nconsole.log(v.toPrecision(17));\n"
                                 "console.log(w.toPrecision(17));\n");
    const consumers::Run built = consumers::Execute({"javac", "-d", ".", "Probe.java"}, folder.Path());
    ASSERT_TRUE(built.Succeeded()) << built.output << java;
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"java", "-Duser.language=en", "-cp", ".", "Probe"},
          std::vector<std::string>{"node", "probe.js"}})
    {
        SCOPED_TRACE(command.front());
        const consumers::Run run = consumers::Execute(command, folder.Path());
        ASSERT_TRUE(run.Succeeded()) << run.output << script;
        const std::vector<double> values = consumers::Numbers(run.output);
        ASSERT_EQ(values.size(), expected.size()) << run.output;
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i])));
    }
}
