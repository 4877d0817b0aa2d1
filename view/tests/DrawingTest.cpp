// Drawing the figure in its two passes, the highlights painted from the
// recorded shapes, and picking from them.

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPolygon.h"
#include "document/properties/CategoryDefaults.h"
#include "document/items/tqPoint.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/Fading.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <functional>
#include <stdexcept>

namespace
{
class Drawing : public ViewFixture
{
protected:
    // The figure in the program's start-up colours and widths.
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    // The point at the device pixel.
    tqItemPtr PointAt(int x, int y)
    {
        return Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(x, y)), ZRReal(0)).lock();
    }
    tqItemPtr Segment(const tqItemPtr& a, const tqItemPtr& b) { return Doc().AddLineSegment(a, b).lock(); }
    static void Hide(const tqItemPtr& item)
    {
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetVisible(false);
        item->SetDisplayProperties(properties);
    }
    // Paints the figure once into a white bitmap of the canvas's size.
    wxImage Paint()
    {
        return PaintWith([this](bzDC& dc) { view->Draw(dc); });
    }
    wxImage PaintWith(const std::function<void(bzDC&)>& paint)
    {
        return PaintIntoBitmap(*view, paint);
    }
    tqItemPtr PickedAt(int x, int y, int flags = 0)
    {
        const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(wxPoint(x, y), 2, flags);
        return target ? target->GetItem().lock() : nullptr;
    }
    static bool Recorded(tqDrawView& view, const tqItemPtr& item)
    {
        bzShapeSet shapes;
        return view.GetShapeCache().GetItemShapes(item, shapes);
    }
};
} // namespace

TEST_F(Drawing, AFigurePaintedOnceCanBePickedAtOnce)
{
    const tqItemPtr a = PointAt(100, 100);
    const tqItemPtr b = PointAt(300, 100);
    const tqItemPtr segment = Segment(a, b);
    EXPECT_EQ(PickedAt(200, 100), segment) << "the pick records the figure as it is, painted or not";

    Paint();

    EXPECT_EQ(PickedAt(100, 100), a);
    EXPECT_EQ(PickedAt(200, 100), segment);
    EXPECT_EQ(PickedAt(200, 150), nullptr);
}

TEST_F(Drawing, NothingIsPaintedWhileTheDocumentLoads)
{
    const tqItemPtr a = PointAt(100, 100);
    Doc().SetLoading(true);
    const wxImage image = Paint();
    EXPECT_FALSE(Recorded(*view, a));
    Doc().SetLoading(false);
    EXPECT_EQ(image.GetRed(100, 100), 255);
}

TEST_F(Drawing, RenderingForOutputLeavesUnselectedItemsOut)
{
    const tqItemPtr a = PointAt(100, 100);
    const tqItemPtr b = PointAt(300, 100);
    const tqItemPtr segment = Segment(a, b);
    segment->SetSelected(true);
    view->SetRenderingForOutput(true);
    const wxImage image = Paint();
    EXPECT_TRUE(Recorded(*view, segment));
    EXPECT_FALSE(Recorded(*view, a));
    view->SetRenderingForOutput(false);
    EXPECT_TRUE(Recorded(*view, a)) << "the screen's figure again";
    // No halo around the selected segment: two pixels off its stroke stays white.
    EXPECT_EQ(image.GetBlue(200, 103), 255);
}

TEST_F(Drawing, TheHideShowToolFadesHiddenItemsAndMakesThemPickable)
{
    const tqItemPtr hidden = PointAt(150, 150);
    Hide(hidden);
    Paint();
    EXPECT_FALSE(Recorded(*view, hidden));
    EXPECT_EQ(PickedAt(150, 150), nullptr);

    SetTestMode(22);
    Paint();
    EXPECT_TRUE(Recorded(*view, hidden));
    EXPECT_EQ(PickedAt(150, 150, 2), hidden);
    EXPECT_EQ(PickedAt(150, 150, 0), nullptr) << "only the hide/show tool's query takes hidden items";
    EXPECT_FALSE(hidden->GetDisplayProperties().GetVisible(hidden->GetCategory()))
        << "the faded record was only lent";
}

