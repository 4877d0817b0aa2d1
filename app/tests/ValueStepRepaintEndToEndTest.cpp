// A new value of a variable, typed into the Variables pane or stepped with
// its slider, and a number typed in place over a constraint's value on the
// canvas, repaint over the kept frame only the items whose pictures the
// value changed, unless the figure holds what follows the variables as a
// whole (a trace) or takes its values as it is drawn (a plot or table box):
// over a table of figures, the first paint after the value covers only
// part of the canvas, or the whole of it, as the figure asks, and the
// canvas then shows what a paint of the whole canvas shows.

#include "algebra/expr/LookupMaps.h"
#include "algebra/tests/CaseName.h"
#include "app/panels/tqToolPanelVariables.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqVisualOutputData.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/ModeKinds.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "app/tests/VariablesPaneList.h"
#include "widgets/tests/PaintChecks.h"
#include "widgets/tests/SimulatedKeys.h"

namespace
{
// How the new value comes in.
enum class Input
{
    // Typed over the value field's text, then Enter.
    Typed,
    // Typed so twice, the second value counted: its step finds the figure
    // as the first one's repaint left it.
    TypedTwice,
    // A page of the slider's range, on the keyboard.
    Slider,
    // A number typed in place over the constraint's value, after a
    // double-click on it, then Enter.
    InPlace,
    // Typed so twice, the second number counted.
    InPlaceTwice
};

// What the first paint after the value covers.
enum class Painted
{
    // Less than a quarter of the canvas.
    Part,
    // The whole canvas.
    Whole,
    // Either: the items' values come from the background, whose results
    // repaint the figure when they come.
    Either
};

class ValueStepRepaint;

struct ValueCase
{
    const char* what;
    // Builds the figure over the variable a, whose value it returns.
    std::function<double(ValueStepRepaint&)> build;
    Input input;
    Painted painted;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.what;
}

class ValueStepRepaint : public NewDocumentFrame, public testing::WithParamInterface<ValueCase>
{
public:
    // The canvas pixel at the offset from the canvas's middle, in the model.
    s_point At(int dx, int dy)
    {
        const wxSize size = view->GetCanvasClientSize();
        return view->GetZoom()->DevicePixelToModel(wxPoint(size.x / 2 + dx, size.y / 2 + dy));
    }
    tqItemPtr Point(int dx, int dy) { return document->AddPoint(At(dx, dy), ZRReal(0)).lock(); }
    tqItemPtr Segment(const tqItemPtr& from, const tqItemPtr& to)
    {
        return document->AddLineSegment(from, to).lock();
    }
    // The canvas pixels' rectangle on the page.
    wxRect2DDouble PageRect(const wxRect& pixels)
    {
        const s_point from = view->GetZoom()->DevicePixelToPage(pixels.GetTopLeft());
        const s_point to = view->GetZoom()->DevicePixelToPage(pixels.GetBottomRight());
        return wxRect2DDouble(std::min(from.x, to.x).Value(), std::min(from.y, to.y).Value(),
                              std::abs((to.x - from.x).Value()), std::abs((to.y - from.y).Value()));
    }
    // Model units per canvas pixel.
    double Unit()
    {
        const s_point o = At(0, 0);
        const s_point x = At(100, 0);
        return std::hypot(x.x.Value() - o.x.Value(), x.y.Value() - o.y.Value()) / 100;
    }
    static double Distance(const tqItemPtr& p, const tqItemPtr& q)
    {
        s_point a(0, 0), b(0, 0);
        EXPECT_TRUE(p->GetPosition(a) && q->GetPosition(b));
        return std::hypot(a.x.Value() - b.x.Value(), a.y.Value() - b.y.Value());
    }

    // The variable a of the value, known to the engine and the document.
    void MakeVariable(double value)
    {
        document->GetEngine()->SetVariables({SymScalar(std::wstring(L"a"), ZRReal(value))});
        document->GetVariables().SyncFromEngine();
    }
    // The engine's own a, for expressions that follow it.
    SymScalar Variable()
    {
        for (const SymScalar& variable : document->GetEngine()->GetVariables())
            if (SymScalarLookupMap::KeyOf(variable) == L"a")
                return variable;
        ADD_FAILURE() << "no variable a";
        return SymScalar();
    }
    static tqValueObjectPtr A() { return tqValueObjectPtr(std::wstring(L"a"), 0); }

