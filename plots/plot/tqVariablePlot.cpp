#include "plots/plot/tqVariablePlot.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "document/variables/SymVariableArray.h"
#include "numeric/Graph.h"
#include "numeric/VariableStepWalker.h"
#include "numeric/line_builders.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlot.h"
#include "plots/plot/tqPlotTarget.h"
#include "render/context/bzDC.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/images/curves/tqLineCacheItemImage.h"

#include <cmath>
#include <vector>

wxIMPLEMENT_CLASS(tqVariablePlot, tqPlotLayer);

namespace
{
bool IsFiniteDouble(const ZRReal& value)
{
    return value.IsFinite() && std::isfinite(value.Value());
}
} // namespace

tqVariablePlot::tqVariablePlot(const tqVariable& variable, const tqResult& result, double xStart, double xEnd,
                               int labelPlacement)
{
    Setup(variable, result, xStart, xEnd, labelPlacement);
}

tqVariablePlot::tqVariablePlot(const tqVariablePlot& other) : tqPlotLayer(other)
{
    *this = other;
}

tqVariablePlot& tqVariablePlot::operator=(const tqVariablePlot& other)
{
    if (this == &other)
        return *this;
    tqPlotLayer::operator=(other);
    result = other.result;
    variable = other.variable;
    variableSymbol = other.variableSymbol;
    variableNodes = other.variableNodes;
    expression = other.expression;
    minX = other.minX;
    maxX = other.maxX;
    minY = other.minY;
    maxY = other.maxY;
    segments = other.segments;
    labelPlacement = other.labelPlacement;
    return *this;
}

void tqVariablePlot::Setup(const tqVariable& newVariable, const tqResult& newResult, double xStart,
                           double xEnd, int placement)
{
    labelPlacement = placement;
    SetName(newResult.name.Text());
    SetVariableAndExpression(newVariable, newResult);
    if (std::fabs(xStart) > 1e20 || std::fabs(xEnd) > 1e20)
    {
        minX = 0;
        maxX = 10;
    }
    else
    {
        minX = xStart;
        maxX = xEnd;
    }
    NamedVariableFunction function(expression, variableNodes);
    const ZRReal span = ZRReal(maxX - minX);
    const ZRRealPair defined =
        function.DefinedSubinterval(ZRRealPair(ZRReal(minX), ZRReal(maxX)), fabs(span) * ZRReal(0.01));
    const ZRReal w = (defined.second - defined.first) * ZRReal(0.01);
    ZRReal low(0);
    ZRReal high(0);
    ApproximateMaxMinFinder finder(function, ZRReal(minX), ZRReal(maxX), w, w * ZRReal(0.1), w * ZRReal(7),
                                   span * ZRReal(0.01));
    finder.FindRange(high, low);
    PadPlotRange(low, high);
    minY = low.Value();
    maxY = high.Value();
}

void tqVariablePlot::SetVariableAndExpression(const tqVariable& newVariable, const tqResult& newResult)
{
    variable = newVariable;
    variableSymbol = variable.GetValue();
    SetResult(newResult);
}

void tqVariablePlot::SetResult(const tqResult& newResult)
{
    result = newResult;
    SetName(result.name.Text());
    const SymExpression input = result.GetInputExpression().GetExpression(0);
    if (input.Object() && input.Object()->TypeCode() == ScalarExpressionKind)
        expression = *static_cast<const SymScalar*>(input.Object());
    FindNamedVariable(expression, variableSymbol.AsString(15), variableSymbol);
    variableNodes = FindNamedVariables(expression, variableSymbol.AsString(15));
}

void tqVariablePlot::OnResultChanged(const tqResult& changed)
{
    if (changed.name.Equals(result.name))
        SetResult(changed);
}

void tqVariablePlot::OnResultRenamed(const wxString& oldName, const wxString& newName)
{
    if (wxString(result.name.Text()) != oldName)
        return;
    SetName(newName);
    result.name = ZRName::FromText(newName.ToStdWstring());
}

void tqVariablePlot::SetVariableValues(const SymVariableArray& values)
{
    values.GiveValuesTo(expression);
}

ZRReal tqVariablePlot::EvaluateAt(double x) const
{
    if (variableNodes.size() == 1)
        return expression.EvaluateAt(variableNodes.front(), ZRReal(x));
    const std::vector<ZRReal> values(variableNodes.size(), ZRReal(x));
    return expression.EvaluateAtValues(variableNodes.data(), values.data(), static_cast<int>(values.size()));
}

bool tqVariablePlot::NearestPoint(const wxRealPoint& p, wxRealPoint& q) const
{
    if (segments.empty())
        return false;
    s_point nearest(0, 0);
    const bool found = NearestPointOnSegments(segments, s_point(ZRReal(p.x), ZRReal(p.y)), &nearest, nullptr);
    q = wxRealPoint(nearest.x.Value(), nearest.y.Value());
    return found;
}

