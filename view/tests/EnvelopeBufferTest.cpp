// On the canvas a trace is rendered once into an image and afterwards only
// copied, until the view shows more than the image covers or the trace has
// to be drawn anew; picking uses the shapes kept with the image.

#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/tqCircle.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/ResultTestSupport.h"
#include "render/context/bzDC.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/tqEnvelopeImageBuffer.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <string>

namespace
{
constexpr int PixelsPerUnit = 20;

// Draws a member as a black ring about the model origin, 20 pixels of
// radius per unit of the value, and counts the drawings and the visible
// area each one saw.
class RingImage : public tqItemImage
{
public:
    void Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) override {}
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr&, tqItem::ItemLookup*, const SymScalar&,
                              ZRReal value) override
    {
        ++drawings;
        seen = zoom->ModelRegionToDeviceRect(zoom->GetVisibleRegion());
        dc->SetPen(*wxBLACK_PEN);
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawCircle(zoom->ModelToDevicePixel(s_point(0, 0)), static_cast<int>(PixelsPerUnit * value.Value()));
    }
    int drawings = 0;
    wxRect seen;
};

class EnvelopeBuffer : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        rings = std::make_shared<RingImage>();
        view->GetImageTable().Register<tqCircle>(rings);
        const tqItemPtr centre = Doc().AddPoint(s_point(0, 0), ZRReal(0)).lock();
        circle = Doc().AddCircle(centre, Doc().AddPoint(s_point(1, 0), ZRReal(0)).lock()).lock();
        Doc().AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"r"), 0));
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    tqEnvelopeBufferSet& Buffers() { return *view->GetCanvas()->GetEnvelopeBuffers(); }
    std::shared_ptr<tqEnvelope> Trace(const wchar_t* variable, const std::vector<tqItemPtr>& members)
    {
        auto trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(variable), ZRReal(0)), ZRReal(1),
                                                  ZRReal(3), ZRReal(5), members);
        Doc().AddItem(trace);
        return trace;
    }
    std::shared_ptr<tqEnvelope> Trace(const wchar_t* variable = L"r") { return Trace(variable, {circle}); }
    std::shared_ptr<tqEnvelopeImageBuffer> BufferOf(const tqItemPtr& trace)
    {
        return std::dynamic_pointer_cast<tqEnvelopeImageBuffer>(Buffers().Find(trace.get()));
    }
    // One paint of the canvas, with its caches, into a white bitmap.
    wxImage Paint()
    {
        return PaintIntoBitmap(*view, [this](bzDC& dc) { view->GetCanvas()->Draw(dc.GetDC(), true, true); });
    }
    wxPoint Origin() { return Zoom().ModelToDevicePixel(s_point(0, 0)); }
    // Whether the capture is dark within a pixel of the point, where an
    // anti-aliased ring of one pixel may fall.
    static bool DarkNear(const wxImage& capture, const wxPoint& p)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
            {
                const int x = p.x + dx;
                const int y = p.y + dy;
                if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                    capture.GetRed(x, y) < 160)
                    return true;
            }
        return false;
    }
    tqItemPtr PickedAt(const wxPoint& p)
    {
        const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(p, 2, 0);
        return target ? target->GetItem().lock() : nullptr;
    }
    wxRect CachedBounds(const tqItemPtr& item)
    {
        bzShapeSet shapes;
        return view->GetShapeCache().GetItemShapes(item, shapes) ? shapes.GetBounds() : wxRect();
    }

    std::shared_ptr<RingImage> rings;
    tqItemPtr circle;
};

struct PanCase
{
    const char* name;
    double windows;
    bool reused;
};

class EnvelopePan : public EnvelopeBuffer, public testing::WithParamInterface<PanCase>
{
};
} // namespace

