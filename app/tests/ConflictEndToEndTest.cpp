// An over-constrained figure in the main window as the user meets it: a
// triangle drawn with the Draw pane's polygon tool, its three sides given
// their lengths through the Constrain pane (Enter in each value editor),
// then one of its angles constrained too. The conflict dialog opens at the
// frame's top right; relaxing one side's distance by a click on the canvas
// and OK keep the angle, in one history entry that Undo takes back. While
// the dialog is open the frame is locked: no new, open or closed drawing, no
// undo, no other tab, no output pane and no Variables pane.

#include "app/output/tqOutputWindow.h"
#include "document/core/tqDoc.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqResultDisplayOptions.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"
#include "view/modes/tqEditMode.h"
#include "view/modes/tqResolveConflictMode.h"
#include "view/tests/ValueBox.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
class ConflictEndToEnd : public PaneDrawingFrame
{
protected:
    // The items of a class in the figure, in priority order.
    template <class Kind>
    std::vector<std::shared_ptr<Kind>> Items()
    {
        return AllItemsOf<Kind>(*document);
    }

    void CanvasMove(const wxPoint& at)
    {
        keys.MouseMove(view->GetCanvas()->ClientToScreen(at));
        Settle();
    }
    void CanvasClick(const wxPoint& at, bool shift = false)
    {
        // A second click at the same place must not make a double click.
        OutwaitDoubleClick();
        if (shift)
        {
            keys.KeyDown(WXK_SHIFT);
            Settle();
        }
        CanvasMove(at);
        keys.MouseDown();
        Settle();
        keys.MouseUp();
        Settle();
        if (shift)
        {
            keys.KeyUp(WXK_SHIFT);
            Settle();
        }
    }
    void CanvasKey(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(code);
        Settle();
        view->PaintNow();
        Settle();
    }
    using PaneDrawingFrame::Pixel;
    wxPoint Pixel(const tqItemPtr& item) { return Pixel(PositionOf(item)); }
    // A quarter of the way from one corner to the other, clear of the
    // side's value in its middle.
    wxPoint AlongSide(const tqItemPtr& from, const tqItemPtr& to)
    {
        const wxPoint p = Pixel(from);
        const wxPoint q = Pixel(to);
        return p + wxPoint((q.x - p.x) / 4, (q.y - p.y) / 4);
    }

    // The polygon tool's clicks, closed on the first corner, then Escape.
    void DrawTriangle()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
        for (const wxPoint& corner : {first, second, third, first})
        {
            CanvasMove(corner + wxPoint(3, 3));
            CanvasClick(corner);
        }
        CanvasKey(WXK_ESCAPE);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        ASSERT_EQ(Items<tqPoint>().size(), 3u);
        ASSERT_EQ(Items<tqLineSegment>().size(), 3u);
    }

    // The triangle drawn, then each side's length constrained as drawn,
    // from the first corner round.
    void DrawTriangleWithThreeSides(std::vector<tqItemPtr>& corners)
    {
        DrawTriangle();
        if (HasFatalFailure())
            return;
        const auto points = Items<tqPoint>();
        corners.assign(points.begin(), points.end());
        ASSERT_EQ(corners.size(), 3u);
        for (int side = 0; side < 3; ++side)
            Constrain(Pixel(corners[side]), Pixel(corners[(side + 1) % 3]), "CONSTRAIN_DISTANCE");
    }

    tqDrawView::EditMode* Editor() { return dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get()); }
    ResolveConstraintConflictMode* Conflict()
    {
        return dynamic_cast<ResolveConstraintConflictMode*>(view->GetCurrentMode().get());
    }

    // Two items picked by a click and a Shift-click, the Constrain pane's
    // button, and Enter in the value editor that opens.
    void Constrain(const wxPoint& one, const wxPoint& other, const char* button)
    {
        CanvasClick(one);
        CanvasClick(other, true);
        ASSERT_EQ(document->GetSelectionCount(), 2) << button;
        Choose("wxID_PANEL_CONSTRAINTS_AUI", button);
        ASSERT_NE(Editor(), nullptr) << button;
        CanvasKey(WXK_RETURN);
        ASSERT_EQ(Editor(), nullptr) << button;
    }

    // The middle of the constraint's value on the canvas.
    wxPoint ValueOf(const tqItemPtr& constraint)
    {
        view->PaintNow();
        Settle();
        return ValueBoxCentre(*view, constraint);
    }

    void ClickDialogControl(const char* name)
    {
        ASSERT_NE(Conflict(), nullptr);
        RCCDialog* dialog = Conflict()->GetDialog();
        ASSERT_NE(dialog, nullptr);
        wxWindow* control = dialog->FindWindow(XRCID(name));
        ASSERT_NE(control, nullptr) << name;
        dialog->Raise();
        Settle();
        const wxRect box = control->GetScreenRect();
        keys.MouseMove(wxPoint(box.x + std::min(8, box.width / 2), box.y + box.height / 2));
        Settle();
        keys.MouseClick();
        Settle();
    }

    std::vector<wxString> History()
    {
        std::vector<wxString> labels;
        for (const wxObject* command : document->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(command)->GetName());
        return labels;
    }

    static std::vector<tqItemPtr> Parents(const tqItemPtr& item)
    {
        std::vector<tqItemWeakPtr> weak;
        item->GetParents(weak, 0);
        std::vector<tqItemPtr> held;
        for (const tqItemWeakPtr& parent : weak)
            held.push_back(parent.lock());
        return held;
    }

    // Whether the constraint holds in the solved figure.
    bool Satisfied(const tqItemPtr& constraint)
    {
        const gobject* edge = as_gobject(constraint->GetEngineObject());
        return edge != nullptr && edge->is_satisfied(1e-7);
    }

    wxUIActionSimulator keys;
    const wxPoint first{200, 160};
    const wxPoint second{460, 180};
    const wxPoint third{300, 380};
};
} // namespace

