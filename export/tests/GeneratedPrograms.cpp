// Programs around generated code: each language's driver, which declares
// the inputs with their values, evaluates the generated expression or calls
// the generated function or procedure, and prints the values with 17
// significant digits; and the comparison with the expected values.

#include "export/tests/GeneratedPrograms.h"

#include "algebra/base/CLocale.h"
#include "algebra/tests/PrintTestSupport.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace programs
{
const double X = 1.25;
const double Y = -0.75;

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



SymScalarList Inputs(const SymScalarList& outputs)
{
    CCodeGenerator names;
    SymScalarList inputs;
    SymScalarList intermediates;
    names.CollectVariables(outputs, inputs, intermediates);
    return inputs;
}

std::vector<std::string> InputNames(const SymScalarList& outputs)
{
    CCodeGenerator names;
    std::vector<std::string> arguments;
    Inputs(outputs).ForEach([&](const SymScalar& input) { arguments.push_back(Ascii(names.FormatScalar(input))); });
    return arguments;
}

std::vector<std::pair<std::string, double>> Locals(const SymScalarList& outputs)
{
    CCodeGenerator names;
    std::vector<std::pair<std::string, double>> locals;
    Inputs(outputs).ForEach(
        [&](const SymScalar& input)
        { locals.emplace_back(Ascii(names.FormatScalar(input)), input.Node()->Evaluate().Value()); });
    return locals;
}

// The declarations of the locals with a type word ("double ", "const ").
std::string Declarations(const Placed& p, const std::string& type)
{
    std::string text;
    for (const auto& [name, value] : p.locals)
        text += "    " + type + name + " = " + FormatGeneral(value, 17) + ";\n";
    return text;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : "") + parts[i];
    return text;
}

Placed Place(CodeGenerator& generator, const Sample& piece)
{
    Placed placed;
    SymScalarList outputs;
    outputs.AppendCopy(piece.value);
    if (piece.vector)
        outputs.AppendCopy(piece.second);
    placed.locals = Locals(outputs);
    if (piece.vector)
    {
        const std::string text = Ascii(piece.text.empty() ? generator.WriteVectorCode(L"N", piece.value, piece.second)
                                                          : piece.text);
        // Without intermediate variables a vector is its two statements.
        if (text.rfind("    N_x", 0) == 0)
            placed.statements = text;
        else
            placed.definitions = text;
        placed.arguments = InputNames(outputs);
        return placed;
    }
    const std::string text = Ascii(piece.text.empty() ? generator.WriteScalarCode(L"N", piece.value) : piece.text);
    if (!text.empty() && text.back() == '\n')
    {
        placed.definitions = text;
        placed.value = "N(" + Joined(InputNames(outputs), ",") + ")";
    }
    else
    {
        const size_t end = text.rfind('\n');
        placed.definitions = end == std::string::npos ? std::string() : text.substr(0, end + 1);
        placed.value = end == std::string::npos ? text : text.substr(end + 1);
    }
    return placed;
}


std::string Arguments(const Placed& placed, const std::string& outputs)
{
    std::vector<std::string> all = placed.arguments;
    all.push_back(outputs);
    return Joined(all, ",");
}

// The driver's lines that print a piece's values; outputs names how the
// language passes a procedure's two outputs.
std::string CPrints(const Placed& p, const std::string& outputs)
{
    std::string text = "    {\n" + Declarations(p, "double ");
    for (const auto& local : p.locals)
        text += "    (void)" + local.first + ";\n";
    if (!p.statements.empty())
        text += "    double N_x, N_y;\n" + p.statements + "    printf(\"%.17g\\n%.17g\\n\", N_x, N_y);\n";
    else if (p.value.empty())
        text += "    double a, b;\n    N(" + Arguments(p, outputs) + ");\n    printf(\"%.17g\\n%.17g\\n\", a, b);\n";
    else
        text += "    printf(\"%.17g\\n\", (double)(" + p.value + "));\n";
    return text + "    }\n";
}

consumers::Run BuildAndRun(const consumers::Folder& folder, const std::string& source, const std::string& program,
                           bool cpp)
{
    folder.Write(source, program);
    const std::string binary = source.substr(0, source.find('.'));
    const consumers::Run built =
        cpp ? consumers::Execute({"g++", "-std=c++17", "-Wall", "-o", binary, source}, folder.Path())
            : consumers::Execute({"gcc", "-std=c99", "-Wall", "-o", binary, source, "-lm"}, folder.Path());
    if (!built.Succeeded())
        return built;
    return consumers::Execute({folder.File(binary)}, folder.Path());
}