    // Two points held at the distance a, the second of which the value
    // moves, joined by a segment; a point and a segment that stay.
    double HeldPair()
    {
        p = Point(-120, 80);
        q = Point(40, 80);
        Segment(p, q);
        Segment(Point(-200, -150), Point(-60, -170));
        const double a = Distance(p, q);
        MakeVariable(a);
        constraint = document->AddDistanceConstraint(p, q, A()).lock();
        EXPECT_TRUE(constraint);
        return a;
    }

    // The graph of a (X - x0)² + y0 about the canvas's middle, over a
    // stretch of 120 pixels, and a point away from it.
    double FunctionGraph()
    {
        const double unit = Unit();
        const double a = 40 * unit / std::pow(60 * unit, 2);
        MakeVariable(a);
        Point(-250, -150);
        const s_point middle = At(0, 0);
        const SymScalar x(std::wstring(L"X"), ZRReal(0));
        const SymScalar shifted = x - SymScalar(middle.x);
        const SymScalar body = Variable() * shifted * shifted + SymScalar(middle.y);
        EXPECT_TRUE(document
                        ->AddFunction(x, body, x, 0, ZRReal(middle.x.Value() - 60 * unit),
                                      ZRReal(middle.x.Value() + 60 * unit))
                        .lock());
        return a;
    }

    // A circle about a centre through a point, its radius a.
    double CircleOfRadius()
    {
        const tqItemPtr centre = Point(100, -60);
        const tqItemPtr through = Point(150, -60);
        const tqItemPtr circle = document->AddCircle(centre, through).lock();
        EXPECT_TRUE(circle);
        Segment(Point(-250, 150), Point(-150, 170));
        const double a = Distance(centre, through);
        MakeVariable(a);
        EXPECT_TRUE(document->AddCircleRadiusConstraint(circle, A()).lock());
        return a;
    }

    // A triangle with its side a and its area measured, the measure's
    // value shown beside it.
    double MeasuredTriangle()
    {
        const tqItemPtr first = Point(-80, 60);
        const tqItemPtr second = Point(40, 60);
        const tqItemPtr third = Point(-40, -40);
        for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, third}, std::pair{third, first}})
            Segment(from, to);
        const double a = Distance(first, second);
        MakeVariable(a);
        constraint = document->AddDistanceConstraint(first, second, A()).lock();
        EXPECT_TRUE(constraint);
        const tqItemPtr triangle =
            document
                ->AddPolygonFromPoints({first->GetEngineObject(), second->GetEngineObject(), third->GetEngineObject()},
                                       {})
                .lock();
        EXPECT_TRUE(triangle);
        area = document->AddAreaMeasure(triangle, 0, nullptr, nullptr, false).lock();
        EXPECT_TRUE(area);
        document->UpdateSymbolicResults(false);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        return a;
    }

    // The same with a plot box and a table box of the area over a.
    double TriangleWithBoxes()
    {
        const double a = MeasuredTriangle();
        tqVariable variable;
        EXPECT_TRUE(document->GetVariables().GetVariable(L"a", variable));
        auto plotData = std::make_shared<tqPlotData>();
        plotData->SetVariable(variable);
        plotData->SetRange(0.5 * a, 2 * a);
        plotData->AddResult(area->GetResultAt(0));
        plotData->SetViewRect(wxRect2DDouble(0.5 * a, 0, 1.5 * a, 4 * a * a), 200, 120);
        auto tableData = std::make_shared<tqTableData>();
        tableData->SetVariable(variable);
        tableData->SetRange(0.5 * a, 2 * a);
        tableData->SetRows(4);
        tableData->AddResult(area->GetResultAt(0));
        document->AddPlotBox(PageRect(wxRect(20, 20, 200, 120)), plotData);
        document->AddTableBox(PageRect(wxRect(20, 170, 200, 100)), tableData);
        return a;
    }

    // The held pair with a trace of its points as a runs over its range.
    double Traced()
    {
        const double a = HeldPair();
        EXPECT_TRUE(document->AddTrace(Variable(), ZRReal(0.5 * a), ZRReal(2 * a), ZRReal(8), {p, q}, false).lock());
        return a;
    }

protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        {
            tqDocUndo step(document, "Build");
            value = GetParam().build(*this);
            step.unchanged = false;
        }
        ASSERT_FALSE(HasFailure());
        tqVariable* variable = document->GetVariables().GetVariableRef(L"a");
        ASSERT_NE(variable, nullptr);
        variable->SetBounds(ZRReal(0), ZRReal(4 * value));
        document->GetVariables().UpdateVariable(L"a");
        pane = dynamic_cast<tqToolPanelVariables*>(
            frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_VARIABLES_AUI")).window);
        ASSERT_NE(pane, nullptr);
        tqToolPanelUpdate update;
        update.kind = 2;
        update.document = document;
        frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
        SelectVariable("a");
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        view->PaintNow();
        Settle();
    }

    void TearDown() override
    {
        area.reset();
        constraint.reset();
        p.reset();
        q.reset();
        NewDocumentFrame::TearDown();
    }

    template <class Kind> Kind* Control(const char* id)
    {
        return dynamic_cast<Kind*>(wxWindow::FindWindowById(XRCID(id), frame));
    }

    void SelectVariable(const wxString& name) { SelectVariableRow(frame, name); }

    double Value()
    {
        tqVariable variable;
        EXPECT_TRUE(document->GetVariables().GetVariable(L"a", variable));
        return variable.GetNumber().Value();
    }

    // The number typed in place over the constraint's value: a
    // double-click on the value opens its editor, which holds the value
    // chosen, and the typed number replaces it. The paint that shows it is
    // counted from Enter when asked.
    void TypeInPlace(double number, std::unique_ptr<PaintCounter>* paints = nullptr)
    {
        ASSERT_TRUE(constraint);
        tqCanvas* canvas = view->GetCanvas();
        bzShapeSet shapes;
        ASSERT_TRUE(view->GetShapeCache().GetItemShapes(constraint, shapes));
        const wxRect box = shapes.GetTargetBounds(view->GetImage(constraint)->GetValueSubpart());
        ASSERT_FALSE(box.IsEmpty()) << "the constraint shows no value";
        OutwaitDoubleClick();
        PointerDriver pointer(canvas);
        pointer.MoveTo(wxPoint(box.x + box.width / 2, box.y + box.height / 2));
        keys.MouseDblClick();
        ASSERT_TRUE(SettleUntil([this] { return view->GetCurrentModeKind() == ModeKind::EditSymbolic; },
                                std::chrono::seconds(10)))
            << "no editor opened";
        Settle();
        // The number is longer than the value, and shortened again, so that
        // the box grows and shrinks over the figure before Enter.
        TypeText(keys, (wxString::Format("%.4g", number) + "0").utf8_str());
        TypeKey(keys, WXK_BACK);
        Settle();
        if (paints != nullptr)
            *paints = std::make_unique<PaintCounter>(canvas);
        TypeKey(keys, WXK_RETURN);
        ASSERT_TRUE(
            SettleUntil([this] { return view->GetCurrentModeKind() == ModeKind::Select; }, std::chrono::seconds(10)))
            << "the editor stayed open";
    }

    // The new value comes in; the paint that shows it is counted from the
    // key that sets it.
    void ChangeValue(Input input, std::unique_ptr<PaintCounter>& paints)
    {
        if (input == Input::InPlace || input == Input::InPlaceTwice)
        {
            if (input == Input::InPlaceTwice)
            {
                TypeInPlace(1.25 * value);
                ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
                Settle();
            }
            TypeInPlace(1.5 * value, &paints);
            return;
        }
        if (input == Input::Typed || input == Input::TypedTwice)
        {
            auto* field = Control<wxTextCtrl>("wxID_PVD_VALUE");
            ASSERT_NE(field, nullptr);
            ClickInMiddle(field);
            if (input == Input::TypedTwice)
            {
                TypeKey(keys, 'a', wxMOD_CONTROL);
                TypeText(keys, wxString::Format("%.4g", 1.25 * value).utf8_str());
                TypeKey(keys, WXK_RETURN);
                ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
                Settle();
            }
            TypeKey(keys, 'a', wxMOD_CONTROL);
            TypeText(keys, wxString::Format("%.4g", 1.5 * value).utf8_str());
            paints = std::make_unique<PaintCounter>(view->GetCanvas());
            TypeKey(keys, WXK_RETURN);
            return;
        }
        auto* slider = Control<wxSlider>("wxID_PVD_SLIDER");
        ASSERT_NE(slider, nullptr);
        slider->SetFocus();
        Settle();
        paints = std::make_unique<PaintCounter>(view->GetCanvas());
        TypeKey(keys, WXK_PAGEUP);
    }

    double value = 0;
    // The held pair's points; the triangle's area.
    tqItemPtr p, q;
    tqItemPtr area;
    // The constraint that holds a.
    tqItemPtr constraint;
    tqToolPanelVariables* pane = nullptr;
    wxUIActionSimulator keys;
};

