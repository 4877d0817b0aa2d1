#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocumentTestSupport.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "render/formula/FormulaBox.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/tqImageBuffer.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RecordingTest.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// An 800 x 600 canvas whose whole bitmap is visible, with a formula cache
// on a view transform and a recording scope open for target 1.
class FormulaDrawing : public testing::Test
{
protected:
    void SetUp() override
    {
        dc.visibleRect = wxRect(0, 0, 800, 600);
        dc.valueBuffers = std::make_shared<tqValueBufferSet>(&zoom);
        dc.BeginRecording(1);
    }
    std::vector<wxRect> Recorded()
    {
        dc.EndRecording();
        return SolidRects(dc.shapes, 1);
    }
    // The box a formula operation records last, after the shapes of its texts.
    wxRect LastRecorded()
    {
        const std::vector<wxRect> rects = Recorded();
        return rects.empty() ? wxRect(-1, -1, -1, -1) : rects.back();
    }
    std::shared_ptr<tqImageBuffer> Cached(const tqValueObjectPtr& value)
    {
        return dc.valueBuffers->Find(value.GetSerial());
    }

    tqZoom zoom;
    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
};

TEST_F(FormulaDrawing, ANameIsRecordedFromItsTopLeftCorner)
{
    const ZRName name = ZRName::FromText(L"v[1]");
    dc.DrawName(name, wxPoint(10, 10), FormulaAttributes().font, *wxBLACK);
    bzMath2D display(&dc, FormulaAttributes());
    const MathDisplayScope scope(&display);
    MathEditSession session(name.ToMUI());
    session.Measure();
    const MUIBox& box = LayoutOf(session.root).box;
    EXPECT_EQ(LastRecorded(), wxRect(10, 10, box.width + 1, box.height + 1));
    EXPECT_TRUE(canvas.InkBounds().Intersects(wxRect(10, 10, box.width + 1, box.height + 1)));
}

TEST_F(FormulaDrawing, TheSameValueIsRenderedOnceAndBlittedAgain)
{
    const tqValueObjectPtr value(Parsed(L"sqrt(a^2+b^2)"), 0);
    dc.DrawFormulaCentred(value, wxPoint(100, 100), FormulaAttributes());
    const std::shared_ptr<tqImageBuffer> buffer = Cached(value);
    ASSERT_NE(buffer, nullptr);
    const std::shared_ptr<wxBitmap> rendered = buffer->bitmap;
    dc.DrawFormulaCentred(value, wxPoint(300, 100), FormulaAttributes());
    EXPECT_EQ(Cached(value), buffer);
    EXPECT_EQ(buffer->bitmap, rendered);

    dc.DrawFormulaCentred(value, wxPoint(500, 100), FormulaAttributes(*wxRED));
    EXPECT_NE(buffer->bitmap, rendered);
    const wxSize size = buffer->GetSize();
    EXPECT_EQ(Recorded(), (std::vector<wxRect>{{100 - size.x / 2, 100 - size.y / 2, size.x, size.y},
                                               {300 - size.x / 2, 100 - size.y / 2, size.x, size.y},
                                               {500 - size.x / 2, 100 - size.y / 2, size.x, size.y}}));
    EXPECT_EQ(dc.GetFormulaExtent(value, FormulaAttributes(*wxRED)), size);
}

TEST_F(FormulaDrawing, TheCacheKeepsBuffersOfLiveValuesOnly)
{
    // Values come and go as items are made and deleted; a few stay alive at
    // a time, and the cache must not keep the buffers of the dead ones.
    constexpr size_t Alive = 8;
    std::vector<tqValueObjectPtr> live;
    for (int i = 0; i < 10000; ++i)
    {
        if (live.size() == Alive)
            live.erase(live.begin());
        live.emplace_back(SymExpression(SymScalar(i)), 0);
        dc.DrawFormulaCentred(live.back(), wxPoint(100, 100), FormulaAttributes());
        ASSERT_NE(Cached(live.back()), nullptr);
        ASSERT_LE(dc.valueBuffers->Size(), live.size());
    }
    live.clear();
    EXPECT_EQ(dc.valueBuffers->Size(), 0u);
}

