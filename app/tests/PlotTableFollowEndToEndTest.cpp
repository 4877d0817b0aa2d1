// A plot box and a table box of a triangle's area against one of its
// constrained sides, in the program's main frame: the other side is typed
// into the Variables pane, stepped with the pane's slider, a vertex is
// dragged, the last change undone, and the drawing saved and opened again.
// After each the plot's samples and the table's cells are the document's
// own values at their side. A right triangle's boxes follow every change of
// its other leg as the program shows them by itself: typed, undone and
// redone, stepped with the slider and played.

#include "algebra/expr/SymExpressionObject.h"
#include "app/panels/tqToolPanelVariables.h"
#include "app/tests/SteppedClock.h"
#include "app/tests/VariablesPaneList.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqTableBox.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/SymVariableArray.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlot.h"
#include "plots/plot/tqVariablePlot.h"
#include "plots/table/tqTable.h"
#include "view/core/ModeKinds.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
using namespace std::chrono_literals;

class PlotTableFollow : public PaneDrawingFrame
{
protected:
    void TearDown() override
    {
        // The items go before their document.
        vertices.clear();
        area.reset();
        plotBox.reset();
        tableBox.reset();
        if (!savedPath.empty())
            wxRemoveFile(savedPath);
        PaneDrawingFrame::TearDown();
    }

    template <class Kind> Kind* Control(const char* id)
    {
        return dynamic_cast<Kind*>(wxWindow::FindWindowById(XRCID(id), frame));
    }

