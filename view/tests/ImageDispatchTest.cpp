// Which image paints an item, the drawing of the select mode's hidden
// system-variable items, and what scrolling and the pan tool's menu entry
// do besides moving the transform.

#include "document/items/tqFunction.h"
#include "document/items/tqLineCacheItem.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqSystemVariableItems.h"
#include "document/tests/ResultTestSupport.h"
#include "render/context/bzDC.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
class ImageDispatch : public ViewFixture
{
protected:
    tqDoc& Doc() { return *view->GetDoc(); }
    tqItemPtr Point(double x, double y) { return Doc().AddPoint(s_point(x, y), ZRReal(0)).lock(); }
};
} // namespace

TEST_F(ImageDispatch, ItemsOfOneClassShareTheirImageAndGoneItemsHaveNone)
{
    OpenDocument();
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr segment = Doc().AddLineSegment(a, b).lock();
    ASSERT_TRUE(a && b && segment);

    ASSERT_NE(view->GetImage(a), nullptr);
    EXPECT_EQ(view->GetImage(a), view->GetImage(b));
    ASSERT_NE(view->GetImage(segment), nullptr);
    EXPECT_NE(view->GetImage(segment), view->GetImage(a));
    EXPECT_EQ(view->GetImage(tqItemWeakPtr()), nullptr);
}

TEST_F(ImageDispatch, SystemVariableLinesAreDrawnWithTheSegmentImage)
{
    OpenDocument();
    tqZoom zoom;
    const s_point left = zoom.DevicePixelToModel(wxPoint(20, 100));
    const s_point right = zoom.DevicePixelToModel(wxPoint(180, 100));
    const tqItemPtr a = Point(left.x.Value(), left.y.Value());
    const tqItemPtr b = Point(right.x.Value(), right.y.Value());
    auto segment = std::dynamic_pointer_cast<tqLineSegment>(Doc().AddLineSegment(a, b).lock());
    ASSERT_TRUE(segment);

    wxBitmap bitmap(200, 200);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    bzDC dc(&memory);
    tqDCDrawingContext context(&dc);

    view->DrawSystemVariableImage(tqSystemVariableView::Image::LineSegment, *segment, context, zoom);
    memory.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            dark += image.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(dark, 50);

    // Another context than a drawing context's draws nothing and survives.
    tqDrawingContext other;
    view->DrawSystemVariableImage(tqSystemVariableView::Image::LineSegment, *segment, other, zoom);
}

TEST_F(ImageDispatch, ScrollingResamplesTheCurves)
{
    OpenDocument();
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const auto curve = std::dynamic_pointer_cast<tqLineCacheItem>(
        Doc().AddFunction(x, ScalarIn(Parsed(L"X")), x, 0, ZRReal(0), ZRReal(0)).lock());
    ASSERT_TRUE(curve);
    curve->SetCachedPolyline({});
    ASSERT_TRUE(curve->IsCacheValid());

    tqCanvas* canvas = view->GetCanvas();
    canvas->SetScrollbar(wxVERTICAL, 500, 100, 1000);
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    scroll.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(scroll);

    EXPECT_FALSE(curve->IsCacheValid());
}

namespace
{
struct LabelCase
{
    const char* what;
    bool zoomByDefault;
    bool fromMenu;
    bool itemInMenu;
    const char* before;
    bool answer;
    // The whole label afterwards, accelerator included.
    const char* label;
    int labelSets;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& c)
{
    return out << c.what;
}

// A menu item that counts how often its label is set.
class CountingItem : public wxMenuItem
{
public:
    CountingItem(wxMenu* menu, int id, const wxString& label) : wxMenuItem(menu, id, label) {}
    void SetItemLabel(const wxString& label) override
    {
        ++sets;
        wxMenuItem::SetItemLabel(label);
    }

    int sets = 0;
};

class ZoomChoiceLabel : public ViewFixture, public testing::WithParamInterface<LabelCase>
{
protected:
    ~ZoomChoiceLabel() override { tqDrawView::SetZoomByDefault(true); }
};

constexpr int MenuId = 4711;
} // namespace

TEST_P(ZoomChoiceLabel, NamesTheMenuItemAfterTheChoice)
{
    const LabelCase& c = GetParam();
    tqDrawView::SetZoomByDefault(c.zoomByDefault);
    wxMenu menu;
    auto* item = new CountingItem(&menu, c.itemInMenu ? MenuId : MenuId + 1, c.before);
    menu.Append(item);
    item->sets = 0;
    wxUpdateUIEvent event(MenuId);
    if (c.fromMenu)
        event.SetEventObject(&menu);

    EXPECT_EQ(tqDrawView::SetLabelByZoomChoice(event, "Pan by dragging", "Move geometry"), c.answer);
    EXPECT_EQ(item->GetItemLabel(), wxString(c.label));
    EXPECT_EQ(item->sets, c.labelSets);
    if (wxString(c.label).Contains("\t"))
    {
        const std::unique_ptr<wxAcceleratorEntry> accelerator(item->GetAccel());
        ASSERT_TRUE(accelerator);
        EXPECT_EQ(accelerator->GetKeyCode(), 'M');
        EXPECT_EQ(accelerator->GetFlags(), wxACCEL_CTRL);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomChoiceLabel,
    testing::Values(
        LabelCase{"the zoom default names the geometry move", true, true, true, "before", true,
                  "Move geometry", 1},
        LabelCase{"without it the view pans", false, true, true, "before", true, "Pan by dragging", 1},
        LabelCase{"an event of no menu changes nothing", true, false, true, "before", false, "before", 0},
        LabelCase{"a menu without the item changes nothing", true, true, false, "before", false, "before", 0},
        LabelCase{"the accelerator stays", true, true, true, "Pan by dragging\tCtrl+M", true,
                  "Move geometry\tCtrl+M", 1},
        LabelCase{"an equal label is not set again", false, true, true, "Pan by dragging", true,
                  "Pan by dragging", 0},
        LabelCase{"nor is one equal with its accelerator", true, true, true, "Move geometry\tCtrl+M", true,
                  "Move geometry\tCtrl+M", 0}));

namespace
{
struct PanEntryCase
{
    const char* what;
    int kind;
    bool busy;
    bool checked;
    bool enabled;
};

std::ostream& operator<<(std::ostream& out, const PanEntryCase& c)
{
    return out << c.what;
}

class PanEntry : public ViewFixture, public testing::WithParamInterface<PanEntryCase>
{
};
} // namespace

TEST_P(PanEntry, IsTickedWhileAGridDragToolIsCurrentAndDisabledWhileBusy)
{
    const PanEntryCase& c = GetParam();
    OpenDocument();
    SetTestMode(c.kind);
    view->SetBusy(c.busy);
    wxMenu menu;
    const int id = XRCID("MOVE_OR_PAN_MODE");
    menu.AppendCheckItem(id, "before");
    wxUpdateUIEvent event(id);
    event.SetEventObject(&menu);

    view->OnUpdateMoveOrPanMode(event);
    view->SetBusy(false);

    EXPECT_EQ(event.GetChecked(), c.checked);
    EXPECT_EQ(event.GetEnabled(), c.enabled);
    EXPECT_EQ(menu.FindItem(id)->GetItemLabelText(), wxString("Move geometry"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PanEntry,
                         testing::Values(PanEntryCase{"the pan tool", 3, false, true, true},
                                         PanEntryCase{"the geometry move tool", 30, false, true, true},
                                         PanEntryCase{"another tool", 4, false, false, true},
                                         PanEntryCase{"a busy view", 3, true, true, false}));
