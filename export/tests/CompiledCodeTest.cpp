// Generated code must compile and compute what the engine computes: a table
// of expressions is printed in C, Java and JavaScript, each program is built
// and run by the language's own tools, and the values it prints are compared
// with the engine's values. A language whose tools are missing is skipped.

#include "algebra/base/CLocale.h"
#include "algebra/base/WideString.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const double X = 1.25;
const double Y = -0.75;

struct Probe
{
    std::string what;
    SymScalar expression;
};

std::vector<Probe> Probes()
{
    const SymScalar x = Variable(L"x", X);
    const SymScalar y = Variable(L"y", Y);
    const SymScalar zero(0);
    return {
        {"square", pow(x, SymScalar(2))},
        {"rational power", pow(x, Rational(1, 3))},
        {"negative power", pow(y, SymScalar(-3))},
        {"quotient", SymScalarDivide(x, y)},
        {"square root", sqrt(x)},
        {"sine", sin(x)},
        {"cosine", cos(y)},
        {"tangent", tan(x)},
        {"exponential", exp(y)},
        {"logarithm", log(x)},
        {"arc sine", asin(y)},
        {"arc cosine", acos(y)},
        {"arc tangent", atan(x)},
        {"hyperbolic sine", sinh(x)},
        {"hyperbolic cosine", cosh(y)},
        {"hyperbolic tangent", tanh(y)},
        {"inverse hyperbolic sine", asinh(y)},
        {"inverse hyperbolic cosine", acosh(x + SymScalar(1))},
        {"inverse hyperbolic tangent", atanh(y)},
        {"angle, fourth quadrant", atan2(y, x)},
        {"angle, second quadrant", atan2(x, y)},
        {"angle, third quadrant", atan2(y, y)},
        {"angle at the origin", atan2(y - y, x - x)},
        {"angle on the negative x axis", atan2(y - y, -x)},
        {"angle on the negative y axis", atan2(y, x - x)},
        {"angle on the positive x axis", atan2(y - y, x)},
        {"angle just left of the negative y axis", atan2(y * Rational(4, 3), x * Real(-8e-10))},
        {"angle just below the negative x axis", atan2(y * Real(4e-12 / 3), x * Rational(-4, 5))},
        {"absolute value", fabs(y)},
        {"sign of a negative", signum(y)},
        {"sign of a positive", signum(x)},
        {"sign of zero", signum(x - x)},
        {"pi", SymScalar::Pi() * x},
        {"negative integer", x * SymScalar(-3)},
        {"negative rational", Rational(-1, 2) * x + y},
        {"negative real", x + Real(-2.5)},
        {"piecewise", PiecewiseOf({Piece(x, Greater(y, zero)), Otherwise(y * y)})},
        {"piecewise without default", PiecewiseOf({Piece(x, Less(y, zero)), Piece(y, Greater(y, zero))})},
        {"condition with connectives",
         PiecewiseOf({Piece(x, SymScalar(new LogicalAndRValue(Greater(x, zero), Less(y, zero))))})},
        {"zero test", SymScalar(new IfZeroRValue(x - x, y, x)) + SymScalar(1)},
    };
}

std::string Ascii(const std::wstring& text)
{
    std::string ascii;
    for (wchar_t c : text)
        ascii += c < 128 ? static_cast<char>(c) : '?';
    return ascii;
}

bool HasTool(const char* name)
{
    return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0;
}

// A fresh folder for the programs, removed with the object.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/quorrin-code-XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? made : "";
    }
    ~ScratchFolder()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    bool Made() const { return !path.empty(); }

private:
    std::string path;
};

// The standard output of the command; empty when it fails.
std::string Output(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    std::string output;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe) == 0 ? output : std::string();
}

