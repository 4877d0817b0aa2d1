// The handle of a single selected function graph in the selection tool:
// grabbing the graph adds a control point that drives one of its free
// parameters, grabbing a control point drags it again, and the points are
// drawn as white circles with their values.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "document/tests/ResultTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariable.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "view/modes/tqSelectHandles.h"
#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/cmdproc.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace
{
using Handle = tqDrawView::SelectMode::Function;

// A graph over the document variables, selected by a click with the
// selection tool at the model x of the click.
class FunctionHandleTest : public DrawingToolFixture
{
protected:
    void MakeGraph(const wchar_t* text, std::initializer_list<std::pair<const wchar_t*, double>> variables,
                   double clickX)
    {
        {
            // The variables are a step of their own, so that undoing a drag
            // comes back to their values.
            tqDocUndo step(&Doc(), "Variables");
            std::vector<SymScalar> table;
            for (const auto& [name, value] : variables)
                table.push_back(SymScalar(std::wstring(name), ZRReal(value)));
            Doc().GetEngine()->SetVariables(table);
            Doc().GetVariables().SyncFromEngine();
            step.unchanged = false;
        }
        const SymScalar x(std::wstring(L"X"), ZRReal(0));
        graph = Doc().AddFunction(x, ScalarIn(Parsed(text)), x, 0, ZRReal(0), ZRReal(0)).lock();
        ASSERT_TRUE(graph);
        view->InstallSelectMode();
        view->PaintNow();
        Settle();
        Click(OnGraph(clickX));
        OutwaitDoubleClick();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
        ASSERT_TRUE(graph->IsSelected());
        ASSERT_TRUE(Handle());
    }

    std::shared_ptr<tqDrawView::SelectMode::Function> Handle()
    {
        auto* select = dynamic_cast<tqDrawView::SelectMode*>(view->GetCurrentMode().get());
        return select ? select->GetFunctionHandle() : nullptr;
    }

    double Value(const wchar_t* name)
    {
        Doc().GetVariables().SyncFromEngine();
        const tqVariable* variable = Doc().GetVariables().GetVariableRef(name);
        return variable ? variable->GetNumber().Value() : std::nan("");
    }

    // The graph's point over the model x, in device pixels.
    s_point GraphPoint(double x)
    {
        const gobject* curve = gobject_ptr_object(graph->GetEngineObject());
        return curve ? curve->numeric_point_at(ZRReal(x)) : s_point(0, 0);
    }
    wxPoint OnGraph(double x) { return Zoom().ModelToDevicePixel(GraphPoint(x)); }
    // How far the graph passes from the pixel, measured upright in pixels.
    double PixelsOff(const wxPoint& pixel)
    {
        const s_point at = Model(pixel);
        return std::fabs((GraphPoint(at.x.Value()).y - at.y).Value()) / Pixel();
    }

    size_t PointCount() { return Handle() ? Handle()->GetControlPoints().size() : 0; }

    std::shared_ptr<tqFunction> graph;
};
} // namespace

TEST_F(FunctionHandleTest, GrabbingTheGraphAddsAControlPointAndMovesItAsOneStep)
{
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    const wxPoint grab = OnGraph(2);
    const wxPoint to = grab + wxPoint(0, -40);
    DragFinely(grab, to);
    ASSERT_EQ(PointCount(), 1u);
    EXPECT_NE(Value(L"a"), 0.25) << "x^2 moves the graph most at x = 2";
    EXPECT_EQ(Value(L"b"), 0.5);
    EXPECT_LT(PixelsOff(to), 1.5) << "the graph runs through the pointer";
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"});
    Doc().GetCommandProcessor()->Undo();
    EXPECT_NEAR(Value(L"a"), 0.25, 1e-12);
}

