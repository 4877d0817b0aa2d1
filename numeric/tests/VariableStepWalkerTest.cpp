#include "numeric/VariableStepWalker.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// A walker whose judge always gives the same verdict.
class FixedVerdictWalker : public VariableStepWalker
{
public:
    FixedVerdictWalker(ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag, int verdict)
        : VariableStepWalker(lo, hi, step, restartFlag), verdict(verdict)
    {
        Start();
    }
    ZRReal CurrentStep() const { return step; }
    ZRReal MinStep() const { return minStep; }
    ZRReal MaxStep() const { return maxStep; }

protected:
    int Judge() override { return verdict; }

private:
    int verdict;
};

// A function walker whose judge answers from a script, then keeps its last answer.
class ScriptedWalker : public FunctionWalker
{
public:
    ScriptedWalker(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, std::vector<int> verdicts)
        : FunctionWalker(function, lo, hi, step, false), verdicts(std::move(verdicts))
    {
    }

protected:
    int Judge() override
    {
        const int verdict = verdicts[next];
        if (next + 1 < verdicts.size())
            ++next;
        return verdict;
    }

private:
    std::vector<int> verdicts;
    std::size_t next = 0;
};

std::vector<double> WindowStarts(VariableStepWalker& walker)
{
    std::vector<double> starts;
    while (walker.Next() && starts.size() < 1000)
        starts.push_back(walker.Sample(0).Value());
    return starts;
}

TEST(VariableStepWalker, WithTheRestartFlagWindowsStartAtTheLastSample)
{
    FixedVerdictWalker walker(0.0, 1.0, 0.1, true, 0);
    ASSERT_TRUE(walker.Next());
    EXPECT_DOUBLE_EQ(walker.Sample(0).Value(), 0.0);
    EXPECT_DOUBLE_EQ(walker.Sample(1).Value(), 0.1);
    EXPECT_DOUBLE_EQ(walker.Sample(2).Value(), 0.2);
    ASSERT_TRUE(walker.Next());
    EXPECT_DOUBLE_EQ(walker.Sample(0).Value(), 0.2);
}

TEST(VariableStepWalker, WithoutTheRestartFlagWindowsSlide)
{
    FixedVerdictWalker walker(0.0, 1.0, 0.25, false, 0);
    const std::vector<double> starts = WindowStarts(walker);
    ASSERT_EQ(starts.size(), 4u);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_DOUBLE_EQ(starts[i], 0.25 * i);
}

TEST(FunctionWalker, FirstWindowWithoutTheRestartFlagHoldsRealValues)
{
    FormulaFunction f([](ZRReal x) { return x + 5; });
    FunctionWalker walker(f, 0.0, 1.0, 0.1, false);
    ASSERT_TRUE(walker.Next());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_DOUBLE_EQ(walker.Sample(i).Value(), 0.1 * i);
        EXPECT_DOUBLE_EQ(walker.Value(i).Value(), 5 + 0.1 * i);
    }
}

TEST(VariableStepWalker, GrowsOnlyWhileTheWindowFitsBeforeTheEnd)
{
    FixedVerdictWalker walker(0.0, 1.0, 0.01, true, 1);
    ZRReal largest = 0.0;
    while (walker.Next())
    {
        if (walker.CurrentStep() > largest)
            largest = walker.CurrentStep();
    }
    EXPECT_LT(largest.Value(), 2 * walker.MaxStep().Value());
    // Near the end, growth stops as soon as the window would pass the end of the walk.
    EXPECT_GE(walker.Sample(0).Value(), 1.0 - 1e-8);
    EXPECT_FALSE(walker.EndedEarly());
}

TEST(VariableStepWalker, RefinesUntilTheMinimumStepAndThenAccepts)
{
    FixedVerdictWalker walker(0.0, 1.0, 0.1, true, -1);
    ASSERT_TRUE(walker.Next());
    EXPECT_LE(walker.CurrentStep().Value(), walker.MinStep().Value());
    EXPECT_GT(walker.CurrentStep().Value(), walker.MinStep().Value() * 0.5);
    EXPECT_DOUBLE_EQ(walker.Sample(1).Value(), walker.CurrentStep().Value());
    EXPECT_DOUBLE_EQ(walker.Sample(2).Value(), 2 * walker.CurrentStep().Value());
}

TEST(FunctionWalker, UndoingAGrowthRestoresTheValuesWithTheSamples)
{
    FormulaFunction f = Square();
    // The first window asks to grow; the grown one is judged right, so the growth is undone.
    ScriptedWalker walker(f, 0.0, 1.0, 0.1, {1, 0, 0});
    ASSERT_TRUE(walker.Next());
    for (int i = 0; i < 3; ++i)
    {
        const double t = walker.Sample(i).Value();
        EXPECT_DOUBLE_EQ(walker.Value(i).Value(), t * t);
    }
    EXPECT_DOUBLE_EQ(walker.Sample(2).Value(), 0.2);
}

struct BadWalkCase
{
    const char* what;
    double lo;
    double hi;
    double step;
    bool endsEarly;
};

class WalkOnBadInput : public ::testing::TestWithParam<BadWalkCase>
{
};