TEST_F(ConflictEndToEnd, AnAngleOfARigidTriangleIsKeptByRelaxingOneSide)
{
    std::vector<tqItemPtr> corners;
    DrawTriangleWithThreeSides(corners);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Items<tqDistanceConstraint>().size(), 3u);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select) << "three sides alone do not conflict";
    const std::vector<wxString> before = History();
    ASSERT_EQ(before.back(), "Add Distance Constraint");

    // The angle at the first corner, between its two sides.
    Constrain(AlongSide(corners[0], corners[1]), AlongSide(corners[0], corners[2]), "CONSTRAIN_ANGLE");
    Settle();
    ASSERT_NE(Conflict(), nullptr) << "the rigid triangle's angle conflicts";
    RCCDialog* dialog = Conflict()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetName(), "RESOLVE_CONSTRAINT_CONFLICT_DLG");
    EXPECT_TRUE(dynamic_cast<tqAngleConstraint*>(Conflict()->GetAddedConstraint().lock().get()));
    // At the frame's top right, drawn where the screen shows it.
    const wxRect outer = frame->GetScreenRect();
    const wxRect box = dialog->GetScreenRect();
    EXPECT_NEAR(box.GetRight(), outer.GetRight(), 2);
    EXPECT_NEAR(box.GetTop(), outer.GetTop(), 2);
    dialog->Raise();
    Settle();
    const wxImage shown = CaptureWindow(dialog);
    const wxPoint radio = dialog->FindWindow(XRCID("RCC_RELAX_OTHER_RADIO"))->GetScreenPosition() - box.GetPosition();
    int ink = 0;
    for (int y = radio.y; y < std::min(radio.y + 16, shown.GetHeight()); ++y)
        for (int x = radio.x; x < std::min(radio.x + 120, shown.GetWidth()); ++x)
            ink += shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) < 300;
    EXPECT_GT(ink, 20) << "the relax-other choice is not drawn on the screen";

    ClickDialogControl("RCC_RELAX_OTHER_RADIO");
    ASSERT_NE(Conflict(), nullptr);
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("RCC_RELAX_OTHER_RADIO")))->GetValue());
    ASSERT_GT(Conflict()->GetConflictCount(), 0);

    // One side's distance, drawn in the error colour, relaxed by a click.
    tqItemPtr relaxed;
    for (const auto& distance : Items<tqDistanceConstraint>())
        if (distance->GetHighlightCategory() == DC_ERROR_HIGHLIGHT)
            relaxed = distance;
    ASSERT_TRUE(relaxed) << "no side's distance is shown in conflict";
    const std::vector<tqItemPtr> relaxedEnds = Parents(relaxed);
    CanvasClick(ValueOf(relaxed));
    ASSERT_TRUE(Conflict()->IsSuspended(relaxed));
    ASSERT_EQ(Conflict()->GetConflictCount(), 0);
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Settle();
    ASSERT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());

    ClickDialogControl("wxID_OK");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_FALSE(view->IsResolvingConflict());
    // Solved, with that side's distance now its measurement.
    EXPECT_EQ(document->GetEngine()->ResolveConstraints(false), EngineFacade::Solved);
    const auto distances = Items<tqDistanceConstraint>();
    EXPECT_EQ(distances.size(), 2u);
    EXPECT_EQ(std::find(distances.begin(), distances.end(), relaxed), distances.end());
    const auto measures = Items<tqDistanceMeasure>();
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(Parents(measures[0]), relaxedEnds);
    ASSERT_EQ(Items<tqAngleConstraint>().size(), 1u);
    for (const auto& distance : distances)
        EXPECT_TRUE(Satisfied(distance));
    EXPECT_TRUE(Satisfied(Items<tqAngleConstraint>()[0]));
    // One entry more in the history, the angle's.
    const std::vector<wxString> after = History();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), "Add Angle Constraint");

    // Undo, as its menu item sends it.
    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    undo.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(undo);
    Settle();
    EXPECT_EQ(Items<tqDistanceConstraint>().size(), 3u);
    EXPECT_TRUE(Items<tqAngleConstraint>().empty());
    EXPECT_TRUE(Items<tqDistanceMeasure>().empty());
    EXPECT_EQ(History().size(), before.size() + 1) << "the entry stays to be redone";
}

