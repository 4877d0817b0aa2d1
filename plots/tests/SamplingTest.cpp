#include "algebra/nodes/RVVariable.h"
#include "algebra/parser/AlgebraParser.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlotTarget.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace
{

const double nan = std::numeric_limits<double>::quiet_NaN();

SymScalar ParsedScalar(const std::wstring& text)
{
    AlgebraParser parser(true);
    const SymExpression parsed = parser.Parse(text, false);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError);
    return *static_cast<const SymScalar*>(parsed.Object());
}

tqPlotTarget TargetOf400By300()
{
    return tqPlotTarget(nullptr, wxRect(0, 0, 400, 300), s_point(0, 0), 20, 10);
}

TEST(PlotTarget, SeesThePlotRectangleOfItsPixelsAndAPixelsWidth)
{
    tqPlotTarget target = TargetOf400By300();
    const s_region region = target.VisibleRegion();
    EXPECT_EQ(region.xmin.Value(), -10);
    EXPECT_EQ(region.xmax.Value(), 10);
    EXPECT_EQ(region.ymin.Value(), -15);
    EXPECT_EQ(region.ymax.Value(), 15);
    EXPECT_EQ(target.PixelSize().Value(), 0.05);
}

TEST(PlotTarget, TheRegionIsCentredOnTheCentreWithHalvesTruncated)
{
    tqPlotTarget target(nullptr, wxRect(7, 9, 41, 21), s_point(3, -2), 2, 1);
    const s_region region = target.VisibleRegion();
    EXPECT_EQ(region.xmin.Value(), 3 - 10);
    EXPECT_EQ(region.xmax.Value(), 3 + 10);
    EXPECT_EQ(region.ymin.Value(), -2 - 10);
    EXPECT_EQ(region.ymax.Value(), -2 + 10);
}

TEST(PlotTarget, AScaleOfAboutZeroGivesAnInfinitePixel)
{
    tqPlotTarget target(nullptr, wxRect(0, 0, 400, 300), s_point(0, 0), 1e-13, 10);
    EXPECT_EQ(target.PixelSize().GetKind(), ZRReal::PlusInfinity);
}

struct SegmentCase
{
    const char* what;
    s_point start;
    s_point end;
    bool kept;
};

class PlotTargetSegments : public ::testing::TestWithParam<SegmentCase>
{
};

