// Right clicks with the real pointer over the main window's parts that are
// not the figure: the status bar and the tool panes. Their context-menu
// events climb to the frame and its drawing's view; the figure's menu
// belongs to the canvas alone, and no window is taken for another kind of
// window on the way (the sanitizers' build stops on such a cast).

#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"

#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "widgets/tests/PopupDriver.h"

namespace
{
class RightClickEndToEnd : public PaneDrawingFrame
{
protected:
    struct Popup
    {
        int opened = 0;
        std::vector<int> ids;
    };

    // The right button clicked at the point of the window; whatever menu
    // opens over the window is closed again, and what it held kept.
    Popup RightClickAt(wxWindow& window, const wxPoint& at)
    {
        wxUIActionSimulator pointer;
        pointer.MouseMove(window.ClientToScreen(at));
        Settle();
        PopupDriver driver(&window, 0);
        pointer.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle([&] { return driver.opened > 0; }, 50);
        Settle();
        return {driver.opened, driver.ids};
    }

    wxWindow* Pane(const char* name)
    {
        return frame->GetDockingManager().FindPaneById(XRCID(name)).window;
    }
};
} // namespace

TEST_F(RightClickEndToEnd, TheStatusBarAndThePanesShowNoFiguresMenu)
{
    document->AddPoint(Model(middle), ZRReal(0));
    view->PaintNow();
    Settle();
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    const int properties = XRCID("EDIT_PROPERTIES");
    // The status bar's middle, and the corner of a pane past its buttons,
    // where a click reaches the pane's own panel.
    for (wxWindow* window : {static_cast<wxWindow*>(status), Pane("wxID_PANEL_DRAWING_AUI"),
                             Pane("wxID_PANEL_CONSTRUCTIONS_AUI")})
    {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsShownOnScreen()) << window->GetName();
        const wxSize size = window->GetClientSize();
        const wxPoint at = window == status ? wxPoint(size.x / 2, size.y / 2) : wxPoint(size.x - 6, size.y - 6);
        ASSERT_EQ(wxFindWindowAtPoint(window->ClientToScreen(at)), window) << window->GetName();
        const Popup shown = RightClickAt(*window, at);
        EXPECT_EQ(std::count(shown.ids.begin(), shown.ids.end(), properties), 0)
            << "the figure's menu over " << window->GetName();
    }
    // The canvas has it.
    const wxSize canvasSize = view->GetCanvasClientSize();
    const Popup canvasMenu = RightClickAt(*view->GetCanvas(), wxPoint(canvasSize.x / 4, canvasSize.y / 4));
    EXPECT_EQ(canvasMenu.opened, 1);
    EXPECT_EQ(std::count(canvasMenu.ids.begin(), canvasMenu.ids.end(), properties), 1);
}