TEST_F(EnvelopeBuffer, RendersOnceThenCopiesTheImage)
{
    const auto trace = Trace();
    const wxImage first = Paint();
    // Measured, then painted into an image just large enough.
    EXPECT_EQ(rings->drawings, 10);
    const auto buffer = BufferOf(trace);
    ASSERT_TRUE(buffer);
    const int outer = 3 * PixelsPerUnit;
    EXPECT_EQ(buffer->GetSize().x, buffer->GetSize().y);
    EXPECT_GE(buffer->GetSize().x, 2 * outer + 1);
    EXPECT_LE(buffer->GetSize().x, 2 * outer + 8);

    const wxImage second = Paint();
    EXPECT_EQ(rings->drawings, 10) << "nothing changed: the image is copied";
    EXPECT_EQ(BufferOf(trace), buffer);
    for (const wxImage* capture : {&first, &second})
    {
        for (const double r : {1.0, 1.5, 2.0, 2.5, 3.0})
            EXPECT_TRUE(DarkNear(*capture, Origin() + wxPoint(static_cast<int>(PixelsPerUnit * r), 0))) << r;
        EXPECT_FALSE(DarkNear(*capture, Origin() + wxPoint(PixelsPerUnit * 11 / 4, 0)));
        EXPECT_FALSE(DarkNear(*capture, Origin() + wxPoint(outer + 5, 0)));
    }
}

TEST_F(EnvelopeBuffer, RendersOverTwiceTheWindowAndPutsTheVisibleAreaBack)
{
    Trace();
    const s_region before = Zoom().GetVisibleRegion();
    Paint();
    const wxRect window = Zoom().ModelRegionToDeviceRect(Zoom().GetVisibleRegion());
    EXPECT_NEAR(rings->seen.width, 2 * window.width, 2);
    EXPECT_NEAR(rings->seen.height, 2 * window.height, 2);
    EXPECT_NEAR(rings->seen.x, window.x - window.width / 2, 1);
    const s_region after = Zoom().GetVisibleRegion();
    const double pixel = Zoom().PixelsToModelLength(1).Value();
    EXPECT_NEAR(after.xmin.Value(), before.xmin.Value(), pixel);
    EXPECT_NEAR(after.ymax.Value(), before.ymax.Value(), pixel);
}

