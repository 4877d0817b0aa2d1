// A user's session with one document: the pointer moves over the canvas and
// away, a right-button drag pans, a right click asks for the context menu,
// and Escape ends the tool. Input comes from the simulated mouse and
// keyboard of the X server; the results are read from the document, the
// view, the status bar and the pixels on the screen.

#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqFramePage.h"
#include "view/modes/tqDragModes.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/uiaction.h>

namespace
{
// The drag-grid mode, as the view pushes it for a right-button drag.
class TestDragGridMode : public TestMode
{
public:
    TestDragGridMode(tqDrawView* view, bool pan) : TestMode(view, pan ? 30 : 3) {}
    void OnMouse(wxMouseEvent& event) override
    {
        if (event.Dragging())
            moved = true;
        TestMode::OnMouse(event);
    }
    bool moved = false;
};

// A drawing tool whose overlay follows the pointer.
class PointerMode : public TestMode
{
public:
    explicit PointerMode(tqDrawView* view) : TestMode(view, 4) { tracksPointer = true; }
    void OnMouse(wxMouseEvent& event) override
    {
        TestMode::OnMouse(event);
        if (event.Moving() || event.Dragging())
        {
            view->ShowPointerPositionAt(event.GetPosition());
            view->OnUpdate(nullptr, nullptr);
        }
    }
};

class EndToEnd : public ViewFixture
{
protected:
    EndToEnd()
    {
        ModeFactory::InstallDragGridMode(
            [this](tqDrawView* view, bool pan, int) {
                auto mode = std::make_shared<TestDragGridMode>(view, pan);
                ++dragModes;
                return mode;
            },
            [](tqDrawView::Mode& mode) -> std::optional<bool> {
                auto* drag = dynamic_cast<TestDragGridMode*>(&mode);
                return drag ? std::optional<bool>(drag->moved) : std::nullopt;
            });
    }
    ~EndToEnd() override
    {
        InstallDragModes();
        tqDrawView::SetZoomByDefault(true);
    }

    // A point of the canvas on the screen.
    wxPoint OnScreen(const wxPoint& inCanvas) const { return view->GetCanvas()->ClientToScreen(inCanvas); }

    // Drags with the right button 30 pixels to the right, in steps, and
    // answers the kind of the mode current while the button was held.
    int RightDrag(const wxPoint& from)
    {
        MovePointer(simulator, OnScreen(from));
        Settle();
        PressButton(simulator, wxMOUSE_BTN_RIGHT);
        Settle();
        for (int step = 1; step <= 3; ++step)
        {
            MovePointer(simulator, OnScreen(from + wxPoint(10 * step, 0)));
            Settle();
        }
        const int kindDuringDrag = view->GetCurrentModeKind();
        ReleaseButton(simulator, wxMOUSE_BTN_RIGHT);
        Settle();
        return kindDuringDrag;
    }

    wxUIActionSimulator simulator;
    int dragModes = 0;
    int contextMenus = 0;
};
}

TEST_F(EndToEnd, APointerSessionOnOneDocument)
{
    OpenDocument();
    EXPECT_EQ(host.notebook->GetCurrentPage(), static_cast<wxWindow*>(view->GetPage()));
    view->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ++contextMenus; });
    auto tool = std::make_shared<PointerMode>(view);
    view->SetMode(tool);
    tqCanvas* canvas = view->GetCanvas();
    const wxPoint inside(120, 90);

    // The pointer moves in: the overlay is drawn where it is, and the
    // status bar shows its model point.
    MovePointer(simulator, OnScreen(inside - wxPoint(20, 20)));
    Settle();
    MovePointer(simulator, OnScreen(inside));
    Settle();
    EXPECT_TRUE(view->IsPointerInside());
    EXPECT_TRUE(HasBlackSquareAt(CaptureWindow(canvas), inside));
    const s_point model = view->GetZoom()->DevicePixelToModel(inside);
    EXPECT_EQ(host.GetStatusField(2), wxString::Format("(%g,%g)", model.x.Value(), model.y.Value()));

    // Out of the window the overlay goes, since the tool tracks the pointer.
    PaintCounter paints(canvas);
    MovePointer(simulator, host.frame->GetScreenPosition() + wxPoint(host.frame->GetSize().x + 40, 40));
    Settle();
    EXPECT_FALSE(view->IsPointerInside());
    EXPECT_FALSE(HasBlackSquareAt(CaptureWindow(canvas), inside));
    EXPECT_GT(paints.count, 0) << "leaving repaints";

    // A right-button drag moves the geometry through a pushed drag mode,
    // and its release opens no context menu.
    EXPECT_EQ(RightDrag(inside), 3);
    EXPECT_EQ(view->GetCurrentModeKind(), 4) << "the tool is current again";
    EXPECT_EQ(contextMenus, 0);
    // Without the zoom default it pans.
    tqDrawView::SetZoomByDefault(false);
    EXPECT_EQ(RightDrag(inside), 30);
    EXPECT_EQ(view->GetCurrentModeKind(), 4);
    EXPECT_EQ(contextMenus, 0);
    EXPECT_EQ(dragModes, 2);

    // A right click without motion asks for the context menu.
    const wxPoint lastPress = inside + wxPoint(5, 7);
    MovePointer(simulator, OnScreen(lastPress));
    Settle();
    ClickButton(simulator, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(contextMenus, 1);
    EXPECT_EQ(dragModes, 2);

    // Escape ends the tool.
    canvas->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
    EXPECT_EQ(tool->cancels, 1);

    const s_point lastClick = view->GetZoom()->DevicePixelToModel(lastPress);
    EXPECT_DOUBLE_EQ(view->GetDoc()->GetLastClickPosition().x.Value(), lastClick.x.Value());
    EXPECT_DOUBLE_EQ(view->GetDoc()->GetLastClickPosition().y.Value(), lastClick.y.Value());
}
