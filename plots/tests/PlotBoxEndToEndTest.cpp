// A plot box of a figure made through the document's operations, drawn into
// the page as the view draws it, traced on a shown plot window, and
// following the renaming and deletion of its results.

#include "algebra/expr/SymExpressionObject.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqPlotBox.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "plots/PlotsLibrary.h"
#include "plots/plot/tqPlotModes.h"
#include "plots/tests/PlotTestSupport.h"
#include "widgets/tests/SimulatedPointer.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace
{

// 400 by 300 pixels show a from -2.5 to 2.5 and f from -2 to 4: 80 pixels
// per unit across, 50 up; the origin is pixel (200, 200).
const wxRect2DDouble View(-2.5, -2, 5, 6);

class PlotBoxEndToEnd : public EditOperations
{
protected:
    void SetUp() override
    {
        InitializePlotsLibrary();
        SymScalar a(ZRName::FromText(L"a"), ZRReal(0.5));
        a.SetVariableRange(ZRReal(-2), ZRReal(2));
        document->GetEngine()->SetVariables({a});
        f = Named(L"f", L"a^2-1");
        g = Named(L"g", L"sin(a)");
        ASSERT_TRUE(f && g);
        ASSERT_TRUE(document->GetVariables().GetVariable(L"a", variable));
        auto data = std::make_shared<tqPlotData>();
        data->SetVariable(variable);
        data->SetRange(variable.GetMinimum().Value(), variable.GetMaximum().Value());
        for (const wchar_t* name : {L"f", L"g"})
        {
            tqResult result;
            ASSERT_TRUE(document->FindExpressionResult(name, result));
            data->AddResult(result);
        }
        data->SetViewRect(View, 400, 300);
        box = document->AddPlotBox(wxRect2DDouble(0, 0, 400, 300), data);
        ASSERT_TRUE(box);
        ASSERT_NE(box->GetPlotWindow(), nullptr) << "the plots' factory made the box's window";
    }

    // A named expression, compiled so that its result has its input.
    tqItemPtr Named(const wchar_t* name, const wchar_t* text)
    {
        const tqItemPtr made = Tool("Expression",
                                    [&]
                                    {
                                        tqResultDisplayOptions options;
                                        options.SetRequestedName(ZRName::FromText(name));
                                        return document->AddExpression(0, 0, Layout(text), 0, nullptr, &options,
                                                                       false);
                                    });
        const auto expression = std::dynamic_pointer_cast<tqExpression>(made);
        EXPECT_TRUE(expression && expression->Compile(*document.Get(), *document->GetEngine()));
        return made;
    }

    wxImage DrawnBox()
    {
        wxBitmap bitmap(400, 300);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            box->Draw(dc, wxRect(0, 0, 400, 300), 255);
        }
        return bitmap.ConvertToImage();
    }

    TextLayoutScope layouts;
    tqVariable variable;
    tqItemPtr f;
    tqItemPtr g;
    std::shared_ptr<tqPlotBox> box;
};

bool Near(const wxImage& image, int x, int y, const wxColour& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (std::abs(image.GetRed(x + dx, y + dy) - colour.Red()) < 40 &&
                std::abs(image.GetGreen(x + dx, y + dy) - colour.Green()) < 40 &&
                std::abs(image.GetBlue(x + dx, y + dy) - colour.Blue()) < 40)
                return true;
    return false;
}

wxPoint Pixel(double a, double value)
{
    return PlotToPixelInRect(wxRealPoint(a, value), wxRect(0, 0, 400, 300), 0, 1, 80, 50);
}

TEST_F(PlotBoxEndToEnd, TheBoxDrawsBothCurvesInTheirLayerColoursAndTheAxesThroughTheOrigin)
{
    const wxImage image = DrawnBox();
    const tqPlotData& data = *box->GetPlotData();
    for (const double a : {-2.0, -1.0, 0.0, 1.0, 2.0})
    {
        const wxPoint p = Pixel(a, a * a - 1);
        EXPECT_TRUE(Near(image, p.x, p.y, data.GetLayerColour(0))) << "f at a = " << a;
    }
    for (const double a : {-1.5, -0.5, 0.5, 1.5})
    {
        const wxPoint p = Pixel(a, std::sin(a));
        EXPECT_TRUE(Near(image, p.x, p.y, data.GetLayerColour(1))) << "g at a = " << a;
    }
    int onXAxis = 0;
    int onYAxis = 0;
    for (int i = 20; i < 280; i += 10)
    {
        onXAxis += Near(image, i + 60, 200, data.GetAxisColour());
        onYAxis += Near(image, 200, i, data.GetAxisColour());
    }
    EXPECT_GT(onXAxis, 20);
    EXPECT_GT(onYAxis, 20);
}

