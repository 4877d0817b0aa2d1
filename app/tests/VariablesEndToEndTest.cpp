// The main window as the user meets it: a triangle drawn with the Draw
// pane's polygon tool, two corners constrained by a distance "a" through the
// Constrain pane, its value typed into the
// Variables pane, played and stopped, then the window closed and opened
// again with the layout it was left in.

#include "app/panels/tqToolPanelVariables.h"
#include "app/tests/FrameFixture.h"
#include "app/tests/SteppedClock.h"
#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPoint.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "widgets/awxButton.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/cmdproc.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cmath>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
class VariablesEndToEnd : public Frame
{
protected:
    void SetUp() override
    {
        frameSize = wxSize(1100, 900);
        Frame::SetUp();
        Settle();
    }

    void TearDown() override
    {
        if (document != nullptr)
            document->Modify(false);
        Frame::TearDown();
    }

    template <class Kind> Kind* Control(const char* id)
    {
        return dynamic_cast<Kind*>(wxWindow::FindWindowById(XRCID(id), frame));
    }

    tqToolPanelVariables* VariablesPane()
    {
        return dynamic_cast<tqToolPanelVariables*>(
            frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_VARIABLES_AUI")).window);
    }

    // A triangle drawn with the Draw pane's polygon tool by clicks on the
    // canvas, closed on its first corner, then Escape back to selecting.
    void DrawTriangle()
    {
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        Settle();
        ClickInMiddle(Control<wxWindow>("DRAW_POLYGON_MODE"));
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
        for (const wxPoint& corner : {first, second, third, first})
        {
            CanvasMove(corner + wxPoint(3, 3));
            CanvasClick(corner);
        }
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(WXK_ESCAPE);
        Settle();
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        a = CornerAt(first);
        b = CornerAt(second);
        ASSERT_TRUE(a && b && a != b);
    }

    void CanvasMove(const wxPoint& at)
    {
        keys.MouseMove(view->GetCanvas()->ClientToScreen(at));
        Settle();
    }
    void CanvasClick(const wxPoint& at)
    {
        CanvasMove(at);
        keys.MouseDown();
        Settle();
        keys.MouseUp();
        Settle();
    }

    // The point drawn nearest to the canvas pixel.
    tqItemPtr CornerAt(const wxPoint& pixel)
    {
        struct Corners : tqItemVisitor
        {
            void VisitItem(tqItem&, const tqItemWeakPtr& self) override
            {
                if (auto point = std::dynamic_pointer_cast<tqPoint>(self.lock()))
                    found.push_back(point);
            }
            std::vector<tqItemPtr> found;
        } corners;
        document->VisitItems(corners, tqDoc::PriorityOrder);
        const s_point at = view->GetZoom()->DevicePixelToModel(pixel);
        tqItemPtr nearest;
        double best = 1e300;
        for (const tqItemPtr& item : corners.found)
        {
            s_point position(0, 0);
            if (!item->GetPosition(position))
                continue;
            const double d = std::hypot(position.x.Value() - at.x.Value(), position.y.Value() - at.y.Value());
            if (d < best)
            {
                best = d;
                nearest = item;
            }
        }
        return nearest;
    }

    double Side()
    {
        s_point p(0, 0), q(0, 0);
        EXPECT_TRUE(a->GetPosition(p) && b->GetPosition(q));
        return std::hypot(p.x.Value() - q.x.Value(), p.y.Value() - q.y.Value());
    }

    size_t Steps() { return document->GetCommandProcessor()->GetCommands().GetCount(); }
    wxString LastStep()
    {
        wxCommand* last = document->GetCommandProcessor()->GetCurrentCommand();
        return last != nullptr ? last->GetName() : wxString();
    }

    wxImage Canvas() { return CaptureWindow(view->GetCanvas()); }

    static int Differing(const wxImage& one, const wxImage& other)
    {
        if (one.GetSize() != other.GetSize())
            return -1;
        int differing = 0;
        for (int y = 0; y < one.GetHeight(); ++y)
            for (int x = 0; x < one.GetWidth(); ++x)
                differing += one.GetRed(x, y) != other.GetRed(x, y) || one.GetGreen(x, y) != other.GetGreen(x, y);
        return differing;
    }

    tqDoc* document = nullptr;
    tqDrawView* view = nullptr;
    tqItemPtr a, b;
    wxUIActionSimulator keys;
    const wxPoint first{100, 100};
    const wxPoint second{300, 110};
    const wxPoint third{200, 250};
};

TEST_F(VariablesEndToEnd, ATypedValueSizesTheTrianglePlayMovesItAndTheLayoutOutlivesARestart)
{
    DrawTriangle();
    // Its first two corners by a click and a Shift-click, their distance
    // through the Constrain pane's button.
    CanvasClick(first);
    OutwaitDoubleClick();
    keys.KeyDown(WXK_SHIFT);
    Settle();
    CanvasClick(second);
    keys.KeyUp(WXK_SHIFT);
    Settle();
    ASSERT_EQ(document->GetSelectionCount(), 2);
    const double drawn = Side();
    auto* distance = dynamic_cast<awxButton*>(wxWindow::FindWindowById(
        XRCID("CONSTRAIN_DISTANCE"), frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_CONSTRAINTS_AUI")).window));
    ASSERT_NE(distance, nullptr);
    distance->UpdateWindowUI();
    ClickInMiddle(distance);
    // The new constraint's value opens in place; leaving it keeps "a".
    view->EndInPlaceEditing();
    Settle();
    EXPECT_EQ(LastStep(), "Add Distance Constraint");
    EXPECT_NEAR(Side(), drawn, 1e-9);

    // The frame passes the document's new variable on to the pane.
    tqToolPanelVariables* pane = VariablesPane();
    ASSERT_NE(pane, nullptr);
    SteppedClock* clock = InstallSteppedClock(*pane);
    auto* list = Control<wxListCtrl>("wxID_PV_LIST");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0), "a");
    // The simulator's clicks on a list row do not reach the generic list
    // under the virtual display: its selection notice is sent instead.
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.SetEventObject(list);
    selected.m_item.SetId(0);
    selected.m_item.SetText("a");
    selected.m_itemIndex = 0;
    list->GetEventHandler()->ProcessEvent(selected);

    // Typing 5 and Enter into the value field.
    auto* value = Control<wxTextCtrl>("wxID_PVD_VALUE");
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(value->IsEnabled());
    const size_t before = Steps();
    ClickInMiddle(value);
    keys.Char('a', wxMOD_CONTROL);
    keys.Text("5");
    keys.Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(value->GetValue(), "5");
    EXPECT_NEAR(Side(), 5, 1e-9);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep(), "Set Variable Value");

