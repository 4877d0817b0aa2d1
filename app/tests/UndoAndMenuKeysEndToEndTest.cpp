// Undo and the menus' keys in the main window while a drawing tool is
// current, as the user meets them: the tools chosen on the Draw and
// Construct panes, the canvas clicked with the real pointer, Ctrl+Z, Ctrl+S
// and Alt with a menu's letter pressed on the real keyboard, the main
// toolbar's Undo clicked, the menus opened and dialogs closed with Escape.
// A step a tool holds between its clicks is undone first, the history
// after it; a key a menu owns reaches the frame whatever the tool.

#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/tests/DocTestSupport.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqPointLineModes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <wx/aui/auibar.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/MenuWalk.h"
#include "app/tests/PaneDrawingFrame.h"
#include "widgets/tests/SimulatedKeys.h"

namespace
{
class UndoAndMenuKeys : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        gtk.Take();
    }

    void TearDown() override
    {
        CloseMenus();
        for (const std::string& message : gtk.Take())
            if (!ClosedFileChooser(message))
                ADD_FAILURE() << message;
        PaneDrawingFrame::TearDown();
    }

    template <class Kind>
    size_t Count()
    {
        return AllItemsOf<Kind>(*document).size();
    }
    size_t Segments() { return Count<tqLineSegment>(); }
    const wxCommand* CurrentStep() { return document->GetCommandProcessor()->GetCurrentCommand(); }

    // A key pressed on the real keyboard into the focused canvas.
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        // The key comes on the simulator's own connection: the program may
        // get it after a settle, so the step waits until it has the key.
        TypeKey(keys, code, modifiers);
        view->PaintNow();
        Settle();
    }

    // Opens the menu with Alt and its letter; false when none opened.
    bool OpenMenu(wxChar letter)
    {
        const int opened = events.opened;
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(letter, wxMOD_ALT);
        return WaitFor([&] { return events.opened > opened; }, 3000);
    }
    // Closes every open menu with Escape.
    void CloseMenus()
    {
        for (int press = 0; press < 4 && events.closed < events.opened; ++press)
        {
            keys.Char(WXK_ESCAPE);
            WaitFor([this] { return events.closed >= events.opened; }, 1000);
        }
        Settle();
    }
    // The Undo entry of the Edit menu as it shows when the user opens it.
    wxString UndoEntryShown()
    {
        if (!OpenMenu('e'))
            return "(Alt+E opened no menu)";
        const wxMenuItem* undo = frame->GetMenuBar()->FindItem(wxID_UNDO);
        const wxString label = undo->IsEnabled() ? undo->GetItemLabelText() : "(disabled)";
        CloseMenus();
        return label;
    }

    // A segment finished by two clicks, then the first click of the next,
    // the pointer moved on so that the rubber band runs from that click to
    // it; answers a point of the rubber band a quarter of the way along,
    // away from both places the pointer went, where the tool shows the
    // point it would place.
    wxPoint SegmentThenHalfASegment()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_LINE_SEGMENT_MODE");
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineSegment);
        CanvasClick(middle + wxPoint(-220, -80));
        CanvasClick(middle + wxPoint(-40, -80));
        EXPECT_EQ(Segments(), 1u);
        OutwaitDoubleClick();
        start = middle + wxPoint(-220, 60);
        pointer = middle + wxPoint(20, 140);
        CanvasClick(start);
        canvas->MoveTo(start + (pointer - start) / 2 + wxPoint(5, 0));
        canvas->MoveTo(pointer);
        view->PaintNow();
        Settle();
        return start + (pointer - start) / 4;
    }
    bool SegmentUnderWay()
    {
        const auto* tool = dynamic_cast<tqDrawView::DrawLineMode*>(view->GetCurrentMode().get());
        return tool != nullptr && tool->IsUnderWay();
    }

    // What GTK's file chooser may log when it is closed while it still
    // loads its folder.
    static bool ClosedFileChooser(const std::string& message)
    {
        return message.rfind("Gtk-CRITICAL: gtk_tree_", 0) == 0 &&
               message.find("assertion 'GTK_IS_TREE_") != std::string::npos;
    }

    MenuEvents events;
    GtkMessages gtk;
    wxUIActionSimulator keys;
    wxPoint start;
    wxPoint pointer;
};
} // namespace