    // The command as the frame's menu sends it (the simulator cannot open
    // the toolkit's menus).
    void Send(const char* name)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(name));
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        Settle();
    }

    // The vertex drawn nearest to the canvas pixel.
    tqItemPtr VertexAt(const wxPoint& pixel)
    {
        tqItemPtr nearest;
        double best = 1e300;
        for (const auto& point : AllItemsOf<tqPoint>(*document))
        {
            s_point position(0, 0);
            if (!point->GetPosition(position))
                continue;
            const wxPoint at = Pixel(position);
            const double d = std::hypot(at.x - pixel.x, at.y - pixel.y);
            if (d < best)
            {
                best = d;
                nearest = point;
            }
        }
        return nearest;
    }

    // The items at the two places picked by a click and a Shift-click with
    // the selection tool.
    void SelectPair(const wxPoint& from, const wxPoint& to)
    {
        Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
        OutwaitDoubleClick();
        CanvasClick(from);
        OutwaitDoubleClick();
        keys.KeyDown(WXK_SHIFT);
        Settle();
        CanvasClick(to);
        keys.KeyUp(WXK_SHIFT);
        Settle();
        ASSERT_EQ(document->GetSelectionCount(), 2);
    }

    // Two vertices picked, their distance constrained through the Constrain
    // pane; the new value's editor is left as it opened, which keeps its
    // name.
    void ConstrainSide(const wxPoint& from, const wxPoint& to)
    {
        SelectPair(from, to);
        if (HasFatalFailure())
            return;
        Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_DISTANCE");
        view->EndInPlaceEditing();
        Settle();
        ASSERT_EQ(Steps().back(), "Add Distance Constraint");
    }

    void WaitForArea()
    {
        SettleUntil([&] { return area->GetResult().state == ResultComplete; }, 60s);
        ASSERT_EQ(area->GetResult().state, ResultComplete);
    }

    // The triangle, its sides a and b, its area, a plot and a table of the
    // area against a from 0.8 a to 1.2 a.
    void BuildFigure()
    {
        DrawConstrainedTriangle();
        if (HasFatalFailure())
            return;
        const double a = sideA.GetNumber().Value();
        InsertBoxes(0.8 * a, 1.2 * a, wxRect2DDouble(0.7 * a, 0, 0.6 * a, 2 * SolvedArea()));
    }

    // The triangle of the corners with its sides a and b constrained, and
    // its area measured.
    void DrawConstrainedTriangle()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
        for (const wxPoint& corner : {corners[0], corners[1], corners[2], corners[0]})
            CanvasClick(corner);
        for (int i = 0; i < 3; ++i)
            vertices.push_back(VertexAt(corners[i]));
        ASSERT_TRUE(vertices[0] && vertices[1] && vertices[2]);
        ConstrainSide(corners[0], corners[1]);
        ConstrainSide(corners[1], corners[2]);
        ASSERT_TRUE(document->GetVariables().GetVariable(L"a", sideA));
        tqVariable sideB;
        ASSERT_TRUE(document->GetVariables().GetVariable(L"b", sideB));

        const auto polygons = AllItemsOf<tqPolygon>(*document);
        ASSERT_EQ(polygons.size(), 1u);
        document->DeselectAll();
        document->SetItemsSelected({polygons[0]}, true, true);
        document->SelectionChanged();
        Send("CALC_AREA_SYMBOLIC");
        const auto areas = AllItemsOf<tqAreaMeasure>(*document);
        ASSERT_EQ(areas.size(), 1u);
        area = areas[0];
        WaitForArea();
    }

    // The boxes as the plot and table tools make them, without their
    // dialogs, each its own step: the area over a's run, plotted in the
    // view, and tabled in five rows.
    void InsertBoxes(double from, double to, const wxRect2DDouble& plotView)
    {
        auto plotData = std::make_shared<tqPlotData>();
        plotData->SetVariable(sideA);
        plotData->SetRange(from, to);
        plotData->AddResult(area->GetResult());
        plotData->SetViewRect(plotView, 300, 200);
        auto tableData = std::make_shared<tqTableData>();
        tableData->SetVariable(sideA);
        tableData->SetRange(from, to);
        tableData->SetRows(5);
        tableData->AddResult(area->GetResult());
        {
            tqDocUndo step(document, "Insert Plot");
            document->AddPlotBox(wxRect2DDouble(420, 20, 300, 200), plotData);
            step.unchanged = false;
        }
        {
            tqDocUndo step(document, "Insert Table");
            document->AddTableBox(wxRect2DDouble(420, 260, 300, 160), tableData);
            step.unchanged = false;
        }
        // As the tools show what they inserted.
        document->UpdateAllViews();
        Settle();
        FindBoxes();
    }

    void FindBoxes()
    {
        const auto plots = AllItemsOf<tqPlotBox>(*document);
        const auto tables = AllItemsOf<tqTableBox>(*document);
        ASSERT_EQ(plots.size(), 1u);
        ASSERT_EQ(tables.size(), 1u);
        plotBox = plots[0];
        tableBox = tables[0];
        const auto areas = AllItemsOf<tqAreaMeasure>(*document);
        ASSERT_EQ(areas.size(), 1u);
        area = areas[0];
    }

    double VertexDistance(int i, int j)
    {
        s_point p(0, 0), q(0, 0);
        EXPECT_TRUE(vertices[i]->GetPosition(p) && vertices[j]->GetPosition(q));
        return std::hypot(p.x.Value() - q.x.Value(), p.y.Value() - q.y.Value());
    }

    // The area of the triangle as the document solves it.
    double SolvedArea()
    {
        s_point p[3]{s_point(0, 0), s_point(0, 0), s_point(0, 0)};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(vertices[i]->GetPosition(p[i]));
        return std::abs((p[1].x.Value() - p[0].x.Value()) * (p[2].y.Value() - p[0].y.Value()) -
                        (p[2].x.Value() - p[0].x.Value()) * (p[1].y.Value() - p[0].y.Value())) /
               2;
    }

    // The document's area with a at each value: the area measure's exact
    // result over the document's current values, which at the current a is
    // the area of the solved triangle.
    std::vector<double> DocumentAreas(const std::vector<double>& at)
    {
        const SymExpression input = area->GetResult().GetInputExpression().GetExpression(0);
        EXPECT_TRUE(input.Object() && input.Object()->TypeCode() == ScalarExpressionKind);
        if (!input.Object() || input.Object()->TypeCode() != ScalarExpressionKind)
            return std::vector<double>(at.size(), NAN);
        SymScalar exact = *static_cast<const SymScalar*>(input.Object());
        exact.Reevaluate();
        SymScalar a;
        EXPECT_TRUE(FindNamedVariable(exact, L"a", a));
        EXPECT_NEAR(exact.Value().Value(), SolvedArea(), 1e-9) << "the exact area is the solved one";
        std::vector<double> areas;
        for (const double x : at)
            areas.push_back(exact.EvaluateAt(a, ZRReal(x)).Value());
        return areas;
    }

    // The curve as the canvas last drew the box.
    std::list<GraphSegment> PlotSamples()
    {
        auto* plot = dynamic_cast<tqPlot*>(plotBox->GetPlotWindow());
        EXPECT_NE(plot, nullptr);
        if (plot == nullptr)
            return {};
        for (const auto& layer : plot->GetLayers())
            if (const auto* curve = dynamic_cast<const tqVariablePlot*>(layer.get()))
                return curve->GetSegments();
        ADD_FAILURE() << "no curve";
        return {};
    }

    // The plot's samples and the table's cells, as the canvas shows them
    // after the change, against the document's values at their a.
    void ExpectBoxesFollowTheDocument(const char* after)
    {
        SCOPED_TRACE(after);
        // The area is worked out again in the background; the boxes take
        // it when it comes.
        WaitForArea();
        view->GetCanvas()->Refresh();
        view->GetCanvas()->Update();
        Settle();
        const std::list<GraphSegment> samples = PlotSamples();
        ASSERT_GE(samples.size(), 4u);
        std::vector<double> at;
        std::vector<double> shown;
        // Three samples inside the plotted run of a: the box's view may
        // show more of the curve.
        const tqPlotData& data = *plotBox->GetPlotData();
        std::vector<const GraphSegment*> inside;
        for (const GraphSegment& segment : samples)
            if (segment.start.x.Value() >= data.GetMinimum() && segment.start.x.Value() <= data.GetMaximum())
                inside.push_back(&segment);
        ASSERT_GE(inside.size(), 3u);
        for (const size_t i : {size_t(0), inside.size() / 2, inside.size() - 1})
        {
            at.push_back(inside[i]->start.x.Value());
            shown.push_back(inside[i]->start.y.Value());
        }
        auto* table = dynamic_cast<tqTable*>(tableBox->GetTableWindow());
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->GetNumberRows(), 5);
        std::vector<wxString> cells;
        const tqTableData& rows = *tableBox->GetTableData();
        for (int row = 0; row < 5; row += 2)
        {
            const double x = rows.GetMinimum() + row * (rows.GetMaximum() - rows.GetMinimum()) / 4;
            EXPECT_EQ(table->GetCellValue(row, 0), wxString::Format("%f", x));
            at.push_back(x);
            cells.push_back(table->GetCellValue(row, 1));
        }
        const std::vector<double> expected = DocumentAreas(at);
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i], expected[i], 1e-9) << "plot at a = " << at[i];
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i], wxString::Format("%f", expected[shown.size() + i])) << "table at a = " << at[shown.size() + i];
    }

    void SelectVariable(const wxString& name) { SelectVariableRow(frame, name); }

    // The text typed into the pane's value field over what it holds, and
    // Enter.
    void TypeValue(const wxString& text)
    {
        auto* value = Control<wxTextCtrl>("wxID_PVD_VALUE");
        ASSERT_NE(value, nullptr);
        ClickInMiddle(value);
        keys.Char('a', wxMOD_CONTROL);
        keys.Text(text.utf8_str());
        keys.Char(WXK_RETURN);
        Settle();
    }

    // Two steps of the pane's slider by the keyboard.
    void StepSlider()
    {
        auto* slider = Control<wxSlider>("wxID_PVD_SLIDER");
        ASSERT_NE(slider, nullptr);
        ClickInMiddle(slider);
        Settle();
        slider->SetFocus();
        Settle();
        keys.Char(WXK_RIGHT);
        Settle();
        keys.Char(WXK_RIGHT);
        Settle();
    }

    // A key held with Control on the canvas: Z undoes, Y redoes.
    void PressOnCanvas(char key)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(key, wxMOD_CONTROL);
        Settle();
    }

    // The value the document holds for the variable.
    double VariableValue(const wchar_t* name)
    {
        tqVariable variable;
        EXPECT_TRUE(document->GetVariables().GetVariable(name, variable)) << name;
        return variable.GetNumber().Value();
    }

    // The table's cells of the area as the table window shows them; empty
    // when its rows are not the table's.
    std::vector<std::string> TableAreas()
    {
        auto* table = dynamic_cast<tqTable*>(tableBox->GetTableWindow());
        if (table == nullptr || table->GetNumberRows() != 5 || table->GetNumberCols() < 2)
            return {};
        std::vector<std::string> cells;
        for (int row = 0; row < 5; ++row)
            cells.push_back(table->GetCellValue(row, 1).ToStdString());
        return cells;
    }

    // The cells of a b / 2 at the table's rows of a.
    std::vector<std::string> RightTriangleAreas(double b)
    {
        const tqTableData& rows = *tableBox->GetTableData();
        std::vector<std::string> cells;
        for (int row = 0; row < 5; ++row)
        {
            const double a = rows.GetMinimum() + row * (rows.GetMaximum() - rows.GetMinimum()) / 4;
            cells.push_back(wxString::Format("%f", a * b / 2).ToStdString());
        }
        return cells;
    }

    // How far the ends of the stretches of the curve the canvas last drew in
    // the plot box, over the plotted run of a, stray from a b / 2, which is
    // straight in a; infinite when the stretches leave part of the run out.
    double PlotStraysFromRightTriangle(double b)
    {
        const tqPlotData& data = *plotBox->GetPlotData();
        double covered = data.GetMinimum();
        double farthest = 0;
        std::list<GraphSegment> samples = PlotSamples();
        samples.sort([](const GraphSegment& p, const GraphSegment& q)
                     { return std::min(p.start.x, p.end.x) < std::min(q.start.x, q.end.x); });
        for (const GraphSegment& segment : samples)
        {
            const double from = std::min(segment.start.x, segment.end.x).Value();
            const double to = std::max(segment.start.x, segment.end.x).Value();
            if (to < data.GetMinimum() || from > data.GetMaximum())
                continue;
            if (from > covered)
                return INFINITY;
            covered = std::max(covered, to);
            for (const s_point& end : {segment.start, segment.end})
                farthest = std::max(farthest, std::abs(end.y.Value() - end.x.Value() * b / 2));
        }
        return covered >= data.GetMaximum() ? farthest : INFINITY;
    }

    // The boxes show the right triangle's area with the leg b as the
    // program draws them by itself after the change: the area is worked
    // out again in the background, and the canvas repaints once the boxes
    // take it.
    void ExpectRightTriangleBoxes(double b, const char* after)
    {
        SCOPED_TRACE(after);
        SettleUntil([&] { return TableAreas() == RightTriangleAreas(b) && PlotStraysFromRightTriangle(b) <= 1e-9; },
                    60s);
        EXPECT_EQ(TableAreas(), RightTriangleAreas(b)) << "b = " << b;
        EXPECT_LE(PlotStraysFromRightTriangle(b), 1e-9) << "b = " << b;
    }

    tqToolPanelVariables* VariablesPane()
    {
        return dynamic_cast<tqToolPanelVariables*>(
            frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_VARIABLES_AUI")).window);
    }

    std::vector<wxPoint> corners{{100, 100}, {300, 110}, {200, 250}};
    std::vector<tqItemPtr> vertices;
    tqVariable sideA;
    std::shared_ptr<tqAreaMeasure> area;
    std::shared_ptr<tqPlotBox> plotBox;
    std::shared_ptr<tqTableBox> tableBox;
    wxString savedPath;
    wxUIActionSimulator keys;
};

