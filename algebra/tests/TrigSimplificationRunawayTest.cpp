// Sums of products of powers of sines and cosines of linear arguments made
// the trigonometric simplification expand and combine for minutes. Every
// stage of the simplifier must finish on them and keep their value.

#include "algebra/poly/TrigExpander.h"
#include "algebra/tests/SimplifierStages.h"
#include "algebra/tests/TrigFamilyExpressions.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// A stage that computes longer than this has run away (the bound is generous
// enough for the sanitizers on a slow machine; a finished stage takes
// milliseconds in a release build, a runaway minutes).
constexpr std::chrono::milliseconds RunawayBound(30000);

// The seed of the property test's expressions and how many it takes.
constexpr uint32_t PropertySeed = 7;
constexpr int PropertyCount = 200;

// Points (x, y) at which the values are compared; no argument of the family
// is special at any of them.
const double Points[][2] = {{0.37, -0.83}, {1.3, 0.4}, {-0.7, 2.1}};

double ValueAt(const SymScalar& x, const TrigFamilyPlane& plane, const double* point)
{
    const SymScalar variables[] = {plane.x, plane.y};
    const ZRReal values[] = {ZRReal(point[0]), ZRReal(point[1])};
    return x.EvaluateAtValues(variables, values, 2).Value();
}

// Every stage finished and gave a result of the input's value at the points.
void ExpectEveryStageFinishesWithTheValue(const SymScalar& input, const TrigFamilyPlane& plane,
                                          const std::vector<bool>& strategies)
{
    auto* hook = new StageDeadlineHook(RunawayBound);
    AlgebraCancel::InstallHook(hook);
    const std::vector<StageResult> runs = RunSimplifierStages(input, hook, strategies);
    AlgebraCancel::RemoveHook();
    ASSERT_EQ(runs.size(), 3 + 5 * strategies.size()) << "stage " << runs.back().stage << " ran away";
    for (const StageResult& run : runs)
    {
        SCOPED_TRACE(run.stage);
        ASSERT_TRUE(run.finished);
        for (const double* point : Points)
        {
            const double expected = ValueAt(input, plane, point);
            EXPECT_NEAR(ValueAt(run.result, plane, point), expected, 1e-6 * (1 + std::fabs(expected)))
                << Narrow(Text(run.result));
        }
    }
}

struct RunawayCase
{
    const char* what;
    std::function<SymScalar(const TrigFamilyPlane&)> build;
};

class TrigRunaway : public ::testing::TestWithParam<RunawayCase>
{
};
} // namespace

TEST_P(TrigRunaway, EveryStageFinishesAndKeepsTheValue)
{
    const TrigFamilyPlane plane;
    ExpectEveryStageFinishesWithTheValue(GetParam().build(plane), plane, {true, false});
}

TEST_P(TrigRunaway, TheTrigonometricRewriteFailsWithoutExpanding)
{
    const TrigFamilyPlane plane;
    const SymScalar input = GetParam().build(plane);
    EXPECT_GT(TrigExpansionTermEstimate(input), AlgebraException::MaximumOperandCount);
    EXPECT_THROW(TrigSimplifyMorpher().Morph(input), AlgebraException);
    SymScalar kept = input;
    EXPECT_FALSE(TrigSimplifyMorpher().TryApply(kept));
    EXPECT_EQ(kept.Node(), input.Node());
}

INSTANTIATE_TEST_SUITE_P(
    IssueExpressions, TrigRunaway,
    ::testing::Values(RunawayCase{"root and powers of sines and cosines", RootAndTrigPowers},
                      RunawayCase{"cubes of a sine and a cosine", CubedTrigProduct},
                      RunawayCase{"cosine and a cubed sine", CosineAndCubedSine}),
    [](const ::testing::TestParamInfo<RunawayCase>& info) { return std::to_string(info.index); });

struct EstimateCase
{
    const char* what;
    std::function<SymScalar(const TrigFamilyPlane&)> build;
    int32_t estimate;
};

class TrigExpansionEstimate : public ::testing::TestWithParam<EstimateCase>
{
};

TEST_P(TrigExpansionEstimate, BoundsTheExpansion)
{
    const TrigFamilyPlane plane;
    EXPECT_EQ(TrigExpansionTermEstimate(GetParam().build(plane)), GetParam().estimate);
}

// sin(x+y) = sin x cos y + cos x sin y: two terms of degree 2, each paired
// once into a sum of two, 2·2·2. sin(3x) = 3 sin x - 4 sin³x: two terms of
// highest degree 3, 2·3·4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrigExpansionEstimate,
    ::testing::Values(
        EstimateCase{"a variable", [](const TrigFamilyPlane& p) { return p.x; }, 1},
        EstimateCase{"a sine of a variable", [](const TrigFamilyPlane& p) { return sin(p.x); }, 1},
        EstimateCase{"a sine of a sum", [](const TrigFamilyPlane& p) { return sin(p.x + p.y); }, 8},
        EstimateCase{"a sine of three times",
                     [](const TrigFamilyPlane& p) { return sin((SymScalar(3) * p.x).Node()->Perform()); }, 24},
        EstimateCase{"a square of a sum of sines",
                     [](const TrigFamilyPlane& p) { return PowerOf(sin(p.x) + sin(p.y), 2); }, 12},
        EstimateCase{"a sine inside a logarithm counts apart",
                     [](const TrigFamilyPlane& p) { return log(sin(p.x + p.y)) + sin(p.x); }, 10},
        EstimateCase{"far past the limit", CubedTrigProduct, 2147483647}),
    [](const ::testing::TestParamInfo<EstimateCase>& info) { return std::to_string(info.index); });

// A few hundred seeded members of the family, each through the single
// rewriters and the staged levels of one substitution strategy, full and
// partial in turn: both strategies see half of them, and the whole stays
// affordable under the sanitizers.
TEST(TrigRunawayProperty, EveryStageOfSeededExpressionsFinishesAndKeepsTheValue)
{
    const TrigFamilyPlane plane;
    TrigFamilyGenerator generator(PropertySeed);
    for (int index = 0; index < PropertyCount; ++index)
    {
        const SymScalar input = generator.Next(plane);
        SCOPED_TRACE(Narrow(Text(input)));
        ExpectEveryStageFinishesWithTheValue(input, plane, {index % 2 == 0});
        if (HasFatalFailure())
            return;
    }
}
