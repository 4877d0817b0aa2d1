// The applet object each document item becomes, made by the object creator
// on items built through the document's edit operations.

#include "document/items/tqArc.h"
#include "document/items/tqEnvelope.h"
#include "export/applet/document/tqAppletObjectCreator.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryTrace.h"
#include "export/tests/applet/document/AppletDocumentStage.h"

#include <gtest/gtest.h>

namespace
{
class AppletObjectCreator : public AppletDocumentStage
{
protected:
    AppletGeometryObject* Create(const tqItemPtr& item)
    {
        tqAppletObjectCreator creator(*model);
        item->Accept(creator, item);
        return creator.result;
    }

    std::unique_ptr<GeometryAppletModel> model = NewAppletModel();
};

TEST_F(AppletObjectCreator, AVectorAlwaysShowsItsHead)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr vector = Tool("Add Vector", [&] { return document->AddVector(Point(0, 0), Point(2, 1)); });
    ASSERT_TRUE(vector);
    tqDisplayProperties properties = vector->GetDisplayProperties();
    properties.SetArrowPlacement(0);
    vector->SetDisplayProperties(properties);
    auto* segment = dynamic_cast<AppletGeometryLineSegment*>(Create(vector));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->arrowPlacement, 2);
}

TEST_F(AppletObjectCreator, ASegmentTakesItsArrowPlacementAndColours)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr segment = Segment(Point(0, 0), Point(2, 1));
    ASSERT_TRUE(segment);
    tqDisplayProperties properties = segment->GetDisplayProperties();
    properties.SetArrowPlacement(1);
    properties.SetLineColour(wxColour(10, 20, 30));
    properties.SetLineWidth(3);
    properties.SetTransparency(40);
    segment->SetDisplayProperties(properties);
    auto* made = dynamic_cast<AppletGeometryLineSegment*>(Create(segment));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->arrowPlacement, 1);
    EXPECT_EQ(made->red, 10);
    EXPECT_EQ(made->green, 20);
    EXPECT_EQ(made->blue, 30);
    EXPECT_EQ(made->lineWidth, 3);
    EXPECT_EQ(made->fillTransparency, 40);
}

// Whichever of the two is visited first, the end point is one object.
TEST_F(AppletObjectCreator, ASegmentAndItsEndPointShareOnePointObject)
{
    for (const bool pointFirst : {false, true})
    {
        model = NewAppletModel();
        ASSERT_NE(model, nullptr);
        const tqItemPtr p = Point(0, 0);
        const tqItemPtr segment = Segment(p, Point(3, 0));
        AppletGeometryObject* point = pointFirst ? Create(p) : nullptr;
        auto* made = dynamic_cast<AppletGeometryLineSegment*>(Create(segment));
        if (!pointFirst)
            point = Create(p);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(made->start, point) << "point first: " << pointFirst;
    }
}

struct SampleCase
{
    int pieces;
    int samples;
};

class AppletCurveSamples : public AppletObjectCreator, public ::testing::WithParamInterface<SampleCase>
{
};

// The page samples a graph at least as finely as the program drew it.
TEST_P(AppletCurveSamples, FollowTheCachedDrawing)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr graph = AppletParabolaGraph(-1, 2);
    ASSERT_TRUE(graph);
    std::dynamic_pointer_cast<tqLineCacheItem>(graph)->SetCachedPolyline(
        AppletStagePolyline(GetParam().pieces, -1));
    auto* made = dynamic_cast<AppletGeometryFunction*>(Create(graph));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sampleCount, GetParam().samples);
}

INSTANTIATE_TEST_SUITE_P(Pieces, AppletCurveSamples,
                         ::testing::Values(SampleCase{0, 150}, SampleCase{75, 150}, SampleCase{76, 152},
                                           SampleCase{400, 800}));

TEST_F(AppletObjectCreator, AGraphOverTheWholeLineSpansItsDrawing)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr graph = AppletParabolaGraph();
    std::dynamic_pointer_cast<tqLineCacheItem>(graph)->SetCachedPolyline(AppletStagePolyline(10, -4));
    auto* made = dynamic_cast<AppletGeometryFunction*>(Create(graph));
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->start.Value(), -4);
    EXPECT_DOUBLE_EQ(made->end.Value(), 5);
}

