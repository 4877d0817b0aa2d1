// Polygons and regular n-gons: their items, outlines and count labels, and
// the operations that add them.

#include "document/items/tqArc.h"
#include "document/items/tqDrawServices.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "numeric/s_region.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
// Records the clipped stretches of a sampled graph, drawing nothing.
class RecordingTarget : public tqLineCacheGraphDrawTarget
{
public:
    void AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb) override
    {
        pieces.push_back({a, b, ta, tb});
    }
    ZRReal PixelSize() override { return ZRReal(0.01); }
    s_region VisibleRegion() override { return region; }
    void SetClippingRegion(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax, int flag) override
    {
        region = s_region::from_bounds(xmin, ymin, xmax, ymax);
        region.valid = flag;
    }
    const tqCachedPolyline& GetPieces() const override { return pieces; }

private:
    tqCachedPolyline pieces;
    s_region region;
};

class RecordingFactory : public tqLineCacheDrawTargetFactory
{
public:
    std::unique_ptr<tqLineCacheGraphDrawTarget> Make(tqDrawingContext&, tqViewTransform&, bool) override
    {
        return std::make_unique<RecordingTarget>();
    }
};

class NoTransform : public tqViewTransform
{
public:
    s_point ModelToPage(const s_point& model) const override { return model; }
    s_point PageToModel(const s_point& page) const override { return page; }
    wxPoint PageToDevicePixel(const s_point& page) const override
    {
        return wxPoint(int(page.x.Value()), int(page.y.Value()));
    }
};

class Polygons : public EditOperations
{
protected:
    Polygons() { tqLineCacheDrawTargetFactory::Install(std::make_unique<RecordingFactory>()); }
    ~Polygons() override { tqLineCacheDrawTargetFactory::Install(nullptr); }

    std::shared_ptr<tqPolygon> PolygonOver(const std::vector<tqItemPtr>& points)
    {
        std::vector<RefCountPtr> objects;
        for (const tqItemPtr& point : points)
            objects.push_back(point->GetEngineObject());
        return document->AddPolygonFromPoints(objects, {}).lock();
    }

    static s_region Everything()
    {
        s_region region = s_region::from_bounds(ZRReal(-10), ZRReal(-10), ZRReal(10), ZRReal(10));
        region.valid = 1;
        return region;
    }

    tqDrawingContext context;
    NoTransform transform;
};

TEST_F(Polygons, TriangleOutlineIsItsVerticesInSideOrder)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(0, 3);
    const std::shared_ptr<tqPolygon> triangle = PolygonOver({a, b, c});
    ASSERT_TRUE(triangle);
    std::vector<s_point> outline;
    triangle->ComputeOutline(outline, Everything(), &context, &transform);
    ASSERT_EQ(outline.size(), 3u);
    ExpectPoint(outline[0], 0, 0);
    ExpectPoint(outline[1], 4, 0);
    ExpectPoint(outline[2], 0, 3);
    EXPECT_EQ(Entries().back(), "Add Polygon");
}

TEST_F(Polygons, SquareSitsAtTheMeanOfItsVertices)
{
    const std::shared_ptr<tqPolygon> square =
        PolygonOver({Point(0, 0), Point(2, 0), Point(2, 2), Point(0, 2)});
    ASSERT_TRUE(square);
    s_point position(0, 0);
    ASSERT_TRUE(square->GetPosition(position));
    ExpectPoint(position, 1, 1);
    EXPECT_EQ(square->GetTypeName(), "polygon");
    EXPECT_EQ(square->GetKind(), 10);
    EXPECT_EQ(square->GetCategory(), 2);
}

TEST_F(Polygons, PolygonWithoutAnEngineObjectHasNoPositionAndNoOutline)
{
    tqPolygon empty{RefCountPtr()};
    s_point position(5, 5);
    EXPECT_FALSE(empty.GetPosition(position));
    std::vector<s_point> outline{s_point(1, 1)};
    empty.ComputeOutline(outline, Everything(), &context, &transform);
    EXPECT_TRUE(outline.empty());
}

TEST_F(Polygons, APolygonIsNeverReused)
{
    const std::vector<tqItemPtr> points{Point(0, 0), Point(1, 0), Point(0, 1)};
    const std::shared_ptr<tqPolygon> first = PolygonOver(points);
    const std::shared_ptr<tqPolygon> second = PolygonOver(points);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
}