// The toolkit may fold a drag's last motion into the release, which then
// comes from a place no motion reached: the graph runs through the place
// where the button was let go. The simulator cannot let a button go anywhere
// but where its last motion went, so that release is posted to the canvas;
// the real button is let go after it, where the last motion went, and
// changes nothing.
TEST_F(FunctionHandleTest, TheGraphRunsThroughWhereTheButtonWasLetGoWhenNoMotionWentThere)
{
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    const wxPoint grab = OnGraph(2);
    const wxPoint reached = grab + wxPoint(0, -30);
    const wxPoint letGo = grab + wxPoint(0, -40);
    Press(grab);
    MoveTo(grab + wxPoint(0, -2));
    MoveTo(grab + wxPoint(0, -15));
    MoveTo(reached);
    ASSERT_LT(PixelsOff(reached), 1.5);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(letGo);
    release.SetEventObject(view->GetCanvas());
    view->GetCanvas()->GetEventHandler()->ProcessEvent(release);
    Settle();
    EXPECT_LT(PixelsOff(letGo), 1.5) << "the graph runs through where the button was let go";
    Release();
    Settle();
    EXPECT_LT(PixelsOff(letGo), 1.5);
    EXPECT_EQ(PointCount(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"});
}

TEST_F(FunctionHandleTest, ASecondGrabAddsASecondPointWhileTheFirstKeepsItsValue)
{
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, -40));
    ASSERT_EQ(PointCount(), 1u);
    const double a = Value(L"a");
    const wxPoint to = OnGraph(0) + wxPoint(0, -30);
    DragFinely(OnGraph(0), to);
    ASSERT_EQ(PointCount(), 2u);
    EXPECT_EQ(Value(L"a"), a);
    EXPECT_NE(Value(L"b"), 0.5);
    EXPECT_LT(PixelsOff(to), 1.5);
    EXPECT_EQ(Steps(), (std::vector<wxString>{"Drag Selection", "Drag Selection"}));
}

TEST_F(FunctionHandleTest, GrabbingAControlPointDragsThatPoint)
{
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, -40));
    ASSERT_EQ(PointCount(), 1u);
    const double a = Value(L"a");
    const wxPoint point = OnGraph(2);
    const wxPoint to = point + wxPoint(0, 30);
    Press(point);
    MoveTo(point + wxPoint(0, 2));
    MoveTo(to);
    EXPECT_TRUE(Handle()->IsPointGrabbed());
    EXPECT_EQ(Handle()->GetPointIndex(), 0);
    Release();
    EXPECT_EQ(PointCount(), 1u);
    EXPECT_LT(Value(L"a"), a);
    EXPECT_EQ(Value(L"b"), 0.5);
    EXPECT_LT(PixelsOff(to), 1.5);
}

// Each new point drives the free parameter that moves the graph most
// where it was grabbed, and never one another point drives, even after an
// older point was dragged again: at x = 0 only c moves the graph, at
// x = -0.5 c would move it more than b.
TEST_F(FunctionHandleTest, ANewPointDrivesAFreeParameterChosenWhereItWasGrabbed)
{
    MakeGraph(L"a*X^2 + b*X + c", {{L"a", 0.25}, {L"b", 0.25}, {L"c", 0.5}}, -1);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, -30));
    ASSERT_EQ(PointCount(), 1u);
    double a = Value(L"a");
    DragFinely(OnGraph(0), OnGraph(0) + wxPoint(0, -30));
    ASSERT_EQ(PointCount(), 2u);
    EXPECT_EQ(Value(L"a"), a);
    EXPECT_EQ(Value(L"b"), 0.25);
    EXPECT_NE(Value(L"c"), 0.5);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, 10));
    ASSERT_EQ(PointCount(), 2u) << "the first point was dragged again";
    EXPECT_NE(Value(L"a"), a);
    a = Value(L"a");
    const double c = Value(L"c");
    DragFinely(OnGraph(-0.5), OnGraph(-0.5) + wxPoint(0, -20));
    EXPECT_EQ(PointCount(), 3u);
    EXPECT_EQ(Value(L"a"), a);
    EXPECT_NE(Value(L"b"), 0.25);
    EXPECT_EQ(Value(L"c"), c);
}

TEST_F(FunctionHandleTest, OneFreeParameterTakesOnePointAndFurtherGrabsOnlyDrag)
{
    MakeGraph(L"a*X", {{L"a", 0.5}}, -2);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, -30));
    ASSERT_EQ(PointCount(), 1u);
    const double a = Value(L"a");
    DragFinely(OnGraph(-2), OnGraph(-2) + wxPoint(0, -30));
    EXPECT_EQ(PointCount(), 1u);
    EXPECT_EQ(Value(L"a"), a);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"}) << "the second drag moved nothing";
}

