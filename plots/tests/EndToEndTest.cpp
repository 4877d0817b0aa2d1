// A curve of the document sampled into a plot target, and drawn with both
// axes on a canvas that the real pointer pans.

#include "algebra/expr/SymExpressionObject.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "numeric/Graph.h"
#include "numeric/SymScalarFunction.h"
#include "plots/canvas/tqPlotAxis.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlotTarget.h"
#include "plots/tests/PlotTestSupport.h"
#include "widgets/tests/SimulatedPointer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <list>
#include <wx/image.h>
#include <wx/uiaction.h>

namespace
{

class PlotEndToEnd : public EditOperations
{
protected:
    // The curve of the named expression a^2 - 1 over a, sampled for a view
    // of 400 by 300 pixels from -5 to 5 across, where it stays inside the
    // view's height: ends clipped at the edge would lie on a chord.
    std::list<GraphSegment> SampledCurve()
    {
        tqResultDisplayOptions options;
        options.SetRequestedName(ZRName::FromText(L"f"));
        const auto expression =
            document->AddExpression(0, 0, Layout(L"a^2-1"), 0, nullptr, &options, false).lock();
        EXPECT_TRUE(expression);
        if (!expression)
            return {};
        // The input the evaluation starts from, as a plot of the result reads it.
        EXPECT_TRUE(expression->Compile(*document.Get(), *document->GetEngine()));
        const SymExpression input = expression->SymbolicResult().Evaluation().GetInput().GetExpression(0);
        if (!input.Object() || input.Object()->TypeCode() != ScalarExpressionKind)
        {
            ADD_FAILURE() << "the result's input is no scalar";
            return {};
        }
        const SymScalar curve = *static_cast<const SymScalar*>(input.Object());
        SymScalar a;
        EXPECT_TRUE(FindNamedVariable(curve, L"a", a));
        SimpleGraph graph(std::make_unique<SymScalarFunction>(curve, a));
        tqPlotTarget target(nullptr, wxRect(0, 0, 400, 300), s_point(0, 0), 40, 4);
        graph.PlotIn(target);
        std::list<GraphSegment> segments;
        target.Segments(segments);
        return segments;
    }

    TextLayoutScope layouts;
};

// Draws sampled segments as a layer.
class SegmentLayer : public tqPlotLayer
{
public:
    explicit SegmentLayer(std::list<GraphSegment> segments) : segments(std::move(segments))
    {
        pen = wxPen(*wxRED, 1);
    }

    void Plot(wxDC& dc, tqPlotCanvas& canvas) override
    {
        dc.SetPen(pen);
        const auto pixel = [&](const s_point& p)
        {
            return wxPoint(TruncatePixel((p.x.Value() - canvas.GetPosX()) * canvas.GetScaleX()),
                           TruncatePixel((canvas.GetPosY() - p.y.Value()) * canvas.GetScaleY()));
        };
        for (const GraphSegment& segment : segments)
            dc.DrawLine(pixel(segment.start), pixel(segment.end));
    }

private:
    std::list<GraphSegment> segments;
};

bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

bool IsGrey(const wxImage& image, int x, int y)
{
    const int r = image.GetRed(x, y);
    return r < 220 && r == image.GetGreen(x, y) && r == image.GetBlue(x, y);
}

// The rows of the x axis (a grey row across the whole width) and the lowest
// red pixel of the column, the vertex of the parabola.
int AxisRow(const wxImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        int grey = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            grey += IsGrey(image, x, y) ? 1 : 0;
        if (grey > image.GetWidth() * 3 / 4)
            return y;
    }
    return -1;
}

int LowestRedRow(const wxImage& image, int x)
{
    for (int y = image.GetHeight() - 1; y >= 0; --y)
        if (IsRed(image, x, y))
            return y;
    return -1;
}

int LeftmostRedColumnInRow(const wxImage& image, int y)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        if (IsRed(image, x, y))
            return x;
    return -1;
}

TEST_F(PlotEndToEnd, TheSampledCurveLiesOnTheExpressionInAscendingOrder)
{
    const std::list<GraphSegment> segments = SampledCurve();
    ASSERT_GT(segments.size(), 10u);
    double last = -HUGE_VAL;
    for (const GraphSegment& segment : segments)
    {
        for (const s_point& end : {segment.start, segment.end})
            EXPECT_NEAR(end.y.Value(), end.x.Value() * end.x.Value() - 1, 1e-9);
        EXPECT_GE(segment.start.x.Value(), last);
        EXPECT_GT(segment.end.x.Value(), segment.start.x.Value());
        last = segment.end.x.Value();
    }
    EXPECT_EQ(segments.front().start.x.Value(), -5);
    EXPECT_EQ(segments.back().end.x.Value(), 5);
}

TEST_F(PlotEndToEnd, ARightDragMovesTheAxisAndTheCurveByTheDraggedPixels)
{
    CanvasFrame window;
    TestCanvas& canvas = *window.canvas;
    canvas.SetDoubleBuffer(true);
    canvas.SetView(0, 0, 40, 4);
    canvas.AddLayer(new tqPlotAxisX("a", 1, true));
    canvas.AddLayer(new tqPlotAxisY("f", 1, true));
    canvas.AddLayer(new SegmentLayer(SampledCurve()));
    canvas.Refresh();
    canvas.Update();
    Settle();
    ASSERT_NE(canvas.GetBackBuffer(), nullptr);
    const wxImage before = canvas.CaptureBackBuffer();
    const int axisBefore = AxisRow(before);
    const int vertexBefore = LowestRedRow(before, 200);
    const int leftBefore = LeftmostRedColumnInRow(before, 100);
    ASSERT_EQ(axisBefore, 150);
    ASSERT_GT(vertexBefore, axisBefore) << "y = -1 lies below the axis";

    wxUIActionSimulator simulator;
    const wxPoint start = canvas.ClientToScreen(wxPoint(200, 150));
    MovePointer(simulator, start);
    PressButton(simulator, wxMOUSE_BTN_RIGHT);
    MovePointer(simulator, start + wxPoint(-6, 4));
    MovePointer(simulator, start + wxPoint(-20, 10));
    ReleaseButton(simulator, wxMOUSE_BTN_RIGHT);
    canvas.Update();
    Settle();
    EXPECT_TRUE(canvas.popups.empty());
    EXPECT_EQ(canvas.GetPosX(), 0.5);
    EXPECT_EQ(canvas.GetPosY(), 2.5);
    const wxImage after = canvas.CaptureBackBuffer();
    EXPECT_EQ(AxisRow(after), axisBefore + 10);
    EXPECT_EQ(LowestRedRow(after, 180), vertexBefore + 10);
    EXPECT_EQ(LeftmostRedColumnInRow(after, 110), leftBefore - 20);
}

} // namespace