TEST_F(Drawing, ASelectedSegmentHasAHaloUnderIt)
{
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(400, 200);
    const tqItemPtr segment = Segment(a, b);
    segment->SetSelected(true);
    const wxImage image = Paint();

    // The halo reaches further from the stroke than the stroke itself and
    // is not the stroke's colour.
    int tinted = 0;
    for (int y = 190; y <= 210; ++y)
    {
        const bool white = image.GetRed(250, y) == 255 && image.GetGreen(250, y) == 255 && image.GetBlue(250, y) == 255;
        const bool dark = image.GetRed(250, y) < 100;
        tinted += !white && !dark ? 1 : 0;
    }
    EXPECT_GE(tinted, 4);

    const wxColour centre(image.GetRed(250, 200), image.GetGreen(250, 200), image.GetBlue(250, 200));
    EXPECT_LT(centre.Red(), 100) << "the item lies on top of its halo";

    // Unselected, it has none.
    segment->SetSelected(false);
    const wxImage plain = Paint();
    int marked = 0;
    for (int y = 190; y <= 210; ++y)
        marked += plain.GetBlue(250, y) < 255 ? 1 : 0;
    EXPECT_LT(marked, tinted);
}

namespace
{
struct PickCase
{
    const char* what;
    bool selectSegment;  // widens its pick rectangle by the highlight
    int pointerOffset;   // pixels below the segment
    bool pointUnderPointer;
    const char* expected;  // "segment", "point" or "none"
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << c.what;
}

class Picking : public Drawing, public testing::WithParamInterface<PickCase>
{
};
} // namespace

TEST_P(Picking, PrefersWhatTouchesThePointerAndTheLowerPriority)
{
    const PickCase& c = GetParam();
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(400, 200);
    const tqItemPtr segment = Segment(a, b);
    segment->SetSelected(c.selectSegment);
    const tqItemPtr point = c.pointUnderPointer ? PointAt(250, 200 + c.pointerOffset) : nullptr;
    Paint();

    const tqItemPtr picked = PickedAt(250, 200 + c.pointerOffset);
    const std::string name = !picked ? "none" : picked == segment ? "segment" : picked == point ? "point" : "other";
    EXPECT_EQ(name, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Picking,
    testing::Values(PickCase{"on the segment", false, 0, false, "segment"},
                    PickCase{"a point on the segment wins", false, 0, true, "point"},
                    PickCase{"a segment 6 pixels away is missed", false, 6, false, "none"},
                    PickCase{"a selected segment is hit through its halo", true, 6, false, "segment"},
                    PickCase{"a point under the pointer beats the halo", true, 6, true, "point"}));

TEST_F(Drawing, AFilledPolygonIsPickedInsideButFoundNearOnlyAtItsOutline)
{
    const tqItemPtr a = PointAt(100, 100);
    const tqItemPtr b = PointAt(300, 100);
    const tqItemPtr c = PointAt(200, 300);
    const tqItemPtr polygon =
        Doc().AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {}).lock();
    ASSERT_NE(polygon, nullptr);
    tqDisplayProperties properties = polygon->GetDisplayProperties();
    properties.SetFillColour(*wxBLUE);
    properties.SetFillStyle(wxBRUSHSTYLE_SOLID);
    polygon->SetDisplayProperties(properties);
    Paint();

    EXPECT_EQ(PickedAt(200, 150), polygon) << "the inside is hit";
    EXPECT_TRUE(view->GetTargetsAt(wxPoint(200, 150), 10).empty()) << "only the outline is near";
    const auto targets = view->GetTargetsAt(wxPoint(200, 102), 10);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->GetItem().lock(), polygon);
}

namespace
{
struct EqualPriorityCase
{
    const char* what;
    int lowerKey;
    int upperKey;
    const char* expected;  // "upper" or "lower"
};

std::ostream& operator<<(std::ostream& out, const EqualPriorityCase& c)
{
    return out << c.what;
}

class EqualPriority : public Drawing, public testing::WithParamInterface<EqualPriorityCase>
{
protected:
    // Files the item's shape under another sub-part key, as an image with
    // more sub-parts would.
    void RecordUnder(const tqItemPtr& item, int key)
    {
        bzShapeSet shapes;
        shapes.StartRecording(key);
        shapes.AddSolidRect(wxRect(196, 196, 9, 9));
        shapes.StopRecording();
        auto& cache = const_cast<tqShapeCache&>(view->GetShapeCache());
        cache.RemoveItem(item);
        cache.StoreItemShapes(item, shapes);
    }
};
} // namespace

