#include "render/context/PixelRounding.h"
#include "render/context/wxRealPolygon.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace
{
TEST(wxRealRect, TwoCornersGiveNonNegativeExtents)
{
    const wxRealRect r(wxRealPoint(5, 1), wxRealPoint(2, 7));
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 6);
}

struct ContainsCase
{
    const char* what;
    double px, py;
    bool expected;
};

class RealRectContains : public testing::TestWithParam<ContainsCase>
{
};

TEST_P(RealRectContains, FarEdgesAreOutside)
{
    const wxRealRect r(0, 0, 10, 5);
    EXPECT_EQ(r.Contains(GetParam().px, GetParam().py), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RealRectContains,
                         testing::Values(ContainsCase{"left edge", 0, 2, true}, ContainsCase{"top edge", 4, 0, true},
                                         ContainsCase{"right edge", 10, 2, false},
                                         ContainsCase{"bottom edge", 4, 5, false},
                                         ContainsCase{"inside", 9.99, 4.99, true}));

TEST(wxRealRect, UnionInBothFormsAndUnionPoint)
{
    wxRealRect a(0, 0, 2, 2);
    wxRealRect result;
    a.Union(wxRealRect(5, -1, 1, 1), result);
    EXPECT_EQ(result.x, 0);
    EXPECT_EQ(result.y, -1);
    EXPECT_EQ(result.width, 6);
    EXPECT_EQ(result.height, 3);
    EXPECT_EQ(a.width, 2);
    a.Union(wxRealRect(5, -1, 1, 1));
    EXPECT_EQ(a.width, 6);
    wxRealRect p(0, 0, 1, 1);
    p.UnionPoint(-2, 4);
    EXPECT_EQ(p.x, -2);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 4);
}

TEST(wxRealRect, CentreTruncatesAndScalingKeepsIt)
{
    wxRealRect r(1, 1, 4, 3);
    EXPECT_EQ(r.GetCentre(), wxRealPoint(3, 2));
    r.ScaleAboutCentre(2);
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(r.y, -0.5);
    EXPECT_EQ(r.width, 8);
    EXPECT_TRUE(r.EqualsAtResolution(wxRealRect(-1.5, -0.9, 8.2, 6.7), 1.0));
    EXPECT_FALSE(r.EqualsAtResolution(wxRealRect(-2.0, -0.5, 8, 6), 1.0));
}

TEST(wxRealPolygon, CloseAppendsTheFirstPointOnce)
{
    wxRealPolygon polygon;
    polygon.AddPoint(wxRealPoint(0, 0));
    polygon.Close();
    EXPECT_EQ(polygon.GetCount(), 1u);
    polygon.AddPoint(wxRealPoint(10, 0));
    polygon.Close();
    EXPECT_EQ(polygon.GetCount(), 3u);
    EXPECT_TRUE(polygon.IsClosed());
    polygon.Close();
    EXPECT_EQ(polygon.GetCount(), 3u);
}

TEST(wxRealPolygon, EvenOddContainsAndBox)
{
    wxRealPolygon polygon;
    for (const wxRealPoint& p : {wxRealPoint(0, 0), wxRealPoint(10, 0), wxRealPoint(10, 10), wxRealPoint(0, 10)})
        polygon.AddPoint(p);
    polygon.Close();
    EXPECT_TRUE(polygon.Contains(5, 5));
    EXPECT_FALSE(polygon.Contains(15, 5));
    EXPECT_FALSE(polygon.Contains(5, -1));
    const wxRealRect box = polygon.GetBoundingBox();
    EXPECT_EQ(box.width, 10);
    EXPECT_EQ(box.height, 10);
    wxRealPolygon single;
    single.AddPoint(wxRealPoint(4, 4));
    EXPECT_FALSE(single.Contains(4, 4));
    EXPECT_EQ(single.GetBoundingBox().x, 0);
}

struct RoundCase
{
    double v;
    int expected;
};

class PixelRoundingCases : public testing::TestWithParam<RoundCase>
{
};

TEST_P(PixelRoundingCases, HalfAwayFromZeroAndClamped)
{
    EXPECT_EQ(RoundToPixel(GetParam().v), GetParam().expected) << GetParam().v;
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelRoundingCases,
                         testing::Values(RoundCase{2.5, 3}, RoundCase{-2.5, -3}, RoundCase{0.49, 0},
                                         RoundCase{-0.49, 0}, RoundCase{3e9, INT_MAX}, RoundCase{-3e9, INT_MIN},
                                         RoundCase{2147483646.9, INT_MAX},
                                         RoundCase{std::numeric_limits<double>::infinity(), INT_MAX},
                                         RoundCase{-std::numeric_limits<double>::infinity(), INT_MIN},
                                         RoundCase{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST(PixelRounding, ExtendedRealKinds)
{
    EXPECT_EQ(RoundToPixel(ZRReal(ZRReal::PlusInfinity)), INT_MAX);
    EXPECT_EQ(RoundToPixel(ZRReal(ZRReal::MinusInfinity)), INT_MIN);
    EXPECT_EQ(RoundToPixel(ZRReal(ZRReal::Indeterminate)), 0);
    EXPECT_EQ(TruncateToPixel(-2.7), -2);
}
} // namespace