TEST_F(PlotTableFollow, ThePlotAndTableFollowEveryChangeOfTheFigure)
{
    BuildFigure();
    if (HasFatalFailure())
        return;
    ExpectBoxesFollowTheDocument("the boxes were made");

    // b typed into the Variables pane's value field.
    SelectVariable("b");
    if (HasFatalFailure())
        return;
    const double b = VertexDistance(1, 2);
    const wxString typed = wxString::Format("%g", std::round(b * 0.6 * 1000) / 1000);
    TypeValue(typed);
    ASSERT_EQ(Steps().back(), "Set Variable Value");
    double number = 0;
    ASSERT_TRUE(typed.ToCDouble(&number));
    ASSERT_NEAR(VertexDistance(1, 2), number, 1e-9);
    ExpectBoxesFollowTheDocument("b was typed");

    // Two steps of the pane's slider by the keyboard.
    const double beforeSlider = VertexDistance(1, 2);
    StepSlider();
    ASSERT_GT(std::abs(VertexDistance(1, 2) - beforeSlider), 1e-6) << "the slider moved b";
    ExpectBoxesFollowTheDocument("the slider moved b");

    // The third vertex dragged with the selection tool.
    Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    OutwaitDoubleClick();
    s_point third(0, 0);
    ASSERT_TRUE(vertices[2]->GetPosition(third));
    const wxPoint from = Pixel(third);
    const double areaBeforeDrag = SolvedArea();
    CanvasDrag({from, from + wxPoint(20, 0), from + wxPoint(40, 10)});
    ASSERT_EQ(Steps().back(), "Drag");
    ASSERT_GT(std::abs(SolvedArea() - areaBeforeDrag), 1e-6) << "the drag changed the area";
    ExpectBoxesFollowTheDocument("a vertex was dragged");

    // The drag undone with Ctrl+Z.
    PressOnCanvas('z');
    FindBoxes();
    vertices = {VertexAt(corners[0]), VertexAt(corners[1]), VertexAt(Pixel(third))};
    EXPECT_NEAR(SolvedArea(), areaBeforeDrag, 1e-9);
    ExpectBoxesFollowTheDocument("the drag was undone");

    // Saved, closed and opened again.
    savedPath = wxFileName::CreateTempFileName("plots") + ".qv";
    ASSERT_TRUE(document->OnSaveDocument(savedPath));
    std::vector<s_point> positions;
    for (const tqItemPtr& vertex : vertices)
    {
        s_point p(0, 0);
        ASSERT_TRUE(vertex->GetPosition(p));
        positions.push_back(p);
    }
    document->Modify(false);
    vertices.clear();
    area.reset();
    plotBox.reset();
    tableBox.reset();
    CloseAndReopen(savedPath);
    if (HasFatalFailure())
        return;
    vertices.clear();
    for (const s_point& p : positions)
        vertices.push_back(VertexAt(Pixel(p)));
    FindBoxes();
    WaitForArea();
    ExpectBoxesFollowTheDocument("the drawing was opened again");
}
TEST_F(PlotTableFollow, EveryChangeOfAVariableReachesTheBoxesOfARightTriangle)
{
    // The right angle at the second corner, between the legs a and b.
    corners = {{100, 100}, {300, 100}, {300, 250}};
    DrawConstrainedTriangle();
    if (HasFatalFailure())
        return;
    SelectPair((corners[0] + corners[1]) / 2, (corners[1] + corners[2]) / 2);
    if (HasFatalFailure())
        return;
    Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_PERPENDICULAR");
    Settle();
    ASSERT_EQ(Steps().back(), "Add Perpendicular Constraint");
    WaitForArea();
    ASSERT_NEAR(SolvedArea(), VariableValue(L"a") * VariableValue(L"b") / 2, 1e-9);
    InsertBoxes(1, 3, wxRect2DDouble(0.5, 0, 3, 30));
    Settle();
    FindBoxes();
    if (HasFatalFailure())
        return;
    const double drawnB = VariableValue(L"b");
    ExpectRightTriangleBoxes(drawnB, "the boxes were made");

    SelectVariable("b");
    TypeValue("10");
    ASSERT_EQ(Steps().back(), "Set Variable Value");
    ASSERT_NEAR(VertexDistance(1, 2), 10, 1e-9);
    ExpectRightTriangleBoxes(10, "b was typed");

    PressOnCanvas('z');
    ASSERT_NEAR(VariableValue(L"b"), drawnB, 1e-9);
    FindBoxes();
    ExpectRightTriangleBoxes(drawnB, "the typed value was undone");
    PressOnCanvas('y');
    ASSERT_NEAR(VariableValue(L"b"), 10, 1e-9);
    FindBoxes();
    ExpectRightTriangleBoxes(10, "the typed value was redone");

    SelectVariable("b");
    StepSlider();
    const double slid = VariableValue(L"b");
    ASSERT_GT(std::abs(slid - 10), 1e-6) << "the slider moved b";
    ExpectRightTriangleBoxes(slid, "the slider moved b");

    // Continuous play for a second of the pane's clock, then paused.
    tqToolPanelVariables* pane = VariablesPane();
    ASSERT_NE(pane, nullptr);
    SteppedClock* clock = InstallSteppedClock(*pane);
    auto* mode = Control<wxSpinButton>("wxID_PVD_MODE_SPINNER");
    ASSERT_NE(mode, nullptr);
    ChoosePlayMode(*mode, 1);
    ClickInMiddle(Control<wxWindow>("wxID_PVD_PLAY"));
    ASSERT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Playing);
    for (int tick = 0; tick < 4; ++tick)
        StepPaneClock(*pane, *clock, 250);
    ClickInMiddle(Control<wxWindow>("wxID_PVD_PAUSE"));
    ASSERT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Paused);
    const double played = VariableValue(L"b");
    ASSERT_GT(std::abs(played - slid), 1e-6) << "play moved b";
    ExpectRightTriangleBoxes(played, "play moved b");
    ClickInMiddle(Control<wxWindow>("wxID_PVD_STOP"));
    ASSERT_NEAR(VariableValue(L"b"), slid, 1e-9);
    ExpectRightTriangleBoxes(slid, "play was stopped");
}
} // namespace
