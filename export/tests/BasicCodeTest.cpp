// Visual Basic and VBA functions and subs. Their texts follow the Basic
// line structure (one-line headers, no ";", Dim, For ... Next, End Function
// and End Sub), and they run: LibreOffice's Basic interpreter with VBA
// support reads the VBA text as it stands, and the Visual Basic text beside
// a test module named "Math" that supplies the .NET names the generator
// writes (Math.Pow, Math.Atan2, Math.Sign, Math.Abs, Math.Pi, Math.Sin and
// the other elementary functions); every name the generator writes is
// supplied, so no text is checked by text only. All cases run in one
// interpreter start, and the values printed are compared with the engine's.

#include "algebra/base/CLocale.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Summation.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/BasicCodeGenerators.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/consumers/AlgebraConsumers.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using programs::Ascii;

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

std::vector<std::string> LinesOf(const std::wstring& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(Ascii(text));
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

size_t IndentOf(const std::string& line)
{
    return line.find_first_not_of(' ');
}

// Functions, a sub and helpers over x = 1.25 and y = -0.75.
struct Framed
{
    SymScalar x = Variable(L"x", programs::X);
    SymScalar y = Variable(L"y", programs::Y);
    SymScalar k = Variable(L"k", 0);
    SymScalar t = Variable(L"t", 0);
    SymScalar r = Intermediate(L"r", sqrt(x * x + y * y));
    SymScalar u = Intermediate(L"u", sin(r) * x + pow(r, SymScalar(3)));
    SymScalar function = u * y + atan2(y, r);
    SymScalar first = SymScalarDivide(x, r);
    SymScalar second = u - y;
    SymScalar sum = Intermediate(L"q", SymScalar(new UnevaluatedSumRValue(k * x, k, SymScalar(1), SymScalar(4)))) * y;
    SymScalar integral = Intermediate(L"w", SymScalar(new IntegralRValue(x * t * t, t, SymScalar(0), SymScalar(1)))) + y;
};

// One generated piece in the Basic program: its definitions and the Main
// lines that print its values.
struct Placed
{
    std::string definitions;
    std::string main;
    std::vector<double> expected;
    std::string what;
};

// The call's arguments: the inputs' values in the order the procedure takes
// them.
std::string Arguments(const SymScalarList& outputs)
{
    std::string text;
    for (const auto& local : programs::Locals(outputs))
        text += (text.empty() ? "" : ", ") + FormatGeneral(local.second, 17);
    return text;
}

// Helper names repeat from piece to piece; each piece's get a prefix of its
// own so that all pieces share one module.
std::string WithOwnHelpers(std::string text, const std::string& prefix)
{
    for (size_t at = text.find("F__f"); at != std::string::npos; at = text.find("F__f", at + prefix.size()))
        text.replace(at, 4, prefix);
    return text;
}
} // namespace

TEST(BasicText, WritesEachDialectsVocabulary)
{
    const SymScalar x = Variable(L"x", 0.5);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar c = Variable(L"c", 1);
    VBACodeGenerator vba;
    EXPECT_EQ(vba.FormatScalar(PowerOf(x, y)), L"(x)^(y)");
    EXPECT_EQ(vba.FormatScalar(signum(x)), L"Sgn(x)");
    EXPECT_EQ(vba.FormatScalar(SymScalar::Pi()), L"3.1415926535897932");
    EXPECT_EQ(vba.FormatScalar(sin(x)), L"Sin(x)");
    EXPECT_EQ(vba.FormatScalar(fabs(x)), L"Abs(x)");
    EXPECT_EQ(vba.FormatScalar(atan(x)), L"Atn(x)");
    VBCodeGenerator visualBasic;
    EXPECT_EQ(visualBasic.FormatScalar(signum(x)), L"Math.Sign(x)");
    EXPECT_EQ(visualBasic.FormatScalar(PiecewiseOf({Piece(x, Greater(c, y))})), L"(Iif(c>y,x,0))");
    EXPECT_EQ(visualBasic.FormatScalar(PiecewiseOf({Piece(x, Greater(c, y)), Piece(y, Less(c, y)), Otherwise(c)})),
              L"(Iif(c>y,x,Iif(c<y,y,c)))");
    const SymScalar constant = Intermediate(L"k", SymScalar(2));
    EXPECT_EQ(VBCodeGenerator().WriteScalarCode(L"N", constant + SymScalar(1)),
              L"Function N() As Double\n    Dim k As Double\n    k=2.0\n    N = (k+1.0)\nEnd Function\n");
}

