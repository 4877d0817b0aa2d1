// The commands as the user meets them: a frame with a menu bar and an
// accelerator table over a figure; keys pressed on the real keyboard, the
// menus' states read after the frame updates them, the canvas's pixels
// captured from the screen.

#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/properties/CategoryDefaults.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <algorithm>

namespace
{
class CommandEndToEnd : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        BuildMenusAndAccelerators();
        OpenDocument();
        view->GetCanvas()->SetSize(wxSize(560, 330));
    }
    void TearDown() override { FreeDefaultTable(); }

    // The few menu items the test reads, and the accelerators it presses.
    void BuildMenusAndAccelerators()
    {
        auto* tools = new wxMenu;
        tools->AppendCheckItem(XRCID("EDIT_SELECT_MODE"), "Select");
        tools->AppendCheckItem(XRCID("DRAW_CIRCLE_MODE"), "Circle");
        auto* constrain = new wxMenu;
        for (const char* name : {"CONSTRAIN_ANGLE", "CONSTRAIN_PARALLEL", "CONSTRAIN_DISTANCE"})
            constrain->Append(XRCID(name), name);
        auto* viewMenu = new wxMenu;
        for (const char* name : {"VIEW_HIDE", "VIEW_SHOW", "VIEW_TOGGLE_MARKUP", "SEND_TO_BACK"})
            viewMenu->Append(XRCID(name), name);
        auto* bar = new wxMenuBar;
        bar->Append(tools, "Tools");
        bar->Append(constrain, "Constrain");
        bar->Append(viewMenu, "View");
        host.frame->SetMenuBar(bar);
        wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_CTRL, 'K', XRCID("DRAW_CIRCLE_MODE")),
                                     wxAcceleratorEntry(wxACCEL_CTRL, WXK_BACK, XRCID("VIEW_HIDE"))};
        host.frame->SetAcceleratorTable(wxAcceleratorTable(2, keys));
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqItemPtr PointAt(int x, int y)
    {
        return Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(x, y)), ZRReal(0)).lock();
    }
    tqItemPtr SegmentAt(int x1, int y1, int x2, int y2)
    {
        return Doc().AddLineSegment(PointAt(x1, y1), PointAt(x2, y2)).lock();
    }
    wxMenuItem* MenuItem(const char* name) { return host.frame->GetMenuBar()->FindItem(XRCID(name)); }
    void UpdateMenus()
    {
        host.frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Settle();
    }
    void Press(int key, int modifiers) { PressOnCanvas(*view, key, modifiers); }
    // Whether the 5 x 5 square about the point holds a dark pixel.
    static bool DarkNear(const wxImage& capture, const wxPoint& at)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                const int x = at.x + dx;
                const int y = at.y + dy;
                if (capture.GetRed(x, y) < 100 && capture.GetGreen(x, y) < 100 && capture.GetBlue(x, y) < 100)
                    return true;
            }
        return false;
    }
    static bool Same(const wxImage& a, const wxImage& b)
    {
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    }
    wxImage Capture() { return CaptureWindow(view->GetCanvas()); }
};
} // namespace

