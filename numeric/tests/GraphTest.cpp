#include "numeric/Graph.h"

#include "numeric/tests/TestFunctions.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

constexpr double kPi = 3.141592653589793;

struct DrawnSegment
{
    double ax;
    double ay;
    double bx;
    double by;
    double ta;
    double tb;
};

// A draw target over a square view that records what it is given.
class RecordingTarget : public GraphDrawTarget
{
public:
    RecordingTarget(double lo, double hi, double pixel)
        : region(s_region::from_bounds(lo, lo, hi, hi)), pixel(pixel), pixelHeight(pixel)
    {
    }
    // A view of its own width and height in pixels.
    RecordingTarget(const s_region& region, int width, int height)
        : region(region), pixel((region.xmax - region.xmin).Value() / width),
          pixelHeight((region.ymax - region.ymin).Value() / height)
    {
    }

    void AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb) override
    {
        segments.push_back({a.x.Value(), a.y.Value(), b.x.Value(), b.y.Value(), ta.Value(), tb.Value()});
    }
    ZRReal PixelSize() override { return pixel; }
    ZRReal PixelHeight() override { return pixelHeight; }
    s_region VisibleRegion() override { return region; }

    std::vector<DrawnSegment> segments;
    double pixel;
    double pixelHeight;

private:
    s_region region;
};

std::unique_ptr<ZRFunction> Owned(FormulaFunction f)
{
    return std::make_unique<FormulaFunction>(std::move(f));
}

std::unique_ptr<SimpleGraph> GraphOver(FormulaFunction f, double lo, double hi)
{
    auto graph = std::make_unique<SimpleGraph>(Owned(std::move(f)));
    graph->SetXRange(ZRRealPair(lo, hi));
    return graph;
}

TEST(SimpleGraph, StraightLineGrowsItsStepAndEndsAtTheUpperEnd)
{
    auto graph = GraphOver(Identity(), -10.0, 10.0);
    RecordingTarget target(-10.0, 10.0, 0.02);
    graph->Draw(target);
    EXPECT_DOUBLE_EQ(graph->Step().Value(), 0.08);
    ASSERT_GT(target.segments.size(), 2u);
    for (std::size_t i = 0; i + 1 < target.segments.size(); ++i)
    {
        const DrawnSegment& s = target.segments[i];
        EXPECT_NEAR(s.bx - s.ax, 0.64, 1e-9);
        EXPECT_DOUBLE_EQ(s.ay, s.ax);
        EXPECT_DOUBLE_EQ(target.segments[i + 1].ax, s.bx);
    }
    EXPECT_DOUBLE_EQ(target.segments.front().ax, -10.0);
    EXPECT_EQ(target.segments.back().bx, 10.0);
}

TEST(SimpleGraph, ReciprocalIsCutAtItsPole)
{
    auto graph = GraphOver(Reciprocal(), -10.0, 10.0);
    RecordingTarget target(-10.0, 10.0, 0.02);
    graph->Draw(target);
    ASSERT_FALSE(target.segments.empty());
    double lastLeft = -10.0;
    double firstRight = 10.0;
    for (const DrawnSegment& s : target.segments)
    {
        const bool joinsBranches = (s.ax < 0.0) != (s.bx < 0.0) || (s.ay < 0.0) != (s.by < 0.0);
        EXPECT_FALSE(joinsBranches) << "segment from " << s.ax << " to " << s.bx;
        if (s.bx < 0.0 && s.bx > lastLeft)
            lastLeft = s.bx;
        if (s.ax > 0.0 && s.ax < firstRight)
            firstRight = s.ax;
    }
    // The gap is narrow: the curve is drawn up to the border of the view on both sides.
    EXPECT_GT(lastLeft, -0.2);
    EXPECT_LT(firstRight, 0.2);
}

TEST(SimpleGraph, SquareRootStartsNearTheEndOfItsDomain)
{
    auto graph = GraphOver(SquareRoot(), -10.0, 10.0);
    RecordingTarget target(-10.0, 10.0, 0.02);
    graph->Draw(target);
    ASSERT_FALSE(target.segments.empty());
    double first = 10.0;
    for (const DrawnSegment& s : target.segments)
    {
        EXPECT_GE(s.ax, 0.0);
        first = std::min(first, s.ax);
    }
    EXPECT_LT(first, 2 * 0.02);
}