const char* const CHead = "#include <math.h>\n#include <stdio.h>\n";
const char* const CMainHead = "int main(void)\n{\n";
const char* const CMainTail = "    return 0;\n}\n";

// C: the pieces with helper functions one program each, since helper names
// repeat across pieces; the bare expressions together.
consumers::Run RunC(const consumers::Folder& folder, const std::vector<Placed>& pieces)
{
    consumers::Run all;
    all.finished = true;
    all.status = 0;
    std::string together;
    for (size_t i = 0; i <= pieces.size(); ++i)
    {
        const bool last = i == pieces.size();
        if (!last && pieces[i].definitions.empty())
        {
            together += CPrints(pieces[i], "&a,&b");
            continue;
        }
        if (!together.empty())
        {
            const consumers::Run ran = BuildAndRun(folder, "bare" + std::to_string(i) + ".c",
                                                   std::string(CHead) + CMainHead + together + CMainTail, false);
            if (!ran.Succeeded())
                return ran;
            all.output += ran.output;
            together.clear();
        }
        if (last)
            break;
        const consumers::Run ran =
            BuildAndRun(folder, "piece" + std::to_string(i) + ".c",
                        CHead + pieces[i].definitions + CMainHead + CPrints(pieces[i], "&a,&b") + CMainTail, false);
        if (!ran.Succeeded())
            return ran;
        all.output += ran.output;
    }
    return all;
}

// C++: each piece in a namespace of its own.
consumers::Run RunCpp(const consumers::Folder& folder, const std::vector<Placed>& pieces)
{
    std::string program = CHead;
    std::string calls;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const std::string name = "piece" + std::to_string(i);
        program += "namespace " + name + "\n{\n" + pieces[i].definitions + "void run()\n{\n" +
                   CPrints(pieces[i], "a,b") + "}\n}\n";
        calls += "    " + name + "::run();\n";
    }
    program += "int main()\n{\n" + calls + "    return 0;\n}\n";
    return BuildAndRun(folder, "probe.cpp", program, true);
}

consumers::Run RunJava(const consumers::Folder& folder, const std::vector<Placed>& pieces)
{
    std::string program = "public class Probe\n{\n";
    std::string calls;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const Placed& p = pieces[i];
        const std::string name = "Piece" + std::to_string(i);
        program += "static class " + name + "\n{\n" + p.definitions + "void run()\n{\n" + Declarations(p, "double ");
        if (!p.statements.empty())
            program += "    double N_x, N_y;\n" + p.statements +
                       "    System.out.println(String.format(\"%.17g\", N_x));\n"
                       "    System.out.println(String.format(\"%.17g\", N_y));\n";
        else if (p.value.empty())
            program += "    double[] v = new double[2];\n    N(" + Arguments(p, "v") +
                       ");\n    System.out.println(String.format(\"%.17g\", v[0]));\n"
                       "    System.out.println(String.format(\"%.17g\", v[1]));\n";
        else
            program += "    System.out.println(String.format(\"%.17g\", (double)(" + p.value + ")));\n";
        program += "}\n}\n";
        calls += "        new " + name + "().run();\n";
    }
    program += "public static void main(String[] arguments)\n{\n" + calls + "}\n}\n";
    folder.Write("Probe.java", program);
    const consumers::Run built = consumers::Execute({"javac", "-d", ".", "Probe.java"}, folder.Path());
    if (!built.Succeeded())
        return built;
    return consumers::Execute({"java", "-Duser.language=en", "-cp", ".", "Probe"}, folder.Path());
}