void tqVariablePlot::Plot(wxDC& dc, tqPlotCanvas& canvas)
{
    if (auto* plot = dynamic_cast<tqPlot*>(&canvas))
        PlotInRect(dc, wxRect(0, 0, plot->GetScrX(), plot->GetScrY()), plot->GetPosX(), plot->GetPosY(),
                   plot->GetScaleX(), plot->GetScaleY(), 255);
}

void tqVariablePlot::PlotInRect(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX,
                                double scaleY, int alpha)
{
    const wxPoint origin = dc.GetDeviceOrigin();
    // Every drawing sets the alpha anew, so a faded drawing into the
    // document leaves the window's own drawing opaque.
    const wxColour colour = pen.GetColour();
    pen.SetColour(wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha));
    if (fontColour.IsOk())
        fontColour.Set(fontColour.Red(), fontColour.Green(), fontColour.Blue(), alpha);
    dc.SetPen(pen);
    // The curve follows the document's current values.
    expression.Reevaluate();
    SimpleGraph graph(std::make_unique<NamedVariableFunction>(expression, variableNodes));
    dc.SetDeviceOrigin(0, 0);
    tqPlotTarget target(&dc, rect, s_point(ZRReal(posX), ZRReal(posY)), ZRReal(scaleX), ZRReal(scaleY));
    graph.PlotIn(target);
    target.Segments(segments);

    // A gap of a pixel or more between one piece's end and the next one's
    // start (where nothing could be drawn) breaks the curve.
    std::vector<wxPoint> polyline;
    polyline.reserve(2 * segments.size());
    const auto pixel = [&](const s_point& p)
    { return PlotToPixelInRect(wxRealPoint(p.x.Value(), p.y.Value()), rect, posX, posY, scaleX, scaleY); };
    for (const GraphSegment& segment : segments)
    {
        const wxPoint start = pixel(segment.start);
        const wxPoint end = pixel(segment.end);
        if (!polyline.empty() && polyline.back() != start)
        {
            dc.DrawLines(static_cast<int>(polyline.size()), polyline.data());
            polyline.clear();
        }
        if (polyline.empty())
            polyline.push_back(start);
        polyline.push_back(end);
    }
    if (polyline.size() >= 2)
        dc.DrawLines(static_cast<int>(polyline.size()), polyline.data());
    DrawLabel(dc, rect, posX, posY, scaleX, scaleY);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

bool tqVariablePlot::FindRightEndAnchor(const wxRect& rect, const wxSize& label, double posX, double posY,
                                        double scaleX, double scaleY, GraphSegment& anchor) const
{
    const int W = rect.width;
    const int H = rect.height;
    const double left = posX - W / (2 * scaleX);
    const double top = posY + H / (2 * scaleY);
    const wxRect whole(0, 0, W, H);
    bool triedColumn = false;
    bool finiteColumn = false;
    for (int j = W - label.x - 15;; --j)
    {
        if (j - 1 <= 0)
        {
            anchor = segments.back();
            return !triedColumn || finiteColumn;
        }
        triedColumn = true;
        // A column where the curve has no finite value cannot hold the label
        // (nor could its row be a pixel).
        const double x = left + j / scaleX;
        const ZRReal y = EvaluateAt(x);
        const double nextX = left + (j - 1) / scaleX;
        const ZRReal nextY = EvaluateAt(nextX);
        if (!IsFiniteDouble(y) || !IsFiniteDouble(nextY))
            continue;
        finiteColumn = true;
        const wxRect box(j, TruncatePixel((top - y.Value()) * scaleY), label.x + 15, label.y + 15);
        if (whole.Contains(box))
        {
            anchor.start = s_point(ZRReal(x), y);
            anchor.end = s_point(ZRReal(nextX), nextY);
            return true;
        }
    }
}

void tqVariablePlot::DrawLabel(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX,
                               double scaleY)
{
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(0, 0);
    const ZRName labelName = ZRName::FromText(name.ToStdWstring());
    const wxSize size = MeasureNameFormula(labelName, &font);
    GraphSegment anchor = segments.empty() ? GraphSegment() : segments.front();
    bool shown = segments.size() > 1;
    if (shown && labelPlacement == LabelAtRightEnd)
        shown = FindRightEndAnchor(rect, size, posX, posY, scaleX, scaleY, anchor);
    else if (shown && labelPlacement == LabelAtSecondSegment)
        anchor = *std::next(segments.begin());
    if (shown)
    {
        const s_point middle((anchor.start.x + anchor.end.x) * ZRReal(0.5),
                             (anchor.start.y + anchor.end.y) * ZRReal(0.5));
        const s_vector along = s_line_through_points(anchor.start, anchor.end, s_line()).normal.unit_perpendicular();
        const double x = middle.x.Value() + along.x.Value() * (3 / scaleX);
        const double y = middle.y.Value() + along.y.Value() * (3 / scaleX);
        bzDC formulaDC(&dc);
        formulaDC.DrawName(labelName, PlotToPixelInRect(wxRealPoint(x, y), rect, posX, posY, scaleX, scaleY),
                           &font, pen.GetColour());
    }
    dc.SetDeviceOrigin(origin.x, origin.y);
}
