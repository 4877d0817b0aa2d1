// Generated code must compile and compute what the engine computes. Tables
// of expressions, and of functions and procedures with intermediate
// variables and helper functions, are written in each language; each
// program is built and run by the language's own tools, and the values it
// prints are compared with the engine's. ActionScript has no compiler here:
// its text, its type annotations stripped, runs as JavaScript.

#include "algebra/base/CLocale.h"
#include "algebra/base/WideString.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Summation.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/JavaCodeGenerators.h"
#include "export/tests/Consumers.h"
#include "export/tests/GeneratedPrograms.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace programs;

double Simpson(const std::function<double(double)>& f, double a, double b)
{
    const double d = (b - a) / 40;
    double sum = f(a) + f(b);
    for (int i = 1; i < 40; ++i)
        sum += (i % 2 ? 4 : 2) * f(a + i * d);
    return sum * d / 3;
}

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

SymScalar Applied(const SymFunction& function, const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, function));
}

// Functions and procedures with intermediate variables.
std::vector<Sample> FramedPieces()
{
    const SymScalar x = Variable(L"x", X);
    const SymScalar y = Variable(L"y", Y);
    const SymScalar t = Intermediate(L"t", sqrt(x * x + y * y));
    const SymScalar u = Intermediate(L"u", t * x + SymScalar(1));
    // f(s) = s^2 + a with a = 0.5 frozen into the helper.
    const SymScalar s = Variable(L"s", 0);
    const SymScalar a = Variable(L"a", 0.5);
    const SymFunction f(new SymGenericFunction(ZRName::FromText(L"f"),
                                               SymFunction(new SymFunctionBody(s * s + a, s)), true));
    const SymFunction derivative(new SymDerivativeFunction(f));
    const double r = std::sqrt(X * X + Y * Y);
    return {
        {"scalar function", false, u * y + t, SymScalar(), {(r * X + 1) * Y + r}},
        {"vector procedure", true, SymScalarDivide(x, t), atan2(y, u), {X / r, std::atan2(Y, r * X + 1)}},
        {"scalar that is an intermediate", false, u, SymScalar(), {r * X + 1}},
        {"user function", false, Intermediate(L"w", Applied(f, x + SymScalar(1))) * y, SymScalar(),
         {((X + 1) * (X + 1) + 0.5) * Y}},
        {"derivative", false, Intermediate(L"d", Applied(derivative, x)) + y, SymScalar(), {2 * X + Y}},
    };
}

// Sums and integrals, their helper functions compiled with the expression.
std::vector<Sample> HelperPieces()
{
    const SymScalar x = Variable(L"x", X);
    const SymScalar y = Variable(L"y", Y);
    const SymScalar k = Variable(L"k", 0);
    const SymScalar t = Variable(L"t", 0);
    const auto sum = [&](const SymScalar& term, const SymScalar& lower, const SymScalar& upper)
    { return SymScalar(new UnevaluatedSumRValue(term, k, lower, upper)); };
    const auto integral = [&](const SymScalar& term, const SymScalar& lower, const SymScalar& upper)
    { return SymScalar(new IntegralRValue(term, t, lower, upper)); };
    const auto xt = [](double v) { return X * v; };
    const auto nested = [](double v) { return (1 + 2 + 3) * v * v * X; };
    return {
        {"sum of k x over 1 to 10", false, sum(k * x, SymScalar(1), SymScalar(10)), SymScalar(),
         EngineValue(sum(k * x, SymScalar(1), SymScalar(10)))},
        {"sum with a variable limit", false, sum(k * x, SymScalar(1), y + SymScalar(4)), SymScalar(),
         {(1 + 2 + 3) * X}},
        {"integral of x t from 0 to 1", false, integral(x * t, SymScalar(0), SymScalar(1)), SymScalar(),
         {Simpson(xt, 0, 1)}},
        {"integral from 1 to 0", false, integral(x * t, SymScalar(1), SymScalar(0)), SymScalar(),
         {Simpson(xt, 1, 0)}},
        {"integral from 0.5 to 0.5", false, integral(x * t, Rational(1, 2), Rational(1, 2)), SymScalar(), {0}},
        {"integral with variable limits", false, integral(x * t, y, x), SymScalar(), {Simpson(xt, Y, X)}},
        {"sum nested in an integral", false, integral(sum(k * t * t * x, SymScalar(1), SymScalar(3)), SymScalar(0),
                                                      SymScalar(1)),
         SymScalar(), {Simpson(nested, 0, 1)}},
        {"sum inside a function", false, Intermediate(L"q", sum(k * x, SymScalar(1), SymScalar(4))) * y,
         SymScalar(), {10 * X * Y}},
    };
}

