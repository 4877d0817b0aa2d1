#include "numeric/s_segment.h"

#include "numeric/s_line.h"
#include "numeric/s_region.h"
#include "numeric/tests/GeometryAssertions.h"

#include <cmath>
#include <limits>

namespace
{
const s_region view = s_region::from_bounds(0, 0, 2, 1);

::testing::AssertionResult SegmentNear(const s_segment& s, double x1, double y1, double x2, double y2)
{
    if (VectorNear(s.start, x1, y1, 1e-12) && VectorNear(s.end, x2, y2, 1e-12))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << s.start.x.Value() << ", " << s.start.y.Value() << ")-("
                                         << s.end.x.Value() << ", " << s.end.y.Value() << ")";
}

struct ClipCase
{
    const char* what;
    double x1, y1, x2, y2;
    bool visible;
    double cx1, cy1, cx2, cy2;
};

class SegmentClip : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(SegmentClip, KeepsThePartInside)
{
    const ClipCase& c = GetParam();
    bool visible = !c.visible;
    const s_segment clipped = s_segment(c.x1, c.y1, c.x2, c.y2).clip(view, visible);
    EXPECT_EQ(visible, c.visible);
    if (c.visible)
    {
        EXPECT_TRUE(SegmentNear(clipped, c.cx1, c.cy1, c.cx2, c.cy2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentClip,
    ::testing::Values(ClipCase{"horizontal through", -1, 0.5, 3, 0.5, true, 0, 0.5, 2, 0.5},
                      ClipCase{"both left", -1, -1, -0.5, 3, false, 0, 0, 0, 0},
                      ClipCase{"vertical through", 1, 5, 1, -5, true, 1, 1, 1, 0},
                      ClipCase{"inside", 0.5, 0.5, 1.5, 0.25, true, 0.5, 0.5, 1.5, 0.25},
                      ClipCase{"within the tolerance outside", 2 + 1e-13, 0, 2 + 1e-13, 1, true, 2 + 1e-13, 0,
                               2 + 1e-13, 1},
                      ClipCase{"diagonal through a corner region", -1, -1, 3, 3, true, 0, 0, 1, 1},
                      ClipCase{"within the tolerance above", 0.5, 1 + 1e-13, 1.5, 1 + 1e-13, true, 0.5,
                               1 + 1e-13, 1.5, 1 + 1e-13},
                      ClipCase{"passing the corner outside", 1.5, 2, 3, 0.5, false, 0, 0, 0, 0},
                      ClipCase{"passing the lower left corner", -1, 0.5, 0.5, -1, false, 0, 0, 0, 0}));

TEST(SegmentClip, NonFiniteSegmentComesBackUnchanged)
{
    bool visible = true;
    const s_segment s(ZRReal(ZRReal::PlusInfinity), 0.5, 1, 0.5);
    const s_segment clipped = s.clip(view, visible);
    EXPECT_FALSE(visible);
    EXPECT_EQ(clipped.start.x.GetKind(), ZRReal::PlusInfinity);
    EXPECT_TRUE(VectorNear(clipped.end, 1, 0.5, 0));
}

TEST(RegionClipLine, HorizontalLineSpansTheRegion)
{
    bool visible = false;
    const s_segment s = view.clip_line(s_line(0, 1, -0.5), visible);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(SegmentNear(s, 0, 0.5, 2, 0.5));
}

TEST(RegionClipLine, SteepLineRunsFromTopToBottom)
{
    bool visible = false;
    const s_segment s = view.clip_line(s_line(2, -1, -1), visible);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(SegmentNear(s, 1, 1, 0.5, 0));
}

TEST(RegionClipLine, LinesOutsideOrDegenerateAreNotVisible)
{
    bool visible = true;
    view.clip_line(s_line(1, 0, -3), visible);
    EXPECT_FALSE(visible);
    visible = true;
    view.clip_line(s_line(0, 0, 1), visible);
    EXPECT_FALSE(visible);
}

struct IntersectCase
{
    const char* what;
    double p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y;
    int result;
};

class SegmentIntersect : public ::testing::TestWithParam<IntersectCase>
{
};

TEST_P(SegmentIntersect, ClassifiesTheContact)
{
    const IntersectCase& c = GetParam();
    EXPECT_EQ(s_segment_intersect_test(s_point(c.p1x, c.p1y), s_point(c.p2x, c.p2y), s_point(c.q1x, c.q1y),
                                       s_point(c.q2x, c.q2y)),
              c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentIntersect,
    ::testing::Values(IntersectCase{"crossing", 0, 0, 2, 0, 1, -1, 1, 1, 1},
                      IntersectCase{"end of the second on the first", 0, 0, 2, 0, 1, 0, 1, 1, 2},
                      IntersectCase{"apart", 0, 0, 2, 0, 3, -1, 3, 1, 0},
                      IntersectCase{"collinear overlapping", 0, 0, 2, 0, 1, 0, 3, 0, 2},
                      IntersectCase{"first inside the second", 0, 0, 1, 0, -1, 0, 3, 0, 1},
                      IntersectCase{"parallel apart", 0, 0, 1, 0, 0, 1, 1, 1, 0},
                      IntersectCase{"end of the first on the second", 1, 0, 1, 1, 0, 0, 2, 0, 1}));

TEST(RegionTouchesSegment, CountsEndsInsideAndCrossings)
{
    EXPECT_TRUE(view.touches_segment(s_point(1, 0.5), s_point(5, 5)));
    EXPECT_TRUE(view.touches_segment(s_point(-1, 0.5), s_point(3, 0.5)));
    EXPECT_TRUE(view.touches_segment(s_point(-1, 2), s_point(1, 0)));
    EXPECT_FALSE(view.touches_segment(s_point(-1, -1), s_point(-0.5, 3)));
}

struct DistanceCase
{
    const char* what;
    double px, py, ax, ay, bx, by;
    double distance;
};

class PointSegmentDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(PointSegmentDistance, MeasuresToTheNearestPoint)
{
    const DistanceCase& c = GetParam();
    EXPECT_TRUE(
        RealNear(s_point_segment_distance(s_point(c.px, c.py), s_point(c.ax, c.ay), s_point(c.bx, c.by)),
                 c.distance, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Cases, PointSegmentDistance,
                         ::testing::Values(DistanceCase{"above the middle", 1, 1, 0, 0, 2, 0, 1},
                                           DistanceCase{"beyond the end", 3, 0, 0, 0, 2, 0, 1},
                                           DistanceCase{"before the start", -3, 4, 0, 0, 2, 0, 5},
                                           DistanceCase{"degenerate segment", 5, 5, 0, 0, 0, 0,
                                                        5 * std::sqrt(2.0)}));

TEST(PointBetween, HoldsOnlyOnTheSegment)
{
    EXPECT_TRUE(s_point_between(s_point(1, 0), s_point(0, 0), s_point(2, 0)));
    EXPECT_FALSE(s_point_between(s_point(0, 0), s_point(1, 0), s_point(2, 0)));
    EXPECT_FALSE(s_point_between(s_point(1, 0.1), s_point(0, 0), s_point(2, 0)));
}
} // namespace
