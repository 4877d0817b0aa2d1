#include "document/tests/DocumentTestSupport.h"
#include "render/context/tqShapeCache.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace
{
// Shapes recorded under target 1 (a rectangle) and target 2 (a segment).
bzShapeSet TwoTargets(int dx)
{
    bzShapeSet set;
    set.StartRecording(1);
    set.AddSolidRect(wxRect(dx + 10, 10, 20, 20));
    set.SetTarget(2);
    set.AddSegment(dx + 100, 10, dx + 200, 10, 1);
    set.StopRecording();
    return set;
}

std::vector<int> TargetsOf(const std::vector<tqShapeCache::ItemTarget>& pairs, const tqItemPtr& item)
{
    std::vector<int> targets;
    for (const auto& [weak, target] : pairs)
        if (weak.lock() == item)
            targets.push_back(target);
    return targets;
}

class ShapeCache : public testing::Test
{
protected:
    tqShapeCache cache;
    tqItemPtr a = std::make_shared<TestItem>();
    tqItemPtr b = std::make_shared<TestItem>();
};

TEST_F(ShapeCache, StoringTwiceKeepsTheFirstShapes)
{
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.StoreItemShapes(a, TwoTargets(500));
    bzShapeSet out;
    ASSERT_TRUE(cache.GetItemShapes(a, out));
    EXPECT_EQ(out.GetTargetBounds(1), wxRect(10, 10, 20, 20));
    cache.RemoveItem(a);
    EXPECT_FALSE(cache.GetItemShapes(a, out));
    cache.StoreItemShapes(a, TwoTargets(500));
    ASSERT_TRUE(cache.GetItemShapes(a, out));
    EXPECT_EQ(out.GetTargetBounds(1), wxRect(510, 10, 20, 20));
}

struct RectCase
{
    const char* what;
    wxRect rect;
    std::vector<int> touching;
    std::vector<int> inside;
};

class ShapeCacheRects : public ShapeCache, public testing::WithParamInterface<RectCase>
{
};

TEST_P(ShapeCacheRects, FindTargets)
{
    const RectCase& c = GetParam();
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.StoreItemShapes(b, bzShapeSet());
    std::vector<tqShapeCache::ItemTarget> pairs;
    cache.GetTargetsTouchingRect(pairs, c.rect);
    EXPECT_EQ(TargetsOf(pairs, a), c.touching) << c.what;
    EXPECT_TRUE(TargetsOf(pairs, b).empty()) << c.what;
    cache.GetTargetsInsideRect(pairs, c.rect);
    EXPECT_EQ(TargetsOf(pairs, a), c.inside) << c.what;
    EXPECT_TRUE(TargetsOf(pairs, b).empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeCacheRects,
    testing::Values(RectCase{"partly over the rectangle", {20, 0, 50, 50}, {1}, {}},
                    RectCase{"around the rectangle", {0, 0, 50, 50}, {1}, {1}},
                    RectCase{"across the segment", {150, 0, 10, 20}, {2}, {}},
                    RectCase{"around both", {0, 0, 300, 300}, {1, 2}, {1, 2}},
                    RectCase{"between them", {50, 50, 10, 10}, {}, {}}));

TEST_F(ShapeCache, DeadEntryAnswersForNobody)
{
    // Separate allocations of object and count, so that the object's block
    // is freed while the cache still holds the count.
    tqItemPtr doomed(new TestItem());
    cache.StoreItemShapes(doomed, TwoTargets(0));
    const tqItem* oldAddress = doomed.get();
    doomed.reset();
    // The allocator often hands the same block to the next item of the same size.
    tqItemPtr fresh(new TestItem());
    SCOPED_TRACE(fresh.get() == oldAddress ? "same address" : "other address");
    bzShapeSet out;
    EXPECT_FALSE(cache.GetItemShapes(fresh, out));
    cache.StoreItemShapes(fresh, TwoTargets(500));
    ASSERT_TRUE(cache.GetItemShapes(fresh, out));
    EXPECT_EQ(out.GetTargetBounds(1), wxRect(510, 10, 20, 20));
    std::vector<tqShapeCache::ItemTarget> pairs;
    cache.GetTargetsTouchingRect(pairs, wxRect(0, 0, 50, 50));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_TRUE(pairs[0].first.expired());
    cache.Clear();
    EXPECT_FALSE(cache.GetItemShapes(fresh, out));
}

struct NearCase
{
    const char* what;
    wxRect rect;
    int margin;
    bool found;
};

class ShapeCacheNear : public ShapeCache, public testing::WithParamInterface<NearCase>
{
};

// The shapes of TwoTargets(0) reach from (10, 9) to (201, 29).
TEST_P(ShapeCacheNear, PassesOverOnlyWhatLiesBeyondTheMargin)
{
    const NearCase& c = GetParam();
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.StoreItemShapes(b, bzShapeSet());
    EXPECT_EQ(cache.FindItemShapesNear(a, c.rect, c.margin) != nullptr, c.found) << c.what;
    EXPECT_NE(cache.FindItemShapesNear(b, c.rect, c.margin), nullptr)
        << c.what << ": shapes without area are never passed over";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeCacheNear,
    testing::Values(NearCase{"over the rectangle", {15, 15, 2, 2}, 0, true},
                    NearCase{"between the targets, inside the bounds", {60, 20, 2, 2}, 0, true},
                    NearCase{"below, beyond the margin", {40, 40, 5, 5}, 10, false},
                    NearCase{"below, within the margin", {40, 40, 5, 5}, 11, true},
                    NearCase{"left, touching the widened edge", {0, 15, 5, 5}, 6, true},
                    NearCase{"left, a pixel short", {0, 15, 5, 5}, 5, false}));

// A figure's worth of entries of every reach: small shapes on a grid of
// 40 pixels over negative and positive pixels, long segments across many
// cells, circles far larger than a window, and entries without area.
struct PickCase
{
    const char* what;
    wxRect rect;
    int margin;
};

class ShapeCacheItemsNear : public testing::TestWithParam<PickCase>
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 400; ++i)
        {
            bzShapeSet set;
            set.StartRecording(1);
            const int x = -300 + (i % 25) * 40;
            const int y = -200 + (i / 25) * 40;
            switch (i % 8)
            {
            case 0:
                set.AddSegment(x, y, x + 30 * (i % 5), y + 7 * (i % 3), 1);
                break;
            case 1:
                set.AddSegment(-5000, y, 5000, y + i, 2);
                break;
            case 2:
                set.AddCircle(x, y, i % 16 == 2 ? 100000 : 3 + i % 70, 1);
                break;
            case 3:
                break;
            default:
                set.AddSolidRect(wxRect(x, y, 1 + i % 9, 1 + i % 4));
            }
            set.StopRecording();
            items.push_back(std::make_shared<TestItem>());
            cache.StoreItemShapes(items.back(), set);
        }
    }

    // The items whose entries the cache answers for one by one.
    std::vector<const tqItem*> OneByOne(const wxRect& rect, int margin) const
    {
        std::vector<const tqItem*> nearby;
        for (const tqItemPtr& item : items)
            if (cache.FindItemShapesNear(item, rect, margin) != nullptr)
                nearby.push_back(item.get());
        std::sort(nearby.begin(), nearby.end(), std::less<const tqItem*>());
        return nearby;
    }

    tqShapeCache cache;
    std::vector<tqItemPtr> items;
};