TEST_P(PlotTargetSegments, KeepsOnlyDrawableOnes)
{
    const SegmentCase& c = GetParam();
    tqPlotTarget target = TargetOf400By300();
    target.AddSegment(c.start, c.end, 0.5, 1.5);
    std::list<GraphSegment> segments;
    target.Segments(segments);
    ASSERT_EQ(segments.size(), c.kept ? 1u : 0u);
    if (c.kept)
    {
        EXPECT_EQ(segments.front().end.y.Value(), c.end.y.Value());
        EXPECT_EQ(segments.front().startParameter.Value(), 0.5);
        EXPECT_EQ(segments.front().endParameter.Value(), 1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotTargetSegments,
    ::testing::Values(SegmentCase{"TenMillionIsKept", s_point(0, 0), s_point(1, 10000000), true},
                      SegmentCase{"TwentyMillionIsDropped", s_point(0, 0), s_point(1, 20000000), false},
                      SegmentCase{"UndefinedYIsDropped", s_point(0, 0), s_point(1, nan), false},
                      SegmentCase{"InfiniteYIsDropped", s_point(0, 0), s_point(1, HUGE_VAL), false},
                      SegmentCase{"AnInfinityOfTheKindIsDropped", s_point(ZRReal::MinusInfinity, 0),
                                  s_point(1, 1), false},
                      SegmentCase{"UndefinedStartIsDropped", s_point(nan, 0), s_point(1, 1), false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlotTarget, HandsOutTheSegmentsInTheOrderReceived)
{
    tqPlotTarget target = TargetOf400By300();
    target.AddSegment(s_point(0, 0), s_point(1, 1), 0, 1);
    target.AddSegment(s_point(1, 1), s_point(2, nan), 1, 2);
    target.AddSegment(s_point(2, 4), s_point(3, 9), 2, 3);
    std::list<GraphSegment> segments{GraphSegment{}};
    target.Segments(segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments.front().startParameter.Value(), 0);
    EXPECT_EQ(segments.back().startParameter.Value(), 2);
}

struct PadCase
{
    const char* what;
    double low;
    double high;
    double paddedLow;
    double paddedHigh;
};

class PadPlotRangeTest : public ::testing::TestWithParam<PadCase>
{
};

TEST_P(PadPlotRangeTest, Widens)
{
    const PadCase& c = GetParam();
    ZRReal low(c.low);
    ZRReal high(c.high);
    PadPlotRange(low, high);
    EXPECT_DOUBLE_EQ(low.Value(), c.paddedLow);
    EXPECT_DOUBLE_EQ(high.Value(), c.paddedHigh);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadPlotRangeTest,
                         ::testing::Values(PadCase{"OneValue", 2, 2, 1, 3},
                                           PadCase{"FivePerCentEachSide", 0, 10, -0.5, 10.5},
                                           PadCase{"NarrowerThan1e8AroundLow", 1, 1.000000001, 0, 2},
                                           PadCase{"Reversed", 10, 0, 10.5, -0.5}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FindNamedVariable, FindsTheVariableNodeItself)
{
    const SymScalar expression = ParsedScalar(L"x*sin(x)");
    SymScalar variable;
    ASSERT_TRUE(FindNamedVariable(expression, L"x", variable));
    ASSERT_TRUE(HasType(variable, VariableTypeCode));
    EXPECT_EQ(static_cast<const RVVariable*>(variable.Node())->GetName().Text(), L"x");
}

TEST(FindNamedVariable, TheFoundNodeIsTheExpressionsOwn)
{
    const SymScalar expression = ParsedScalar(L"2*x+1");
    SymScalar variable;
    ASSERT_TRUE(FindNamedVariable(expression, L"x", variable));
    EXPECT_EQ(expression.EvaluateAt(variable, ZRReal(3.0)).Value(), 7);
}

TEST(FindNamedVariable, LeavesTheOutScalarAloneWhenTheNameIsMissing)
{
    const SymScalar expression = ParsedScalar(L"y+1");
    SymScalar variable(7);
    EXPECT_FALSE(FindNamedVariable(expression, L"x", variable));
    EXPECT_EQ(variable.AsString(15), L"7");
}

TEST(FindNamedVariable, TheWholeExpressionMayBeTheVariable)
{
    const SymScalar expression = ParsedScalar(L"t");
    SymScalar variable;
    ASSERT_TRUE(FindNamedVariable(expression, L"t", variable));
    EXPECT_EQ(variable.Node(), expression.Node());
}

TEST(FindNamedVariables, FindsEveryNodeOfTheNameOnce)
{
    const SymScalar expression = ParsedScalar(L"sin(20*a)*a^2+b");
    const std::vector<SymScalar> found = FindNamedVariables(expression, L"a");
    ASSERT_FALSE(found.empty());
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        ASSERT_TRUE(HasType(found[i], VariableTypeCode));
        EXPECT_EQ(static_cast<const RVVariable*>(found[i].Node())->GetName().Text(), L"a");
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(found[i].Node(), found[j].Node());
    }
    EXPECT_TRUE(FindNamedVariables(expression, L"c").empty());
}

struct NamedFunctionCase
{
    const char* what;
    const wchar_t* expression;
    double x;
    double value;
};

class NamedVariableFunctionTest : public ::testing::TestWithParam<NamedFunctionCase>
{
};

// However often the variable occurs, each occurrence takes the value.
TEST_P(NamedVariableFunctionTest, SetsEveryOccurrence)
{
    const NamedFunctionCase& c = GetParam();
    const SymScalar expression = ParsedScalar(c.expression);
    NamedVariableFunction function(expression, FindNamedVariables(expression, L"a"));
    EXPECT_NEAR(function.Evaluate(c.x).Value(), c.value, 1e-12);
    EXPECT_NEAR(function.Clone()->Evaluate(c.x).Value(), c.value, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedVariableFunctionTest,
    ::testing::Values(NamedFunctionCase{"Once", L"3*a+7", 2, 13},
                      NamedFunctionCase{"Twice", L"sin(20*a)*a^2", 2, std::sin(40.0) * 4},
                      NamedFunctionCase{"ThreeTimes", L"a*a-a", 3, 6},
                      NamedFunctionCase{"Never", L"5", 3, 5}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FindNamedVariable, ComparesSubscriptedNamesAsNames)
{
    const SymScalar expression = ParsedScalar(L"a[1]^2+a");
    SymScalar variable;
    ASSERT_TRUE(FindNamedVariable(expression, L"a[1]", variable));
    EXPECT_TRUE(static_cast<const RVVariable*>(variable.Node())->GetName().Equals(ZRName::FromText(L"a[1]")));
}

} // namespace
