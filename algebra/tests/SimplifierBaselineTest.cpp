// The simplifier's results on a fixed table of expressions, recorded once and
// compared text for text: a change to a rewriter that alters any result that
// used to arrive shows here. The table holds the expressions of the
// simplification, trigonometric and rewriting tests and a seeded set of sums
// of products of sines, cosines, roots and exponentials that the simplifier
// finishes quickly.
//
// The recorded texts are in algebra/tests/data/SimplifierBaseline.inc. Run
// the disabled test Baseline.Record (--gtest_also_run_disabled_tests) to print
// the table in that file's form, but only to record a change that is meant.

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/Relations.h"
#include "algebra/tests/NodeTestSupport.h"
#include "algebra/tests/SimplifierStages.h"
#include "algebra/tests/TrigFamilyExpressions.h"
#include "algebra/tests/WalkerTestSupport.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
struct BaselineCase
{
    std::string name;
    std::function<SymScalar()> build;
};

struct RecordedResult
{
    const char* name;
    const char* stage;
    const wchar_t* text;
};

const RecordedResult Recorded[] = {
#include "algebra/tests/data/SimplifierBaseline.inc"
};

// The first of the seeded family members, and how many are taken.
constexpr uint32_t FamilySeed = 20231;
constexpr int FamilyCount = 40;

SymScalar Times(int n, const SymScalar& x)
{
    return Performed(SymScalar(n) * x);
}

std::vector<BaselineCase> FixedCases()
{
    const SymScalar x = NamedVariable(L"x", 0.3);
    const SymScalar y = NamedVariable(L"y", 0.5);
    const SymScalar z = NamedVariable(L"z", 0.7);
    const SymScalar a = NamedVariable(L"a", 3);
    const SymScalar b = NamedVariable(L"b", 4);
    const SymScalar c = NamedVariable(L"c", 5);
    const SymScalar w = NamedVariable(L"w", 2);
    const SymScalar two(2);
    const SymScalar s = SymScalarDivide(a + b + c, two);
    return {
        {"heron area", [=] { return sqrt(s * (s - a) * (s - b) * (s - c)); }},
        {"sine times x", [=] { return sin(x) * x; }},
        {"product of three sums", [=] { return (x + y) * (y + z) * (x + z); }},
        {"pythagoras", [=] { return pow(sin(x), two) + pow(cos(x), two); }},
        {"sines of intermediates", [=] { return sin(Intermediate(L"p", x + y)) + sin(Intermediate(L"q", x - y)); }},
        {"pythagoras and intermediate",
         [=] { return pow(sin(w), two) + pow(cos(w), two) + Intermediate(L"p", w); }},
        {"distance of intermediates",
         [=]
         {
             const SymScalar dx = Intermediate(L"p", a - b);
             const SymScalar dy = Intermediate(L"q", c - w);
             return sqrt(pow(dx, two) + pow(dy, two));
         }},
        {"arctangent of tangent", [=] { return atan(tan(w)); }},
        {"equation", [=] { return SymScalar(new EqualRValue((two * x) * (y - SymScalar(1)), SymScalar(0), 0, 1)); }},
        {"sine of a sum", [=] { return sin(x + y); }},
        {"cosine of a sum", [=] { return cos(x + y); }},
        {"sine of three terms", [=] { return sin(x + y + z); }},
        {"sine of twice", [=] { return sin(Times(2, x)); }},
        {"sine of three times", [=] { return sin(Times(3, x)); }},
        {"sine of six times", [=] { return sin(Times(6, x)); }},
        {"cosine of four times", [=] { return cos(Times(4, x)); }},
        {"cosine of six times", [=] { return cos(Times(6, x)); }},
        {"sine of minus three times", [=] { return sin(Times(-3, x)); }},
        {"sine of seven times", [=] { return sin(Times(7, x)); }},
        {"sine of half", [=] { return sin(Performed(SymScalarDivide(x, two))); }},
        {"logarithm of a sine of a sum", [=] { return log(sin(x + y)); }},
        {"sine in degrees", [=] { return SymScalar(new SinRValue(x + y, true)); }},
        {"sine to the fifth", [=] { return pow(sin(x), SymScalar(5)); }},
        {"cosine squared minus sine squared", [=] { return pow(cos(x), two) - pow(sin(x), two); }},
        {"product of sine and cosine", [=] { return sin(x) * cos(y); }},
        {"square of a sine of a sum", [=] { return pow(sin(x + y), two); }},
        {"hyperbolic cosine squared", [=] { return pow(cosh(x), two) - pow(sinh(x), two); }},
        {"power three halves", [=] { return pow(x + y, Rational(3, 2)); }},
        {"roots", [=] { return sqrt(x) * sqrt(y); }},
        {"absolute values", [=] { return fabs(x) * fabs(y) * z; }},
    };
}