TEST_F(Polygons, TwoPointsMakeNoPolygonAndNoEntry)
{
    const std::vector<tqItemPtr> points{Point(0, 0), Point(1, 0)};
    const size_t entries = Entries().size();
    EXPECT_FALSE(PolygonOver(points));
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(Polygons, PolygonWithoutPlacementItemsGoesOnTopAndWithThemBeneath)
{
    const std::vector<tqItemPtr> points{Point(0, 0), Point(3, 0), Point(0, 3)};
    std::vector<RefCountPtr> objects;
    for (const tqItemPtr& point : points)
        objects.push_back(point->GetEngineObject());
    // A non-point entry is passed over.
    const tqItemPtr segment = document->AddLineSegment(points[0], points[1]).lock();
    objects.push_back(segment->GetEngineObject());

    const std::shared_ptr<tqPolygon> onTop = document->AddPolygonFromPoints(objects, {}).lock();
    ASSERT_TRUE(onTop);
    EXPECT_EQ(DrawOrder().back(), onTop);
    std::vector<s_point> outline;
    onTop->ComputeOutline(outline, Everything(), nullptr, nullptr);
    EXPECT_EQ(outline.size(), 3u);

    const std::shared_ptr<tqPolygon> beneath = document->AddPolygonFromPoints(objects, {points[1]}).lock();
    ASSERT_TRUE(beneath);
    EXPECT_LT(DrawIndex(beneath), DrawIndex(points[1]));
}

TEST_F(Polygons, PolygonFromTheSelectionIsDrawnBeneathTheEarliestSelectedItem)
{
    const std::vector<tqItemPtr> points{Point(0, 0), Point(3, 0), Point(0, 3)};
    std::vector<tqItemWeakPtr> selected(points.begin(), points.end());
    Select(selected);
    const std::shared_ptr<tqPolygon> polygon = document->AddPolygonFromSelection(selected).lock();
    ASSERT_TRUE(polygon);
    for (const tqItemPtr& point : points)
        EXPECT_LT(DrawIndex(polygon), DrawIndex(point));
}

// A quarter of the circle about O through P, from P (angle 0) to Q (angle
// pi / 2), as the side of a polygon O, Q, P walked against the arc.
class ArcPolygon : public Polygons
{
protected:
    ArcPolygon()
    {
        circle = document->AddCircle(o, p).lock();
        arc = document->AddArc(circle, ZRReal(0), ZRReal(std::numbers::pi / 2), p, {}).lock();
        q = arc ? arc->GetPoint2().lock() : tqItemPtr();
    }

    std::shared_ptr<tqPolygon> Walk(bool againstTheArc)
    {
        using Side = tqDoc::PolygonSideRecord;
        std::vector<Side> sides;
        if (againstTheArc)
            sides = {Side{o, q, {}, 0}, Side{q, p, arc, 1}, Side{p, o, {}, 0}};
        else
            sides = {Side{o, p, {}, 0}, Side{p, q, arc, 1}, Side{q, o, {}, 0}};
        return document->AddCurvilinearPolygon(sides, {}).lock();
    }

    tqItemPtr o = Point(0, 0);
    tqItemPtr p = Point(2, 0);
    tqItemPtr circle;
    std::shared_ptr<tqArc> arc;
    tqItemPtr q;
};

TEST_F(ArcPolygon, WithoutADrawingContextEverySideIsStraight)
{
    ASSERT_TRUE(arc && q);
    const std::shared_ptr<tqPolygon> polygon = Walk(false);
    ASSERT_TRUE(polygon);
    std::vector<s_point> outline;
    polygon->ComputeOutline(outline, Everything(), nullptr, &transform);
    ASSERT_EQ(outline.size(), 3u);
    ExpectPoint(outline[1], 2, 0);
    polygon->ComputeOutline(outline, Everything(), &context, nullptr);
    EXPECT_EQ(outline.size(), 3u);
    polygon->ComputeOutline(outline, s_region(), &context, &transform);
    EXPECT_EQ(outline.size(), 3u);
}

TEST_F(ArcPolygon, ArcSideAgainstTheWalkIsAppendedReversed)
{
    ASSERT_TRUE(arc && q);
    for (const bool against : {false, true})
    {
        SCOPED_TRACE(against ? "against the arc" : "along the arc");
        const std::shared_ptr<tqPolygon> polygon = Walk(against);
        ASSERT_TRUE(polygon);
        std::vector<s_point> outline;
        polygon->ComputeOutline(outline, Everything(), &context, &transform);
        ASSERT_GT(outline.size(), 6u);
        ExpectPoint(outline.front(), 0, 0);
        // The samples between the vertices lie on the circle and turn
        // steadily in the direction of the walk.
        double previous = against ? std::numbers::pi / 2 + 1e-9 : -1e-9;
        for (size_t i = 1; i < outline.size(); ++i)
        {
            const double x = outline[i].x.Value();
            const double y = outline[i].y.Value();
            EXPECT_NEAR(std::hypot(x, y), 2.0, 1e-6);
            const double angle = std::atan2(y, x);
            if (against)
                EXPECT_LE(angle, previous + 1e-9);
            else
                EXPECT_GE(angle, previous - 1e-9);
            previous = angle;
        }
    }
}

TEST_F(ArcPolygon, ArcOutsideTheVisibleRegionKeepsItsEnds)
{
    ASSERT_TRUE(arc && q);
    const std::shared_ptr<tqPolygon> polygon = Walk(false);
    ASSERT_TRUE(polygon);
    s_region far = s_region::from_bounds(ZRReal(50), ZRReal(50), ZRReal(60), ZRReal(60));
    far.valid = 1;
    std::vector<s_point> outline;
    polygon->ComputeOutline(outline, far, &context, &transform);
    ASSERT_EQ(outline.size(), 4u);
    ExpectPoint(outline[0], 0, 0);
    ExpectPoint(outline[1], 2, 0);
    ExpectPoint(outline[2], 0, 2);
    ExpectPoint(outline[3], 0, 2);
}

TEST_F(ArcPolygon, SideRecordsThatDoNotFitAreSkipped)
{
    ASSERT_TRUE(arc && q);
    using Side = tqDoc::PolygonSideRecord;
    // An unknown kind, a carrier that is not an n-gon, and a circle that
    // is not a point.
    const std::shared_ptr<tqPolygon> polygon =
        document
            ->AddCurvilinearPolygon({Side{o, p, {}, 0}, Side{p, q, {}, 7}, Side{p, q, arc, 2},
                                     Side{circle, q, {}, 0}, Side{p, o, {}, 0}},
                                    {})
            .lock();
    ASSERT_TRUE(polygon);
    std::vector<s_point> outline;
    polygon->ComputeOutline(outline, Everything(), nullptr, nullptr);
    EXPECT_EQ(outline.size(), 2u);
}
} // namespace
