#include "render/context/RectGeometry.h"
#include "render/context/bzShapeSet.h"
#include "render/context/bzShapes.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Builder = std::function<void(bzShapeSet::ShapeList&)>;

const wxPoint triangle[] = {{0, 0}, {100, 0}, {100, 100}};

struct HitCase
{
    const char* what;
    Builder build;
    wxRect pick;
    bool outlineOnly;
    bool expected;
};

class ShapeHits : public testing::TestWithParam<HitCase>
{
};

TEST_P(ShapeHits, AnswerGeometrically)
{
    const HitCase& c = GetParam();
    bzShapeSet::ShapeList list;
    c.build(list);
    EXPECT_EQ(list.IntersectsRect(c.pick, c.outlineOnly), c.expected) << c.what;
}

const Builder outlineCircle = [](bzShapeSet::ShapeList& l) { l.AddCircle(100, 100, 50, 1); };
const Builder disc = [](bzShapeSet::ShapeList& l) { l.AddSolidCircle(100, 100, 50, 1); };
const Builder wideSegment = [](bzShapeSet::ShapeList& l) { l.AddSegment(0, 100, 200, 100, 5); };
const Builder closedArc = [](bzShapeSet::ShapeList& l) { l.AddArc(150, 100, 150, 100, 100, 100, 1); };
const Builder upperArc = [](bzShapeSet::ShapeList& l) { l.AddArc(150, 100, 50, 100, 100, 100, 1); };
const Builder polyLine = [](bzShapeSet::ShapeList& l) { l.AddPolyLine(3, triangle, 0, 0, 1); };
const Builder outlinePolygon = [](bzShapeSet::ShapeList& l) { l.AddPolygon(3, triangle, 0, 0, 1); };
const Builder solidPolygon = [](bzShapeSet::ShapeList& l) { l.AddSolidPolygon(3, triangle, 0, 0, 1); };
// The upper half of the ellipse in (0, 0, 200, 100); its recorded end points
// lie on the circle of radius 100 about (100, 50).
const Builder upperEllipseArc = [](bzShapeSet::ShapeList& l) {
    l.AddEllipticalArc(0, 0, 200, 100, 200, 50, 0, 50, 0.0, 180.0, 1);
};

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeHits,
    testing::Values(HitCase{"outline circle: centre misses", outlineCircle, {100, 100, 1, 1}, false, false},
                    HitCase{"outline circle: circumference hits", outlineCircle, {150, 100, 1, 1}, false, true},
                    HitCase{"outline circle: within the pen hits", outlineCircle, {100, 51, 1, 1}, false, true},
                    HitCase{"disc: centre hits", disc, {100, 100, 1, 1}, false, true},
                    HitCase{"disc: centre misses outlines only", disc, {100, 100, 1, 1}, true, false},
                    HitCase{"disc: circumference hits outlines only", disc, {100, 150, 1, 1}, true, true},
                    HitCase{"wide segment: 4 pixels beside hits", wideSegment, {100, 104, 1, 1}, false, true},
                    HitCase{"wide segment: 6 pixels beside misses", wideSegment, {100, 106, 1, 1}, false, false},
                    HitCase{"arc with equal ends: far side hits", closedArc, {50, 100, 1, 1}, false, true},
                    HitCase{"arc with equal ends: centre misses", closedArc, {100, 100, 1, 1}, false, false},
                    HitCase{"upper arc: top hits", upperArc, {100, 50, 1, 1}, false, true},
                    HitCase{"upper arc: bottom misses", upperArc, {100, 150, 1, 1}, false, false},
                    HitCase{"polyline: closing edge misses", polyLine, {50, 50, 1, 1}, false, false},
                    HitCase{"polyline: first edge hits", polyLine, {50, 0, 1, 1}, false, true},
                    HitCase{"outline polygon: closing edge hits", outlinePolygon, {50, 50, 1, 1}, false, true},
                    HitCase{"outline polygon: inside misses", outlinePolygon, {80, 20, 1, 1}, false, false},
                    HitCase{"solid polygon: inside hits", solidPolygon, {80, 20, 1, 1}, false, true},
                    HitCase{"solid polygon: inside misses outlines only", solidPolygon, {80, 20, 1, 1}, true,
                            false},
                    HitCase{"solid polygon: outside its half of the box", solidPolygon, {20, 80, 1, 1}, false,
                            false},
                    HitCase{"solid polygon: pick around it", solidPolygon, {-5, -5, 120, 120}, false, true},
                    HitCase{"elliptic arc: top of the curve hits", upperEllipseArc, {100, 0, 1, 1}, false, true},
                    HitCase{"elliptic arc: side hits", upperEllipseArc, {199, 48, 1, 1}, false, true},
                    HitCase{"elliptic arc: bottom is not drawn", upperEllipseArc, {100, 99, 1, 1}, false, false},
                    HitCase{"elliptic arc: centre misses", upperEllipseArc, {100, 50, 1, 1}, false, false},
                    HitCase{"elliptic arc: circle top is not the curve", upperEllipseArc, {100, -50, 1, 1},
                            false, false}));

