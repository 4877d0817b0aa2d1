#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <climits>
#include <limits>

namespace
{
class DrawingContext : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
    }

    // The filed targets of the last recording.
    std::set<int> Targets() const
    {
        std::set<int> targets;
        dc.shapes.GetTargets(targets);
        return targets;
    }

    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
};

struct ClipCase
{
    const char* what;
    wxRect visible;
    double xmin, ymin, xmax, ymax;
};

class ClipRegion : public testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipRegion, IsTheVisibleRectangleGrownBy50)
{
    RenderTestCanvas canvas;
    const ClipCase& c = GetParam();
    canvas.Context().visibleRect = c.visible;
    s_region region;
    canvas.Context().GetClipRegion(region);
    EXPECT_EQ(region.xmin.Value(), c.xmin) << c.what;
    EXPECT_EQ(region.ymin.Value(), c.ymin) << c.what;
    EXPECT_EQ(region.xmax.Value(), c.xmax) << c.what;
    EXPECT_EQ(region.ymax.Value(), c.ymax) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipRegion,
                         testing::Values(ClipCase{"never set", {0, 0, 0, 0}, -150, -150, 99949, 99949},
                                         ClipCase{"the bitmap", {0, 0, 800, 600}, -50, -50, 849, 649}));

TEST_F(DrawingContext, RectangleWithNegativeSizeIsNormalised)
{
    dc.BeginRecording(1);
    dc.DrawRectangle(wxRect(10, 10, -4, -6), true);
    EXPECT_EQ(dc.EndRecording(), 0);
    const wxRect expected(6, 4, 4, 6);
    EXPECT_TRUE(canvas.InkIsExactly([&](int x, int y) { return expected.Contains(x, y); }));
    EXPECT_EQ(dc.shapes.GetTargetBounds(1), expected);
}

TEST_F(DrawingContext, DrawingOffRecordsTheSameAndPaintsNothing)
{
    dc.BeginRecording(1);
    dc.DrawCircle(wxPoint(200, 200), 40);
    dc.EndRecording();
    const wxRect drawnBounds = dc.shapes.GetTargetBounds(1);
    EXPECT_TRUE(canvas.HasInkAt(200, 200));

    canvas.Wipe();
    const wxImage before = canvas.Snapshot();
    dc.drawEnabled = false;
    dc.BeginRecording(1);
    dc.DrawCircle(200, 200, 40);
    dc.Clear();
    dc.EndRecording();
    EXPECT_FALSE(RenderTestCanvas::Differ(before, canvas.Snapshot()));
    EXPECT_EQ(dc.shapes.GetTargetBounds(1), drawnBounds);
    EXPECT_TRUE(dc.shapes.TargetOutlineIntersectsRect(wxRect(240, 200, 1, 1), 1));
}

TEST_F(DrawingContext, BrushDecidesOutlineOrSolidCircle)
{
    const wxRect centre(300, 300, 1, 1);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.BeginRecording(1);
    dc.DrawCircle(300, 300, 30);
    dc.EndRecording();
    EXPECT_FALSE(dc.shapes.TargetIntersectsRect(centre, 1));
    EXPECT_TRUE(dc.shapes.TargetIntersectsRect(wxRect(330, 300, 1, 1), 1));

    dc.SetBrush(*wxBLACK_BRUSH);
    dc.BeginRecording(1);
    dc.DrawCircle(300, 300, 30);
    dc.EndRecording();
    EXPECT_TRUE(dc.shapes.TargetIntersectsRect(centre, 1));
    EXPECT_FALSE(dc.shapes.TargetOutlineIntersectsRect(centre, 1));
}

TEST_F(DrawingContext, ArcIsRecordedOnlyWithATransparentBrush)
{
    dc.BeginRecording(1);
    dc.DrawArc(350, 300, 250, 300, 300, 300);
    dc.DrawEllipticArc(wxPoint(100, 100), wxSize(200, 100), 0, 180, true);
    dc.EndRecording();
    EXPECT_TRUE(Targets().empty());

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.BeginRecording(1);
    dc.DrawArc(350, 300, 250, 300, 300, 300);
    dc.EndRecording();
    EXPECT_TRUE(dc.shapes.TargetIntersectsRect(wxRect(300, 250, 1, 1), 1));
    EXPECT_FALSE(dc.shapes.TargetIntersectsRect(wxRect(300, 350, 1, 1), 1));
    EXPECT_TRUE(canvas.HasInkAt(300, 250));
    EXPECT_FALSE(canvas.HasInkAt(300, 350));
}

TEST_F(DrawingContext, EllipticArcRecordsItsEndPointsOnTheWidthCircle)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.BeginRecording(1);
    dc.DrawEllipticArc(wxPoint(100, 100), wxSize(200, 100), 0, 180, true);
    dc.DrawEllipticArc(wxPoint(100, 300), wxSize(200, 100), 0, 180, false);
    dc.EndRecording();
    // The drawn top of the curve is picked there, and nowhere near the second arc.
    EXPECT_TRUE(canvas.HasInkAt(200, 100));
    EXPECT_TRUE(dc.shapes.TargetIntersectsRect(wxRect(200, 100, 1, 1), 1));
    EXPECT_FALSE(dc.shapes.TargetIntersectsRect(wxRect(200, 150, 1, 1), 1));
    EXPECT_FALSE(dc.shapes.TargetIntersectsRect(wxRect(200, 300, 1, 1), 1));
}

