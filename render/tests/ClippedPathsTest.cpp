#include "render/context/EdgeClipping.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>

namespace
{
// The clip region of the visible rectangle (0, 0, 800, 600).
const s_region region = s_region::from_bounds(-50, -50, 849, 649);

std::vector<std::pair<double, double>> Coordinates(const PointSequence& points)
{
    std::vector<std::pair<double, double>> xy;
    for (const s_point& p : points)
        xy.emplace_back(p.x.Value(), p.y.Value());
    return xy;
}

using XY = std::vector<std::pair<double, double>>;

// Equal coordinates up to rounding in the last places.
testing::AssertionResult SameCoordinates(const XY& actual, const XY& expected)
{
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = std::abs(actual[i].first - expected[i].first) < 1e-6 &&
               std::abs(actual[i].second - expected[i].second) < 1e-6;
    if (same)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const auto& [x, y] : actual)
        failure << "(" << x << ", " << y << ") ";
    return failure;
}

struct PolygonCase
{
    const char* what;
    PointSequence polygon;
    XY clipped;
};

class PolygonClipping : public testing::TestWithParam<PolygonCase>
{
};

TEST_P(PolygonClipping, KeepsThePartInTheRegion)
{
    EXPECT_TRUE(SameCoordinates(Coordinates(ClipPolygonToRegion(GetParam().polygon, region)), GetParam().clipped))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonClipping,
    testing::Values(
        PolygonCase{"inside", {P(100, 100), P(300, 100), P(200, 300)}, {{100, 100}, {300, 100}, {200, 300}}},
        PolygonCase{"one vertex far right",
                    {P(100, 100), P(849 + 1e9, 100), P(100, 300)},
                    {{100, 100}, {849, 100}, {849, 300 - 200 * 749 / (749 + 1e9)}, {100, 300}}},
        PolygonCase{"wholly outside", {P(900, 100), P(1000, 100), P(950, 300)}, {}},
        PolygonCase{"vertex on the border", {P(100, 100), P(849, 200), P(100, 300)},
                    {{100, 100}, {849, 200}, {100, 300}}},
        PolygonCase{"empty", {}, {}}));

struct PolyLineCase
{
    const char* what;
    PointSequence polyline;
    std::vector<XY> runs;
};

class PolyLineSplitting : public testing::TestWithParam<PolyLineCase>
{
};

TEST_P(PolyLineSplitting, KeepsTheRunsInTheRegion)
{
    std::vector<XY> runs;
    for (const PointSequence& run : SplitPolyLineAtRegion(GetParam().polyline, region))
        if (!run.empty())
            runs.push_back(Coordinates(run));
    ASSERT_EQ(runs.size(), GetParam().runs.size()) << GetParam().what;
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_TRUE(SameCoordinates(runs[i], GetParam().runs[i])) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolyLineSplitting,
    testing::Values(PolyLineCase{"leaves and comes back",
                                 {P(0, 100), P(1049, 100), P(1049, 300), P(0, 300)},
                                 {{{0, 100}, {849, 100}}, {{849, 300}, {0, 300}}}},
                    PolyLineCase{"vertex on the border", {P(100, 100), P(849, 200), P(100, 300)},
                                 {{{100, 100}, {849, 200}, {100, 300}}}},
                    PolyLineCase{"enters from above", {P(400, -150), P(400, 150)}, {{{400, -50}, {400, 150}}}},
                    PolyLineCase{"wholly outside", {P(-100, -100), P(-200, 700)}, {}}));

TEST(CrossingWithEdge, ParallelLineLeavesThePointUntouched)
{
    const s_line top(s_vector(0, 1), P(0, -50));
    s_point out = P(7, 7);
    EXPECT_FALSE(CrossingWithEdge(P(0, 10), P(100, 10), top, out));
    EXPECT_TRUE(SameCoordinates(Coordinates({out}), {{7, 7}}));
    EXPECT_TRUE(CrossingWithEdge(P(0, 10), P(100, -90), top, out));
    EXPECT_TRUE(SameCoordinates(Coordinates({out}), {{60, -50}}));
}

TEST(CrossingWithEdge, SteepSegmentMeetsTheEdgeWhereItCrossesIt)
{
    const s_line right(s_vector(-1, 0), P(849, 0));
    s_point out = P(0, 0);
    EXPECT_TRUE(CrossingWithEdge(P(848, 0), P(850, 1e7), right, out));
    EXPECT_DOUBLE_EQ(out.x.Value(), 849);
    EXPECT_DOUBLE_EQ(out.y.Value(), 5e6);
}

