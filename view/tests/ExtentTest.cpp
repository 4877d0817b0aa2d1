// The rectangle the figure occupies: the geometry itself for points, lines
// and circles, the recorded shapes for everything else.

#include "document/items/tqLabel.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <functional>

namespace
{
// A label whose visibility the test switches after the paint recorded it.
class SwitchedLabel : public tqLabel
{
public:
    bool IsShown(int, bool) const override { return shown; }
    bool shown = true;
};

// A point whose parents or engine state keep it from the figure.
class HiddenPoint : public tqPoint
{
public:
    using tqPoint::tqPoint;
    bool IsShown(int, bool) const override { return false; }
};

class Extents;

struct ExtentCase
{
    const char* what;
    std::function<void(Extents&)> figure;
    bool exportRect;
    // A negative width: the whole window.
    wxRect expected;
};

std::ostream& operator<<(std::ostream& out, const ExtentCase& c)
{
    return out << c.what;
}

class Extents : public ViewFixture, public testing::WithParamInterface<ExtentCase>
{
public:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqDrawView& View() { return *view; }
    // A point without its name.
    tqItemPtr PointAt(int x, int y)
    {
        const tqItemPtr point = Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(x, y)), ZRReal(0)).lock();
        HideName(Doc(), point);
        return point;
    }
    tqItemPtr Segment(const tqItemPtr& a, const tqItemPtr& b) { return Doc().AddLineSegment(a, b).lock(); }
    void Paint()
    {
        PaintIntoBitmap(*view, [this](bzDC& dc) { view->Draw(dc); });
    }
};
} // namespace

TEST_P(Extents, FollowTheGeometry)
{
    const ExtentCase& c = GetParam();
    Paint();
    c.figure(*this);
    const wxSize client = view->GetCanvasClientSize();
    const wxRect expected = c.expected.width < 0 ? wxRect(0, 0, client.x, client.y) : c.expected;
    EXPECT_EQ(c.exportRect ? view->GetExportRect() : view->GetVisibleExtent(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Extents,
    testing::Values(
        ExtentCase{"an infinite line has none",
                   [](Extents& t) { t.Doc().AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1)), {}); }, false,
                   wxRect(0, 0, 0, 0)},
        ExtentCase{"a single point is one pixel", [](Extents& t) { t.PointAt(120, 80); }, false,
                   wxRect(120, 80, 1, 1)},
        ExtentCase{"a point hidden from the figure but visible by its properties counts",
                   [](Extents& t)
                   {
                       t.PointAt(100, 120);
                       const tqItemPtr shown = t.PointAt(200, 150);
                       auto hidden = std::make_shared<HiddenPoint>(shown->GetEngineObject());
                       t.Doc().AddItem(hidden);
                       t.Doc().SetItemHidden(shown, true);
                       ASSERT_FALSE(hidden->IsShown(0, false));
                   },
                   false, wxRect(100, 120, 101, 31)},
        ExtentCase{"a point outside the window adds nothing",
                   [](Extents& t)
                   {
                       t.PointAt(100, 100);
                       t.PointAt(-50, 100);
                   },
                   false, wxRect(100, 100, 1, 1)},
        ExtentCase{"a segment crossing the window adds its inside part",
                   [](Extents& t) { t.Segment(t.PointAt(-100, 50), t.PointAt(100, 50)); }, false,
                   wxRect(0, 50, 101, 1)},
        ExtentCase{"the export rectangle grows a 200-pixel extent by 20 on every side",
                   [](Extents& t)
                   {
                       t.PointAt(100, 100);
                       t.PointAt(299, 200);
                   },
                   true, wxRect(80, 80, 240, 141)},
        ExtentCase{"the export rectangle of an empty figure is the window", [](Extents&) {}, true, wxRect(0, 0, -1, -1)}));

TEST_F(Extents, ALabelThatIsNotShownAddsNothing)
{
    // The point with its name.
    const tqItemPtr point = PointAt(100, 100);
    Paint();
    const wxRect alone = view->GetVisibleExtent();
    auto label = std::make_shared<SwitchedLabel>();
    label->SetParent(point, 0);
    auto placement = std::make_shared<tqPointAttachment>();
    placement->SetOffset(s_vector(3, 0));
    label->SetBehavior(placement);
    Doc().AddItem(label);
    Paint();
    ASSERT_NE(view->GetVisibleExtent(), alone) << "a shown label counts by its recorded shapes";
    label->shown = false;
    EXPECT_EQ(view->GetVisibleExtent(), alone);
}

TEST_F(Extents, PageExtentConvertsTheCornerPixels)
{
    PointAt(100, 100);
    PointAt(300, 200);
    tqZoom& zoom = *view->GetZoom();
    const wxRealRect page = view->GetFigurePageExtent();
    const s_point a = zoom.DevicePixelToPage(wxPoint(100, 100));
    const s_point b = zoom.DevicePixelToPage(wxPoint(300, 200));
    EXPECT_DOUBLE_EQ(page.x, a.x.Value());
    EXPECT_DOUBLE_EQ(page.width, b.x.Value() - a.x.Value());
    EXPECT_DOUBLE_EQ(page.height, b.y.Value() - a.y.Value());
    const wxRealRect model = view->GetFigureExtent();
    const double left = zoom.DevicePixelToModel(wxPoint(100, 0)).x.Value();
    const double right = zoom.DevicePixelToModel(wxPoint(300, 0)).x.Value();
    EXPECT_NEAR(model.width, right - left, 1e-9);
}

TEST_F(Extents, SelectionExtentHasOnlyTheSelectedItems)
{
    const tqItemPtr a = PointAt(100, 100);
    PointAt(300, 200);
    a->SetSelected(true);
    EXPECT_EQ(view->GetSelectionExtent(), wxRect(100, 100, 1, 1));
}
