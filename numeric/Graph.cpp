#include "numeric/Graph.h"

#include "numeric/GraphWalker.h"

namespace
{

// The drawing samples the parameter interval with an initial step of 1/250 of it.
constexpr int kInitialSamples = 250;

// The flag that marks a parametric curve for the owning items.
constexpr std::uint16_t kParametricFlag = 1 << 4;

} // namespace

ZRReal Graph::X(ZRReal t)
{
    return t;
}

ZRReal Graph::Y(ZRReal t)
{
    return t;
}

ZRRealPair Graph::ParameterInterval() const
{
    return XRange();
}

bool Graph::IsFunctionGraph() const
{
    return true;
}

void Graph::ExpandDisplayRange(ZRRealPair& interval)
{
    ScaleRange(interval);
}

void Graph::ScaleRange(ZRRealPair& interval) const
{
    interval = ScaledAboutCentre(interval, 1.3);
}

void Graph::SetXRange(ZRRealPair interval)
{
    xRange = interval;
}

void Graph::RefreshRange() {}

void Graph::Draw(GraphDrawTarget& target)
{
    pixelSize = target.PixelSize();
    if (fabs(pixelSize) < 1e-8)
        return;
    const ZRReal tolerance = target.PixelSize() * 0.5;
    const ZRRealPair interval = ParameterInterval();
    step = (interval.second - interval.first) * ZRReal(kInitialSamples).Reciprocal();
    GraphWalker walker(*this, interval.first, interval.second, step, tolerance, target);
    // A function graph is never refined below one pixel in x.
    if (IsFunctionGraph())
        walker.SetMinStep(target.PixelSize());
    while (walker.Next())
        walker.Emit(target);
}

void Graph::PlotIn(GraphDrawTarget& target)
{
    const s_region visible = target.VisibleRegion();
    xRange = visible.x_range();
    yRange = visible.y_range();
    RefreshRange();
    Draw(target);
}

void Graph::CopySettingsFrom(const Graph& other)
{
    xRange = other.xRange;
    yRange = other.yRange;
    step = other.step;
    flags = other.flags;
}

s_vector Graph::Tangent(ZRReal t)
{
    const ZRRealPair interval = ParameterInterval();
    const ZRReal h = (interval.second - interval.first) * 0.001;
    return s_vector(X(t + h) - X(t), Y(t + h) - Y(t));
}

ZRRealPair Graph::Bounded(ZRRealPair extent)
{
    return Intersection(extent, ZRRealPair(-100000.0, 100000.0));
}

SimpleGraph::SimpleGraph(std::unique_ptr<ZRFunction> function) : function(std::move(function)) {}

ZRReal SimpleGraph::Y(ZRReal t)
{
    return function->Evaluate(t);
}

void SimpleGraph::BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut)
{
    xOut = xRange;
    yOut = Bounded(function->Range(xRange, 0.0));
}

void SimpleGraph::ExpandDisplayRange(ZRRealPair&) {}

std::unique_ptr<Graph> SimpleGraph::Clone() const
{
    auto copy = std::make_unique<SimpleGraph>(function->Clone());
    copy->CopySettingsFrom(*this);
    return copy;
}

void SimpleGraph::RefreshRange()
{
    xRange = function->DefinedSubinterval(xRange, (xRange.second - xRange.first) * 0.0005);
}

ParametricGraph::ParametricGraph(std::unique_ptr<ZRFunction> xFunction, std::unique_ptr<ZRFunction> yFunction,
                                 ZRReal t0, ZRReal t1)
    : yFunction(std::move(yFunction)), xFunction(std::move(xFunction)), parameterRange(t0, t1)
{
    flags |= kParametricFlag;
}

ZRReal ParametricGraph::X(ZRReal t)
{
    return xFunction->Evaluate(t);
}

ZRReal ParametricGraph::Y(ZRReal t)
{
    return yFunction->Evaluate(t);
}

ZRRealPair ParametricGraph::ParameterInterval() const
{
    return parameterRange;
}

bool ParametricGraph::IsFunctionGraph() const
{
    return false;
}

void ParametricGraph::BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut)
{
    xOut = Bounded(xFunction->Range(ParameterInterval(), 0.0));
    yOut = Bounded(yFunction->Range(ParameterInterval(), 0.0));
}

void ParametricGraph::SetXRange(ZRRealPair interval)
{
    parameterRange = interval;
}

std::unique_ptr<Graph> ParametricGraph::Clone() const
{
    return std::make_unique<ParametricGraph>(xFunction->Clone(), yFunction->Clone(), parameterRange.first,
                                             parameterRange.second);
}

ZRRealPair FunctionAsParametricGraph::ParameterInterval() const
{
    return Intersection(parameterRange, xRange);
}

std::unique_ptr<Graph> FunctionAsParametricGraph::Clone() const
{
    return std::make_unique<FunctionAsParametricGraph>(xFunction->Clone(), yFunction->Clone(),
                                                       parameterRange.first, parameterRange.second);
}

OffsetGraph::OffsetGraph(std::unique_ptr<Graph> base, ZRReal distance)
    : base(std::move(base)), distance(distance), cachedParameter(this->base->ParameterInterval().first + 1)
{
    // The cache starts on a parameter that cannot match the lower end, then is filled there.
    OffsetPoint(this->base->ParameterInterval().first);
}

ZRReal OffsetGraph::X(ZRReal t)
{
    return OffsetPoint(t).x;
}

ZRReal OffsetGraph::Y(ZRReal t)
{
    return OffsetPoint(t).y;
}

ZRRealPair OffsetGraph::ParameterInterval() const
{
    return base->ParameterInterval();
}

void OffsetGraph::BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut)
{
    base->BoundingBox(xOut, yOut);
}

std::unique_ptr<Graph> OffsetGraph::Clone() const
{
    auto copy = std::make_unique<OffsetGraph>(base->Clone(), distance);
    copy->CopySettingsFrom(*this);
    return copy;
}

void OffsetGraph::RefreshRange()
{
    base->RefreshRange();
    xRange = base->XRange();
}

s_point OffsetGraph::OffsetPoint(ZRReal t)
{
    if (t == cachedParameter)
        return cachedPoint;
    const s_vector normal = base->Tangent(t).unit_perpendicular().negated();
    const s_point onBase(base->X(t), base->Y(t));
    cachedPoint = s_vector_add(onBase, s_vector_scale_left(distance, normal));
    cachedParameter = t;
    return cachedPoint;
}
