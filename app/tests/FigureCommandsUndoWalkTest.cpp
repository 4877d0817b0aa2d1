// A figure built in the program's main frame with the calculate, annotate
// and construct commands and the n-gon tool, then taken back step by step
// with Undo through the frame's menu command.

#include "document/core/tqDoc.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqItemVisitor.h"
#include "document/results/tqResult.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "widgets/tests/SimulatedPointer.h"

#include <chrono>
#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"

namespace
{
using namespace std::chrono_literals;

class FigureCommandsInFrame : public NewDocumentFrame
{
protected:
    FigureCommandsInFrame() { frameSize = wxSize(900, 700); }

    // The command as the frame's menu sends it.
    void Send(const char* name)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(name));
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        Settle();
    }

    template <class Item>
    std::vector<std::shared_ptr<Item>> ItemsOf()
    {
        return AllItemsOf<Item>(*document);
    }

    void Select(const std::vector<tqItemPtr>& items)
    {
        document->DeselectAll();
        std::vector<tqItemWeakPtr> selected(items.begin(), items.end());
        document->SetItemsSelected(selected, true, true);
        document->SelectionChanged();
        Settle();
    }

    void ClickCanvas(const wxPoint& at)
    {
        wxUIActionSimulator simulator;
        MovePointer(simulator, view->GetCanvas()->ClientToScreen(at));
        ClickButton(simulator);
    }

    wxString NextUndoLabel()
    {
        const wxCommand* command = document->GetCommandProcessor()->GetCurrentCommand();
        return command ? command->GetName() : wxString();
    }
};
} // namespace

TEST_F(FigureCommandsInFrame, CommandsAndTheNgonToolAreUndoneInTurn)
{
    // The triangle, as one step of its own.
    tqItemPtr a, b, c, ab, bc, ca;
    {
        tqDocUndo step(document, "Add Triangle");
        a = document->AddPoint(s_point(0, 0), ZRReal(0)).lock();
        b = document->AddPoint(s_point(4, 0), ZRReal(0)).lock();
        c = document->AddPoint(s_point(1, 3), ZRReal(0)).lock();
        ab = document->AddLineSegment(a, b).lock();
        bc = document->AddLineSegment(b, c).lock();
        ca = document->AddLineSegment(c, a).lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(a && b && c && ab && bc && ca);
    Settle();

    // The distance between two vertices is calculated in the background.
    Select({a, c});
    Send("CALC_DISTANCE_SYMBOLIC");
    const auto measures = ItemsOf<tqDistanceMeasure>();
    ASSERT_EQ(measures.size(), 1u);
    SettleUntil([&] { return measures[0]->GetResult().state == ResultComplete; }, 60s);
    const tqResult result = measures[0]->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    // Two free points are apart by a free distance of the figure, which the
    // result names.
    const std::wstring exact = result.value.GetExpression(0).Print(15);
    EXPECT_EQ(exact.substr(0, 1), L"d") << exact;

    Select({ab, bc, ca});
    Send("CREATE_CONGRUENCE_ANNOTATION");
    EXPECT_EQ(ItemsOf<tqCongruenceAnnotation>().size(), 3u);

    // Two sides give no midpoint; their shared end points do.
    const size_t points = ItemsOf<tqPoint>().size();
    Select({ab, bc});
    Send("CONSTRUCT_MIDPOINT");
    EXPECT_EQ(ItemsOf<tqPoint>().size(), points);
    Select({a, b});
    Send("CONSTRUCT_MIDPOINT");
    EXPECT_EQ(ItemsOf<tqPoint>().size(), points + 1);

    Send("DRAW_NGON_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), 39);
    // Near the canvas's top right corner, away from the triangle.
    const wxPoint centre(view->GetCanvas()->GetClientSize().x - 120, 100);
    ClickCanvas(centre);
    OutwaitDoubleClick();
    ClickCanvas(centre + wxPoint(50, 0));
    view->EndInPlaceEditing();
    Settle();
    ASSERT_EQ(ItemsOf<tqNgon>().size(), 1u);

    for (const char* label : {"Add N-gon", "Add Midpoint", "Add Congruence Annotation", "Add Distance Measure"})
    {
        EXPECT_EQ(NextUndoLabel(), label);
        Send("wxID_UNDO");
    }
    EXPECT_EQ(NextUndoLabel(), "Add Triangle");
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
    EXPECT_TRUE(ItemsOf<tqDistanceMeasure>().empty());
    EXPECT_TRUE(ItemsOf<tqCongruenceAnnotation>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 3u);
}

TEST_F(FigureCommandsInFrame, ASlopeOrDirectionAnnotationOpensItsNameForTyping)
{
    tqItemPtr side;
    {
        tqDocUndo step(document, "Add Side");
        side = document
                   ->AddLineSegment(document->AddPoint(s_point(0, 0), ZRReal(0)),
                                    document->AddPoint(s_point(3, 2), ZRReal(0)))
                   .lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(side);
    Settle();
    for (const char* command : {"CREATE_SLOPE_ANNOTATION", "CREATE_DIRECTION_ANNOTATION"})
    {
        SCOPED_TRACE(command);
        Select({side});
        Send(command);
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::EditAnnotation);
        view->EndInPlaceEditing();
        Settle();
    }
}