TEST_F(FormulaDrawing, WithDrawingOffTheBoxIsRecordedAndNothingPainted)
{
    dc.drawEnabled = false;
    const SymExpression value = Parsed(L"(a+b)/c");
    const wxRect box = dc.GetFormulaRect(value, wxPoint(200, 150), FormulaAttributes());
    dc.DrawFormula(value, P(200, 150), FormulaAttributes());
    EXPECT_EQ(LastRecorded(), box);
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
    EXPECT_EQ(dc.MeasureFormula(value, FormulaAttributes()), box.GetSize());
}

TEST_F(FormulaDrawing, ABoxThatMeetsTheRegionAwayFromItsDiagonalIsDrawn)
{
    // The clip region is (50, 50) to (550, 450); the box's top-right corner
    // lies just inside it, its diagonal passes below it.
    dc.visibleRect = wxRect(100, 100, 400, 300);
    const SymExpression value = Parsed(L"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    const wxSize size = dc.MeasureFormula(value, FormulaAttributes());
    ASSERT_GT(size.x, 20 * size.y);
    const wxPoint centre(60 - size.x / 2, 440 + size.y / 2);
    const wxRect box = dc.GetFormulaRect(value, centre, FormulaAttributes());
    ASSERT_LT(box.GetRight(), 62);
    dc.DrawFormula(value, P(centre.x, centre.y), FormulaAttributes());
    EXPECT_EQ(LastRecorded(), box);
    bool inked = false;
    for (int x = 50; x < box.GetRight(); ++x)
        for (int y = box.y; y <= box.GetBottom(); ++y)
            inked = inked || canvas.HasInkAt(x, y);
    EXPECT_TRUE(inked);
}

TEST_F(FormulaDrawing, ABoxWhollyOutOfSightIsNeitherDrawnNorRecorded)
{
    dc.DrawFormula(Parsed(L"x+1"), P(1000, 300), FormulaAttributes());
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(FormulaDrawing, NumericModeDrawsTheValueTextAtTheBoxCorner)
{
    const DrawAttributes numeric = FormulaAttributes(*wxBLACK, 1);
    const SymExpression value = Parsed(L"1/4");
    {
        bzMath2D display(&dc, numeric);
        FormulaBox box(&display, value, wxPoint(100, 50), 0, numeric);
        EXPECT_EQ(box.GetText(), "0.25");
        dc.DrawFormulaBox(display, box, numeric);
    }
    const wxImage drawn = canvas.Snapshot();
    RenderTestCanvas expected;
    expected.Context().SetTextForeground(*wxBLACK);
    bzMath2D display(&expected.Context(), numeric);
    int w = 0;
    int h = 0;
    display.GetTextExtent(L"0.25", 0, w, h);
    display.DrawText(L"0.25", 0, 100 - w / 2, 50 - h / 2);
    EXPECT_FALSE(RenderTestCanvas::Differ(drawn, expected.Snapshot()));
}

TEST_F(FormulaDrawing, NumericModeFromTheCacheShowsTheValueText)
{
    const DrawAttributes numeric = FormulaAttributes(*wxBLACK, 1);
    const tqValueObjectPtr value(Parsed(L"1/4"), 0);
    dc.DrawFormula(value.GetExpression(0), wxPoint(100, 50), numeric);
    const wxRect direct = canvas.InkBounds();
    canvas.Wipe();
    dc.DrawFormulaCentred(value, wxPoint(100, 50), numeric);
    const wxRect cached = canvas.InkBounds();
    ASSERT_FALSE(direct.IsEmpty());
    EXPECT_NEAR(cached.x, direct.x, 1);
    EXPECT_NEAR(cached.y, direct.y, 1);
    EXPECT_NEAR(cached.width, direct.width, 1);
    EXPECT_NEAR(cached.height, direct.height, 1);
}

TEST_F(FormulaDrawing, AFormulaTooLargeForABitmapIsTypesetDirectly)
{
    std::wstring text(6000, L'w');
    const tqValueObjectPtr value(Parsed(text.c_str()), 0);
    const SymExpression expression = value.GetExpression(0);
    const wxRect box = dc.GetFormulaRect(expression, wxPoint(400, 300), FormulaAttributes());
    ASSERT_GT(box.width, 40000);
    dc.DrawFormulaCentred(value, wxPoint(400, 300), FormulaAttributes());
    EXPECT_TRUE(Cached(value)->IsEmpty());
    EXPECT_EQ(LastRecorded(), box);
    EXPECT_GT(canvas.InkBounds().width, 700);
    EXPECT_EQ(dc.GetFormulaExtent(value, FormulaAttributes()), box.GetSize());
}

TEST_F(FormulaDrawing, ALayoutIsMeasuredAndDrawnCentred)
{
    const RefCountPtr layout = Parsed(L"a/(b+c)").Object()->BuildLayout(LayoutOptions{});
    bzMath2D display(&dc, FormulaAttributes());
    {
        const MathDisplayScope scope(&display);
        LayoutOf(layout).Measure(0);
    }
    const wxSize size(LayoutOf(layout).box.width + 1, LayoutOf(layout).box.height + 1);
    EXPECT_EQ(dc.MeasureLayout(layout, FormulaAttributes()), size);
    const wxRect box = dc.GetLayoutRect(layout, wxPoint(200, 100), FormulaAttributes());
    EXPECT_EQ(box, wxRect(200 - size.x / 2, 100 - size.y / 2, size.x, size.y));
    dc.DrawFormulaLayout(layout, wxPoint(200, 100), FormulaAttributes());
    EXPECT_EQ(LastRecorded(), box);
    EXPECT_TRUE(box.Contains(canvas.InkBounds()));
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
}

TEST_F(FormulaDrawing, NumericModeCachesAFreshBufferEveryTime)
{
    const tqValueObjectPtr value(Parsed(L"1/3"), 0);
    const DrawAttributes numeric = FormulaAttributes(*wxBLACK, 1);
    const std::shared_ptr<tqImageBuffer> first = dc.GetFormulaBuffer(value, numeric);
    const std::shared_ptr<tqImageBuffer> second = dc.GetFormulaBuffer(value, numeric);
    EXPECT_NE(first, second);
    EXPECT_EQ(Cached(value), second);
    EXPECT_EQ(dc.GetFormulaBuffer(value, FormulaAttributes()), second);
}

// A measuring context typesets a formula the cache lacks once and keeps it
// for the paints, which then draw it without typesetting it again; one the
// paints keep in another style it measures on its own, leaving it in place.
TEST_F(FormulaDrawing, AMeasuringContextKeepsWhatItTypesetsButNeverReplacesAStyle)
{
    const tqValueObjectPtr value(Parsed(L"x^2+1/3"), 0);
    dc.buffersReadOnly = true;
    dc.drawEnabled = false;
    const wxSize measured = dc.GetFormulaExtent(value, FormulaAttributes());
    const std::shared_ptr<tqImageBuffer> kept = Cached(value);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->IsEmpty());
    EXPECT_EQ(kept->GetSize(), measured);
    EXPECT_EQ(dc.GetFormulaExtent(value, FormulaAttributes()), measured);
    EXPECT_EQ(Cached(value), kept);

    const DrawAttributes red = FormulaAttributes(*wxRED);
    const std::shared_ptr<tqImageBuffer> other = dc.GetFormulaBuffer(value, red);
    EXPECT_NE(other, kept);
    EXPECT_EQ(Cached(value), kept);
    EXPECT_TRUE(dynamic_cast<tqMath2DImageBuffer&>(*kept).HasStyle(FormulaAttributes()));

    dc.buffersReadOnly = false;
    dc.drawEnabled = true;
    EXPECT_EQ(dc.GetFormulaBuffer(value, FormulaAttributes()), kept);
    dc.DrawFormulaCentred(value, wxPoint(400, 300), FormulaAttributes());
    EXPECT_EQ(Cached(value), kept);
    EXPECT_FALSE(canvas.InkBounds().IsEmpty()) << "the kept formula is painted";
}

TEST_F(FormulaDrawing, WithoutACacheTheFormulaIsTypesetDirectly)
{
    dc.valueBuffers.reset();
    const tqValueObjectPtr value(Parsed(L"x^2"), 0);
    EXPECT_EQ(dc.GetFormulaBuffer(value, FormulaAttributes()), nullptr);
    dc.DrawFormulaCentred(value, wxPoint(400, 300), FormulaAttributes());
    EXPECT_EQ(LastRecorded(),
              dc.GetFormulaRect(value.GetExpression(0), wxPoint(400, 300), FormulaAttributes()));
}

// A distance's value drawn from the cache inside a recording scope, as an
// item's image draws it on every paint.
class DistanceValueOnTheCanvas : public FormulaDrawing
{
protected:
    void TearDown() override { SetCurrentAngleMode(0); }

    DefaultTableScope table;
};

TEST_F(DistanceValueOnTheCanvas, IsDrawnCentredInsideItsRecordedBox)
{
    InitCategoryDefaults(32);
    tqValueObjectPtr distance(Parsed(L"sqrt((x1-x2)^2+(y1-y2)^2)"), 0);
    distance.SetBoth(Parsed(L"sqrt((x1-x2)^2+(y1-y2)^2)"), Parsed(L"arccos(a/b)*180/pi+d+e+f+g"));
    dc.DrawFormulaCentred(distance, wxPoint(400, 300), FormulaAttributes());
    const std::vector<wxRect> shapes = Recorded();
    ASSERT_EQ(shapes.size(), 1u);
    const wxRect ink = canvas.InkBounds();
    EXPECT_TRUE(shapes[0].Contains(ink)) << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height;
    EXPECT_NEAR(shapes[0].x + shapes[0].width / 2.0, 400, 1);
    EXPECT_NEAR(shapes[0].y + shapes[0].height / 2.0, 300, 1);

    SetCurrentAngleMode(1);
    canvas.Wipe();
    dc.BeginRecording(1);
    dc.DrawFormulaCentred(distance, wxPoint(400, 300), FormulaAttributes());
    const std::vector<wxRect> degrees = Recorded();
    ASSERT_EQ(degrees.size(), 1u);
    EXPECT_EQ(degrees[0].GetSize(),
              dc.MeasureFormula(distance.GetExpression(1), FormulaAttributes()) - wxSize(1, 1));
    EXPECT_NE(degrees[0].GetSize(), shapes[0].GetSize());
    EXPECT_TRUE(degrees[0].Contains(canvas.InkBounds()));
}

TEST_F(DistanceValueOnTheCanvas, IsRenderedAgainAtTheNewSizeAfterAZoom)
{
    const tqValueObjectPtr distance(Parsed(L"sqrt(a^2+b^2)"), 0);
    dc.DrawFormulaCentred(distance, wxPoint(400, 300), FormulaAttributes());
    const std::shared_ptr<tqImageBuffer> before = Cached(distance);
    ASSERT_NE(before, nullptr);
    const wxSize small = before->GetSize();
    zoom.Zoom(2);
    EXPECT_EQ(Cached(distance), nullptr);

    // The item images scale their fonts by the view's size scale.
    const wxFont scaled = DejaVuSans(static_cast<int>(10 * zoom.GetSizeScale().Value()));
    DrawAttributes attributes = FormulaAttributes();
    attributes.font = &scaled;
    dc.DrawFormulaCentred(distance, wxPoint(400, 300), attributes);
    ASSERT_NE(Cached(distance), nullptr);
    EXPECT_NE(Cached(distance), before);
    EXPECT_GT(Cached(distance)->GetSize().x, small.x);
    EXPECT_GT(Cached(distance)->GetSize().y, small.y);
}
} // namespace