TEST_P(ShapeCacheItemsNear, AreTheItemsFoundOneByOne)
{
    const PickCase& c = GetParam();
    EXPECT_EQ(cache.ItemsNear(c.rect, c.margin), OneByOne(c.rect, c.margin)) << c.what;
    // An entry dropped leaves the cells it was filed in.
    cache.RemoveItem(items[0]);
    cache.RemoveItem(items[12]);
    items.erase(items.begin() + 12);
    items.erase(items.begin());
    EXPECT_EQ(cache.ItemsNear(c.rect, c.margin), OneByOne(c.rect, c.margin)) << c.what << " after removals";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeCacheItemsNear,
    testing::Values(PickCase{"a pick on a small shape", {-302, -202, 4, 4}, 6},
                    PickCase{"a pick between shapes", {-281, -181, 2, 2}, 0},
                    PickCase{"a pick on a cell's corner", {62, 62, 4, 4}, 2},
                    PickCase{"a pick across negative and positive cells", {-3, -3, 6, 6}, 4},
                    PickCase{"a pick far beyond the figure", {9000, 9000, 4, 4}, 8},
                    PickCase{"a rectangle without area", {10, 10, 0, 0}, 0},
                    PickCase{"a rectangle over every cell", {-6000, -6000, 12000, 12000}, 0},
                    PickCase{"a band along one row", {-400, 38, 1200, 3}, 0}));

