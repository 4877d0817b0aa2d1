// What the figure holds is what the canvas shows, for the items made
// through their dialogs and commands: a point fixed by a coordinate
// constraint of the figure's variables x[0] and y[0], then its locus and its
// trace over x[0], each made with the Draw pane's button and its dialog
// answered with the real pointer and keyboard, are drawn where the point
// goes as x[0] runs.

#include "document/core/tqDoc.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
// Sets the driver going when a modal dialog is about to show: the button
// that opens it runs the pane's settling first, which would use up the
// driver's wait.
class DriveOnShow : public wxModalDialogHook
{
public:
    explicit DriveOnShow(ModalDriver& driver) : driver(driver) { Register(); }
    ~DriveOnShow() override { Unregister(); }

protected:
    int Enter(wxDialog*) override
    {
        driver.Arm();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    ModalDriver& driver;
};

class ShownFigures : public PaneDrawingFrame
{
protected:
    void CanvasKey(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator keys;
        keys.Char(code);
        Settle();
    }

    // A point clicked in the middle with the point tool, given its
    // coordinates (x[0], y[0]) through the Constrain pane with Enter in the
    // value editor, and selected again by a click.
    void DrawConstrainedPoint()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
        CanvasClick(middle);
        const auto points = AllItemsOf<tqPoint>(*document);
        ASSERT_EQ(points.size(), 1u);
        point = points[0];
        CanvasKey(WXK_ESCAPE);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        OutwaitDoubleClick();
        CanvasClick(middle);
        ASSERT_TRUE(point->IsSelected());
        Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_COORDINATE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
        CanvasKey(WXK_RETURN);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        ASSERT_EQ(Steps().back(), "Add Coordinate Constraint");
        OutwaitDoubleClick();
        CanvasClick(middle);
        ASSERT_TRUE(point->IsSelected());
        ASSERT_EQ(document->GetSelectionCount(), 1);
    }

    // The pane's button with its dialog filled by the steps and confirmed.
    void RunDialog(const char* button, std::vector<ModalDriver::Step> steps)
    {
        ModalDriver dialog(std::move(steps));
        {
            DriveOnShow drive(dialog);
            Choose("wxID_PANEL_DRAWING_AUI", button);
        }
        ASSERT_TRUE(dialog.Found()) << button;
        EXPECT_TRUE(dialog.Ended()) << button;
    }

    // The canvas pixel of the point's place with x[0] at the value.
    wxPoint At(double x) { return Pixel(s_point(ZRReal(x), PositionOf(point).y)); }

    tqItemPtr point;
};
} // namespace

TEST_F(ShownFigures, ALocusMadeThroughItsDialogIsDrawnAlongThePath)
{
    DrawConstrainedPoint();
    if (HasFatalFailure())
        return;
    RunDialog("DRAW_LOCUS", {[](wxDialog& d) { ChooseEntry(d, "EDIT_LOCUS_PARAMETRIC_VARIABLE", "x[0]"); },
                             [](wxDialog& d) { TypeInto(d, "EDIT_LOCUS_START_VALUE", "-3"); },
                             [](wxDialog& d) { TypeInto(d, "EDIT_LOCUS_END_VALUE", "3"); }});
    ASSERT_EQ(AllItemsOf<tqLocus>(*document).size(), 1u);
    EXPECT_EQ(Steps().back(), "Add Locus");

    // The path is the horizontal through the point from x[0] = -3 to 3, and
    // no further.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (const double x : {-2.9, -2.0, -1.0, 1.0, 2.0, 2.9})
        EXPECT_TRUE(InkNear(capture, At(x), 1)) << "x[0] = " << x;
    for (const double x : {-4.0, 4.0})
        EXPECT_FALSE(InkNear(capture, At(x), 2)) << "x[0] = " << x;
    EXPECT_FALSE(InkNear(capture, At(2.0) + wxPoint(0, 20), 2)) << "off the path";
}

TEST_F(ShownFigures, ATraceMadeThroughItsDialogDrawsThePointAtEachStep)
{
    DrawConstrainedPoint();
    if (HasFatalFailure())
        return;
    RunDialog("DRAW_ENVELOPE", {[](wxDialog& d) { ChooseEntry(d, "EDIT_ENVELOPE_PARAMETRIC_VARIABLE", "x[0]"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_START_VALUE", "-3"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_END_VALUE", "3"); },
                                [](wxDialog& d) { TypeInto(d, "EDIT_ENVELOPE_STEP_COUNT", "6"); }});
    ASSERT_EQ(AllItemsOf<tqEnvelope>(*document).size(), 1u);
    EXPECT_EQ(Steps().back(), "Add Trace");

    // Six copies of the point from x[0] = -3 to 3, 1.2 apart, and nothing
    // between the outer ones and their neighbours.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (int step = 0; step < 6; ++step)
        EXPECT_TRUE(InkNear(capture, At(-3 + 1.2 * step), 1)) << "step " << step;
    for (const double x : {-2.4, 2.4, -4.2, 4.2})
        EXPECT_FALSE(InkNear(capture, At(x), 2)) << "x[0] = " << x;
}
