// Every rewrite of the engine keeps the value of what it rewrites wherever
// that value is real: random expressions in x and y, typed as a user would,
// are taken through each stage of the simplifier, through the rational
// rewriters one by one and through their plain text, at points where the
// figure could stand, and each result must have the input's value there.

#include "algebra/parser/AlgebraParser.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/SimplifierStages.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
// The seed of the random expressions and of the points, and how many
// expressions are taken.
constexpr uint32_t ExpressionSeed = 69;
constexpr uint32_t PointSeed = 1969;
constexpr int ExpressionCount = 300;

// A stage that runs longer than this is cut off and not compared: the test
// is about values, the runaway tests are about time.
constexpr std::chrono::milliseconds StageBudget(2000);

struct Point
{
    double x;
    double y;
};

// Five points in [-2, 2]², the same on every platform (the engine's output is
// used, not a distribution's).
std::vector<Point> FivePoints()
{
    std::mt19937 engine(PointSeed);
    const auto coordinate = [&] { return static_cast<double>(engine() % 4001) / 1000.0 - 2.0; };
    std::vector<Point> points;
    for (int i = 0; i < 5; ++i)
    {
        const double x = coordinate();
        points.push_back({x, coordinate()});
    }
    return points;
}

// Random expressions as typed text: sums, differences, products, quotients,
// integer and fractional powers, square roots, logarithms, sines, cosines,
// tangents, exponentials and negations of x, y and small integers, nested up
// to three deep.
class RandomExpressionTexts
{
public:
    explicit RandomExpressionTexts(uint32_t seed) : engine(seed) {}

    std::wstring Next() { return Expression(3); }

private:
    int Below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }

    std::wstring Leaf()
    {
        static const wchar_t* const leaves[] = {L"x", L"y", L"x", L"y", L"2", L"3"};
        return leaves[Below(6)];
    }

    std::wstring Exponent()
    {
        static const wchar_t* const exponents[] = {L"1/2", L"3/2", L"2/3", L"1/3", L"-1/2", L"5/2", L"2", L"3", L"-1"};
        return exponents[Below(9)];
    }

    std::wstring Function()
    {
        static const wchar_t* const functions[] = {L"sqrt", L"log", L"sin", L"cos", L"tan", L"exp"};
        return functions[Below(6)];
    }

    std::wstring Expression(int depth)
    {
        if (depth == 0 || Below(5) == 0)
            return Leaf();
        const int kind = Below(9);
        const std::wstring a = Expression(depth - 1);
        if (kind < 4)
        {
            static const wchar_t* const operators[] = {L"+", L"-", L"*", L"/"};
            const std::wstring b = Expression(depth - 1);
            return L"(" + a + operators[kind] + b + L")";
        }
        if (kind < 6)
            return L"(" + a + L")^(" + Exponent() + L")";
        if (kind < 8)
            return Function() + L"(" + a + L")";
        return L"-(" + a + L")";
    }

    std::mt19937 engine;
};

struct RewriteCase
{
    std::string name;
    std::wstring text;
};

std::vector<RewriteCase> Cases()
{
    // Powers of quotients and products whose factors may be negative, which
    // the rational rewriters once split into powers of their factors.
    std::vector<RewriteCase> cases = {
        {"root of a quotient times x", L"sqrt(y/(y)*x)"},
        {"two thirds power of a quotient with a logarithm", L"(log(x*x)*x/(x)/(y))^(2/3)"},
        {"three halves power of a negated quotient", L"(-(y/(x)))^(3/2)*exp(y^2)*x"},
    };
    RandomExpressionTexts texts(ExpressionSeed);
    for (int i = 0; i < ExpressionCount; ++i)
        cases.push_back({"random " + std::to_string(i), texts.Next()});
    return cases;
}

// The variables of one point, shared by every tree built there.
struct Variables
{
    explicit Variables(const Point& point) : x(L"x", ZRReal(point.x)), y(L"y", ZRReal(point.y)) {}

