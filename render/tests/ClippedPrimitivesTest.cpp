#include "render/context/RectGeometry.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <numbers>

namespace
{
class ClippedPrimitives : public RecordingTest
{
};

TEST_F(ClippedPrimitives, LongSegmentIsCutToTheClipRegion)
{
    dc.DrawSegment(P(-1e9, 100), P(1e9, 100));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Segment"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), SegmentBounds(-50, 100, 849, 100, 1));
    for (int x : {0, 400, 799})
        EXPECT_TRUE(canvas.HasInkAt(x, 100)) << x;
}

struct HiddenCase
{
    const char* what;
    std::function<void(bzDC&)> draw;
};

class HiddenPrimitive : public ClippedPrimitives, public testing::WithParamInterface<HiddenCase>
{
};

TEST_P(HiddenPrimitive, DrawsAndRecordsNothing)
{
    GetParam().draw(dc);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenPrimitive,
    testing::Values(
        HiddenCase{"segment left of the view", [](bzDC& dc) { dc.DrawSegment(P(-1e9, 100), P(-51, 500)); }},
        HiddenCase{"segment below the view", [](bzDC& dc) { dc.DrawSegment(P(-1e9, 700), P(1e9, 650)); }},
        HiddenCase{"circle that encloses the view", [](bzDC& dc) { dc.DrawCircle(P(400, 300), ZRReal(10000)); }},
        HiddenCase{"circle beside the view", [](bzDC& dc) { dc.DrawCircle(P(2000, 300), ZRReal(100)); }},
        HiddenCase{"text far away", [](bzDC& dc) { dc.DrawTextAt("far", P(5000, 5000)); }},
        HiddenCase{"arrowhead strokes far away",
                   [](bzDC& dc) { dc.DrawArrowHead(P(1e6, 1e6), s_vector(1, 0), 30, 10, 0); }},
        HiddenCase{"filled arrowhead far away",
                   [](bzDC& dc) { dc.DrawArrowHead(P(-1e6, 300), s_vector(1, 0), 30, 10, 1); }},
        HiddenCase{"arrow shorter than its head",
                   [](bzDC& dc) { dc.DrawArrowLine(P(100, 100), P(103, 104), 0, 3, 6); }}));

struct CircleCase
{
    double radius;
    int drawnRadius;
};

class VisibleCircle : public ClippedPrimitives, public testing::WithParamInterface<CircleCase>
{
};

TEST_P(VisibleCircle, IsDrawnWithItsRadiusTruncated)
{
    dc.DrawCircle(P(400, 300), ZRReal(GetParam().radius));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Circle"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), CircleBounds(400, 300, GetParam().drawnRadius, 1));
    EXPECT_TRUE(canvas.HasInkAt(400 + GetParam().drawnRadius, 300));
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleCircle, testing::Values(CircleCase{300, 300}, CircleCase{2.9, 2}));

TEST_F(ClippedPrimitives, TextInViewIsDrawnAndRecordedByItsBox)
{
    dc.DrawTextAt("Wx", P(100.4, 200.6));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0).GetTopLeft(), wxPoint(100, 201));
    EXPECT_NE(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(ClippedPrimitives, NearlyEqualArcDirectionsDrawTheChord)
{
    const double radius = 300;
    auto onCircle = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return P(400 + radius * std::cos(a), 300 - radius * std::sin(a));
    };
    const s_point start = onCircle(30);
    const s_point end = onCircle(30.01);
    dc.DrawEllipticArc(wxPoint(100, 0), wxSize(600, 600), start, end, P(400, 300), true);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Segment"});
    const wxPoint s = bzDC::ToPixel(start);
    const wxPoint e = bzDC::ToPixel(end);
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), SegmentBounds(s.x, s.y, e.x, e.y, 1));
}

TEST_F(ClippedPrimitives, EllipticArcWithASolidBrushIsDrawnButNotRecorded)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawEllipticArc(wxPoint(100, 100), wxSize(400, 400), P(500, 300), P(300, 100), P(300, 300), true);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(InkNear(441, 159));
}

TEST_F(ClippedPrimitives, ArcRecordsItsPixels)
{
    dc.DrawArc(P(500.4, 300), P(300, 99.6), P(300, 300));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Arc"});
    EXPECT_TRUE(InkNear(300 + 141, 300 - 141));
    EXPECT_FALSE(InkNear(300 - 141, 300 + 141));
}

struct ArrowCase
{
    const char* what;
    int style;
    int length;
    std::vector<std::string> shapes;
};

class ArrowLine : public ClippedPrimitives, public testing::WithParamInterface<ArrowCase>
{
};

TEST_P(ArrowLine, DrawsItsShaftAndHead)
{
    dc.DrawArrowLine(P(100, 100), P(103, 104), GetParam().style, 2, GetParam().length);
    EXPECT_EQ(Recorded(), GetParam().shapes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowLine,
    testing::Values(ArrowCase{"longer than the arrow", 0, 6, {}},
                    ArrowCase{"as long as the arrow", 0, 5, {"Segment", "Segment", "Segment"}},
                    ArrowCase{"filled head", 1, 5, {"Segment", "SolidPolygon"}},
                    ArrowCase{"unknown style", 2, 5, {"Segment"}}));

TEST_F(ClippedPrimitives, CharacterWidthSizesTheArrowHead)
{
    const int w = dc.GetCharWidth();
    dc.DrawArrowLine(P(100, 300), P(400, 300), 1, w, 3 * w / 2);
    dc.EndRecording();
    const wxRect explicitHead = ShapeBounds(dc.shapes, 1, 1);
    dc.BeginRecording(1);
    dc.DrawArrowLine(P(100, 300), P(400, 300), 1);
    dc.EndRecording();
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 1), explicitHead);
    const int length = 3 * w / 2;
    const wxPoint head[3] = {wxPoint(400, 300), wxPoint(400 - length, 300 - w), wxPoint(400 - length, 300 + w)};
    dc.BeginRecording(2);
    dc.DrawPolygon(3, head, 0, 0, true, wxODDEVEN_RULE);
    dc.EndRecording();
    EXPECT_EQ(ShapeBounds(dc.shapes, 2, 0), explicitHead);
}

TEST_F(ClippedPrimitives, IntegerArrowHeadTruncatesItsBarbs)
{
    // The barb vector 10 * (0.29, -0.29) = (2.9, -2.9) becomes (2, -2).
    dc.DrawArrowHead(wxPoint(100, 100), s_vector(-0.29, 0.29), 0, 10, 0);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"Segment", "Segment"}));
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), SegmentBounds(100, 100, 102, 98, 1));
}

TEST_F(ClippedPrimitives, FilledArrowHeadPaintsATriangleAtTheTip)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawArrowHead(P(400, 300), s_vector(1, 0), 30, 40, 1);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_TRUE(canvas.HasInkAt(380, 300));
    EXPECT_TRUE(canvas.HasInkAt(370, 310));
    EXPECT_FALSE(canvas.HasInkAt(380, 320));
    EXPECT_FALSE(canvas.HasInkAt(410, 300));
}

TEST_F(ClippedPrimitives, StrokedArrowHeadIsClippedLikeSegments)
{
    dc.DrawArrowHead(P(-60, 300), s_vector(-1, 0), 45, 100, 0);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"Segment", "Segment"}));
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0).GetLeft(), -51);
    EXPECT_TRUE(InkNear(5, 235));
    EXPECT_TRUE(InkNear(5, 365));
}
} // namespace