TEST_F(UndoAndMenuKeys, CtrlZTakesBackTheHalfDrawnSegmentBeforeTheFinishedOne)
{
    const wxPoint band = SegmentThenHalfASegment();
    ASSERT_TRUE(InkNear(CaptureWindow(view->GetCanvas()), band, 1)) << "the rubber band follows the pointer";
    const wxCommand* finished = CurrentStep();
    ASSERT_EQ(Steps().back(), "Add Line Segment");
    EXPECT_EQ(UndoEntryShown(), "Undo Point");

    Key('z', wxMOD_CONTROL);

    // The first point of the new segment is gone, with its rubber band; no
    // point was added, and the finished segment stays. The screen shows the
    // canvas's new frame once the X server has drawn it, which a loaded
    // machine may do after the toolkit is done with it.
    wxImage shown = CaptureWindow(view->GetCanvas());
    SettleUntil(
        [&]
        {
            shown = CaptureWindow(view->GetCanvas());
            return !InkNear(shown, band, 1);
        },
        std::chrono::seconds(10));
    EXPECT_FALSE(SegmentUnderWay());
    EXPECT_FALSE(InkNear(shown, band, 1)) << "no rubber band";
    EXPECT_FALSE(InkNear(shown, start, 2)) << "no start";
    EXPECT_EQ(Segments(), 1u);
    EXPECT_EQ(Count<tqPoint>(), 2u);
    EXPECT_EQ(CurrentStep(), finished) << "the history is untouched";
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineSegment);
    EXPECT_EQ(UndoEntryShown(), "Undo Add Line Segment");

    // The next Ctrl+Z undoes the history's step.
    Key('z', wxMOD_CONTROL);
    EXPECT_EQ(Segments(), 0u);
    EXPECT_EQ(Count<tqPoint>(), 0u);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineSegment);
}

TEST_F(UndoAndMenuKeys, TheToolbarsUndoTakesBackTheHalfDrawnSegmentToo)
{
    const wxPoint band = SegmentThenHalfASegment();
    const wxCommand* finished = CurrentStep();
    auto* toolbar = dynamic_cast<wxAuiToolBar*>(frame->GetDockingManager().GetPane("Main Toolbar").window);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->GetToolEnabled(wxID_UNDO));
    const wxRect tool = toolbar->GetToolRect(wxID_UNDO);
    ASSERT_FALSE(tool.IsEmpty());

    PointerDriver button(toolbar);
    button.Click(tool.GetPosition() + tool.GetSize() / 2);
    Settle();

    EXPECT_FALSE(SegmentUnderWay());
    EXPECT_EQ(Segments(), 1u);
    EXPECT_EQ(Count<tqPoint>(), 2u);
    EXPECT_EQ(CurrentStep(), finished);
    // Back over the canvas where it was, the pointer pulls no rubber band.
    canvas->MoveTo(pointer + wxPoint(0, 10));
    canvas->MoveTo(pointer);
    view->PaintNow();
    EXPECT_FALSE(InkNear(CaptureWindow(view->GetCanvas()), band, 1)) << "no rubber band";

    OutwaitDoubleClick();
    button.Click(tool.GetPosition() + tool.GetSize() / 2);
    Settle();
    EXPECT_EQ(Segments(), 0u);
}

TEST_F(UndoAndMenuKeys, CtrlZEndsTheRotationToolBeforeItUndoesTheHistory)
{
    // A segment, selected, is what the rotation tool is to turn.
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_LINE_SEGMENT_MODE");
    const wxPoint from = middle + wxPoint(-200, 0);
    const wxPoint to = middle + wxPoint(-20, 40);
    CanvasClick(from);
    CanvasClick(to);
    ASSERT_EQ(Segments(), 1u);
    Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    OutwaitDoubleClick();
    CanvasClick(from + (to - from) / 2);
    ASSERT_FALSE(document->GetSelectedItems().empty());
    Choose("wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_ROTATION");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Rotation);
    const wxCommand* drawn = CurrentStep();
    EXPECT_EQ(UndoEntryShown(), "Undo Rotation");

    Key('z', wxMOD_CONTROL);

    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select) << "the tool went with its step";
    EXPECT_EQ(CurrentStep(), drawn) << "the history is untouched";
    EXPECT_EQ(Segments(), 1u);
    EXPECT_EQ(UndoEntryShown(), "Undo Add Line Segment");

    Key('z', wxMOD_CONTROL);
    EXPECT_EQ(Segments(), 0u);
}

TEST_F(UndoAndMenuKeys, AfterATriangleDrawnWithThePolygonToolTheMenuKeysWork)
{
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
    const std::vector<wxPoint> corners{middle + wxPoint(-160, -60), middle + wxPoint(60, -40),
                                       middle + wxPoint(-40, 120)};
    for (const wxPoint& corner : {corners[0], corners[1], corners[2], corners[0]})
        CanvasClick(corner);
    ASSERT_EQ(Count<tqPolygon>(), 1u);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);

    // Ctrl+S saves the new drawing: the save dialog asks for its name, and
    // Escape closes it unsaved.
    Key('s', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([this] { return !events.shown.empty() && events.open.empty(); }, 20000));
    EXPECT_EQ(std::count(events.commands.begin(), events.commands.end(), wxID_SAVE), 1);
    // The toolkit's file chooser, which has no title of its own, passes the
    // modal hook once for itself and once for the dialog it is built on.
    for (const std::string& shown : events.shown)
        EXPECT_EQ(shown, "wxFileDialog");
    EXPECT_TRUE(events.unclosed.empty()) << "Escape closes the dialog";
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);

    // Alt+F opens the File menu.
    EXPECT_TRUE(OpenMenu('f')) << "Alt+F opened no menu";
    CloseMenus();
    EXPECT_EQ(events.closed, events.opened);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
}