TEST_F(ShapeCache, DropsItsShapesWhenStaleOrRecordedOnAnotherBasis)
{
    bzShapeSet out;
    cache.Validate({1.0, 2.0});
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.SetComplete();
    cache.Validate({1.0, 2.0});
    EXPECT_TRUE(cache.GetItemShapes(a, out));
    EXPECT_TRUE(cache.IsComplete());

    cache.Validate({1.0, 2.5});
    EXPECT_FALSE(cache.GetItemShapes(a, out)) << "another transform";
    EXPECT_FALSE(cache.IsComplete());

    cache.StoreItemShapes(a, TwoTargets(0));
    cache.MarkStale();
    EXPECT_TRUE(cache.GetItemShapes(a, out)) << "kept until the next demand validates";
    cache.Validate({1.0, 2.5});
    EXPECT_FALSE(cache.GetItemShapes(a, out)) << "the document changed";
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.Validate({1.0, 2.5});
    EXPECT_TRUE(cache.GetItemShapes(a, out)) << "fresh again";
}
// The items near a pick in the order of the walk the cache was given: an
// item walked twice comes twice, in its places; one far off, or without
// entry, not at all; a new entry forgets the order, and so does a drop.
TEST_F(ShapeCache, VisitsNearFollowTheDrawOrder)
{
    const tqItemPtr far = std::make_shared<TestItem>();
    const tqItemPtr unrecorded = std::make_shared<TestItem>();
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.StoreItemShapes(b, TwoTargets(5));
    cache.StoreItemShapes(far, TwoTargets(900));
    EXPECT_FALSE(cache.HasDrawOrder());
    EXPECT_TRUE(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, true).empty()) << "no order yet";
    cache.SetDrawOrder({b, unrecorded, far, a, b});
    ASSERT_TRUE(cache.HasDrawOrder());
    const auto items = [](const std::vector<tqItemWeakPtr>& visits) {
        std::vector<tqItemPtr> alive;
        for (const tqItemWeakPtr& visit : visits)
            alive.push_back(visit.lock());
        return alive;
    };
    EXPECT_EQ(items(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, false)), (std::vector<tqItemPtr>{b, a, b}));
    EXPECT_EQ(items(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, true)), (std::vector<tqItemPtr>{b, a, b}));
    EXPECT_EQ(items(cache.VisitsNear(wxRect(1000, 8, 4, 4), 2, true)), (std::vector<tqItemPtr>{far}));
    // A segment far longer than a cell is filed in many cells: still one
    // visit per place.
    EXPECT_EQ(items(cache.VisitsNear(wxRect(6, 0, 200, 30), 2, true)), (std::vector<tqItemPtr>{b, a, b}));
    // Only the places from the first asked for on are visited.
    EXPECT_EQ(items(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, false, 1)), (std::vector<tqItemPtr>{a, b}));
    EXPECT_EQ(items(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, false, 4)), (std::vector<tqItemPtr>{b}));
    EXPECT_TRUE(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, true, 5).empty());
    EXPECT_EQ(items(cache.VisitsNear(wxRect(1000, 8, 4, 4), 2, true, 2)), (std::vector<tqItemPtr>{far}));
    cache.SetDrawOrder({a, b});
    EXPECT_EQ(items(cache.VisitsNear(wxRect(12, 12, 4, 4), 2, true)), (std::vector<tqItemPtr>{b, a}));
    cache.StoreItemShapes(a, TwoTargets(0));
    EXPECT_TRUE(cache.HasDrawOrder()) << "a kept entry keeps its places";
    cache.StoreItemShapes(unrecorded, TwoTargets(0));
    EXPECT_FALSE(cache.HasDrawOrder()) << "a new entry has no place";
    cache.SetDrawOrder({a, b});
    cache.Clear();
    EXPECT_FALSE(cache.HasDrawOrder());
}
} // namespace

namespace
{
// A change of the visible rectangle alone, from the one the shapes were
// recorded for: which of the entries of a (near the origin), of c (further
// right) and of b (which recorded nothing) outlast it.
struct VisibleCase
{
    const char* what;
    wxRect visible;
    bool otherBasis;
    bool documentChanged;
    bool keepsA;
    bool keepsB;
    bool keepsC;
};

std::ostream& operator<<(std::ostream& out, const VisibleCase& c)
{
    return out << c.what;
}

class ShapeCacheVisible : public ShapeCache, public testing::WithParamInterface<VisibleCase>
{
protected:
    tqItemPtr c = std::make_shared<TestItem>();
};

const wxRect recordedFor(0, 0, 1000, 500);
} // namespace

