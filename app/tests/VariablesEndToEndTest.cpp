// The main window as the user meets it: a triangle constrained by a
// distance "a" through the Constrain pane, its value typed into the
// Variables pane, played and stopped, then the window closed and opened
// again with the layout it was left in.

#include "app/panels/tqToolPanelVariables.h"
#include "app/tests/FrameFixture.h"
#include "app/tests/SteppedClock.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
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

    // The triangle A(0, 0), B(3, 0), C(1, 2) with its three sides, in a
    // view of its own.
    void DrawTriangle()
    {
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        a = document->AddPoint(s_point(0, 0), 0.001).lock();
        b = document->AddPoint(s_point(3, 0), 0.001).lock();
        c = document->AddPoint(s_point(1, 2), 0.001).lock();
        ASSERT_TRUE(a && b && c);
        document->AddLineSegment(a, b);
        document->AddLineSegment(b, c);
        document->AddLineSegment(c, a);
        Settle();
    }

    double Side()
    {
        s_point p(0, 0), q(0, 0);
        EXPECT_TRUE(a->GetPosition(p) && b->GetPosition(q));
        return std::hypot(p.x.Value() - q.x.Value(), p.y.Value() - q.y.Value());
    }

    static void Click(wxWindow* window)
    {
        PointerDriver pointer(window);
        pointer.Click(wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
        Settle();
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
    tqItemPtr a, b, c;
};

TEST_F(VariablesEndToEnd, ATypedValueSizesTheTrianglePlayMovesItAndTheLayoutOutlivesARestart)
{
    DrawTriangle();
    // The distance of A and B through the Constrain pane's button.
    document->DeselectAll();
    a->SetSelected(true);
    b->SetSelected(true);
    document->SelectionChanged();
    auto* distance = dynamic_cast<awxButton*>(wxWindow::FindWindowById(
        XRCID("CONSTRAIN_DISTANCE"), frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_CONSTRAINTS_AUI")).window));
    ASSERT_NE(distance, nullptr);
    distance->UpdateWindowUI();
    Click(distance);
    // The new constraint's value opens in place; leaving it keeps "a".
    view->EndInPlaceEditing();
    Settle();
    EXPECT_EQ(LastStep(), "Add Distance Constraint");
    EXPECT_NEAR(Side(), 3, 1e-9);

    // The frame passes the document's new variable on to the pane.
    tqToolPanelVariables* pane = VariablesPane();
    ASSERT_NE(pane, nullptr);
    auto fake = std::make_unique<SteppedClock>();
    SteppedClock* clock = fake.get();
    pane->SetClock(std::move(fake));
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
    Click(value);
    wxUIActionSimulator keys;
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
    mode->SetValue(1);
    wxSpinEvent spin(wxEVT_SPIN, mode->GetId());
    spin.SetEventObject(mode);
    spin.SetPosition(1);
    mode->GetEventHandler()->ProcessEvent(spin);
    const wxImage still = Canvas();
    Click(Control<wxWindow>("wxID_PVD_PLAY"));
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Playing);
    for (int tick = 0; tick < 4; ++tick)
    {
        clock->now += 250;
        wxIdleEvent idle;
        pane->GetEventHandler()->ProcessEvent(idle);
    }
    Settle();
    EXPECT_GT(std::abs(Side() - 5), 1e-6);
    EXPECT_GT(Differing(Canvas(), still), 20) << "the figure did not move while playing";
    Click(Control<wxWindow>("wxID_PVD_STOP"));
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