// The value of f as the document's current values give it.
double ValueOfF(tqDoc& document)
{
    tqResult result;
    EXPECT_TRUE(document.FindExpressionResult(L"f", result));
    const SymExpression input = result.GetInputExpression().GetExpression(0);
    if (!input.Object() || input.Object()->TypeCode() != ScalarExpressionKind)
        return NAN;
    SymScalar measured = *static_cast<const SymScalar*>(input.Object());
    measured.Reevaluate();
    return measured.Value().Value();
}

TEST_F(PlotBoxEndToEnd, PaintingSamplesTheSharedNodesWithoutChangingTheDocumentsValues)
{
    const double before = variable.GetNumber().Value();
    const double valueBefore = ValueOfF(*document.Get());
    DrawnBox();
    PlotFrame window(box->GetPlotData());
    window.Paint();
    tqVariable after;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"a", after));
    EXPECT_EQ(after.GetNumber().Value(), before);
    EXPECT_EQ(ValueOfF(*document.Get()), valueBefore);
}

TEST_F(PlotBoxEndToEnd, TracingNearTheCurveOfFReportsItsPointAndShowsTheCross)
{
    PlotFrame window(box->GetPlotData());
    TestPlot& plot = *window.plot;
    std::vector<wxString> traced;
    plot.Bind(tqEVT_PLOT_TRACE, [&](wxCommandEvent& event) { traced.push_back(event.GetString()); });
    plot.StartTraceMode();
    window.Paint();
    wxUIActionSimulator simulator;
    const wxPoint onF = Pixel(1, 0);
    MovePointer(simulator, plot.ClientToScreen(onF + wxPoint(1, 1)));
    window.Paint();
    ASSERT_FALSE(traced.empty());
    double x = 0;
    double y = 0;
    ASSERT_EQ(std::sscanf(traced.back().utf8_str(), "(%lf, %lf)", &x, &y), 2) << traced.back();
    EXPECT_NEAR(x, 1, 1.0 / 80);
    EXPECT_NEAR(y, 0, 1.0 / 50 * 2);
    const wxImage image = plot.CaptureBackBuffer();
    for (const wxPoint corner : {wxPoint(-3, -3), wxPoint(3, -3), wxPoint(-3, 3)})
        EXPECT_TRUE(Near(image, onF.x + corner.x, onF.y + corner.y, *wxBLACK)) << "the cross's arm " << corner.x;
}

TEST_F(PlotBoxEndToEnd, RenamingAndDeletingResultsReachTheBoxesLayers)
{
    ASSERT_TRUE(document->RenameItem(f, "h", 1, false));
    auto* plot = dynamic_cast<tqPlot*>(box->GetPlotWindow());
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->GetLayers().size(), 4u);
    EXPECT_EQ(plot->GetLayers()[2]->GetName(), "h");
    Select({g});
    document->RemoveSelectedItems();
    ASSERT_EQ(box->GetPlotData()->GetResults().size(), 1u);
    EXPECT_EQ(box->GetPlotData()->GetResultName(0), "h");
    ASSERT_EQ(plot->GetLayers().size(), 3u);
    EXPECT_EQ(plot->GetLayers()[2]->GetName(), "h");
}

TEST_F(PlotBoxEndToEnd, ANewBoxShowsBothEndsOfAStraightLine)
{
    ASSERT_TRUE(Named(L"s", L"3*a+7"));
    tqResult line;
    ASSERT_TRUE(document->FindExpressionResult(L"s", line));
    auto data = std::make_shared<tqPlotData>();
    data->SetVariable(variable);
    data->SetRange(-2, 2);
    data->AddResult(line);
    // A new record has no view yet, as the Create Plot dialog leaves it: the
    // box's window fits it to its curve.
    data->SetBoundary(0, 0, 0, 0);
    const std::shared_ptr<tqPlotBox> made = document->AddPlotBox(wxRect2DDouble(0, 400, 400, 300), data);
    ASSERT_TRUE(made);
    ASSERT_GT(data->GetBoundaryHeight(), 0);
    // The figure shows the record's view in the box's rectangle and hands
    // the box its record before it draws.
    data->SetViewRect(data->GetBoundary(), 400, 300);
    made->SetPlotData(data);
    wxBitmap bitmap(400, 300);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        made->Draw(dc, wxRect(0, 0, 400, 300), 255);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect whole(0, 0, 400, 300);
    // A pixel in from each end of the x range, where the line is at 1 and 13.
    for (const double a : {-2 + 2 / data->GetXScale(), 2 - 2 / data->GetXScale()})
    {
        const wxPoint p = PlotToPixelInRect(wxRealPoint(a, 3 * a + 7), whole, data->GetXPan(),
                                            data->GetYPan(), data->GetXScale(), data->GetYScale());
        ASSERT_TRUE(wxRect(1, 1, 398, 298).Contains(p)) << "the end at a = " << a << " is inside the box";
        EXPECT_TRUE(Near(image, p.x, p.y, data->GetLayerColour(0))) << "the line is drawn at a = " << a;
    }
}

} // namespace