std::vector<double> ParsedLines(const std::string& output)
{
    std::vector<double> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        values.push_back(ParseLeadingReal(line.c_str()));
    return values;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Compares the printed values, line by line, with the engine's.
void ExpectEngineValues(const std::vector<Probe>& probes, const std::vector<std::wstring>& texts,
                        const std::string& output)
{
    const std::vector<double> values = ParsedLines(output);
    ASSERT_EQ(values.size(), probes.size()) << output;
    for (size_t i = 0; i < probes.size(); ++i)
    {
        SCOPED_TRACE(probes[i].what + ": " + Ascii(texts[i]));
        const double expected = probes[i].expression.Node()->Evaluate().Value();
        EXPECT_NEAR(values[i], expected, 1e-12 * std::max(1.0, std::fabs(expected)));
    }
}

using Printer = std::function<std::wstring(const SymScalar&)>;

std::vector<std::wstring> Printed(const std::vector<Probe>& probes, const Printer& print)
{
    std::vector<std::wstring> texts;
    for (const Probe& probe : probes)
        texts.push_back(print(probe.expression));
    return texts;
}

std::string CProgram(const std::vector<std::wstring>& texts)
{
    std::string program = "#include <math.h>\n#include <stdio.h>\nint main(void)\n{\n";
    program += "    double x = 1.25;\n    double y = -0.75;\n";
    for (const std::wstring& text : texts)
        program += "    printf(\"%.17g\\n\", (double)(" + Ascii(text) + "));\n";
    return program + "    return 0;\n}\n";
}

std::string JavaProgram(const std::vector<std::wstring>& texts)
{
    std::string program = "public class Probe\n{\n    public static void main(String[] arguments)\n    {\n";
    program += "        double x = 1.25;\n        double y = -0.75;\n";
    for (const std::wstring& text : texts)
        program += "        System.out.println((double)(" + Ascii(text) + "));\n";
    return program + "    }\n}\n";
}

std::string JavaScriptProgram(const std::vector<std::wstring>& texts)
{
    std::string program = "const x = 1.25;\nconst y = -0.75;\n";
    for (const std::wstring& text : texts)
        program += "console.log((" + Ascii(text) + ").toPrecision(17));\n";
    return program;
}

std::string CValues(const ScratchFolder& folder, const std::vector<std::wstring>& texts)
{
    WriteFile(folder.File("probe.c"), CProgram(texts));
    const std::string program = folder.File("probe");
    if (Output("gcc -std=c99 -Wall -o " + program + " " + folder.File("probe.c") +
               " -lm 2>&1 && echo built") != "built\n")
        return std::string();
    return Output(program);
}

std::string JavaValues(const ScratchFolder& folder, const std::vector<std::wstring>& texts)
{
    WriteFile(folder.File("Probe.java"), JavaProgram(texts));
    if (Output("javac -d " + folder.File("") + " " + folder.File("Probe.java") + " 2>&1 && echo built") !=
        "built\n")
        return std::string();
    return Output("java -cp " + folder.File("") + " Probe");
}

std::string JavaScriptValues(const ScratchFolder& folder, const std::vector<std::wstring>& texts,
                             const std::string& prelude = std::string())
{
    WriteFile(folder.File("probe.js"), prelude + JavaScriptProgram(texts));
    return Output("node " + folder.File("probe.js"));
}
} // namespace

TEST(CompiledCode, CComputesTheEnginesValues)
{
    if (!HasTool("gcc"))
        GTEST_SKIP() << "no C compiler";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::vector<Probe> probes = Probes();
    const ScopedCLocale locale;
    {
        SCOPED_TRACE("direct C");
        const std::vector<std::wstring> texts =
            Printed(probes, [](const SymScalar& s) { return s.Node()->PrintC(); });
        ExpectEngineValues(probes, texts, CValues(folder, texts));
    }
    {
        SCOPED_TRACE("C generator");
        CCodeGenerator generator;
        const std::vector<std::wstring> texts =
            Printed(probes, [&generator](const SymScalar& s) { return generator.FormatScalar(s); });
        ExpectEngineValues(probes, texts, CValues(folder, texts));
    }
}

TEST(CompiledCode, JavaComputesTheEnginesValues)
{
    if (!HasTool("javac") || !HasTool("java"))
        GTEST_SKIP() << "no Java compiler";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::vector<Probe> probes = Probes();
    const ScopedCLocale locale;
    {
        SCOPED_TRACE("Java generator");
        JavaCodeGenerator generator;
        const std::vector<std::wstring> texts =
            Printed(probes, [&generator](const SymScalar& s) { return generator.FormatScalar(s); });
        ExpectEngineValues(probes, texts, JavaValues(folder, texts));
    }
    {
        SCOPED_TRACE("direct Java");
        const std::vector<std::wstring> texts =
            Printed(probes, [](const SymScalar& s) { return s.Node()->PrintJavaScript(0); });
        ExpectEngineValues(probes, texts, JavaValues(folder, texts));
    }
}