class CompiledCode : public ::testing::TestWithParam<Language>
{
};
} // namespace

TEST_P(CompiledCode, ExpressionsComputeTheEnginesValues)
{
    const Language& language = GetParam();
    REQUIRE_TOOLS(language.tools);
    std::vector<Sample> pieces;
    for (const Probe& probe : Probes())
        pieces.push_back({probe.what, false, probe.expression, SymScalar(), EngineValue(probe.expression)});
    ExpectValues(language, pieces);
}

TEST_P(CompiledCode, FunctionsAndProceduresComputeTheEnginesValues)
{
    const Language& language = GetParam();
    REQUIRE_TOOLS(language.tools);
    ExpectValues(language, FramedPieces());
}

TEST_P(CompiledCode, SumAndIntegralHelpersComputeTheirValues)
{
    const Language& language = GetParam();
    REQUIRE_TOOLS(language.tools);
    ExpectValues(language, HelperPieces());
}

INSTANTIATE_TEST_SUITE_P(Languages, CompiledCode, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

// The direct C text, which needs no generator, computes the same values.
TEST(CompiledCodeDirect, TheDirectCTextComputesTheEnginesValues)
{
    REQUIRE_TOOLS(std::vector<std::string>{"gcc"});
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const ScopedCLocale locale;
    std::vector<Placed> placed;
    std::vector<double> expected;
    for (const Probe& probe : Probes())
    {
        Placed direct;
        direct.value = Ascii(probe.expression.Node()->PrintC());
        SymScalarList outputs;
        outputs.AppendCopy(probe.expression);
        direct.locals = Locals(outputs);
        placed.push_back(direct);
        expected.push_back(EngineValue(probe.expression).front());
    }
    const consumers::Run run = RunC(folder, placed);
    ASSERT_TRUE(run.Succeeded()) << "status " << run.status << (run.finished ? "" : ", not finished") << ": " << run.output;
    const std::vector<double> values = consumers::Numbers(run.output);
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i]))) << Probes()[i].what;
}

// VBA cannot be run here; its angle form uses only IIf, Sqr, Abs, Atn and
// the power operator, which JavaScript can stand in for. It keeps the
// quadrant and, like the engine, gives pi/2 at the origin.
TEST(CompiledCodeDirect, TheVBAAngleKeepsTheQuadrant)
{
    REQUIRE_TOOLS(std::vector<std::string>{"node"});
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const double points[][2] = {{1, 0.5}, {-1, 0.5}, {-1, -0.5}, {1, -0.5}, {-1, 0},
                                {0, 1},   {0, -1},   {2, 0},     {0, 0}};
    std::string program = "function IIf(c, a, b) { return c ? a : b; }\n"
                          "const Sqr = Math.sqrt, Abs = Math.abs, Atn = Math.atan;\n";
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
        program += "console.log((" + Ascii(text) + ").toPrecision(17));\n";
        expected.push_back(atan2(ZRReal(point[1]), ZRReal(point[0])).Value());
    }
    folder.Write("angle.js", program);
    const consumers::Run run = consumers::Execute({"node", "angle.js"}, folder.Path());
    ASSERT_TRUE(run.Succeeded()) << "status " << run.status << (run.finished ? "" : ", not finished") << ": " << run.output;
    const std::vector<double> values = consumers::Numbers(run.output);
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12);
}
