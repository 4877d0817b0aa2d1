#include "numeric/MinFinder.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>

namespace
{

TEST(GoldenSectionMinFinder, FindsTheInteriorMinimumOfAShiftedSquare)
{
    FormulaFunction f = ShiftedSquare();
    GoldenSectionMinFinder finder(f, 0.0, 3.0, -1, 0.0001);
    ZRReal x;
    ZRReal fx;
    EXPECT_EQ(finder.FindMin(x, fx), kSearchFound);
    EXPECT_NEAR(x.Value(), 1.0, 0.0001);
    EXPECT_LT(fx.Value(), 1e-8);
}

TEST(GoldenSectionMinFinder, KeepsTheBestOfSeveralMinima)
{
    // cos has minima near -pi and pi on [-4, 4]; x / 10 tilts them so that the left one is lower.
    FormulaFunction f([](ZRReal x) { return cos(x) + x * 0.1; });
    GoldenSectionMinFinder finder(f, -4.0, 4.0, -1, 0.0001);
    ZRReal x;
    ZRReal fx;
    EXPECT_EQ(finder.FindMin(x, fx), kSearchFound);
    EXPECT_NEAR(x.Value(), -3.2418, 0.001);
}

TEST(GoldenSectionMinFinder, AnEndLowerThanEveryInteriorMinimumWins)
{
    FormulaFunction f([](ZRReal x) { return cos(x) - x; });
    GoldenSectionMinFinder finder(f, 0.0, 10.0, -1, 0.0001);
    ZRReal x;
    ZRReal fx;
    finder.FindMin(x, fx);
    EXPECT_EQ(x.Value(), 10.0);
}

struct EndsOnlyCase
{
    const char* what;
    FormulaFunction (*function)();
    double lo;
    double hi;
    double x;
};

class FindMinWithoutInteriorMinimum : public ::testing::TestWithParam<EndsOnlyCase>
{
};

TEST_P(FindMinWithoutInteriorMinimum, ComparesTheEnds)
{
    const EndsOnlyCase& c = GetParam();
    FormulaFunction f = c.function();
    GoldenSectionMinFinder finder(f, c.lo, c.hi, -1, 0.0001);
    ZRReal x;
    ZRReal fx;
    EXPECT_EQ(finder.FindMin(x, fx), kSearchFailed);
    EXPECT_EQ(x.Value(), c.x);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindMinWithoutInteriorMinimum,
    ::testing::Values(EndsOnlyCase{"Rising", Identity, 0.0, 3.0, 0.0},
                      // The first window holds real values: nothing below f(-1) is invented at its start.
                      EndsOnlyCase{"RisingThroughNegativeValues", Identity, -1.0, 1.0, -1.0},
                      EndsOnlyCase{"Falling",
                                   [] { return FormulaFunction([](ZRReal x) { return x.Negated(); }); }, 0.0,
                                   3.0, 3.0},
                      EndsOnlyCase{"DefinedNowhere", Nowhere, 0.0, 3.0, 3.0},
                      EndsOnlyCase{"ZeroLength", ShiftedSquare, 2.0, 2.0, 2.0},
                      EndsOnlyCase{"Reversed", ShiftedSquare, 3.0, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GoldenSectionMinFinder, DefinedNowhereGivesTheUpperEndUndefined)
{
    FormulaFunction f = Nowhere();
    GoldenSectionMinFinder finder(f, 0.0, 3.0, -1, 0.0001);
    ZRReal x;
    ZRReal fx;
    finder.FindMin(x, fx);
    EXPECT_TRUE(fx.IsIndeterminate());
}

} // namespace