consumers::Run RunCSharp(const consumers::Folder& folder, const std::vector<Placed>& pieces)
{
    std::string program = "using System;\nusing System.Globalization;\npublic class Probe\n{\n";
    std::string calls;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const Placed& p = pieces[i];
        const std::string name = "Piece" + std::to_string(i);
        program += "class " + name + "\n{\n" + p.definitions + "public void Run()\n{\n" + Declarations(p, "double ");
        if (p.value.empty())
            program += "    double a, b;\n    N(" + Arguments(p, "out a, out b") +
                       ");\n    Console.WriteLine(a.ToString(\"G17\", CultureInfo.InvariantCulture));\n"
                       "    Console.WriteLine(b.ToString(\"G17\", CultureInfo.InvariantCulture));\n";
        else
            program += "    Console.WriteLine(((double)(" + p.value +
                       ")).ToString(\"G17\", CultureInfo.InvariantCulture));\n";
        program += "}\n}\n";
        calls += "        new " + name + "().Run();\n";
    }
    program += "public static void Main()\n{\n" + calls + "}\n}\n";
    folder.Write("Probe.cs", program);
    // Warnings (unused locals, unreachable code) are not the test's concern.
    const consumers::Run built = consumers::Execute({"mcs", "-nowarn:162,168,219", "-out:Probe.exe", "Probe.cs"},
                                                    folder.Path());
    if (!built.Succeeded())
        return built;
    return consumers::Execute({"mono", "Probe.exe"}, folder.Path());
}

// ActionScript's annotations taken out, which leaves JavaScript.
std::string WithoutAnnotations(std::string text)
{
    for (const char* annotation : {":Number", ":Array", ":void", "public "})
        for (size_t at = text.find(annotation); at != std::string::npos; at = text.find(annotation, at))
            text.erase(at, std::string(annotation).size());
    return text;
}

consumers::Run RunJavaScript(const consumers::Folder& folder, const std::vector<Placed>& pieces,
                             bool annotated)
{
    std::string program;
    for (const Placed& p : pieces)
    {
        program += "(function ()\n{\n" + (annotated ? WithoutAnnotations(p.definitions) : p.definitions) +
                   Declarations(p, "const ");
        if (p.value.empty())
            program += "const v = [0, 0];\nN(" + Arguments(p, "v") +
                       ");\nconsole.log(v[0].toPrecision(17));\nconsole.log(v[1].toPrecision(17));\n";
        else
            program += "console.log((" + p.value + ").toPrecision(17));\n";
        program += "})();\n";
    }
    folder.Write("probe.js", program);
    return consumers::Execute({"node", "probe.js"}, folder.Path());
}

template <typename Generator> std::function<std::unique_ptr<CodeGenerator>()> Maker()
{
    return [] { return std::make_unique<Generator>(); };
}

std::vector<Language> Languages()
{
    return {
        {"C", {"gcc"}, Maker<CCodeGenerator>(), RunC},
        {"Cpp", {"g++"}, Maker<CppCodeGenerator>(), RunCpp},
        {"CSharp", {"mcs", "mono"}, Maker<CSharpCodeGenerator>(), RunCSharp},
        {"Java", {"javac", "java"}, Maker<JavaCodeGenerator>(), RunJava},
        {"JavaScript", {"node"}, Maker<JavaScriptCodeGenerator>(),
         [](auto& f, auto& p) { return RunJavaScript(f, p, false); }},
        {"ActionScript", {"node"}, Maker<ActionScriptCodeGenerator>(),
         [](auto& f, auto& p) { return RunJavaScript(f, p, true); }},
    };
}

// Runs the pieces in the language and compares every printed value.
void ExpectValues(const Language& language, const std::vector<Sample>& pieces)
{
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const ScopedCLocale locale;
    std::vector<Placed> placed;
    std::vector<double> expected;
    std::string texts;
    for (const Sample& piece : pieces)
    {
        const std::unique_ptr<CodeGenerator> generator = language.make();
        placed.push_back(Place(*generator, piece));
        texts += "-- " + piece.what + ":\n" + placed.back().definitions + placed.back().value + "\n";
        expected.insert(expected.end(), piece.expected.begin(), piece.expected.end());
    }
    SCOPED_TRACE(texts);
    const consumers::Run run = language.run(folder, placed);
    ASSERT_TRUE(run.Succeeded()) << "status " << run.status << (run.finished ? "" : ", not finished") << ": " << run.output;
    const std::vector<double> values = consumers::Numbers(run.output);
    ASSERT_EQ(values.size(), expected.size()) << run.output;
    size_t at = 0;
    for (const Sample& piece : pieces)
        for (size_t i = 0; i < piece.expected.size(); ++i, ++at)
            EXPECT_NEAR(values[at], expected[at], 1e-9 * std::max(1.0, std::fabs(expected[at]))) << piece.what;
}

std::vector<double> EngineValue(const SymScalar& scalar)
{
    return {scalar.Node()->Evaluate().Value()};
}

} // namespace programs