TEST_P(EnvelopePan, ReusesTheImageWhileItCoversTheWindow)
{
    const auto trace = Trace();
    Paint();
    const auto buffer = BufferOf(trace);
    const wxRect bounds = CachedBounds(trace);
    ASSERT_FALSE(bounds.IsEmpty());

    const int shift = static_cast<int>(view->GetCanvasClientSize().x * GetParam().windows);
    // The transform pans in page units.
    Zoom().Pan(Zoom().DeviceOffsetToPage(wxSize(shift, 0)));
    const wxImage capture = Paint();
    EXPECT_EQ(BufferOf(trace) == buffer, GetParam().reused);
    if (!GetParam().reused)
        EXPECT_GT(rings->drawings, 10) << "rendered afresh";
    else
    {
        EXPECT_EQ(rings->drawings, 10);
        EXPECT_EQ(CachedBounds(trace), wxRect(bounds.x + shift, bounds.y, bounds.width, bounds.height));
        const wxPoint rim = Origin() + wxPoint(3 * PixelsPerUnit, 0);
        EXPECT_TRUE(DarkNear(capture, rim));
        EXPECT_EQ(PickedAt(rim), trace);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, EnvelopePan,
                         testing::Values(PanCase{"QuarterWindow", 0.25, true}, PanCase{"WholeWindow", 1.0, false}),
                         [](const testing::TestParamInfo<PanCase>& info) { return std::string(info.param.name); });

TEST_F(EnvelopeBuffer, APickOnAMembersRimAnswersTheTrace)
{
    const auto trace = Trace();
    Paint();
    for (const double r : {1.5, 3.0})
        EXPECT_EQ(PickedAt(Origin() + wxPoint(0, -static_cast<int>(PixelsPerUnit * r))), trace) << r;
    EXPECT_NE(PickedAt(Origin() + wxPoint(0, -PixelsPerUnit * 11 / 4)), trace);
}

TEST_F(EnvelopeBuffer, APickBeforeTheTraceIsPaintedFindsItAndLeavesTheImageToThePaint)
{
    const auto trace = Trace();
    const wxPoint rim = Origin() + wxPoint(3 * PixelsPerUnit, 0);
    EXPECT_EQ(PickedAt(rim), trace);
    EXPECT_FALSE(Buffers().Find(trace.get())) << "the pick only measured";
    EXPECT_EQ(rings->drawings, 5);

    const wxImage capture = Paint();
    EXPECT_EQ(rings->drawings, 15) << "the paint rendered its image as ever";
    EXPECT_TRUE(BufferOf(trace));
    EXPECT_TRUE(DarkNear(capture, rim));
    EXPECT_EQ(PickedAt(rim), trace);
}

TEST_F(EnvelopeBuffer, ADroppedImageIsRenderedAfresh)
{
    const auto trace = Trace();
    Paint();
    const auto buffer = BufferOf(trace);
    view->InvalidateEnvelopeBuffer(trace);
    EXPECT_FALSE(Buffers().Find(trace.get()));
    Paint();
    EXPECT_EQ(rings->drawings, 20);
    EXPECT_TRUE(BufferOf(trace));
    EXPECT_NE(BufferOf(trace), buffer);
}

TEST_F(EnvelopeBuffer, ATraceHiddenDuringADragDisappearsAndComesBackRenderedAfresh)
{
    const auto trace = Trace();
    tqDisplayProperties properties = trace->GetDisplayProperties();
    properties.SetHideDuringDrag(true);
    trace->SetDisplayProperties(properties);
    Paint();
    const wxPoint rim = Origin() + wxPoint(3 * PixelsPerUnit, 0);

    view->HideEnvelopesOnDrag(true);
    const wxImage dragged = Paint();
    EXPECT_FALSE(DarkNear(dragged, rim));
    EXPECT_NE(PickedAt(rim), trace);
    EXPECT_EQ(rings->drawings, 10);

    view->HideEnvelopesOnDrag(false);
    const wxImage dropped = Paint();
    EXPECT_TRUE(DarkNear(dropped, rim));
    EXPECT_EQ(rings->drawings, 20);
}

TEST_F(EnvelopeBuffer, ATraceOverAVariableTheEngineLacksHasNoImageAndNoTarget)
{
    const auto trace = Trace(L"q");
    Paint();
    EXPECT_EQ(rings->drawings, 0);
    EXPECT_FALSE(Buffers().Find(trace.get()));
    EXPECT_NE(PickedAt(Origin() + wxPoint(3 * PixelsPerUnit, 0)), trace);
}

TEST_F(EnvelopeBuffer, WithoutTheCachesTheFamilyIsDrawnDirectlyWithinTheClippingBox)
{
    const auto trace = Trace();
    const wxImage capture = PaintIntoBitmap(*view, [this](bzDC& dc) {
        dc.visibleRect = wxRect(10, 20, 200, 100);
        view->Draw(dc);
    });
    EXPECT_EQ(rings->drawings, 5) << "once, by the paint: nothing asked for its shapes";
    EXPECT_EQ(Buffers().Size(), 0u);
    const wxRect clip = wxRect(10, 20, 200, 100).Inflate(50);
    EXPECT_NEAR(rings->seen.x, clip.x, 1);
    EXPECT_NEAR(rings->seen.width, clip.width, 2);
    EXPECT_NEAR(rings->seen.height, clip.height, 2);
}

TEST_F(EnvelopeBuffer, AFunctionMemberIsDrawnForEachValueOverItsDomain)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const tqItemPtr graph =
        Doc().AddFunction(x, ScalarIn(Parsed(L"r*X")), x, 0, ZRReal(-1), ZRReal(1)).lock();
    ASSERT_TRUE(graph);
    tqDisplayProperties hidden = graph->GetDisplayProperties();
    hidden.SetVisible(false);
    graph->SetDisplayProperties(hidden);
    const auto trace = Trace(L"r", {graph});
    const wxImage capture = Paint();
    ASSERT_TRUE(BufferOf(trace));
    for (const double r : {1.0, 2.0, 3.0})
        EXPECT_TRUE(DarkNear(capture, Zoom().ModelToDevicePixel(s_point(0.5, 0.5 * r)))) << r;
    // Nothing of the graphs beyond the domain's ends.
    const wxRect bounds = CachedBounds(trace);
    EXPECT_GE(bounds.x, Zoom().ModelToDevicePixel(s_point(-1, 0)).x - 4);
    EXPECT_LE(bounds.GetRight(), Zoom().ModelToDevicePixel(s_point(1, 0)).x + 4);
}
