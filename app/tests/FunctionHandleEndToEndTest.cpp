// A function graph in the main window as the user meets it: made with the
// Draw pane's function button and its dialog's own expression, a X^2 + b,
// confirmed with OK, then grabbed with the selection tool and dragged. The
// graph's free parameters start at 1 and its own variable X is none of the
// drawing's variables; the drag adds a control point, the graph follows the
// pointer and the history gains one "Drag Selection" that Undo takes back.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "document/tests/DocTestSupport.h"
#include "document/variables/tqVariable.h"
#include "geometry/solver/gobject.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqSelectHandles.h"
#include "view/modes/tqSelectMode.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/modalhook.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
class FunctionHandleEndToEnd : public PaneDrawingFrame
{
protected:
    // The drawing's variables and their numbers.
    std::map<std::wstring, double> Variables()
    {
        document->GetVariables().SyncFromEngine();
        std::map<std::wstring, double> numbers;
        for (const auto& [name, variable] : document->GetVariables().Variables())
            numbers[name] = variable.GetNumber().Value();
        return numbers;
    }

    // The graph's point over the model x, in canvas pixels.
    wxPoint OnGraph(double x)
    {
        const gobject* curve = gobject_ptr_object(graph->GetEngineObject());
        return curve ? Pixel(curve->numeric_point_at(ZRReal(x))) : wxPoint(0, 0);
    }

    // How far the graph passes from the pixel, measured upright in pixels.
    double PixelsOff(const wxPoint& pixel)
    {
        const wxPoint on = OnGraph(Model(pixel).x.Value());
        return std::abs(on.y - pixel.y);
    }

    std::shared_ptr<tqFunction> graph;
};
} // namespace

TEST_F(FunctionHandleEndToEnd, ADialogMadeGraphFollowsThePointerWhenDragged)
{
    // The function dialog answered with OK by the real pointer, its
    // expression as it opens.
    ModalDriver dialog({});
    {
        DriveOnShow drive(dialog);
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_FUNCTION");
    }
    ASSERT_TRUE(dialog.Found());
    EXPECT_TRUE(dialog.Ended());
    const auto graphs = AllItemsOf<tqFunction>(*document);
    ASSERT_EQ(graphs.size(), 1u);
    graph = graphs[0];
    ASSERT_FALSE(Steps().empty());
    EXPECT_EQ(Steps().back(), "Add Function");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Variables(), (std::map<std::wstring, double>{{L"a", 1}, {L"b", 1}}));
    EXPECT_LT(PixelsOff(Pixel(s_point(1.5, 3.25))), 1.5) << "y = x^2 + 1";

    // Selected by a click, then grabbed away from the vertex and pulled up.
    CanvasClick(OnGraph(-1));
    OutwaitDoubleClick();
    ASSERT_TRUE(graph->IsSelected());
    const size_t stepsBefore = Steps().size();
    const wxPoint grab = OnGraph(1.5);
    const wxPoint to = grab + wxPoint(0, -40);
    CanvasDrag({grab, grab + wxPoint(0, -3), grab + wxPoint(0, -15), grab + wxPoint(0, -30), to});
    auto* select = dynamic_cast<tqDrawView::SelectMode*>(view->GetCurrentMode().get());
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->GetFunctionHandle());
    EXPECT_EQ(select->GetFunctionHandle()->GetControlPoints().size(), 1u);
    const std::map<std::wstring, double> dragged = Variables();
    EXPECT_GT(dragged.at(L"a"), 1.1) << "x^2 moves the graph most at x = 1.5";
    EXPECT_EQ(dragged.at(L"b"), 1);
    EXPECT_LT(PixelsOff(to), 1.5) << "the graph runs through the pointer";
    // Drawn where it now runs: the other arm moved up as well.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(InkNear(capture, OnGraph(-1.5), 1));
    EXPECT_FALSE(InkNear(capture, Pixel(s_point(-1.5, 3.25)), 1)) << "where it ran before the drag";
    ASSERT_EQ(Steps().size(), stepsBefore + 1);
    EXPECT_EQ(Steps().back(), "Drag Selection");

    document->GetCommandProcessor()->Undo();
    Settle();
    EXPECT_EQ(Variables(), (std::map<std::wstring, double>{{L"a", 1}, {L"b", 1}}));
}