TEST_P(ValueStepRepaint, PaintsWhatTheValueChangedAndShowsWhatAFullRepaintShows)
{
    const ValueCase& c = GetParam();
    tqCanvas* canvas = view->GetCanvas();
    const wxImage before = CaptureWindow(canvas);
    const double old = Value();
    std::unique_ptr<PaintCounter> paints;
    ChangeValue(c.input, paints);
    ASSERT_NE(paints, nullptr);
    canvas->Update();
    if (c.input == Input::InPlace || c.input == Input::InPlaceTwice)
    {
        const wxCommand* last = document->GetCommandProcessor()->GetCurrentCommand();
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(last->GetName(), "Edit Symbolic Value") << "the typed number was not taken";
        if (p && q)
        {
            EXPECT_NEAR(Distance(p, q), 1.5 * value, 1e-3 * value) << "the pair did not take the number";
        }
    }
    else
    {
        ASSERT_NE(Value(), old) << "the value did not change";
    }
    ASSERT_GE(paints->count, 1) << "nothing was repainted";
    const wxRect client(canvas->GetClientSize());
    const wxRect first = paints->first;
    const std::string repainted = "the value repainted " + std::to_string(first.width) + " x " +
                                  std::to_string(first.height) + " of " + std::to_string(client.width) + " x " +
                                  std::to_string(client.height);
    if (c.painted == Painted::Part)
    {
        EXPECT_LT(first.width * first.height, client.width * client.height / 4) << repainted;
    }
    if (c.painted == Painted::Whole)
    {
        EXPECT_TRUE(first.Contains(client)) << repainted;
    }
    paints.reset();
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    Settle();
    const wxImage shown = CaptureWindow(canvas);
    ASSERT_EQ(before.GetSize(), shown.GetSize());
    EXPECT_GT(CountDifferingInFigure(before, shown), 0) << "the figure did not change";
    view->PaintNow();
    Settle();
    const wxImage full = CaptureWindow(canvas);
    ASSERT_EQ(shown.GetSize(), full.GetSize());
    EXPECT_EQ(CountDifferingInFigure(shown, full), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueStepRepaint,
    testing::Values(ValueCase{"a held pair, typed", &ValueStepRepaint::HeldPair, Input::Typed, Painted::Part},
                    ValueCase{"a held pair, by the slider", &ValueStepRepaint::HeldPair, Input::Slider, Painted::Part},
                    ValueCase{"a held pair, typed twice", &ValueStepRepaint::HeldPair, Input::TypedTwice,
                              Painted::Part},
                    ValueCase{"a function graph, typed", &ValueStepRepaint::FunctionGraph, Input::Typed, Painted::Part},
                    ValueCase{"a function graph, typed twice", &ValueStepRepaint::FunctionGraph, Input::TypedTwice,
                              Painted::Part},
                    ValueCase{"a circle of radius a, typed", &ValueStepRepaint::CircleOfRadius, Input::Typed,
                              Painted::Part},
                    ValueCase{"a circle of radius a, by the slider", &ValueStepRepaint::CircleOfRadius,
                              Input::Slider, Painted::Part},
                    ValueCase{"a triangle with its area measured, typed", &ValueStepRepaint::MeasuredTriangle,
                              Input::Typed, Painted::Either},
                    ValueCase{"a plot and a table of the area, typed", &ValueStepRepaint::TriangleWithBoxes,
                              Input::Typed, Painted::Whole},
                    ValueCase{"a trace, typed", &ValueStepRepaint::Traced, Input::Typed, Painted::Whole},
                    ValueCase{"a held pair, a number typed in place", &ValueStepRepaint::HeldPair, Input::InPlace,
                              Painted::Part},
                    ValueCase{"a held pair, numbers typed in place twice", &ValueStepRepaint::HeldPair,
                              Input::InPlaceTwice, Painted::Part},
                    ValueCase{"a triangle with its area measured, a number typed in place",
                              &ValueStepRepaint::MeasuredTriangle, Input::InPlace, Painted::Either},
                    ValueCase{"a plot and a table of the area, a number typed in place",
                              &ValueStepRepaint::TriangleWithBoxes, Input::InPlace, Painted::Whole},
                    ValueCase{"a trace, a number typed in place", &ValueStepRepaint::Traced, Input::InPlace,
                              Painted::Whole}),
    DescribedCaseName());
} // namespace
