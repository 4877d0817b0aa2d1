#include "numeric/ZRFunction.h"

#include "algebra/tests/CaseName.h"
#include "numeric/tests/TestFunctions.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace
{

constexpr double kPi = 3.141592653589793;

TEST(ZRFunction, PassThroughAnswersTheFirstArgument)
{
    FormulaFunction f = Sine();
    EXPECT_EQ(f.PassThrough(2.5, 7.0).Value(), 2.5);
}

TEST(ZRFunctionRange, SinOverAFullTurnTakesFortyOneSamples)
{
    FormulaFunction f = Sine();
    const ZRRealPair range = f.Range(ZRRealPair(0.0, 2 * kPi), 0.0);
    EXPECT_EQ(f.evaluations, 41);
    EXPECT_NEAR(range.first.Value(), -1.0, 1e-9);
    EXPECT_NEAR(range.second.Value(), 1.0, 1e-9);
}

TEST(ZRFunctionRange, KeepsOnlyFiniteSamples)
{
    FormulaFunction f = Reciprocal();
    const ZRRealPair range = f.Range(ZRRealPair(-1.0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(range.first.Value(), -2.0);
    EXPECT_DOUBLE_EQ(range.second.Value(), 2.0);
}

TEST(ZRFunctionRange, OfAFunctionDefinedNowhereIsZero)
{
    FormulaFunction f = Nowhere();
    const ZRRealPair range = f.Range(ZRRealPair(-1.0, 1.0), 0.0);
    EXPECT_TRUE(range.first == 0.0);
    EXPECT_TRUE(range.second == 0.0);
}

struct BadRangeCase
{
    const char* what;
    double lo;
    double hi;
    double h;
    int maxEvaluations;
};

class RangeOnBadInput : public ::testing::TestWithParam<BadRangeCase>
{
};

TEST_P(RangeOnBadInput, Ends)
{
    const BadRangeCase& c = GetParam();
    FormulaFunction f = Identity();
    f.Range(ZRRealPair(c.lo, c.hi), c.h);
    EXPECT_LE(f.evaluations, c.maxEvaluations);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeOnBadInput,
                         ::testing::Values(BadRangeCase{"zero length", 2.0, 2.0, 0.0, 1},
                                           BadRangeCase{"reversed", 1.0, 0.0, 0.0, 0},
                                           BadRangeCase{"reversed with a positive step", 1.0, 0.0, 0.1, 0},
                                           BadRangeCase{"negative step", 0.0, 1.0, -0.1, 1},
                                           BadRangeCase{"step lost in rounding", 1e10, 1e10 + 1.0, 1e-7,
                                                        100000},
                                           BadRangeCase{"huge sample count", 0.0, 1e6, 1e-7, 100000}),
                         [](const auto& info)
                         {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(ZRFunctionFirstDefined, FindsTheFirstDefinedInteriorPoint)
{
    FormulaFunction f = HalfCircle();
    int status = 0;
    const ZRReal t = f.FirstDefined(ZRRealPair(-2.0, 2.0), 50, status);
    EXPECT_EQ(status, kSearchFound);
    EXPECT_NEAR(t.Value(), -2.0 + 13 * 4.0 / 51, 1e-12);
}

TEST(ZRFunctionFirstDefined, ReportsTheLastPointWhenNothingIsDefined)
{
    FormulaFunction f = Nowhere();
    int status = 0;
    const ZRReal t = f.FirstDefined(ZRRealPair(0.0, 1.0), 9, status);
    EXPECT_EQ(status, kSearchFailed);
    EXPECT_NEAR(t.Value(), 0.9, 1e-12);
    EXPECT_EQ(f.evaluations, 9);
}

TEST(ZRFunctionFirstDefined, CountsInfiniteValuesAsDefined)
{
    FormulaFunction f([](ZRReal) { return ZRReal(ZRReal::PlusInfinity); });
    int status = 0;
    f.FirstDefined(ZRRealPair(0.0, 1.0), 3, status);
    EXPECT_EQ(status, kSearchFound);
}

TEST(ZRFunctionDefinedSubinterval, SquareRootStartsAtZero)
{
    FormulaFunction f = SquareRoot();
    const ZRRealPair defined = f.DefinedSubinterval(ZRRealPair(-1.0, 1.0), 0.001);
    EXPECT_GE(defined.first.Value(), 0.0);
    EXPECT_LT(defined.first.Value(), 0.001);
    EXPECT_EQ(defined.second.Value(), 1.0);
}

TEST(ZRFunctionDefinedSubinterval, UndefinedUpperEndIsFound)
{
    FormulaFunction f([](ZRReal x) { return sqrt(1 - x); });
    const ZRRealPair defined = f.DefinedSubinterval(ZRRealPair(0.0, 3.0), 0.001);
    EXPECT_EQ(defined.first.Value(), 0.0);
    EXPECT_LE(defined.second.Value(), 1.0);
    EXPECT_GT(defined.second.Value(), 0.999);
}

TEST(ZRFunctionDefinedSubinterval, BothEndsUndefinedScansTheInterior)
{
    FormulaFunction f = HalfCircle();
    const ZRRealPair defined = f.DefinedSubinterval(ZRRealPair(-2.0, 2.0), 0.001);
    EXPECT_NEAR(defined.first.Value(), -1.0, 0.001);
    EXPECT_NEAR(defined.second.Value(), 1.0, 0.001);
    EXPECT_FALSE(f.Evaluate(defined.first).IsIndeterminate());
    EXPECT_FALSE(f.Evaluate(defined.second).IsIndeterminate());
}

TEST(ZRFunctionDefinedSubinterval, DefinedNowhereKeepsTheInterval)
{
    FormulaFunction f = Nowhere();
    const ZRRealPair defined = f.DefinedSubinterval(ZRRealPair(-2.0, 3.0), 0.001);
    EXPECT_EQ(defined.first.Value(), -2.0);
    EXPECT_EQ(defined.second.Value(), 3.0);
}

TEST(ZRFunctionDefinedSubinterval, EndsOnBadIntervalsAndTolerances)
{
    FormulaFunction f = SquareRoot();
    const ZRRealPair zeroLength = f.DefinedSubinterval(ZRRealPair(-1.0, -1.0), 0.001);
    EXPECT_EQ(zeroLength.first.Value(), -1.0);
    const ZRRealPair reversed = f.DefinedSubinterval(ZRRealPair(1.0, -1.0), 0.001);
    EXPECT_EQ(reversed.first.Value(), 1.0);
    // A zero tolerance never satisfies the width test: the search is cut off, the bracket still holds
    // the end of the domain, -1e-12 for a square root that counts smaller magnitudes as 0.
    const ZRRealPair exact = f.DefinedSubinterval(ZRRealPair(-1.0, 1.0), 0.0);
    EXPECT_GE(exact.first.Value(), -1e-12);
    EXPECT_LT(exact.first.Value(), 1e-9);
}

TEST(ZRRealPairOperations, DisjointIntersectionIsTheSinglePointOfTheLaterStart)
{
    const ZRRealPair meet = Intersection(ZRRealPair(0.0, 1.0), ZRRealPair(2.0, 3.0));
    EXPECT_EQ(meet.first.Value(), 2.0);
    EXPECT_EQ(meet.second.Value(), 2.0);
}

struct UnitIntervalCase
{
    const char* what;
    ZRReal first;
    ZRReal second;
};

class ZRRealPairSetUnitInterval : public ::testing::TestWithParam<UnitIntervalCase>
{
};

// Whatever the interval held, it becomes [0, 1] with both ends finite.
TEST_P(ZRRealPairSetUnitInterval, GivesZeroToOne)
{
    ZRRealPair interval(GetParam().first, GetParam().second);
    interval.SetUnitInterval();
    EXPECT_TRUE(interval.first == ZRReal(0) && interval.second == ZRReal(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRRealPairSetUnitInterval,
                         ::testing::Values(UnitIntervalCase{"finite", ZRReal(5.0), ZRReal(7.0)},
                                           UnitIntervalCase{"reversed", ZRReal(3.0), ZRReal(-3.0)},
                                           UnitIntervalCase{"infinite", ZRReal(ZRReal::MinusInfinity),
                                                            ZRReal(ZRReal::PlusInfinity)},
                                           UnitIntervalCase{"indeterminate", ZRReal(ZRReal::Indeterminate),
                                                            ZRReal(ZRReal::Indeterminate)}),
                         DescribedCaseName());

TEST(ZRRealPairOperations, AnIntervalStartsAsTheUnitInterval)
{
    const ZRRealPair interval;
    EXPECT_TRUE(interval.first == ZRReal(0) && interval.second == ZRReal(1));
}

TEST(ZRRealPairOperations, ScaledAboutCentre)
{
    const ZRRealPair wider = ScaledAboutCentre(ZRRealPair(0.0, 10.0), 1.3);
    EXPECT_DOUBLE_EQ(wider.first.Value(), -1.5);
    EXPECT_DOUBLE_EQ(wider.second.Value(), 11.5);
}

} // namespace
