#include "document/tests/DocumentTestSupport.h"
#include "render/context/tqShapeCache.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
constexpr int wholeItem = 0;
constexpr int edge = 1;
constexpr int knob = 2;

s_point Model(double x, double y)
{
    return s_point(ZRReal(x), ZRReal(y));
}

// Item A: a thick edge from (0, 0) to (10, 0) and a knob (a disc) at (12, 5).
void DrawItemA(bzDC& dc, const tqZoom& zoom, bool edgeOnly = false)
{
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.shapes.SetTarget(edge);
    dc.DrawLine(zoom.ModelToDevicePixel(Model(0, 0)), zoom.ModelToDevicePixel(Model(10, 0)));
    if (edgeOnly)
        return;
    dc.shapes.SetTarget(knob);
    dc.DrawCircle(zoom.ModelToDevicePixel(Model(12, 5)), zoom.ModelLengthToPixels(ZRReal(2.0)));
}

// Item B: a filled box from (-20, -20) to (-10, -10).
void DrawItemB(bzDC& dc, const tqZoom& zoom)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.shapes.SetTarget(edge);
    const wxPoint a = zoom.ModelToDevicePixel(Model(-20, -10));
    const wxPoint b = zoom.ModelToDevicePixel(Model(-10, -20));
    dc.DrawRectangle(wxRect(a, b), true);
}

class PickingEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        zoom.SetModelScale(10);
        zoom.Pan(s_vector(ZRReal(200.0), ZRReal(150.0)));
        zoom.SetVisibleDeviceRect(wxRect(0, 0, 800, 600));
        dc.visibleRect = wxRect(0, 0, 800, 600);
    }

    template <class Drawer>
    void DrawAndStore(const tqItemPtr& item, Drawer draw)
    {
        dc.BeginRecording(wholeItem);
        draw();
        if (dc.EndRecording() == 0)
            cache.StoreItemShapes(item, dc.shapes);
    }

    void DrawBoth()
    {
        DrawAndStore(a, [&] { DrawItemA(dc, zoom); });
        DrawAndStore(b, [&] { DrawItemB(dc, zoom); });
    }

    std::vector<int> TargetsOf(const std::vector<tqShapeCache::ItemTarget>& pairs, const tqItemPtr& item)
    {
        std::vector<int> targets;
        for (const auto& [weak, target] : pairs)
            if (weak.lock() == item)
                targets.push_back(target);
        return targets;
    }

    std::vector<int> Touching(const tqItemPtr& item, const wxPoint& pixel)
    {
        std::vector<tqShapeCache::ItemTarget> pairs;
        cache.GetTargetsTouchingRect(pairs, wxRect(pixel.x, pixel.y, 1, 1));
        return TargetsOf(pairs, item);
    }

    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
    tqZoom zoom;
    tqShapeCache cache;
    tqItemPtr a = std::make_shared<TestItem>();
    tqItemPtr b = std::make_shared<TestItem>();
};

TEST_F(PickingEndToEnd, PickAndRubberBandFindTheDrawnTargets)
{
    DrawBoth();
    // Model (5, 0) lies on A's edge, 250 and 150 on the bitmap.
    const wxPoint onEdge = zoom.ModelToDevicePixel(Model(5, 0));
    ASSERT_EQ(onEdge, wxPoint(250, 150));
    ASSERT_TRUE(canvas.HasInkAt(onEdge.x, onEdge.y + 1));
    EXPECT_EQ(Touching(a, wxPoint(onEdge.x, onEdge.y + 1)), std::vector<int>{edge});
    EXPECT_TRUE(Touching(b, onEdge).empty());
    EXPECT_EQ(Touching(a, zoom.ModelToDevicePixel(Model(12, 5))), std::vector<int>{knob});

    const wxRect aroundB = zoom.ModelRegionToDeviceRect(s_region::from_bounds(-25, -25, -5, -5));
    std::vector<tqShapeCache::ItemTarget> pairs;
    cache.GetTargetsInsideRect(pairs, aroundB);
    EXPECT_EQ(TargetsOf(pairs, b), std::vector<int>{edge});
    EXPECT_TRUE(TargetsOf(pairs, a).empty());
}

TEST_F(PickingEndToEnd, HighlightRepaintsTheSubPart)
{
    DrawAndStore(a, [&] { DrawItemA(dc, zoom, true); });
    const wxImage drawn = canvas.Snapshot();
    const wxRect drawnInk = canvas.InkBounds();

    bzShapeSet shapes;
    ASSERT_TRUE(cache.GetItemShapes(a, shapes));
    canvas.Wipe();
    shapes.DrawTargetHighlight(&dc, *wxBLACK, 0, edge);
    EXPECT_FALSE(RenderTestCanvas::Differ(drawn, canvas.Snapshot()));

    canvas.Wipe();
    shapes.DrawTargetHighlight(&dc, *wxBLACK, 2, edge);
    const wxRect widened = canvas.InkBounds();
    EXPECT_TRUE(widened.Contains(drawnInk));
    EXPECT_NEAR(widened.height, drawnInk.height + 4, 1);
}

TEST_F(PickingEndToEnd, RecordingWithDrawingOffGivesEqualShapesAndNoPixels)
{
    DrawBoth();
    bzShapeSet drawn;
    ASSERT_TRUE(cache.GetItemShapes(a, drawn));
    const wxImage before = canvas.Snapshot();

    cache.RemoveItem(a);
    dc.drawEnabled = false;
    DrawAndStore(a, [&] { DrawItemA(dc, zoom); });
    dc.drawEnabled = true;
    EXPECT_FALSE(RenderTestCanvas::Differ(before, canvas.Snapshot()));
    bzShapeSet recorded;
    ASSERT_TRUE(cache.GetItemShapes(a, recorded));
    for (int target : {edge, knob})
        EXPECT_EQ(recorded.GetTargetBounds(target), drawn.GetTargetBounds(target)) << target;
}

TEST_F(PickingEndToEnd, RedrawAfterZoomMovesTheShapes)
{
    DrawBoth();
    const wxPoint oldKnob = zoom.ModelToDevicePixel(Model(12, 5));
    zoom.Zoom(2);
    cache.Clear();
    canvas.Wipe();
    DrawBoth();
    const wxPoint newKnob = zoom.ModelToDevicePixel(Model(12, 5));
    ASSERT_NE(newKnob, oldKnob);
    EXPECT_EQ(Touching(a, newKnob), std::vector<int>{knob});
    EXPECT_TRUE(Touching(a, oldKnob).empty());
    EXPECT_TRUE(canvas.HasInkAt(newKnob.x, newKnob.y));
}
} // namespace
