// A trace in the main frame, read from the screen: its rings faded by the
// trace's transparency, a pick on a ring answering the trace, and a pan that
// moves the rings without rendering them again; then the point tool's
// services beside it: snapping onto a circle, and typing a new distance's
// value where the value is drawn.

#include "document/core/tqDocUpdateBatch.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/ResultTestSupport.h"
#include "render/context/bzDC.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewInPlaceEdit.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>

#include <algorithm>
#include <cmath>

namespace
{
// A request of kind 0, which no edit mode takes.
class PlainRequest : public tqEditRequest
{
public:
    int GetKind() const override { return 0; }
};

// A distance drawn as nothing but its value's box, filled black, whose
// value part asks for the plain text control.
class ValueBoxImage : public tqItemImage
{
public:
    int GetValueSubpart() const override { return 1; }
    void Draw(bzDC* dc, tqZoom*, const tqItemWeakPtr&) override
    {
        dc->shapes.SetTarget(1);
        dc->SetPen(*wxBLACK_PEN);
        dc->SetBrush(*wxBLACK_BRUSH);
        dc->DrawRectangle(box, true);
    }
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds, int subPart) override
    {
        auto request = std::make_shared<PlainRequest>();
        request->textBox = bounds ? *bounds : wxRect();
        request->text = "1";
        recorded = request->textBox;
        return std::make_shared<tqValueTarget>(item, subPart, request);
    }

    const wxRect box{420, 60, 40, 24};
    wxRect recorded;
};

class TraceEndToEnd : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        host.GetFrameWindow()->Raise();
        Settle();
        centre = Doc().AddPoint(s_point(0, 0), ZRReal(0)).lock();
        circle = Doc().AddCircle(centre, Doc().AddPoint(s_point(1, 0), ZRReal(0)).lock()).lock();
        Doc().AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"r"), 0));
        // The circle of radius r as a hidden polar graph, which follows r
        // in every drawing of the trace.
        const SymScalar angle(std::wstring(L"t"), ZRReal(0));
        ring = Doc().AddFunction(angle, ScalarIn(Parsed(L"r")), angle, 1, ZRReal(0), ZRReal(360)).lock();
        tqDisplayProperties hidden = ring->GetDisplayProperties();
        hidden.SetVisible(false);
        ring->SetDisplayProperties(hidden);
        trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(L"r"), ZRReal(0)), ZRReal(1), ZRReal(3),
                                             ZRReal(5), std::vector<tqItemPtr>{ring});
        tqDisplayProperties properties = trace->GetDisplayProperties();
        properties.SetTransparency(Transparency);
        trace->SetDisplayProperties(properties);
        Doc().AddItem(trace);
        Repaint();
    }
    void TearDown() override { FreeDefaultTable(); }

    static constexpr int Transparency = 50;

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    void Repaint()
    {
        view->GetCanvas()->Refresh();
        Settle();
    }
    wxImage Capture() { return CaptureWindow(view->GetCanvas()); }
    // The darkest pixel, as the least of its channels, on the way straight
    // down from the centre between the two distances in pixels.
    static int DarkestBelow(const wxImage& capture, const wxPoint& middle, int from, int to)
    {
        int darkest = 255;
        for (int d = from; d <= to; ++d)
        {
            const int y = middle.y + d;
            if (y < 0 || y >= capture.GetHeight())
                continue;
            for (int dx = -1; dx <= 1; ++dx)
            {
                const int x = middle.x + dx;
                darkest = std::min({darkest, int(capture.GetRed(x, y)), int(capture.GetGreen(x, y)),
                                    int(capture.GetBlue(x, y))});
            }
        }
        return darkest;
    }
    wxPoint Middle() { return Zoom().ModelToDevicePixel(s_point(0, 0)); }
    int Pixels(double length) { return Zoom().ModelLengthToPixels(ZRReal(length)); }
    // The rings drawn at each value's radius, none between them, and the
    // rings off the circle no darker than the member's colour faded.
    void ExpectRings(const wxImage& capture)
    {
        const wxColour own = ring->GetDisplayProperties().GetLineColour(ring->GetCategory());
        const int alpha = (100 - Transparency) * 255 / 100;
        const int darkestOwn = std::min({own.Red(), own.Green(), own.Blue()});
        const int faded = darkestOwn * alpha / 255 + 255 * (255 - alpha) / 255;
        for (const double r : {1.0, 1.5, 2.0, 2.5, 3.0})
        {
            const int darkest = DarkestBelow(capture, Middle(), Pixels(r) - 2, Pixels(r) + 2);
            EXPECT_LT(darkest, 235) << "a ring at " << r;
            // The circle itself lies under the first ring.
            if (r > 1)
                EXPECT_GE(darkest, faded - 12) << "faded at " << r;
            EXPECT_GT(DarkestBelow(capture, Middle(), Pixels(r + 0.25) - 3, Pixels(r + 0.25) + 3), 235)
                << "nothing beyond " << r;
        }
    }

    tqItemPtr centre;
    tqItemPtr circle;
    tqItemPtr ring;
    std::shared_ptr<tqEnvelope> trace;
};
} // namespace