TEST_F(ConflictEndToEnd, ResolvingLocksTheFrameAndEndingGivesItAllBack)
{
    // The drawing gets its output pane as in the program; the fixture's
    // first drawing stays open in the other tab.
    struct OutputPanes
    {
        OutputPanes() { tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView); }
        ~OutputPanes() { tqOutputPaneFactory::Install(nullptr); }
    } panes;
    tqDoc* const other = document;
    document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    Settle();
    auto* notebook = static_cast<wxAuiNotebook*>(frame->GetNotebook());
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    auto* otherView = dynamic_cast<tqDrawView*>(other->GetFirstView());
    ASSERT_NE(otherView, nullptr);
    const int ours = frame->FindDocumentPage(view->GetPage());
    const int theirs = frame->FindDocumentPage(otherView->GetPage());
    ASSERT_NE(theirs, -1);
    ASSERT_EQ(notebook->GetSelection(), ours);
    manager->FileHistoryUseMenu(frame->GetRecentFilesMenu());
    manager->AddFileToHistory("/tmp/conflict-recent.qv");

    std::vector<tqItemPtr> corners;
    DrawTriangleWithThreeSides(corners);
    if (HasFatalFailure())
        return;
    // A measurement whose result asks for the output window, which then
    // shows below the figure.
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::ShownInOutputWindow, true);
    const tqItemPtr aside = document->AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(700, 300)), 0.001).lock();
    ASSERT_TRUE(document->AddDistanceMeasure(corners[1], aside, 1, nullptr, &options, false).lock());
    view->PaintNow();
    Settle();
    wxWindow* output = view->GetOutputPane() != nullptr ? view->GetOutputPane()->GetWindow() : nullptr;
    ASSERT_NE(output, nullptr);
    auto outputBelow = [&]
    {
        return view->GetPage()->IsSplit() && output->IsShownOnScreen() &&
               output->GetScreenRect().GetTop() >= view->GetCanvas()->GetScreenRect().GetBottom();
    };
    ASSERT_TRUE(outputBelow());

    Constrain(AlongSide(corners[0], corners[1]), AlongSide(corners[0], corners[2]), "CONSTRAIN_ANGLE");
    Settle();
    ASSERT_NE(Conflict(), nullptr) << "the rigid triangle's angle conflicts";
    ASSERT_TRUE(Conflict()->GetDialog()->IsShown());

    // The menu bar's items as the frame's update pass leaves them.
    const int commands[] = {wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_UNDO, wxID_REDO};
    auto enabled = [this](int id)
    {
        wxMenuItem* item = frame->FindItemInMenuBar(id);
        EXPECT_NE(item, nullptr) << id;
        return item != nullptr && item->IsEnabled();
    };
    auto recentEnabled = [this]
    {
        std::vector<bool> states;
        for (wxMenuItem* item : frame->GetRecentFilesMenu()->GetMenuItems())
            if (!item->IsSeparator())
                states.push_back(item->IsEnabled());
        return states;
    };
    // A New command as its menu item sends it (the simulator cannot open the
    // menu bar's menus under the virtual display); true when it made a
    // drawing.
    auto newMakesADrawing = [this]
    {
        const size_t open = manager->GetDocumentsVector().size();
        wxCommandEvent create(wxEVT_MENU, wxID_NEW);
        create.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(create);
        Settle();
        return manager->GetDocumentsVector().size() > open;
    };
    // The other drawing's tab, clicked with the pointer.
    auto clickOtherTab = [&]
    {
        wxAuiTabCtrl* tabs = nullptr;
        for (wxWindow* child : notebook->GetChildren())
            if (auto* control = dynamic_cast<wxAuiTabCtrl*>(child))
                tabs = control;
        ASSERT_NE(tabs, nullptr);
        const int middle = tabs->GetClientSize().y / 2;
        wxWindow* hit = nullptr;
        int x = 0;
        for (; x < tabs->GetClientSize().x; x += 4)
            if (tabs->TabHitTest(x, middle, &hit) && hit == notebook->GetPage(theirs))
                break;
        ASSERT_LT(x, tabs->GetClientSize().x) << "no tab of the other drawing";
        keys.MouseMove(tabs->ClientToScreen(wxPoint(x + 12, middle)));
        Settle();
        keys.MouseClick();
        Settle();
    };
    wxWindow* variables = frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_VARIABLES_AUI")).window;
    ASSERT_NE(variables, nullptr);
    const char* const variableControls[] = {"wxID_PV_LIST", "wxID_PVD_PLAY", "wxID_PVD_SLIDER", "wxID_PVD_VALUE"};
    auto variableControlsEnabled = [&]
    {
        std::vector<bool> states;
        for (const char* name : variableControls)
        {
            wxWindow* control = wxWindow::FindWindowById(XRCID(name), variables);
            EXPECT_NE(control, nullptr) << name;
            states.push_back(control != nullptr && control->IsEnabled());
        }
        return states;
    };

    frame->UpdateWindowUI();
    for (int id : commands)
        EXPECT_FALSE(enabled(id)) << "while resolving: " << id;
    ASSERT_FALSE(recentEnabled().empty());
    EXPECT_EQ(recentEnabled(), std::vector<bool>(recentEnabled().size(), false));
    EXPECT_FALSE(newMakesADrawing());
    clickOtherTab();
    EXPECT_EQ(notebook->GetSelection(), ours);
    EXPECT_FALSE(outputBelow());
    EXPECT_EQ(variableControlsEnabled(), std::vector<bool>(std::size(variableControls), false));
    ASSERT_NE(Conflict(), nullptr) << "the locked frame's commands ended the resolution";

    ClickDialogControl("wxID_CANCEL");
    ASSERT_EQ(Conflict(), nullptr);
    EXPECT_FALSE(view->IsResolvingConflict());
    EXPECT_TRUE(Items<tqAngleConstraint>().empty());
    frame->UpdateWindowUI();
    for (int id : {wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_UNDO})
        EXPECT_TRUE(enabled(id)) << "after resolving: " << id;
    EXPECT_EQ(enabled(wxID_REDO), document->GetCommandProcessor()->CanRedo());
    EXPECT_EQ(recentEnabled(), std::vector<bool>(recentEnabled().size(), true));
    EXPECT_TRUE(outputBelow());
    // The list comes back; the variable's own controls wait for a variable.
    EXPECT_TRUE(variableControlsEnabled().front());
    clickOtherTab();
    EXPECT_EQ(notebook->GetSelection(), theirs);
    EXPECT_TRUE(newMakesADrawing());
}