TEST(SimpleGraph, HalfCircleEndsAtTheBoundaryFound)
{
    auto graph = GraphOver(HalfCircle(), -2.0, 2.0);
    RecordingTarget target(-2.0, 2.0, 0.004);
    graph->Draw(target);
    ASSERT_FALSE(target.segments.empty());
    double last = -2.0;
    for (const DrawnSegment& s : target.segments)
        last = std::max(last, s.bx);
    // The boundary is found to within 0.3 of half a pixel; an end found just outside the domain is
    // drawn from half a pixel further in.
    EXPECT_LE(last, 1.0);
    EXPECT_GT(last, 1.0 - 1.3 * 0.5 * 0.004);
}

struct NothingDrawnCase
{
    const char* what;
    FormulaFunction (*function)();
    double lo;
    double hi;
    double pixel;
};

class DrawsNothing : public ::testing::TestWithParam<NothingDrawnCase>
{
};

TEST_P(DrawsNothing, AndEnds)
{
    const NothingDrawnCase& c = GetParam();
    auto graph = GraphOver(c.function(), c.lo, c.hi);
    RecordingTarget target(-10.0, 10.0, c.pixel);
    graph->Draw(target);
    EXPECT_TRUE(target.segments.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawsNothing,
                         ::testing::Values(NothingDrawnCase{"DefinedNowhere", Nowhere, -10.0, 10.0, 0.02},
                                           NothingDrawnCase{"ZeroLengthInterval", Identity, 1.0, 1.0, 0.02},
                                           NothingDrawnCase{"ReversedInterval", Identity, 1.0, -1.0, 0.02},
                                           NothingDrawnCase{"TinyInterval", Identity, 1.0, 1.0 + 1e-10, 0.02},
                                           NothingDrawnCase{"ZeroPixel", Identity, -10.0, 10.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The distance in pixels from the curve point p to the drawn segment s.
double PixelDistance(const RecordingTarget& target, double px, double py, const DrawnSegment& s)
{
    const double ax = s.ax / target.pixel;
    const double ay = s.ay / target.pixelHeight;
    const double dx = s.bx / target.pixel - ax;
    const double dy = s.by / target.pixelHeight - ay;
    const double qx = px / target.pixel - ax;
    const double qy = py / target.pixelHeight - ay;
    const double length2 = dx * dx + dy * dy;
    const double along = length2 > 0 ? std::clamp((qx * dx + qy * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(qx - along * dx, qy - along * dy);
}

// The largest distance in pixels between a drawn segment and the curve between the parameters of its
// ends, over the curve points inside the view.
double LargestDistanceFromTheCurve(Graph& graph, const RecordingTarget& target)
{
    const s_region region = const_cast<RecordingTarget&>(target).VisibleRegion();
    double largest = 0;
    for (const DrawnSegment& s : target.segments)
        for (int i = 0; i <= 64; ++i)
        {
            const double t = s.ta + (s.tb - s.ta) * i / 64;
            const double x = graph.X(t).Value();
            const double y = graph.Y(t).Value();
            if (!std::isfinite(x) || !std::isfinite(y) || x < region.xmin.Value() ||
                x > region.xmax.Value() || y < region.ymin.Value() || y > region.ymax.Value())
                continue;
            largest = std::max(largest, PixelDistance(target, x, y, s));
        }
    return largest;
}

struct FollowCase
{
    const char* what;
    std::unique_ptr<Graph> (*graph)();
    s_region view;
    int width;
    int height;
};

class DrawnCurve : public ::testing::TestWithParam<FollowCase>
{
};

// Every segment stays within a pixel of the curve it stands for, and the pieces follow each other
// from one end of the parameter interval to the other.
TEST_P(DrawnCurve, LiesWithinAPixelOfTheCurve)
{
    const FollowCase& c = GetParam();
    const std::unique_ptr<Graph> graph = c.graph();
    RecordingTarget target(c.view, c.width, c.height);
    graph->PlotIn(target);
    ASSERT_FALSE(target.segments.empty());
    EXPECT_LE(LargestDistanceFromTheCurve(*graph, target), 1.0);
    const ZRRealPair interval = graph->ParameterInterval();
    EXPECT_NEAR(target.segments.front().ta, interval.first.Value(), 1e-9);
    EXPECT_NEAR(target.segments.back().tb, interval.second.Value(), 1e-9);
}

std::unique_ptr<Graph> FastOscillation()
{
    return std::make_unique<SimpleGraph>(
        Owned(FormulaFunction([](ZRReal x) { return sin(x * 20) * x * x; })));
}

std::unique_ptr<Graph> SteepParabola()
{
    return std::make_unique<SimpleGraph>(Owned(FormulaFunction([](ZRReal x) { return x * x * 50; })));
}

std::unique_ptr<Graph> Lissajous()
{
    return std::make_unique<ParametricGraph>(Owned(FormulaFunction([](ZRReal t) { return cos(t * 3); })),
                                             Owned(FormulaFunction([](ZRReal t) { return sin(t * 5); })), 0.0,
                                             2 * kPi);
}

// A circle of a few pixels' radius, drawn round twice.
std::unique_ptr<Graph> TightCircle()
{
    return std::make_unique<ParametricGraph>(Owned(FormulaFunction([](ZRReal t) { return cos(t) * 0.02; })),
                                             Owned(FormulaFunction([](ZRReal t) { return sin(t) * 0.02; })), 0.0,
                                             4 * kPi);
}

// Twenty turns whose spacing is a few pixels at the view's size.
std::unique_ptr<Graph> Spiral()
{
    return std::make_unique<ParametricGraph>(Owned(FormulaFunction([](ZRReal t) { return t * cos(t) * 0.05; })),
                                             Owned(FormulaFunction([](ZRReal t) { return t * sin(t) * 0.05; })),
                                             0.0, 40 * kPi);
}

// (t², t³): the curve stops and turns back on itself at the origin.
std::unique_ptr<Graph> ParametricCusp()
{
    return std::make_unique<ParametricGraph>(Owned(FormulaFunction([](ZRReal t) { return t * t; })),
                                             Owned(FormulaFunction([](ZRReal t) { return t * t * t; })), -1.0, 1.0);
}

// y = √|x|: both branches leave the origin upright.
std::unique_ptr<Graph> FunctionCusp()
{
    return std::make_unique<SimpleGraph>(Owned(FormulaFunction([](ZRReal x) { return sqrt(fabs(x)); })));
}

std::unique_ptr<Graph> ManyPeriodsOfSine()
{
    return std::make_unique<SimpleGraph>(Owned(FormulaFunction([](ZRReal x) { return sin(x * 40); })));
}

std::unique_ptr<Graph> StraightLine()
{
    return std::make_unique<SimpleGraph>(Owned(FormulaFunction([](ZRReal x) { return x * 0.5 + 1; })));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawnCurve,
                         ::testing::Values(FollowCase{"FastOscillation", FastOscillation,
                                                      s_region::from_bounds(-10, -110, 10, 110), 1600, 1200},
                                           FollowCase{"FastOscillationInASmallView", FastOscillation,
                                                      s_region::from_bounds(-10, -110, 10, 110), 400, 300},
                                           FollowCase{"SteepParabola", SteepParabola,
                                                      s_region::from_bounds(-2, -10, 2, 210), 400, 300},
                                           FollowCase{"Lissajous", Lissajous,
                                                      s_region::from_bounds(-1.2, -1.2, 1.2, 1.2), 600, 600},
                                           FollowCase{"StraightLine", StraightLine,
                                                      s_region::from_bounds(-10, -10, 10, 10), 800, 800},
                                           FollowCase{"ManyPeriodsOfSine", ManyPeriodsOfSine,
                                                      s_region::from_bounds(-10, -1.5, 10, 1.5), 1600, 240},
                                           FollowCase{"TightCircle", TightCircle,
                                                      s_region::from_bounds(-1, -1, 1, 1), 400, 400},
                                           FollowCase{"Spiral", Spiral, s_region::from_bounds(-7, -7, 7, 7), 600, 600},
                                           FollowCase{"ParametricCusp", ParametricCusp,
                                                      s_region::from_bounds(-0.2, -1.1, 1.2, 1.1), 500, 800},
                                           FollowCase{"FunctionCusp", FunctionCusp,
                                                      s_region::from_bounds(-4, -0.5, 4, 2.5), 800, 300}),
                         [](const auto& info) { return std::string(info.param.what); });

// A straight line needs no following: it is drawn in a few long pieces, not
// one per pixel column.
TEST(SimpleGraph, AStraightLineIsDrawnInFewPieces)
{
    const std::unique_ptr<Graph> line = StraightLine();
    RecordingTarget target(s_region::from_bounds(-10, -10, 10, 10), 800, 800);
    line->PlotIn(target);
    ASSERT_FALSE(target.segments.empty());
    EXPECT_LT(target.segments.size(), 80u);
}

TEST(SimpleGraph, APoleStaysCutWhileTheBranchesFollowTheCurve)
{
    auto graph = GraphOver(Reciprocal(), -10.0, 10.0);
    RecordingTarget target(s_region::from_bounds(-10, -10, 10, 10), 800, 800);
    graph->PlotIn(target);
    ASSERT_FALSE(target.segments.empty());
    for (const DrawnSegment& s : target.segments)
        EXPECT_FALSE((s.ax < 0.0) != (s.bx < 0.0)) << "segment from " << s.ax << " to " << s.bx;
    EXPECT_LE(LargestDistanceFromTheCurve(*graph, target), 1.0);
}

TEST(SimpleGraph, AWildFunctionIsStillDrawnAcrossTheWholeView)
{
    auto graph = GraphOver(FormulaFunction([](ZRReal x) { return sin(x * 1e6); }), -10.0, 10.0);
    RecordingTarget target(s_region::from_bounds(-10, -2, 10, 2), 1600, 320);
    graph->PlotIn(target);
    ASSERT_FALSE(target.segments.empty());
    EXPECT_NEAR(target.segments.front().ax, -10.0, 1e-9);
    EXPECT_NEAR(target.segments.back().bx, 10.0, 1e-9);
}

TEST(Graph, AZeroPixelKeepsTheStepOfTheLastDrawing)
{
    auto graph = GraphOver(Identity(), -10.0, 10.0);
    RecordingTarget target(-10.0, 10.0, 0.02);
    graph->Draw(target);
    RecordingTarget blind(-10.0, 10.0, 0.0);
    graph->SetXRange(ZRRealPair(0.0, 1.0));
    graph->Draw(blind);
    EXPECT_DOUBLE_EQ(graph->Step().Value(), 0.08);
    EXPECT_EQ(graph->PixelSize().Value(), 0.0);
}

TEST(ParametricGraph, DrawsTheUnitCircle)
{
    ParametricGraph circle(Owned(Cosine()), Owned(Sine()), 0.0, 2 * kPi);
    RecordingTarget target(-2.0, 2.0, 0.004);
    circle.Draw(target);
    ASSERT_GT(target.segments.size(), 10u);
    for (const DrawnSegment& s : target.segments)
        EXPECT_NEAR(std::hypot(s.ax, s.ay), 1.0, 1e-9);
    EXPECT_NEAR(target.segments.front().ta, 0.0, 1e-12);
    EXPECT_NEAR(target.segments.back().tb, 2 * kPi, 1e-12);
}

TEST(OffsetGraph, LineMovesToTheRightOfItsDirection)
{
    OffsetGraph offset(std::make_unique<SimpleGraph>(Owned(Identity())), 1.0);
    for (double t : {-3.0, 0.0, 2.5})
    {
        EXPECT_NEAR((offset.Y(t) - offset.X(t)).Value(), -std::sqrt(2.0), 1e-12);
        EXPECT_NEAR((offset.X(t) - t).Value(), std::sqrt(0.5), 1e-12);
    }
    RecordingTarget target(-10.0, 10.0, 0.02);
    offset.Draw(target);
    ASSERT_FALSE(target.segments.empty());
    for (const DrawnSegment& s : target.segments)
        EXPECT_NEAR(s.ay - s.ax, -std::sqrt(2.0), 1e-9);
}

TEST(Graph, BoundingBoxes)
{
    auto parabola = GraphOver(Square(), -10.0, 10.0);
    ZRRealPair x(0.0, 0.0);
    ZRRealPair y(0.0, 0.0);
    parabola->BoundingBox(x, y);
    EXPECT_EQ(x.first.Value(), -10.0);
    EXPECT_EQ(x.second.Value(), 10.0);
    EXPECT_NEAR(y.first.Value(), 0.0, 1e-12);
    EXPECT_NEAR(y.second.Value(), 100.0, 1e-9);

    auto steep = GraphOver(FormulaFunction([](ZRReal t) { return t * 1e6; }), -1.0, 1.0);
    steep->BoundingBox(x, y);
    EXPECT_EQ(y.first.Value(), -100000.0);
    EXPECT_EQ(y.second.Value(), 100000.0);

    ParametricGraph circle(Owned(Cosine()), Owned(Sine()), 0.0, 2 * kPi);
    circle.BoundingBox(x, y);
    EXPECT_NEAR(x.first.Value(), -1.0, 1e-9);
    EXPECT_NEAR(y.second.Value(), 1.0, 1e-9);

    OffsetGraph offset(std::make_unique<SimpleGraph>(Owned(Square())), 3.0);
    ZRRealPair ox(0.0, 0.0);
    ZRRealPair oy(0.0, 0.0);
    offset.BoundingBox(ox, oy);
    EXPECT_EQ(ox.first.Value(), -10.0);
    EXPECT_NEAR(oy.second.Value(), 100.0, 1e-9);
}

TEST(Graph, OnlyParametricCurvesExpandTheirDisplayRange)
{
    ZRRealPair interval(0.0, 10.0);
    auto simple = GraphOver(Identity(), 0.0, 1.0);
    simple->ExpandDisplayRange(interval);
    EXPECT_EQ(interval.first.Value(), 0.0);
    ParametricGraph curve(Owned(Cosine()), Owned(Sine()), 0.0, 1.0);
    curve.ExpandDisplayRange(interval);
    EXPECT_DOUBLE_EQ(interval.first.Value(), -1.5);
    EXPECT_DOUBLE_EQ(interval.second.Value(), 11.5);
}

TEST(Graph, PlotInTakesTheViewAndKeepsToTheDomain)
{
    SimpleGraph plotted(Owned(SquareRoot()));
    RecordingTarget target(-10.0, 10.0, 0.02);
    plotted.PlotIn(target);
    EXPECT_EQ(plotted.YRange().first.Value(), -10.0);
    EXPECT_GE(plotted.XRange().first.Value(), -1e-12);
    EXPECT_LT(plotted.XRange().first.Value(), 0.01);
    EXPECT_EQ(plotted.XRange().second.Value(), 10.0);
    EXPECT_FALSE(target.segments.empty());
}

TEST(Graph, ClonesDrawTheSameCurve)
{
    auto graph = GraphOver(Square(), -2.0, 3.0);
    graph->SetFlags(5);
    const std::unique_ptr<Graph> copy = graph->Clone();
    EXPECT_EQ(copy->XRange().first.Value(), -2.0);
    EXPECT_EQ(copy->Flags(), 5);
    EXPECT_EQ(copy->Y(3.0).Value(), 9.0);

    FunctionAsParametricGraph curve(Owned(Identity()), Owned(Square()), -5.0, 5.0);
    EXPECT_EQ(curve.Flags() & 16, 16);
    const std::unique_ptr<Graph> curveCopy = curve.Clone();
    EXPECT_FALSE(curveCopy->IsFunctionGraph());
    EXPECT_EQ(curveCopy->ParameterInterval().first.Value(), -5.0);
    EXPECT_EQ(curveCopy->Y(2.0).Value(), 4.0);

    OffsetGraph offset(std::make_unique<SimpleGraph>(Owned(Identity())), 1.0);
    const std::unique_ptr<Graph> offsetCopy = offset.Clone();
    EXPECT_NEAR((offsetCopy->Y(1.0) - offsetCopy->X(1.0)).Value(), -std::sqrt(2.0), 1e-12);
}

TEST(FunctionAsParametricGraph, KeepsItsParameterWithinTheXRange)
{
    FunctionAsParametricGraph curve(Owned(Identity()), Owned(Square()), -20.0, 5.0);
    const ZRRealPair interval = curve.ParameterInterval();
    EXPECT_EQ(interval.first.Value(), -10.0);
    EXPECT_EQ(interval.second.Value(), 5.0);
}

TEST(Graph, TangentIsAForwardDifferenceOverAThousandthOfTheInterval)
{
    auto graph = GraphOver(Square(), 0.0, 10.0);
    const s_vector tangent = graph->Tangent(1.0);
    EXPECT_NEAR(tangent.x.Value(), 0.01, 1e-15);
    EXPECT_NEAR(tangent.y.Value(), 1.01 * 1.01 - 1.0, 1e-12);
}

} // namespace