struct OffsetCase
{
    const char* what;
    Builder build;
    wxPoint onShape;
};

class ShapeOffsets : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(ShapeOffsets, HitAtTheNewPlaceOnly)
{
    const OffsetCase& c = GetParam();
    bzShapeSet::ShapeList list;
    c.build(list);
    const wxRect before(c.onShape.x, c.onShape.y, 1, 1);
    ASSERT_TRUE(list.IntersectsRect(before, false)) << c.what;
    const wxRect oldBounds = list.GetBounds();
    list.Offset(300, 200);
    EXPECT_TRUE(list.IntersectsRect(wxRect(c.onShape.x + 300, c.onShape.y + 200, 1, 1), false)) << c.what;
    EXPECT_FALSE(list.IntersectsRect(before, false)) << c.what;
    EXPECT_EQ(list.GetBounds(), wxRect(oldBounds.x + 300, oldBounds.y + 200, oldBounds.width, oldBounds.height))
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOffsets,
    testing::Values(
        OffsetCase{"solid rectangle", [](bzShapeSet::ShapeList& l) { l.AddSolidRect(wxRect(10, 10, 20, 20)); },
                   {15, 15}},
        OffsetCase{"segment", wideSegment, {100, 100}}, OffsetCase{"circle", outlineCircle, {150, 100}},
        OffsetCase{"disc", disc, {100, 100}}, OffsetCase{"arc", upperArc, {100, 50}},
        OffsetCase{"elliptic arc", upperEllipseArc, {100, 0}}, OffsetCase{"polygon", outlinePolygon, {50, 50}},
        OffsetCase{"polyline", polyLine, {50, 0}}, OffsetCase{"solid polygon", solidPolygon, {80, 20}}));

TEST(ShapeBounds, CoverTheDrawnFigure)
{
    bzShapeSet::ShapeList list;
    upperEllipseArc(list);
    const wxRect bounds = list.GetBounds();
    EXPECT_TRUE(RectContainsRect(bounds, wxRect(0, 0, 201, 51))) << bounds.x << "," << bounds.y << ","
                                                                  << bounds.width << "," << bounds.height;
    EXPECT_LT(bounds.y + bounds.height, 60);
    bzShapeSet::ShapeList polygon;
    const wxPoint flat[] = {{3, 7}, {13, 7}};
    polygon.AddPolygon(2, flat, 1, 1, 1);
    // A flat polygon still covers its row: height is at least one pixel of extent.
    EXPECT_EQ(polygon.GetBounds(), wxRect(4, 8, 11, 2));
    EXPECT_EQ(bzShapeSet::ShapeList().GetBounds(), wxRect(0, 0, 0, 0));
}

TEST(Polygon, IsClosedWithItsCountBeforeClosing)
{
    bzShapeSet::ShapeList list;
    list.AddPolyLine(3, triangle, 0, 0, 1);
    list.AddPolygon(3, triangle, 0, 0, 1);
    const auto* line = static_cast<const bzShapeSet::PolyLine*>(list.GetShape(0).get());
    const auto* polygon = static_cast<const bzShapeSet::Polygon*>(list.GetShape(1).get());
    EXPECT_EQ(line->GetPointCount(), 3u);
    EXPECT_EQ(polygon->GetPointCount(), 4u);
}