TEST_P(ShapeCacheVisible, KeepsTheShapesInsideARectangleThatShrank)
{
    const VisibleCase& v = GetParam();
    cache.Validate({1.0}, recordedFor);
    cache.StoreItemShapes(a, TwoTargets(0));
    cache.StoreItemShapes(b, bzShapeSet());
    cache.StoreItemShapes(c, TwoTargets(600));
    cache.SetComplete();
    if (v.documentChanged)
        cache.MarkStale();
    cache.Validate({v.otherBasis ? 2.0 : 1.0}, v.visible);
    bzShapeSet out;
    EXPECT_EQ(cache.GetItemShapes(a, out), v.keepsA);
    EXPECT_EQ(cache.GetItemShapes(b, out), v.keepsB);
    EXPECT_EQ(cache.GetItemShapes(c, out), v.keepsC);
    EXPECT_EQ(cache.IsComplete(), v.visible == recordedFor && !v.otherBasis && !v.documentChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeCacheVisible,
    testing::Values(VisibleCase{"the same rectangle", recordedFor, false, false, true, true, true},
                    VisibleCase{"shrunk past the shapes further right", {0, 0, 700, 500}, false, false, true, true,
                                false},
                    VisibleCase{"shrunk from below, clear of every shape", {0, 0, 1000, 300}, false, false, true,
                                true, true},
                    VisibleCase{"shrunk onto the top edge of the shapes", {0, 10, 1000, 490}, false, false, false,
                                true, false},
                    VisibleCase{"grown", {0, 0, 1200, 500}, false, false, false, false, false},
                    VisibleCase{"moved", {-10, 0, 900, 500}, false, false, false, false, false},
                    VisibleCase{"shrunk with another transform", {0, 0, 700, 500}, true, false, false, false, false},
                    VisibleCase{"shrunk after the document changed", {0, 0, 700, 500}, false, true, false, false,
                                false}));

// Shapes that reach the last pixel of a rectangle that shrank are dropped:
// a recording for it may cut them there.
TEST_F(ShapeCache, KeepsOnlyTheShapesWithAPixelToSpareInsideARectangleThatShrank)
{
    const wxRect bounds = TwoTargets(0).GetBounds();
    bzShapeSet out;
    for (const int spare : {0, 1})
    {
        cache.Validate({double(spare)}, recordedFor);
        cache.StoreItemShapes(a, TwoTargets(0));
        cache.Validate({double(spare)}, wxRect(0, 0, bounds.GetRight() + 1 + spare, 500));
        EXPECT_EQ(cache.GetItemShapes(a, out), spare == 1) << spare << " pixels to spare";
    }
}

namespace
{
// The runs of the squares the shapes mark when asked afresh.
std::vector<wxRect> FreshRuns(const bzShapeSet& shapes, int side, int reach, const wxRect& window)
{
    bzShapeSquares squares(side, reach, window);
    shapes.MarkSquares(squares);
    return squares.Runs();
}

bzShapeSet Ring(int cx, int cy, int radius)
{
    bzShapeSet set;
    set.StartRecording(1);
    set.AddCircle(cx, cy, radius, 1);
    set.StopRecording();
    return set;
}

struct SquaresAsked
{
    int side;
    int reach;
    wxRect window;
};

// The squares an entry keeps answer as the shapes' own marking does,
// whatever side, reach and window were asked before, in any order; a new
// entry for the item answers for its new shapes.
TEST_F(ShapeCache, KeptSquaresAreThoseTheShapesMark)
{
    EXPECT_EQ(cache.FindItemSquares(a, 16, 4, wxRect(0, 0, 400, 300)), nullptr) << "no entry";
    const bzShapeSet ring = Ring(200, 150, 120);
    cache.StoreItemShapes(a, ring);
    cache.StoreItemShapes(b, TwoTargets(0));
    const SquaresAsked asked[] = {{16, 4, wxRect(-16, -16, 432, 332)}, {16, 9, wxRect(-16, -16, 432, 332)},
                                  {16, 4, wxRect(-16, -16, 432, 332)}, {16, 4, wxRect(-16, -16, 232, 182)},
                                  {8, 4, wxRect(-16, -16, 432, 332)},  {16, 9, wxRect(-16, -16, 432, 332)},
                                  {16, 4, wxRect(-16, -16, 432, 332)}};
    for (const SquaresAsked& ask : asked)
    {
        bzShapeSquares* kept = cache.FindItemSquares(a, ask.side, ask.reach, ask.window);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->Runs(), FreshRuns(ring, ask.side, ask.reach, ask.window))
            << "side " << ask.side << ", reach " << ask.reach << ", window " << ask.window.width;
        EXPECT_TRUE(kept->MeetsRect(wxRect(195, 25, 10, 10))) << "the ring's top";
        EXPECT_FALSE(kept->MeetsRect(wxRect(195, 145, 10, 10))) << "the ring's middle";
        bzShapeSquares* other = cache.FindItemSquares(b, ask.side, ask.reach, ask.window);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->Runs(), FreshRuns(TwoTargets(0), ask.side, ask.reach, ask.window));
    }
    cache.RemoveItem(a);
    EXPECT_EQ(cache.FindItemSquares(a, 16, 4, wxRect(-16, -16, 432, 332)), nullptr);
    const bzShapeSet moved = Ring(150, 100, 60);
    cache.StoreItemShapes(a, moved);
    bzShapeSquares* kept = cache.FindItemSquares(a, 16, 4, wxRect(-16, -16, 432, 332));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Runs(), FreshRuns(moved, 16, 4, wxRect(-16, -16, 432, 332)));
}
} // namespace