TEST_F(DrawingContext, NestedScopesFileUnderTheOutermostTarget)
{
    dc.BeginRecording(3);
    dc.BeginRecording(5);
    dc.DrawLine(0, 0, 10, 10);
    EXPECT_EQ(dc.EndRecording(), 1);
    dc.DrawLine(wxPoint(20, 20), wxPoint(30, 30));
    EXPECT_EQ(dc.EndRecording(), 0);
    EXPECT_EQ(Targets(), std::set<int>{3});
    EXPECT_TRUE(dc.shapes.TargetIntersectsRect(wxRect(25, 25, 1, 1), 3));
    EXPECT_EQ(dc.EndRecording(), 0);
}

TEST_F(DrawingContext, PrimitivesRecordTheirBoxes)
{
    wxBitmap bitmap(16, 8, 24);
    wxMemoryDC source(bitmap);
    source.SetBackground(*wxBLACK_BRUSH);
    source.Clear();
    dc.BeginRecording(1);
    dc.DrawBitmap(bitmap, wxPoint(100, 50), false);
    dc.shapes.SetTarget(2);
    dc.DrawBitmap(wxBitmap(), wxPoint(7, 9), false);
    dc.shapes.SetTarget(3);
    EXPECT_TRUE(dc.Blit(200, 50, 16, 8, &source, 0, 0));
    dc.shapes.SetTarget(4);
    dc.DrawText("Ag", 300, 50);
    dc.shapes.SetTarget(5);
    const wxPoint single[] = {{400, 400}};
    dc.DrawLines(1, single, 0, 0);
    dc.EndRecording();
    EXPECT_EQ(dc.shapes.GetTargetBounds(1), wxRect(100, 50, 16, 8));
    EXPECT_EQ(dc.shapes.GetTargetBounds(2), wxRect(0, 0, 0, 0));
    EXPECT_EQ(dc.shapes.GetTargetBounds(3), wxRect(200, 50, 16, 8));
    const wxSize extent = dc.GetDC()->GetTextExtent("Ag");
    EXPECT_EQ(dc.shapes.GetTargetBounds(4), wxRect(300, 50, extent.x, extent.y));
    EXPECT_EQ(dc.shapes.GetTargetBounds(5), wxRect(0, 0, 0, 0));
    EXPECT_TRUE(canvas.HasInkAt(215, 57));
    EXPECT_FALSE(canvas.HasInkAt(216, 57));

    dc.drawEnabled = false;
    EXPECT_TRUE(dc.Blit(0, 0, 16, 8, &source, 0, 0));
    EXPECT_FALSE(canvas.HasInkAt(0, 0));
}

TEST_F(DrawingContext, PopLeavesExactlyTheRemainingClipping)
{
    const wxRect a(100, 100, 200, 100);
    dc.PushClippingRect(a);
    dc.PushClippingRect(150, 50, 50, 300);
    dc.PopClippingRect();
    dc.DrawRectangle(wxRect(0, 0, 800, 600), false);
    EXPECT_TRUE(canvas.InkIsExactly([&](int x, int y) { return a.Contains(x, y); }));
    dc.PopClippingRect();
    dc.PopClippingRect();
    EXPECT_TRUE(dc.clipRects.empty());
}

TEST_F(DrawingContext, PopPutsBackTheCallersClipping)
{
    const wxRect callers(10, 10, 300, 200);
    dc.GetDC()->SetClippingRegion(callers);
    dc.PushClippingRect(wxRect(100, 100, 400, 400));
    dc.PushClippingRect(wxRect(0, 0, 50, 50));
    dc.PopClippingRect();
    dc.PopClippingRect();
    dc.DrawRectangle(wxRect(0, 0, 800, 600), false);
    EXPECT_TRUE(canvas.InkIsExactly([&](int x, int y) { return callers.Contains(x, y); }));
    dc.DestroyClippingRegion();
    dc.DrawRectangle(wxRect(0, 0, 800, 600), false);
    EXPECT_TRUE(canvas.HasInkAt(700, 500));
}

struct PixelCase
{
    double x;
    int expected;
};

class ToPixelCases : public testing::TestWithParam<PixelCase>
{
};

TEST_P(ToPixelCases, RoundsHalfAwayFromZeroAndClamps)
{
    const wxPoint pixel = bzDC::ToPixel(s_point(ZRReal(GetParam().x), ZRReal(GetParam().x)));
    EXPECT_EQ(pixel.x, GetParam().expected) << GetParam().x;
    EXPECT_EQ(bzDC::SnapToPixel(s_point(ZRReal(GetParam().x), ZRReal(0.0))).x.Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToPixelCases,
                         testing::Values(PixelCase{2.5, 3}, PixelCase{-2.5, -3}, PixelCase{0.49, 0},
                                         PixelCase{-0.49, 0}, PixelCase{3e9, INT_MAX},
                                         PixelCase{-std::numeric_limits<double>::infinity(), INT_MIN}));

TEST(DrawingContextOwnership, SharedContextIsKeptUntilAnotherIsSet)
{
    RenderTestCanvas canvas;
    bzDC context;
    EXPECT_FALSE(context.IsOk());
    auto owned = std::make_shared<wxMemoryDC>();
    std::weak_ptr<wxMemoryDC> watch = owned;
    context.SetSharedDC(owned);
    owned.reset();
    EXPECT_FALSE(watch.expired());
    context.SetDC(context.GetDC());
    EXPECT_FALSE(watch.expired());
    context.SetDC(&canvas.MemoryDC());
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(context.IsOk());
}

TEST_F(DrawingContext, SolidRectangleHighlightPaintsItsRectangle)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    bzShapeSet::ShapeList list;
    list.AddSolidRect(wxRect(20, 30, 10, 5));
    list.DrawHighlight(&dc, *wxBLACK, 0);
    EXPECT_TRUE(canvas.InkIsExactly([](int x, int y) { return wxRect(20, 30, 10, 5).Contains(x, y); }));
}
} // namespace