TEST(CompiledCode, JavaScriptComputesTheEnginesValues)
{
    if (!HasTool("node"))
        GTEST_SKIP() << "no JavaScript interpreter";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::vector<Probe> probes = Probes();
    const ScopedCLocale locale;
    {
        SCOPED_TRACE("direct JavaScript");
        const std::vector<std::wstring> texts =
            Printed(probes, [](const SymScalar& s) { return s.Node()->PrintJavaScript(0); });
        ExpectEngineValues(probes, texts, JavaScriptValues(folder, texts));
    }
    {
        SCOPED_TRACE("JavaScript generator");
        JavaScriptCodeGenerator generator;
        const std::vector<std::wstring> texts =
            Printed(probes, [&generator](const SymScalar& s) { return generator.FormatScalar(s); });
        ExpectEngineValues(probes, texts, JavaScriptValues(folder, texts));
    }
}

// A vector whose component holds an intermediate variable becomes a C
// procedure with output parameters; the program calls it and prints both.
TEST(CompiledCode, ACVectorProcedureComputesTheEnginesComponents)
{
    if (!HasTool("gcc"))
        GTEST_SKIP() << "no C compiler";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Made());
    const SymScalar x = Variable(L"x", X);
    const SymScalar y = Variable(L"y", Y);
    const SymScalar t(new RVIntermediateVariable(L"t", sqrt(x * x + y * y)));
    const std::vector<Probe> probes = {{"x component", SymScalarDivide(x, t)}, {"y component", atan2(y, t)}};
    const ScopedCLocale locale;
    const std::wstring procedure =
        CCodeGenerator().WriteVectorCode(L"v", probes[0].expression, probes[1].expression);
    SCOPED_TRACE(Ascii(procedure));
    const std::string program = "#include <math.h>\n#include <stdio.h>\n" + Ascii(procedure) +
                                "int main(void)\n{\n    double a, b;\n    v(1.25, -0.75, &a, &b);\n"
                                "    printf(\"%.17g\\n%.17g\\n\", a, b);\n    return 0;\n}\n";
    WriteFile(folder.File("vector.c"), program);
    const std::string binary = folder.File("vector");
    ASSERT_EQ(
        Output("gcc -std=c99 -Wall -o " + binary + " " + folder.File("vector.c") + " -lm 2>&1 && echo built"),
        "built\n");
    ExpectEngineValues(probes, {procedure, procedure}, Output(binary));
}

// VBA cannot be run here; its angle form uses only IIf, Sqr, Abs, Atn and
// the power operator, which JavaScript can stand in for. It keeps the
// quadrant and, like the engine, gives pi/2 at the origin.
TEST(CompiledCode, TheVBAAngleKeepsTheQuadrant)
{
    if (!HasTool("node"))
        GTEST_SKIP() << "no JavaScript interpreter";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Made());
    const double points[][2] = {{1, 0.5}, {-1, 0.5}, {-1, -0.5}, {1, -0.5}, {-1, 0},
                                {0, 1},   {0, -1},   {2, 0},     {0, 0}};
    std::vector<std::wstring> texts;
    std::vector<double> expected;
    const ScopedCLocale locale;
    for (const auto& point : points)
    {
        const std::wstring px = WideStringFromNarrow(FormatGeneral(point[0], 17).c_str());
        const std::wstring py = WideStringFromNarrow(FormatGeneral(point[1], 17).c_str());
        std::wstring text = VBAAngleText(py, px, L"3.1415926535897932");
        // VBA's power and comparison operators in JavaScript.
        for (size_t at = text.find(L'^'); at != std::wstring::npos; at = text.find(L'^', at))
            text.replace(at, 1, L"**");
        for (size_t at = text.find(L"=0,"); at != std::wstring::npos; at = text.find(L"=0,", at + 4))
            text.replace(at, 1, L"==");
        texts.push_back(text);
        expected.push_back(atan2(ZRReal(point[1]), ZRReal(point[0])).Value());
    }
    const std::string prelude = "function IIf(c, a, b) { return c ? a : b; }\n"
                                "const Sqr = Math.sqrt, Abs = Math.abs, Atn = Math.atan;\n";
    const std::vector<double> values = ParsedLines(JavaScriptValues(folder, texts, prelude));
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(Ascii(texts[i]));
        EXPECT_NEAR(values[i], expected[i], 1e-12);
    }
}