// The point's parameter reaching 0 leaves it a control point.
TEST_F(FunctionHandleTest, AControlPointDraggedToZeroCanBeGrabbedAgain)
{
    MakeGraph(L"a*X", {{L"a", 1}}, -1);
    const wxPoint axis = Zoom().ModelToDevicePixel(s_point(2, 0));
    DragFinely(OnGraph(2), axis);
    ASSERT_EQ(PointCount(), 1u);
    EXPECT_LT(std::fabs(Value(L"a")), 2 * Pixel()) << "the graph lies on the axis";
    const wxPoint to = Zoom().ModelToDevicePixel(s_point(2, 1));
    DragFinely(axis, to);
    EXPECT_EQ(PointCount(), 1u);
    EXPECT_NEAR(Value(L"a"), 0.5, Pixel());
    EXPECT_LT(PixelsOff(to), 1.5);
}

namespace
{
struct QuietPress
{
    const char* name;
    // From and to in model x along the graph (equal: no motion), or from
    // empty space when off.
    double from;
    double to;
    bool offGraph;
};

class FunctionHandleQuietPress : public FunctionHandleTest, public testing::WithParamInterface<QuietPress>
{
};
} // namespace

// Neither a press and release on the graph nor a marquee records a step or
// moves the graph.
TEST_P(FunctionHandleQuietPress, RecordsNothing)
{
    const QuietPress& press = GetParam();
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    const wxPoint lift(0, press.offGraph ? -60 : 0);
    const wxPoint from = OnGraph(press.from) + lift;
    const wxPoint to = OnGraph(press.to) + lift;
    if (from == to)
        Click(from);
    else
        DragFinely(from, to);
    EXPECT_EQ(Value(L"a"), 0.25);
    EXPECT_EQ(Value(L"b"), 0.5);
    EXPECT_EQ(PointCount(), 0u);
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(FunctionHandleQuietPresses, FunctionHandleQuietPress,
                         testing::Values(QuietPress{"ClickOnTheGraph", 2, 2, false},
                                         QuietPress{"MarqueeAboveTheGraph", 0, 2, true}),
                         [](const testing::TestParamInfo<QuietPress>& info) { return info.param.name; });

TEST_F(FunctionHandleTest, ControlPointsShowWhiteCirclesAndTheirValues)
{
    MakeGraph(L"a*X^2 + b", {{L"a", 0.25}, {L"b", 0.5}}, -1);
    DragFinely(OnGraph(2), OnGraph(2) + wxPoint(0, -40));
    ASSERT_EQ(PointCount(), 1u);
    const wxPoint at = Zoom().ModelToDevicePixel(Handle()->GetControlPoints().front().position);
    EXPECT_LT(PixelsOff(at), 1.5) << "the point rides on the graph";
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(HasInkNear(capture, at + wxPoint(0, -6), 0)) << "the circle's top";
    EXPECT_TRUE(HasInkNear(capture, at + wxPoint(-6, 0), 0)) << "the circle's left";
    EXPECT_FALSE(HasInkNear(capture, at + wxPoint(0, -3), 1)) << "white inside over the graph";
    // A click on empty space drops the selection and with it the handle.
    Click(at + wxPoint(-120, 100));
    ASSERT_FALSE(Handle());
    view->PaintNow();
    Settle();
    const wxImage plain = CaptureWindow(view->GetCanvas());
    // The value below and right of the point, where the graph is not.
    bool inkPlain = false;
    bool inkLabel = false;
    for (int dy = 8; dy <= 20; dy += 2)
        for (int dx = 8; dx <= 40; dx += 2)
        {
            inkPlain = inkPlain || HasInkNear(plain, at + wxPoint(dx, dy), 0);
            inkLabel = inkLabel || HasInkNear(capture, at + wxPoint(dx, dy), 0);
        }
    EXPECT_FALSE(inkPlain);
    EXPECT_TRUE(inkLabel) << "the value label";
}