TEST_P(EqualPriority, TheTopmostUnlessTheLowerKeyIsLarger)
{
    const EqualPriorityCase& c = GetParam();
    // Apart, since a point placed on another is that point; their shapes
    // are then laid over each other.
    const tqItemPtr lower = PointAt(150, 150);
    const tqItemPtr upper = PointAt(250, 250);
    ASSERT_NE(lower, upper);
    Paint();
    RecordUnder(lower, c.lowerKey);
    RecordUnder(upper, c.upperKey);

    const tqItemPtr picked = PickedAt(200, 200);
    EXPECT_EQ(picked == upper ? "upper" : picked == lower ? "lower" : "none", std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualPriority,
                         testing::Values(EqualPriorityCase{"same keys", 1, 1, "upper"},
                                         EqualPriorityCase{"the upper key larger", 0, 1, "upper"},
                                         EqualPriorityCase{"the lower key larger", 2, 1, "lower"}));

namespace
{
// A name shown only while its point is selected.
class AutoHiddenLabel : public tqLabel
{
public:
    bool IsAutoHidden() const override { return true; }
};
} // namespace

TEST_F(Drawing, AnAutoHiddenLabelOfAnUnselectedParentStaysInvisibleToTheHideShowTool)
{
    const tqItemPtr point = PointAt(200, 200);
    auto label = std::make_shared<AutoHiddenLabel>();
    label->SetParent(point, 0);
    Doc().AddItem(label);
    SetTestMode(22);

    point->SetSelected(true);
    Paint();
    EXPECT_TRUE(Recorded(*view, label)) << "beside its selected point the label shows";

    point->SetSelected(false);
    Paint();
    EXPECT_FALSE(Recorded(*view, label)) << "so nothing of it can be picked";
}

TEST_F(Drawing, TargetsNearThePointerLeaveTheSelectionAndTheModeAlone)
{
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(400, 200);
    const tqItemPtr segment = Segment(a, b);
    Paint();
    a->SetSelected(true);
    TestMode* mode = SetTestMode(4);

    EXPECT_TRUE(view->GetTargetsAt(wxPoint(250, 300), 10).empty());
    EXPECT_TRUE(a->IsSelected()) << "a pointer move may ask";
    EXPECT_EQ(mode->resets, 0);

    const auto targets = view->GetTargetsAt(wxPoint(250, 202), 10);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->GetItem().lock(), segment);
}

TEST_F(Drawing, MarqueeSelectsWhatLiesWhollyInsideOrTouches)
{
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(400, 200);
    const tqItemPtr segment = Segment(a, b);
    Paint();

    view->SelectItemsInRect(80, 180, 100, 40, 1);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_FALSE(segment->IsSelected()) << "the segment reaches beyond the rectangle";
    const s_point centre = Zoom().DevicePixelToModel(wxPoint((2 * 80 + 100 - 1) / 2, (2 * 180 + 40 - 1) / 2));
    EXPECT_TRUE(a->IsAnchorSet());
    EXPECT_DOUBLE_EQ(a->GetStoredAnchor().x.Value(), centre.x.Value());

    view->SelectItemsInRect(80, 180, 100, 40, 0);
    EXPECT_TRUE(segment->IsSelected());
    EXPECT_FALSE(b->IsSelected());
}

namespace
{
struct FadeCase
{
    int alpha;
    int faded;
};

std::ostream& operator<<(std::ostream& out, const FadeCase& c)
{
    return out << "alpha " << c.alpha;
}

class Fading : public testing::TestWithParam<FadeCase>
{
};
} // namespace

TEST_P(Fading, LaysSixtyPercentOverTheColoursOwnTransparency)
{
    const FadeCase& c = GetParam();
    const wxColour faded = FadedColour(wxColour(10, 20, 30, c.alpha), FadedDisplay::FadePercent);
    EXPECT_EQ(faded.Alpha(), c.faded);
    EXPECT_EQ(faded.Red(), 10);
    EXPECT_EQ(faded.Blue(), 30);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fading,
                         testing::Values(FadeCase{255, 102}, FadeCase{153, 61}, FadeCase{0, 0}, FadeCase{128, 53}));