TEST_F(AppletObjectCreator, AGraphWithARangeKeepsIt)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr graph = AppletParabolaGraph(-1, 2);
    std::dynamic_pointer_cast<tqLineCacheItem>(graph)->SetCachedPolyline(AppletStagePolyline(10, -4));
    auto* made = dynamic_cast<AppletGeometryFunction*>(Create(graph));
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->start.Value(), -1);
    EXPECT_DOUBLE_EQ(made->end.Value(), 2);
}

// A hidden graph is drawn only as traced copies: the visibility test keeps
// the range empty, but the count still follows the cache.
TEST_F(AppletObjectCreator, AHiddenTracedGraphTakesTheCountButNotTheRange)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr graph = AppletParabolaGraph();
    std::dynamic_pointer_cast<tqLineCacheItem>(graph)->SetCachedPolyline(AppletStagePolyline(100, -4));
    HideForApplet(graph);
    const tqItemPtr envelope = document->AddTrace(SymScalar(L"t", ZRReal(0)), 0, 1, 3, {graph}, false).lock();
    ASSERT_TRUE(envelope);
    auto* trace = dynamic_cast<AppletGeometryTrace*>(Create(envelope));
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->traced.size(), 1u);
    auto* traced = dynamic_cast<AppletGeometryFunction*>(trace->traced[0]);
    ASSERT_NE(traced, nullptr);
    EXPECT_TRUE(traced->start == traced->end);
    EXPECT_EQ(traced->sampleCount, 200);
}

TEST_F(AppletObjectCreator, ATraceHoldsOneObjectPerTracedItem)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr p = Point(1, 1);
    const tqItemPtr segment = Segment(Point(0, 0), Point(2, 0));
    const tqItemPtr envelope = document->AddTrace(SymScalar(L"t", ZRReal(0)), 0, 1, 5, {p, segment}, false).lock();
    ASSERT_TRUE(envelope);
    tqDisplayProperties properties = envelope->GetDisplayProperties();
    properties.SetTransparency(30);
    envelope->SetDisplayProperties(properties);
    auto* trace = dynamic_cast<AppletGeometryTrace*>(Create(envelope));
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->traced.size(), 2u);
    EXPECT_EQ(trace->traced[0], Create(p));
    EXPECT_NE(dynamic_cast<AppletGeometryLineSegment*>(trace->traced[1]), nullptr);
    EXPECT_EQ(trace->fillTransparency, 30);
}

// Sweeping the number 0 would stop the page's whole script.
TEST_F(AppletObjectCreator, AnEnvelopeWithoutAParameterMakesNoTrace)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr p = Point(1, 1);
    const size_t before = model->objects.Count();
    const tqItemPtr envelope = document->AddTrace(SymScalar(ZRReal(0)), 0, 1, 5, {p}, false).lock();
    ASSERT_TRUE(envelope);
    EXPECT_EQ(Create(envelope), nullptr);
    EXPECT_EQ(model->objects.Count(), before);
}

TEST_F(AppletObjectCreator, AnArcOffItsCurveMakesNothing)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(Point(0, 0), Point(1, 0)); });
    const auto arc = std::dynamic_pointer_cast<tqArc>(
        Tool("Add Arc", [&] { return document->AddArc(circle, ZRReal(0), ZRReal(1.5), {}, {}); }));
    ASSERT_TRUE(arc);
    EXPECT_NE(Create(arc), nullptr);
    // The same arc once its circle is gone.
    const auto orphan = std::make_shared<tqArc>(arc->GetEngineObject(), tqItemWeakPtr(), arc->GetPoint1(),
                                                arc->GetPoint2());
    EXPECT_EQ(Create(orphan), nullptr);
}

TEST_F(AppletObjectCreator, CirclesAndLinesBecomeTheirObjects)
{
    ASSERT_NE(model, nullptr);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(Point(0, 0), Point(1, 0)); });
    const tqItemPtr line = Tool("Add Line", [&] { return document->AddLineInfinite(s_line(1, -1, 0), {}); });
    EXPECT_NE(dynamic_cast<SymScalarAppletGeometryInfiniteLine*>(Create(line)), nullptr);
    EXPECT_NE(Create(circle), nullptr);
}
} // namespace