    // Continuous play (mode 1) for a second of the pane's clock, then Stop.
    auto* mode = Control<wxSpinButton>("wxID_PVD_MODE_SPINNER");
    ASSERT_NE(mode, nullptr);
    ChoosePlayMode(*mode, 1);
    const wxImage still = Canvas();
    ClickInMiddle(Control<wxWindow>("wxID_PVD_PLAY"));
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Playing);
    for (int tick = 0; tick < 4; ++tick)
        StepPaneClock(*pane, *clock, 250);
    Settle();
    EXPECT_GT(std::abs(Side() - 5), 1e-6);
    EXPECT_GT(Differing(Canvas(), still), 20) << "the figure did not move while playing";
    ClickInMiddle(Control<wxWindow>("wxID_PVD_STOP"));
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Stopped);
    EXPECT_NEAR(Side(), 5, 1e-9);
    EXPECT_EQ(LastStep(), "Set Animation Mode");

    // Hiding Symbols changes the layout; the window is closed and opened
    // again as the program does at its next start.
    wxCommandEvent toggle(wxEVT_MENU, XRCID("VIEW_TOOL_PANEL_SYMBOLS"));
    frame->GetEventHandler()->ProcessEvent(toggle);
    Settle();
    ASSERT_FALSE(frame->GetDockingManager().GetPane("Symbols").IsShown());
    auto shownPanes = [this]
    {
        std::vector<wxString> shown;
        wxAuiPaneInfoArray& panes = frame->GetDockingManager().GetAllPanes();
        for (size_t i = 0; i < panes.GetCount(); ++i)
            if (panes[i].IsShown())
                shown.push_back(wxString::Format("%s %d %d %d", panes[i].name, panes[i].dock_direction,
                                                 panes[i].dock_row, panes[i].dock_pos));
        return shown;
    };
    const std::vector<wxString> left = shownPanes();
    document->Modify(false);
    manager->CloseDocuments(true);
    document = nullptr;
    CloseFrame();
    frame = new tqFrame(manager.get(), nullptr, "Quorrin", wxDefaultPosition, frameSize, wxDEFAULT_FRAME_STYLE);
    frame->Show();
    frame->RestoreLayout();
    Settle();
    EXPECT_FALSE(frame->GetDockingManager().GetPane("Symbols").IsShown());
    EXPECT_EQ(shownPanes(), left);
}
} // namespace