TEST(SampleBezier, RunsFromTheFirstToTheLastControlPoint)
{
    PointSequence out;
    ASSERT_TRUE(SampleBezier({P(0, 0), P(100, 200), P(200, 0)}, 10, out));
    ASSERT_EQ(out.size(), 11u);
    EXPECT_TRUE(SameCoordinates(Coordinates({out.front(), out[5], out.back()}), {{0, 0}, {100, 100}, {200, 0}}));
}

struct BezierRefusal
{
    const char* what;
    PointSequence control;
    int steps;
};

class SampleBezierRefuses : public testing::TestWithParam<BezierRefusal>
{
};

TEST_P(SampleBezierRefuses, AndAppendsNothing)
{
    PointSequence out;
    EXPECT_FALSE(SampleBezier(GetParam().control, GetParam().steps, out)) << GetParam().what;
    EXPECT_TRUE(out.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleBezierRefuses,
                         testing::Values(BezierRefusal{"two control points", {P(0, 0), P(1, 1)}, 10},
                                         BezierRefusal{"no steps", {P(0, 0), P(1, 1), P(2, 0)}, 0}));

TEST(EvaluateBezier, CubicMidpoint)
{
    const s_point p = EvaluateBezier({P(0, 0), P(0, 100), P(100, 100), P(100, 0)}, 0.5);
    EXPECT_TRUE(SameCoordinates(Coordinates({p}), {{50, 75}}));
}

class ClippedPaths : public RecordingTest
{
protected:
    void SetUp() override
    {
        RecordingTest::SetUp();
        dc.SetBrush(*wxBLACK_BRUSH);
    }
};

TEST_F(ClippedPaths, TriangleInsideKeepsItsVertices)
{
    const s_point triangle[3] = {P(100.4, 100), P(300, 100), P(200, 299.6)};
    dc.DrawClippedPolygon(3, triangle, 0, 0, false, wxODDEVEN_RULE);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Polygon"});
    EXPECT_EQ(PolygonPointCount(dc.shapes, 1, 0), 3u);
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(100, 100, 201, 201));
}

TEST_F(ClippedPaths, TriangleReachingFarRightBecomesAQuadrilateral)
{
    const s_point triangle[3] = {P(100, 100), P(1e9, 200), P(100, 300)};
    dc.DrawClippedPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_EQ(PolygonPointCount(dc.shapes, 1, 0), 4u);
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(100, 100, 750, 201));
    EXPECT_TRUE(canvas.HasInkAt(799, 200));
}

TEST_F(ClippedPaths, ClippingSwitchedOffStillClipsPolygons)
{
    dc.clipEnabled = false;
    const s_point triangle[3] = {P(100, 100), P(1e9, 200), P(100, 300)};
    dc.DrawClippedPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
    dc.EndRecording();
    EXPECT_EQ(PolygonPointCount(dc.shapes, 1, 0), 4u);
}

TEST_F(ClippedPaths, PolygonOutsideDrawsNothing)
{
    const s_point triangle[3] = {P(900, 100), P(1000, 100), P(950, 300)};
    dc.DrawClippedPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(ClippedPaths, PolyLineThatLeavesAndComesBackIsTwoPolyLines)
{
    dc.DrawClippedPolyLine({P(0, 100), P(1049, 100), P(1049, 300), P(0, 300)});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"PolyLine", "PolyLine"}));
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(0, 100, 850, 2));
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 1), wxRect(0, 300, 850, 2));
    EXPECT_TRUE(canvas.HasInkAt(799, 100));
    EXPECT_FALSE(canvas.HasInkAt(799, 200));
}

TEST_F(ClippedPaths, BezierIsAFilledPolygon)
{
    dc.DrawBezier({P(100, 500), P(300, 100), P(500, 500)}, 20);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_EQ(PolygonPointCount(dc.shapes, 1, 0), 21u);
    EXPECT_TRUE(canvas.HasInkAt(300, 400));
}

TEST_F(ClippedPaths, BezierWithTwoControlPointsDrawsNothing)
{
    dc.DrawBezier({P(100, 500), P(300, 100)}, 20);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}
} // namespace