TEST_P(WalkOnBadInput, Ends)
{
    const BadWalkCase& c = GetParam();
    FixedVerdictWalker walker(c.lo, c.hi, c.step, true, 0);
    int windows = 0;
    while (walker.Next() && windows < 200000)
        ++windows;
    EXPECT_LT(windows, 200000);
    EXPECT_EQ(walker.EndedEarly(), c.endsEarly);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkOnBadInput,
                         ::testing::Values(BadWalkCase{"ZeroLength", 1.0, 1.0, 0.0, false},
                                           BadWalkCase{"Reversed", 1.0, 0.0, -0.01, false},
                                           BadWalkCase{"ReversedWithPositiveStep", 1.0, 0.0, 0.01, false},
                                           BadWalkCase{"Tiny", 0.0, 1e-12, 1e-14, false},
                                           BadWalkCase{"ZeroStep", 0.0, 1.0, 0.0, true},
                                           BadWalkCase{"NegativeStep", 0.0, 1.0, -0.1, true},
                                           BadWalkCase{"StepLostInRounding", 1e10, 1e10 + 1.0, 1e-9, true},
                                           BadWalkCase{"TooManyWindows", 0.0, 1.0, 1e-7, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MinBracketFinder, BracketsAStrictLocalMinimum)
{
    FormulaFunction f = ShiftedSquare();
    MinBracketFinder walker(f, 0.0, 3.0, -1, 0.03, 0.003, 0.21, 0.0001);
    int brackets = 0;
    while (walker.Next())
    {
        if (walker.Brackets() != kSearchFound)
            continue;
        ++brackets;
        EXPECT_LT(walker.Sample(0).Value(), 1.0);
        EXPECT_GT(walker.Sample(2).Value(), 1.0);
    }
    EXPECT_GE(brackets, 1);
}

TEST(ApproximateMaxMinFinder, LeavesOutTheSteepSidesOfPoles)
{
    FormulaFunction f = Tan();
    const double step = 0.03;
    ApproximateMaxMinFinder walker(f, -1.5, 1.5, step, 0.1 * step, 7 * step, 0.0001);
    ZRReal max = 0.0;
    ZRReal min = 0.0;
    EXPECT_EQ(walker.FindRange(max, min), 0);
    EXPECT_GT(max.Value(), 5.0);
    EXPECT_LT(max.Value(), 15.0);
    EXPECT_LT(min.Value(), -5.0);
    EXPECT_GT(min.Value(), -15.0);
}

struct RangeCase
{
    const char* what;
    FormulaFunction (*function)();
    double lo;
    double hi;
    double min;
    double max;
    double tolerance;
};

// The range a plot finds for its curve: the defined part of the x range, a step of a hundredth of it.
class RangeOfAPlottedCurve : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeOfAPlottedCurve, CoversTheWholeCurve)
{
    const RangeCase& c = GetParam();
    FormulaFunction f = c.function();
    const ZRRealPair defined = f.DefinedSubinterval(ZRRealPair(c.lo, c.hi), (c.hi - c.lo) * 0.01);
    const ZRReal step = (defined.second - defined.first) * 0.01;
    ApproximateMaxMinFinder finder(f, c.lo, c.hi, step, step * 0.1, step * 7, (c.hi - c.lo) * 0.01);
    ZRReal max = -1000.0;
    ZRReal min = 1000.0;
    EXPECT_EQ(finder.FindRange(max, min), 0);
    EXPECT_NEAR(min.Value(), c.min, c.tolerance);
    EXPECT_NEAR(max.Value(), c.max, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeOfAPlottedCurve,
    ::testing::Values(
        RangeCase{"Identity", Identity, -2.0, 2.0, -2.0, 2.0, 1e-9},
        RangeCase{"LinearRising", [] { return FormulaFunction([](ZRReal x) { return x * 3 + 7; }); }, -2.0,
                  2.0, 1.0, 13.0, 1e-9},
        RangeCase{"LinearFalling", [] { return FormulaFunction([](ZRReal x) { return 7 - x * 3; }); }, -2.0,
                  2.0, 1.0, 13.0, 1e-9},
        // Its slope passes any bound on steep stretches, yet its ends are the curve's.
        RangeCase{"SteepLine", [] { return FormulaFunction([](ZRReal x) { return x * 1000; }); }, -1.0, 1.0,
                  -1000.0, 1000.0, 1e-6},
        RangeCase{"Constant", [] { return FormulaFunction([](ZRReal) { return ZRReal(5); }); }, -2.0, 2.0,
                  5.0, 5.0, 0.0},
        RangeCase{"ParabolaWithItsVertexInside",
                  [] { return FormulaFunction([](ZRReal x) { return x * x - x * 2; }); }, -2.0, 3.0, -1.0,
                  8.0, 1e-3},
        RangeCase{"UndefinedAtTheLowerEnd", SquareRoot, -1.0, 4.0, 0.0, 2.0, 1e-3},
        RangeCase{"UndefinedAtTheUpperEnd",
                  [] { return FormulaFunction([](ZRReal x) { return sqrt(1 - x); }); }, -3.0, 2.0, 0.0, 2.0,
                  1e-3},
        RangeCase{"UndefinedAtBothEnds", HalfCircle, -2.0, 2.0, 0.0, 1.0, 1e-3},
        RangeCase{"UndefinedInTheMiddle",
                  [] { return FormulaFunction([](ZRReal x) { return sqrt(x * x - 1); }); }, -2.0, 3.0, 0.0,
                  sqrt(ZRReal(8)).Value(), 1e-3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ApproximateMaxMinFinder, AZeroSearchToleranceLeavesTheOutputs)
{
    FormulaFunction f = Sine();
    ApproximateMaxMinFinder walker(f, 0.0, 1.0, 0.01, 0.001, 0.07, 0.0);
    ZRReal max = 42.0;
    ZRReal min = -42.0;
    EXPECT_EQ(walker.FindRange(max, min), 1);
    EXPECT_EQ(max.Value(), 42.0);
    EXPECT_EQ(min.Value(), -42.0);
}

} // namespace