std::vector<BaselineCase> FamilyCases()
{
    std::vector<BaselineCase> cases;
    for (int index = 0; index < FamilyCount; ++index)
        cases.push_back({"family " + std::to_string(index),
                         [index]
                         {
                             const TrigFamilyPlane plane;
                             TrigFamilyGenerator generator(FamilySeed + index);
                             return generator.Next(plane);
                         }});
    return cases;
}

std::vector<BaselineCase> AllCases()
{
    std::vector<BaselineCase> cases = FixedCases();
    for (const BaselineCase& member : FamilyCases())
        cases.push_back(member);
    return cases;
}

bool WasRecorded(const std::string& name)
{
    for (const RecordedResult& result : Recorded)
        if (name == result.name)
            return true;
    return false;
}

// The fixed expressions and the family members that finished when the table
// was recorded.
std::vector<BaselineCase> ComparedCases()
{
    std::vector<BaselineCase> cases = FixedCases();
    for (const BaselineCase& member : FamilyCases())
        if (WasRecorded(member.name))
            cases.push_back(member);
    return cases;
}

std::string Escaped(const std::wstring& text)
{
    std::string escaped;
    for (wchar_t c : text)
    {
        if (c == L'"' || c == L'\\')
            escaped += std::string("\\") + static_cast<char>(c);
        else if (c < 128)
            escaped += static_cast<char>(c);
        else
        {
            char code[16];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            escaped += code;
        }
    }
    return escaped;
}

using ResultTable = std::map<std::pair<std::string, std::string>, std::wstring>;

ResultTable RecordedTable()
{
    ResultTable table;
    for (const RecordedResult& result : Recorded)
        table[{result.name, result.stage}] = result.text;
    return table;
}

class Baseline : public ::testing::TestWithParam<BaselineCase>
{
};
} // namespace

// Prints the table of results in the form of the recorded file. The family
// members that do not finish every stage within a second are left out.
TEST(Baseline, DISABLED_Record)
{
    auto* hook = new StageDeadlineHook(std::chrono::milliseconds(1000));
    AlgebraCancel::InstallHook(hook);
    for (const BaselineCase& entry : AllCases())
    {
        hook->Restart();
        const std::vector<StageResult> runs = RunSimplifierStages(entry.build(), hook);
        bool finished = runs.size() == 13;
        for (const StageResult& run : runs)
            finished = finished && run.finished;
        if (!finished)
            continue;
        for (const StageResult& run : runs)
            std::printf("{\"%s\", \"%s\", L\"%s\"},\n", entry.name.c_str(), run.stage.c_str(),
                        Escaped(Text(run.result)).c_str());
    }
    AlgebraCancel::RemoveHook();
}

TEST_P(Baseline, GivesTheRecordedResults)
{
    static const ResultTable recorded = RecordedTable();
    const BaselineCase& entry = GetParam();
    for (const StageResult& run : RunSimplifierStages(entry.build(), nullptr))
    {
        SCOPED_TRACE(run.stage);
        const auto found = recorded.find({entry.name, run.stage});
        ASSERT_NE(found, recorded.end());
        EXPECT_EQ(Narrow(Text(run.result)), Narrow(found->second));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Baseline, ::testing::ValuesIn(ComparedCases()),
                         [](const ::testing::TestParamInfo<BaselineCase>& info)
                         {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
