#include "render/context/RectGeometry.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct InflateCase
{
    const char* what;
    wxRect r;
    int d;
    wxRect expected;
};

class InflateRectCases : public testing::TestWithParam<InflateCase>
{
};

TEST_P(InflateRectCases, GivesRectangle)
{
    const InflateCase& c = GetParam();
    const wxRect got = InflateRect(c.r, c.d);
    EXPECT_EQ(got, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InflateRectCases,
    testing::Values(InflateCase{"grows on every side", {0, 0, 10, 4}, 3, {-3, -3, 16, 10}},
                    InflateCase{"shrinking limited by half the height", {0, 0, 10, 4}, -5, {2, 2, 6, 0}},
                    InflateCase{"shrinking limited by half the width", {0, 0, 3, 40}, -5, {1, 1, 1, 38}},
                    InflateCase{"small shrink unlimited", {0, 0, 10, 10}, -2, {2, 2, 6, 6}},
                    InflateCase{"zero changes nothing", {5, 6, 7, 8}, 0, {5, 6, 7, 8}}));

struct UnionCase
{
    const char* what;
    wxRect r;
    wxRect s;
    wxRect expected;
};

class RectUnionCases : public testing::TestWithParam<UnionCase>
{
};

TEST_P(RectUnionCases, GivesRectangle)
{
    const UnionCase& c = GetParam();
    wxRect r = c.r;
    RectUnion(r, c.s);
    EXPECT_EQ(r, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectUnionCases,
    testing::Values(UnionCase{"width 0 changes nothing", {0, 0, 5, 5}, {100, 100, 0, 7}, {0, 0, 5, 5}},
                    UnionCase{"height 0 changes nothing", {0, 0, 5, 5}, {-100, 100, 7, 0}, {0, 0, 5, 5}},
                    UnionCase{"empty takes the other", {0, 0, 0, 0}, {3, 4, 5, 6}, {3, 4, 5, 6}},
                    UnionCase{"covers both", {0, 0, 5, 5}, {10, -2, 2, 3}, {0, -2, 12, 7}},
                    UnionCase{"inside changes nothing", {0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}}));

TEST(RectUnionPoint, EmptyRectangleBecomesThePixel)
{
    wxRect r(0, 0, 0, 0);
    RectUnionPoint(r, 5, 7);
    EXPECT_EQ(r, wxRect(5, 7, 1, 1));
    RectUnionPoint(r, 2, 9);
    EXPECT_EQ(r, wxRect(2, 7, 4, 3));
}

TEST(RectHelpers, PixelRangesIncludeTheLastPixelOnly)
{
    const wxRect r(10, 20, 5, 3);
    EXPECT_TRUE(RectColumnContains(r, 14));
    EXPECT_FALSE(RectColumnContains(r, 15));
    EXPECT_TRUE(RectRowContains(r, 22));
    EXPECT_FALSE(RectRowContains(r, 23));
    EXPECT_TRUE(RectContainsRect(r, wxRect(10, 20, 5, 3)));
    EXPECT_FALSE(RectContainsRect(r, wxRect(10, 20, 6, 3)));
    EXPECT_EQ(RectCentrePixel(r), wxPoint(12, 21));
    EXPECT_EQ(RectDiagonal(wxRect(0, 0, 3, 4)), 5);
    const s_region region = RectToRegion(r);
    EXPECT_EQ(region.xmax.Value(), 14.0);
    EXPECT_EQ(region.ymax.Value(), 22.0);
}

TEST(RectHelpers, ScaleTruncatesAndScaleAboutCentreKeepsTheCentre)
{
    wxRect r(10, 10, 10, 10);
    RectScale(r, 1.5, 0.5);
    EXPECT_EQ(r, wxRect(15, 5, 15, 5));
    wxRect s(10, 10, 10, 10);
    RectScaleAboutCentre(s, 2.0, 0.5);
    EXPECT_EQ(s, wxRect(5, 12, 20, 5));
}

TEST(FigureBounds, IncludeEndPixelsAndPen)
{
    EXPECT_EQ(SegmentBounds(10, 0, 0, 5, 2), wxRect(-2, -2, 15, 10));
    EXPECT_EQ(CircleBounds(0, 0, 10, 1), wxRect(-11, -11, 22, 22));
    EXPECT_EQ(CircleBounds(0, 0, 10, -20), wxRect(-0, -0, 0, 0));
}

struct ArcBoundsCase
{
    const char* what;
    int x1, y1, x2, y2;
    wxRect expected;
};

class ArcBoundsCases : public testing::TestWithParam<ArcBoundsCase>
{
};

TEST_P(ArcBoundsCases, CoverTheSweep)
{
    const ArcBoundsCase& c = GetParam();
    EXPECT_EQ(ArcBounds(c.x1, c.y1, c.x2, c.y2, 0, 0), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcBoundsCases,
    testing::Values(ArcBoundsCase{"quarter arc: its ends", 10, 0, 0, -10, {0, -10, 11, 11}},
                    ArcBoundsCase{"upper half arc holds the top", 10, 0, -10, 0, {-10, -10, 21, 11}},
                    ArcBoundsCase{"lower half arc holds the bottom", -10, 0, 10, 0, {-10, 0, 21, 11}},
                    ArcBoundsCase{"three quarters", 0, -10, 10, 0, {-10, -10, 21, 21}},
                    ArcBoundsCase{"start at the centre: the ends", 0, 0, 5, 5, {0, 0, 6, 6}}));

struct PickCase
{
    const char* what;
    wxRect pick;
    bool segment; // the segment (0, 0) - (100, 100)
    bool disc;    // the disc about (50, 50) of radius 20
    bool circle;  // its circumference
    bool arc;     // the upper half of that circle, (70, 50) to (30, 50)
};

class PickTests : public testing::TestWithParam<PickCase>
{
};

TEST_P(PickTests, AgreeWithGeometry)
{
    const PickCase& c = GetParam();
    EXPECT_EQ(RectIntersectsSegment(c.pick, 0, 0, 100, 100), c.segment) << c.what;
    EXPECT_EQ(RectIntersectsDisc(c.pick, 50, 50, 20), c.disc) << c.what;
    EXPECT_EQ(RectIntersectsCircle(c.pick, 50, 50, 20), c.circle) << c.what;
    EXPECT_EQ(RectIntersectsArc(c.pick, 70, 50, 30, 50, 50, 50), c.arc) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickTests,
    testing::Values(PickCase{"centre pixel", {50, 50, 1, 1}, true, true, false, false},
                    PickCase{"top of the circle", {49, 29, 3, 3}, false, true, true, true},
                    PickCase{"bottom of the circle: off the arc", {49, 69, 3, 3}, false, true, true, false},
                    PickCase{"beside the segment", {60, 40, 5, 5}, false, true, false, false},
                    PickCase{"crossed by the segment without an end inside", {20, 18, 5, 5}, true, false, false,
                             false},
                    PickCase{"disc corner gap", {32, 32, 2, 2}, true, false, false, false},
                    PickCase{"far away", {500, 500, 5, 5}, false, false, false, false},
                    PickCase{"around everything", {-10, -10, 200, 200}, true, true, true, true}));
} // namespace

namespace
{
// Rectangles that overlap or not: the inline test answers as the toolkit's
// intersection does, for touching edges and rectangles without area too.
TEST(RectHelpers, OverlapAnswersAsTheToolkitsIntersection)
{
    const wxRect r(10, 20, 5, 3);
    const wxRect others[] = {wxRect(10, 20, 5, 3),  wxRect(14, 22, 1, 1), wxRect(15, 20, 4, 3),
                             wxRect(5, 20, 5, 3),   wxRect(10, 23, 5, 2), wxRect(10, 17, 5, 3),
                             wxRect(0, 0, 100, 100), wxRect(12, 21, 0, 4), wxRect(12, 21, 4, 0),
                             wxRect(13, 22, -2, 3), wxRect(-5, 21, 16, 1)};
    for (const wxRect& s : others)
    {
        EXPECT_EQ(RectsOverlap(r, s), r.Intersects(s)) << s.x << "," << s.y << " " << s.width << "x" << s.height;
        EXPECT_EQ(RectsOverlap(s, r), s.Intersects(r)) << s.x << "," << s.y << " " << s.width << "x" << s.height;
    }
    EXPECT_FALSE(RectsOverlap(wxRect(12, 21, 0, 0), wxRect(12, 21, 0, 0)));
}
} // namespace