TEST_F(TraceEndToEnd, TheRingsShowFadedArePickedAndPanWithoutRenderingAgain)
{
    ExpectRings(Capture());
    const std::shared_ptr<tqImageBuffer> buffer = view->GetCanvas()->GetEnvelopeBuffers()->Find(trace.get());
    ASSERT_TRUE(buffer);

    const wxPoint rim = Middle() + wxPoint(0, Pixels(3));
    const std::shared_ptr<tqItemTarget> picked = view->GetTargetAt(rim, 2, 0);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->GetItem().lock(), trace);

    const wxPoint before = Middle();
    const int quarter = view->GetCanvasClientSize().x / 4;
    Zoom().Pan(Zoom().DeviceOffsetToPage(wxSize(quarter, 0)));
    Repaint();
    EXPECT_EQ(Middle(), before + wxPoint(quarter, 0));
    ExpectRings(Capture());
    EXPECT_EQ(view->GetCanvas()->GetEnvelopeBuffers()->Find(trace.get()), buffer);
    const std::shared_ptr<tqItemTarget> moved = view->GetTargetAt(rim + wxPoint(quarter, 0), 2, 0);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetItem().lock(), trace);
}

TEST_F(TraceEndToEnd, APointSnapsOntoTheCirclesRim)
{
    const wxPoint pixel = Middle() + wxPoint(Pixels(std::sqrt(0.5)), -Pixels(std::sqrt(0.5)));
    const s_point pointer = Zoom().DevicePixelToModel(pixel);
    const s_region region = s_region::from_points(Zoom().DevicePixelToModel(pixel - wxPoint(5, 5)),
                                                  Zoom().DevicePixelToModel(pixel + wxPoint(5, 5)));
    const s_point snapped = view->SnapModelPoint(pointer, region, 0x10, false);
    const double radius = std::hypot(snapped.x.Value(), snapped.y.Value());
    EXPECT_NEAR(radius, 1.0, 1e-9);
    EXPECT_LT(std::hypot(snapped.x.Value() - pointer.x.Value(), snapped.y.Value() - pointer.y.Value()),
              Zoom().PixelsToModelLength(3).Value());
}

TEST_F(TraceEndToEnd, ANewDistancesValueIsTypedWhereItIsDrawnInOneStep)
{
    auto image = std::make_shared<ValueBoxImage>();
    view->GetImageTable().Register<tqDistanceAnnotation>(image);
    const tqItemPtr a = Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(400, 120)), ZRReal(0)).lock();
    const tqItemPtr b = Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(500, 120)), ZRReal(0)).lock();
    Repaint();
    const size_t before = Doc().GetCommandProcessor()->GetCommands().GetCount();

    // What the distance tool's command does.
    auto undo = std::make_shared<tqDocUndo>(&Doc(), "Add Distance Annotation");
    auto batch = std::make_shared<tqDocUpdateBatch>(&Doc());
    const tqItemPtr distance = Doc().AddDistanceAnnotation(a, b, RefCountPtr()).lock();
    ASSERT_TRUE(distance);
    undo->unchanged = false;
    ASSERT_TRUE(view->BeginEditOfNewItem(distance, std::move(undo), std::move(batch), nullptr, false));
    wxTextEditInPlace* editor = view->GetInPlaceEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(image->recorded, image->box);
    Repaint();

    // The control covers the black box it edits.
    const wxImage capture = Capture();
    const wxPoint inside = image->box.GetTopLeft() + wxPoint(image->box.width / 2, image->box.height / 2);
    const bool boxBlack = capture.GetRed(inside.x, inside.y) < 60 && capture.GetGreen(inside.x, inside.y) < 60 &&
                          capture.GetBlue(inside.x, inside.y) < 60;
    EXPECT_FALSE(boxBlack) << "the control lies over the value";
    EXPECT_TRUE(editor->GetScreenRect().Contains(view->GetCanvas()->ClientToScreen(inside)));

    TypeThenEnter(editor->GetTextCtrl(), "3");
    // The ended editor destroys itself; the view's weak hold then answers none.
    EXPECT_TRUE(!view->GetInPlaceEditor() || !view->GetInPlaceEditor()->IsShown());
    EXPECT_EQ(std::dynamic_pointer_cast<tqDistanceAnnotation>(distance)->GetLabelText(), "3");
    EXPECT_EQ(Doc().GetCommandProcessor()->GetCommands().GetCount(), before + 1);
}