TEST_F(Drawing, AFadedItemGetsItsOwnRecordBackWhenItsDrawingThrows)
{
    const tqItemPtr point = PointAt(100, 100);
    tqDisplayProperties own = point->GetDisplayProperties();
    own.SetLineColour(wxColour(200, 0, 0, 255));
    point->SetDisplayProperties(own);
    try
    {
        FadedDisplay faded(*point, true);
        EXPECT_EQ(point->GetDisplayProperties().GetLineColour(point->GetCategory()).Alpha(), 102);
        throw std::runtime_error("the image failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(point->GetDisplayProperties().GetLineColour(point->GetCategory()).Alpha(), 255);
}

TEST_F(Drawing, ADistanceLabelKeepsTheOffsetOfItsFirstDrawing)
{
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(300, 200);
    const auto distance =
        std::dynamic_pointer_cast<tqAttachedItem>(Doc().AddDistanceMeasure(a, b, 1, nullptr, nullptr, false).lock());
    ASSERT_TRUE(distance);
    distance->SetAttachMode(tqAttachedItem::ConstantClearance, true);
    const s_point before = distance->Position();

    Paint();

    EXPECT_EQ(distance->GetAttachMode(), tqAttachedItem::ConstantDistance);
    EXPECT_DOUBLE_EQ(distance->Position().x.Value(), before.x.Value());
    EXPECT_DOUBLE_EQ(distance->Position().y.Value(), before.y.Value());
}

TEST_F(Drawing, AnEmptyDocumentPaintsTheModesPreview)
{
    TestMode* mode = SetTestMode(4);
    mode->hasPointer = true;
    mode->pointer = wxPoint(60, 70);
    const wxImage image = Paint();
    EXPECT_TRUE(HasBlackSquareAt(image, wxPoint(60, 70)));
    EXPECT_EQ(image.GetRed(200, 200), 255);
}

TEST_F(Drawing, AnItemThatDrawsNothingHasNoHighlight)
{
    const tqItemPtr a = PointAt(100, 200);
    const tqItemPtr b = PointAt(400, 200);
    const tqItemPtr segment = Segment(a, b);
    segment->SetSelected(true);
    Hide(segment);
    const wxImage image =
        PaintWith([&](bzDC& dc) { view->DrawItemHighlights(&dc, segment, view->GetImage(segment)); });
    EXPECT_EQ(image.GetBlue(250, 200), 255);
}

// The shapes are recorded when a pick or a highlight asks, from the figure
// as it is then.
TEST_F(Drawing, APickRightAfterADragFindsThePointWhereItIsNow)
{
    const tqItemPtr a = PointAt(100, 100);
    const tqItemPtr b = PointAt(300, 300);
    Paint();
    ASSERT_EQ(PickedAt(100, 100), a);

    a->SetSelected(true);
    // As the drag tool moves the selection.
    Doc().DragSelection(
        Zoom().DevicePixelToModel(wxPoint(100, 100)), Zoom().DevicePixelToModel(wxPoint(200, 150)),
        Zoom().DevicePixelToPage(wxPoint(100, 100)), Zoom().DevicePixelToPage(wxPoint(200, 150)));

    EXPECT_EQ(PickedAt(200, 150), a) << "no paint came between the drag and the pick";
    EXPECT_EQ(PickedAt(100, 100), nullptr);
    EXPECT_EQ(PickedAt(300, 300), b);
}

TEST_F(Drawing, APickAfterTheTransformChangedFindsThePointAtItsNewPixel)
{
    const tqItemPtr a = PointAt(100, 100);
    Paint();
    ASSERT_EQ(PickedAt(100, 100), a);

    const s_point model = Zoom().DevicePixelToModel(wxPoint(100, 100));
    const s_point origin = Zoom().GetModelOriginInPage();
    Zoom().MoveModelOriginTo(s_point(origin.x + ZRReal(40), origin.y));
    const wxPoint now = Zoom().ModelToDevicePixel(model);
    ASSERT_NE(now, wxPoint(100, 100));

    EXPECT_EQ(PickedAt(now.x, now.y), a);
    EXPECT_EQ(PickedAt(100, 100), nullptr);
}

TEST_F(Drawing, TheHaloOfASelectionComesFromShapesThePaintRecorded)
{
    const tqItemPtr a = PointAt(100, 100);
    const tqItemPtr b = PointAt(300, 100);
    const tqItemPtr segment = Segment(a, b);
    const wxImage plain = Paint();

    segment->SetSelected(true);
    Doc().SelectionChanged();
    const wxImage selected = Paint();
    const auto colour = [](const wxImage& image, int x, int y)
    {
        return (static_cast<unsigned long>(image.GetRed(x, y)) << 16) | (image.GetGreen(x, y) << 8) |
               image.GetBlue(x, y);
    };
    bool haloDrawn = false;
    for (int dy = -4; dy <= 4; ++dy)
        haloDrawn = haloDrawn || colour(selected, 200, 100 + dy) != colour(plain, 200, 100 + dy);
    EXPECT_TRUE(haloDrawn) << "the selected segment is drawn over its halo";

    segment->SetSelected(false);
    Doc().SelectionChanged();
    const wxImage again = Paint();
    for (int dy = -4; dy <= 4; ++dy)
        EXPECT_EQ(colour(again, 200, 100 + dy), colour(plain, 200, 100 + dy)) << dy;
}