    // The text read back with these variables in place of the parser's own.
    SymScalar Read(const std::wstring& text) const
    {
        AlgebraParser parser(false);
        const SymExpression read = parser.Parse(text, false);
        if (parser.ErrorNumber() != NoParseError)
            return SymScalar(new RVError(parser.ErrorNumber()));
        SymScalar scalar = read.Object()->ToScalar();
        scalar.UseVariableInstance(x);
        scalar.UseVariableInstance(y);
        ZRRealReevaluateFunctional refresh;
        refresh.Walk(scalar);
        return scalar;
    }

    ZRReal ValueOf(const SymScalar& scalar) const
    {
        const SymScalar variables[] = {x, y};
        const ZRReal values[] = {x.Value(), y.Value()};
        return scalar.EvaluateAtValues(variables, values, 2);
    }

    SymScalar x;
    SymScalar y;
};

bool IsReal(const ZRReal& value)
{
    return value.IsFinite() && std::isfinite(value.Value());
}

// The rational rewriters one at a time, each on the input, and the input
// read back from its plain text.
std::vector<StageResult> RunRationalStages(const SymScalar& input, const Variables& variables,
                                           StageDeadlineHook* hook)
{
    const std::vector<std::pair<std::string, std::function<SymScalar(const SymScalar&)>>> stages = {
        {"expand", [](const SymScalar& x) { return ExpandedCopy(x); }},
        {"expand numerator and denominator",
         [](const SymScalar& x) { return WalkAndPerform(x, ExpandNumDenFunctional()); }},
        {"normalise",
         [](const SymScalar& x)
         {
             SymScalar copy = x;
             copy.ResolveNode();
             return copy.Node()->Normalize();
         }},
        {"cancel", [](const SymScalar& x) { return RationalSimplifyMorpher().Morph(x); }},
        {"recursive cancel", [](const SymScalar& x) { return RecursiveRationalSimplifyMorpher().Morph(x); }},
        {"plain text", [&](const SymScalar& x) { return variables.Read(x.AsString(17)); }},
    };
    std::vector<StageResult> runs;
    for (const auto& [name, stage] : stages)
        runs.push_back(RunStage(name, input, hook, stage));
    return runs;
}

class RewritesKeepValues : public ::testing::TestWithParam<RewriteCase>
{
protected:
    void SetUp() override
    {
        hook = new StageDeadlineHook(StageBudget);
        AlgebraCancel::InstallHook(hook);
    }
    void TearDown() override { AlgebraCancel::RemoveHook(); }

    // Every finished stage keeps the input's value at the point.
    void ExpectValuesKept(const Point& point)
    {
        const Variables variables(point);
        const SymScalar input = variables.Read(GetParam().text);
        ASSERT_FALSE(HasType(input, ErrorTypeCode)) << "the text does not parse";
        const ZRReal expected = variables.ValueOf(input);
        if (!IsReal(expected) || std::fabs(expected.Value()) > 1e6)
            return;
        std::vector<StageResult> runs = RunRationalStages(input, variables, hook);
        for (StageResult& run : RunSimplifierStages(input, hook))
            runs.push_back(run);
        for (const StageResult& run : runs)
        {
            if (!run.finished)
                continue;
            const ZRReal value = variables.ValueOf(run.result);
            EXPECT_TRUE(IsReal(value) &&
                        std::fabs(value.Value() - expected.Value()) <= 1e-6 * (1 + std::fabs(expected.Value())))
                << run.stage << " at (" << point.x << ", " << point.y << "): " << Narrow(Text(run.result))
                << " is " << value.Value() << ", not " << expected.Value();
        }
    }

    StageDeadlineHook* hook = nullptr;
};
} // namespace

TEST_P(RewritesKeepValues, AtFivePoints)
{
    SCOPED_TRACE(Narrow(GetParam().text));
    for (const Point& point : FivePoints())
        ExpectValuesKept(point);
}

INSTANTIATE_TEST_SUITE_P(Expressions, RewritesKeepValues, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RewriteCase>& info)
                         { return CaseName(info.param.name.c_str()); });