TEST_F(CommandEndToEnd, ToolsEnablingVisibilityStackingAndMarkupFromTheFrame)
{
    // Two crossing segments; a third segment under a filled triangle; a
    // distance measure; the x axis; a hidden point.
    const tqItemPtr first = SegmentAt(60, 60, 260, 220);
    const tqItemPtr second = SegmentAt(60, 220, 260, 60);
    const tqItemPtr third = SegmentAt(300, 150, 500, 150);
    const tqItemPtr triangle = Doc()
                                   .AddPolygonFromPoints({PointAt(350, 100)->GetEngineObject(),
                                                          PointAt(450, 100)->GetEngineObject(),
                                                          PointAt(400, 230)->GetEngineObject()},
                                                         {})
                                   .lock();
    ASSERT_TRUE(first && second && third && triangle);
    tqDisplayProperties fill = triangle->GetDisplayProperties();
    fill.SetFillColour(*wxBLUE);
    fill.SetFillStyle(wxBRUSHSTYLE_SOLID);
    triangle->SetDisplayProperties(fill);
    ASSERT_TRUE(Doc().AddDistanceMeasure(PointAt(320, 280), PointAt(480, 280), 1, nullptr, nullptr, false).lock());
    ASSERT_TRUE(Doc().EnsureHorizontalAxis().lock());
    const tqItemPtr hidden = PointAt(520, 60);
    tqDisplayProperties invisible = hidden->GetDisplayProperties();
    invisible.SetVisible(false);
    hidden->SetDisplayProperties(invisible);
    Doc().UpdateAllViews();
    Settle();
    const wxPoint onFirst(110, 100);
    const wxPoint underFill(400, 150);
    ASSERT_TRUE(DarkNear(Capture(), onFirst)) << "the segment shows at first";

    // The circle tool's accelerator installs it and clears the selection.
    third->SetSelected(true);
    Doc().SelectionChanged();
    Press('K', wxMOD_CONTROL);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawCircle);
    UpdateMenus();
    EXPECT_TRUE(MenuItem("DRAW_CIRCLE_MODE")->IsChecked());
    EXPECT_FALSE(MenuItem("EDIT_SELECT_MODE")->IsChecked());
    EXPECT_EQ(Doc().GetSelectionCount(), 0);

    // Pressed again it gives the select tool back.
    Press('K', wxMOD_CONTROL);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    UpdateMenus();
    EXPECT_TRUE(MenuItem("EDIT_SELECT_MODE")->IsChecked());
    EXPECT_FALSE(MenuItem("DRAW_CIRCLE_MODE")->IsChecked());

    // Two lines offer the angle and the parallel constraint. Whether they
    // offer a distance is the document's to say: free crossing lines do,
    // since the constraint may still turn them parallel.
    Select({first, second});
    UpdateMenus();
    EXPECT_TRUE(MenuItem("CONSTRAIN_ANGLE")->IsEnabled());
    EXPECT_TRUE(MenuItem("CONSTRAIN_PARALLEL")->IsEnabled());
    EXPECT_EQ(MenuItem("CONSTRAIN_DISTANCE")->IsEnabled(), bool((Doc().GetAvailableTools() >> 20) & 1));
    // With another tool current none of them is.
    view->SetMode(std::make_shared<TestMode>(view, ModeKind::DrawPoint));
    Select({first, second});
    UpdateMenus();
    for (const char* name : {"CONSTRAIN_ANGLE", "CONSTRAIN_PARALLEL", "CONSTRAIN_DISTANCE"})
        EXPECT_FALSE(MenuItem(name)->IsEnabled()) << name;
    view->InstallSelectMode();

    // Ctrl+Backspace hides them in one step.
    const size_t steps = Steps().size();
    Press(WXK_BACK, wxMOD_CONTROL);
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().back(), "Hide Selected Items");
    EXPECT_FALSE(DarkNear(Capture(), onFirst));

    // Showing brings back every hidden item in one step. The menu command is
    // sent as the menu sends it: the simulator cannot open the toolkit's menus.
    UpdateMenus();
    ASSERT_TRUE(MenuItem("VIEW_SHOW")->IsEnabled());
    Send("VIEW_SHOW");
    EXPECT_EQ(Steps().size(), steps + 2);
    EXPECT_EQ(Steps().back(), "Show Hidden Items");
    EXPECT_TRUE(first->IsShown(0, false) && second->IsShown(0, false) && hidden->IsShown(0, false));
    EXPECT_TRUE(DarkNear(Capture(), onFirst));

    // The triangle sent to the back lets the third segment show over its fill.
    EXPECT_FALSE(DarkNear(Capture(), underFill)) << "the fill covers the segment";
    Select({triangle});
    Send("SEND_TO_BACK");
    Doc().DeselectAll();
    Settle();
    EXPECT_TRUE(DarkNear(Capture(), underFill));

    // The markup switch shows the category icons beside the value box and
    // takes them away again.
    const wxImage plain = Capture();
    Send("VIEW_TOGGLE_MARKUP");
    const wxImage marked = Capture();
    EXPECT_FALSE(Same(plain, marked));
    Send("VIEW_TOGGLE_MARKUP");
    EXPECT_TRUE(Same(plain, Capture()));
    EXPECT_FALSE(IsMarkupShown());
}