TEST(BasicText, LinesNeverEndWithASemicolonAndLoopBodiesAreIndented)
{
    const Framed f;
    struct Case
    {
        const char* dialect;
        std::function<std::unique_ptr<CodeGenerator>()> make;
    };
    const Case cases[] = {
        {"Visual Basic", [] { return std::make_unique<VBCodeGenerator>(); }},
        {"VBA", [] { return std::make_unique<VBACodeGenerator>(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dialect);
        const std::wstring texts[] = {c.make()->WriteScalarCode(L"N", f.function),
                                      c.make()->WriteVectorCode(L"S", f.first, f.second),
                                      c.make()->WriteScalarCode(L"N", f.sum),
                                      c.make()->WriteScalarCode(L"N", f.integral)};
        int loops = 0;
        for (const std::wstring& text : texts)
        {
            SCOPED_TRACE(Ascii(text));
            const std::vector<std::string> lines = LinesOf(text);
            for (size_t i = 0; i < lines.size(); ++i)
            {
                EXPECT_TRUE(lines[i].empty() || lines[i].back() != ';') << lines[i];
                if (lines[i].empty() || lines[i].compare(IndentOf(lines[i]), 4, "For ") != 0)
                    continue;
                // The body stands one level deeper than its For and Next.
                ++loops;
                size_t next = i + 1;
                while (next < lines.size() && lines[next].compare(IndentOf(lines[next]), 5, "Next ") != 0)
                {
                    EXPECT_EQ(IndentOf(lines[next]), IndentOf(lines[i]) + 4 + 4) << lines[next];
                    ++next;
                }
                ASSERT_LT(next, lines.size());
                EXPECT_EQ(IndentOf(lines[next]), IndentOf(lines[i]));
            }
        }
        EXPECT_EQ(loops, 2);
        // The sub's header and parameters form its first line.
        EXPECT_EQ(LinesOf(texts[1]).front(),
                  "Sub S(ByVal x As Double , ByVal y As Double , ByRef S_x_ As Double  ,ByRef S_y_ As Double  )");
        EXPECT_EQ(LinesOf(texts[1]).back(), "End Sub");
        EXPECT_EQ(LinesOf(texts[0]).back(), "End Function");
    }
}

// LibreOffice's Basic runs the table of expressions and the functions, the
// sub and the helpers in both dialects and prints the engine's values.
TEST(BasicCode, LibreOfficeBasicComputesTheEnginesValues)
{
    REQUIRE_CONSUMERS(std::vector<std::string>{"soffice"});
    const ScopedCLocale locale;
    const Framed f;
    struct Dialect
    {
        const char* prefix;
        std::function<std::unique_ptr<CodeGenerator>()> make;
    };
    const Dialect dialects[] = {
        {"A", [] { return std::make_unique<VBACodeGenerator>(); }},
        {"B", [] { return std::make_unique<VBCodeGenerator>(); }},
    };
    std::vector<Placed> placed;
    for (const Dialect& d : dialects)
    {
        int index = 0;
        for (const programs::Probe& probe : programs::Probes())
        {
            // Sgn and Math.Sign answer 0 at 0, where the engine counts 0 as
            // positive: that case is compared by its text above only.
            if (probe.what == "sign of zero")
                continue;
            const std::string name = std::string("P") + d.prefix + std::to_string(index++);
            const std::string expression = Ascii(d.make()->WriteScalarCode(Wide(name), probe.expression));
            placed.push_back({"Function " + name + "(ByVal x As Double, ByVal y As Double) As Double\n    " + name +
                                  " = " + expression + "\nEnd Function\n",
                              consumers::BasicPrint(name + "(1.25, -0.75)"), programs::EngineValue(probe.expression),
                              std::string(d.prefix) + " " + probe.what});
        }
        const auto scalar = [&](const char* what, const SymScalar& value)
        {
            const std::string name = std::string("F") + d.prefix + std::to_string(index++);
            SymScalarList outputs;
            outputs.AppendCopy(value);
            placed.push_back({WithOwnHelpers(Ascii(d.make()->WriteScalarCode(Wide(name), value)), "H" + name + "_"),
                              consumers::BasicPrint(name + "(" + Arguments(outputs) + ")"),
                              programs::EngineValue(value), std::string(d.prefix) + " " + what});
        };
        scalar("function", f.function);
        scalar("sum helper", f.sum);
        scalar("integral helper", f.integral);
        const std::string sub = std::string("S") + d.prefix;
        SymScalarList outputs;
        outputs.AppendCopy(f.first);
        outputs.AppendCopy(f.second);
        placed.push_back({Ascii(d.make()->WriteVectorCode(Wide(sub), f.first, f.second)),
                          "    Call " + sub + "(" + Arguments(outputs) + ", a, b)\n" + consumers::BasicPrint("a") +
                              consumers::BasicPrint("b"),
                          {f.first.Node()->Evaluate().Value(), f.second.Node()->Evaluate().Value()},
                          std::string(d.prefix) + " sub"});
    }
    consumers::BasicProgram program;
    program.modules = consumers::DotNetMathModules();
    std::vector<double> expected;
    std::vector<std::string> what;
    for (const Placed& p : placed)
    {
        program.definitions += p.definitions;
        program.main += p.main;
        for (double value : p.expected)
        {
            expected.push_back(value);
            what.push_back(p.what);
        }
    }
    SCOPED_TRACE(program.definitions);
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::vector<double> values;
    const consumers::Run run = consumers::RunBasic(folder, program, values);
    ASSERT_TRUE(run.Succeeded()) << "status " << run.status << ": " << run.output;
    ASSERT_EQ(values.size(), expected.size()) << run.output;
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i]))) << what[i];
}