class Recorder : public testing::Test
{
protected:
    bzShapeSet set;
};

TEST_F(Recorder, BuildersDoNothingWhileNotRecording)
{
    set.AddSolidRect(wxRect(0, 0, 10, 10));
    set.StartRecording(1);
    set.StopRecording();
    std::set<int> targets;
    set.GetTargets(targets);
    EXPECT_TRUE(targets.empty());
}

TEST_F(Recorder, ReturningToATargetAddsToItsShapes)
{
    set.StartRecording(1);
    set.AddSolidRect(wxRect(0, 0, 10, 10));
    set.SetTarget(2);
    set.AddSolidRect(wxRect(100, 100, 10, 10));
    set.SetTarget(1);
    set.AddSolidRect(wxRect(50, 50, 10, 10));
    set.StopRecording();
    EXPECT_EQ(set.GetTargetBounds(1), wxRect(0, 0, 60, 60));
    EXPECT_EQ(set.GetTargetBounds(2), wxRect(100, 100, 10, 10));
    EXPECT_EQ(set.GetBounds(), wxRect(0, 0, 110, 110));
    std::set<int> hit;
    set.GetTargetsInRect(hit, wxRect(105, 105, 1, 1));
    EXPECT_EQ(hit, std::set<int>{2});
}

TEST_F(Recorder, QueriesIgnoreShapesNotYetFiled)
{
    set.StartRecording(1);
    set.AddSolidRect(wxRect(0, 0, 10, 10));
    EXPECT_EQ(set.GetTargetBounds(1), wxRect(0, 0, 0, 0));
    EXPECT_FALSE(set.TargetIntersectsRect(wxRect(5, 5, 1, 1), 1));
    set.StopRecording();
    EXPECT_TRUE(set.TargetIntersectsRect(wxRect(5, 5, 1, 1), 1));
    EXPECT_FALSE(set.TargetIntersectsRect(wxRect(5, 5, 1, 1), 7));
}

TEST_F(Recorder, OutlineQueryCountsFillsOnlyForEveryTarget)
{
    set.StartRecording(4);
    set.AddSolidCircle(100, 100, 50, 1);
    set.StopRecording();
    const wxRect centre(100, 100, 1, 1);
    EXPECT_TRUE(set.TargetOutlineIntersectsRect(centre, -1));
    EXPECT_FALSE(set.TargetOutlineIntersectsRect(centre, 4));
    EXPECT_TRUE(set.TargetIntersectsRect(centre, 4));
    EXPECT_TRUE(set.TargetIntersectsRect(centre, -1));
}

TEST_F(Recorder, CollapseToBoundsLeavesOneSolidRectangle)
{
    set.StartRecording(1);
    set.AddSegment(0, 0, 10, 0, 1);
    set.AddSegment(0, 20, 10, 20, 1);
    set.CollapseToBounds();
    set.StopRecording();
    EXPECT_TRUE(set.TargetOutlineIntersectsRect(wxRect(5, 10, 1, 1), 1));
    EXPECT_EQ(set.GetTargetBounds(1), wxRect(-1, -1, 13, 23));
}

TEST_F(Recorder, CopiesShareShapes)
{
    set.StartRecording(1);
    set.AddSolidRect(wxRect(0, 0, 10, 10));
    set.StopRecording();
    const bzShapeSet copy = set;
    set.Offset(100, 0);
    EXPECT_EQ(copy.GetTargetBounds(1), wxRect(100, 0, 10, 10));
    EXPECT_FALSE(copy.IntersectsRect(wxRect(5, 5, 1, 1)));
}

TEST_F(Recorder, StartEmptiesEverything)
{
    set.StartRecording(1);
    set.AddSolidRect(wxRect(0, 0, 10, 10));
    set.StopRecording();
    set.StartRecording(2);
    set.StopRecording();
    EXPECT_EQ(set.GetBounds(), wxRect(0, 0, 0, 0));
}
} // namespace
