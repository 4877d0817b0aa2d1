#include "export/applet/document/tqAppletObjectCreator.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/applet/objects/AppletGeometryTrace.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"

#include <algorithm>

namespace
{
// The factory samples a curve this often; a finer cached drawing asks for
// twice its pieces, so that the page draws no coarser than the program.
constexpr size_t FactorySampleCount = 150;

void RaiseSampleCount(const tqFunction& item, AppletGeometryFunction& graph)
{
    const size_t pieces = item.GetCachedPolyline().size();
    if (2 * pieces > FactorySampleCount)
        graph.sampleCount = static_cast<int32_t>(std::min<size_t>(2 * pieces, INT32_MAX));
}

bool IsVisible(const tqItem& item)
{
    return item.GetDisplayProperties().GetVisible(item.GetCategory());
}
} // namespace

void tqAppletObjectCreator::ApplyDisplayProperties(const tqDisplayProperties& properties, int category,
                                                   AppletGeometryObject& object)
{
    const wxColour line = properties.GetLineColour(category);
    object.red = line.Red();
    object.green = line.Green();
    object.blue = line.Blue();
    object.lineWidth = properties.GetLineWidth(category);
    const wxColour fill = properties.GetFillColour(category);
    object.fillRed = fill.Red();
    object.fillGreen = fill.Green();
    object.fillBlue = fill.Blue();
    object.fillTransparency = properties.GetTransparency(category);
    object.fillStyle = properties.GetFillStyle(category);
}

void tqAppletObjectCreator::Visit(tqPoint& item, const tqItemWeakPtr&)
{
    gobject* point = gobject_ptr_as_gpoint(item.GetEngineObject());
    if (point == nullptr)
        return;
    AppletGeometryPoint* object = model->GetPoint(point);
    if (object == nullptr)
        return;
    const tqDisplayProperties& properties = item.GetDisplayProperties();
    const wxColour colour = properties.GetPointColour(item.GetCategory());
    object->red = colour.Red();
    object->green = colour.Green();
    object->blue = colour.Blue();
    object->size = ZRReal(properties.GetPointSize(item.GetCategory()));
    result = object;
}

void tqAppletObjectCreator::MakeSegment(tqItem& item, int arrowPlacement)
{
    gobject* segment = gobject_ptr_as_segment_or_vector(item.GetEngineObject());
    if (segment == nullptr)
        return;
    AppletGeometryLineSegment* object = model->CreateLineSegment(segment);
    if (object == nullptr)
        return;
    ApplyDisplayProperties(item.GetDisplayProperties(), item.GetCategory(), *object);
    object->arrowPlacement = arrowPlacement;
    result = object;
}

void tqAppletObjectCreator::Visit(tqLineSegment& item, const tqItemWeakPtr&)
{
    MakeSegment(item, item.GetDisplayProperties().GetArrowPlacement(item.GetCategory()));
}

// A vector always shows its head, whatever its properties say.
void tqAppletObjectCreator::Visit(tqVector& item, const tqItemWeakPtr&)
{
    MakeSegment(item, 2);
}

namespace
{
template <typename Make>
AppletGeometryObject* MadeWithProperties(tqItem& item, gobject* engineObject, Make make)
{
    if (engineObject == nullptr)
        return nullptr;
    AppletGeometryObject* object = make(engineObject);
    if (object != nullptr)
        tqAppletObjectCreator::ApplyDisplayProperties(item.GetDisplayProperties(), item.GetCategory(), *object);
    return object;
}
} // namespace

void tqAppletObjectCreator::Visit(tqLineInfinite& item, const tqItemWeakPtr&)
{
    result = MadeWithProperties(item, gobject_ptr_as_linear(item.GetEngineObject()),
                                [this](gobject* line) { return model->CreateInfiniteLine(line); });
}

void tqAppletObjectCreator::Visit(tqCircle& item, const tqItemWeakPtr&)
{
    result = MadeWithProperties(item, gobject_ptr_as_gcircle(item.GetEngineObject()),
                                [this](gobject* circle) { return model->CreateCircle(circle); });
}

void tqAppletObjectCreator::Visit(tqConic& item, const tqItemWeakPtr&)
{
    result = MadeWithProperties(item, gobject_ptr_as_gcentral_conic(item.GetEngineObject()),
                                [this](gobject* conic) { return model->CreateConic(conic); });
}

void tqAppletObjectCreator::Visit(tqPolygon& item, const tqItemWeakPtr&)
{
    result = MadeWithProperties(item, gobject_ptr_as_gcurvilinear_polygon(item.GetEngineObject()),
                                [this](gobject* polygon) { return model->CreatePolygon(polygon); });
}

// An arc whose circle or curve is gone has nothing left to lie on.
void tqAppletObjectCreator::Visit(tqArc& item, const tqItemWeakPtr&)
{
    if (!item.GetCurve().lock())
        return;
    result = MadeWithProperties(item, gobject_ptr_as_gcurve_approximation(item.GetEngineObject()),
                                [this](gobject* arc) { return model->CreateArc(arc); });
}

AppletGeometryFunction* tqAppletObjectCreator::MakeGraph(tqFunction& item)
{
    gobject* curve = gobject_ptr_as_curve(item.GetEngineObject());
    AppletGeometryFunction* graph = curve != nullptr ? model->CreateFunction(curve) : nullptr;
    if (graph != nullptr)
        ApplyDisplayProperties(item.GetDisplayProperties(), item.GetCategory(), *graph);
    return graph;
}

void tqAppletObjectCreator::Visit(tqCartesianFunction& item, const tqItemWeakPtr&)
{
    AppletGeometryFunction* graph = MakeGraph(item);
    if (graph == nullptr)
        return;
    // A graph over the whole line has no range of its own: it spans what
    // the program drew of it.
    const tqCachedPolyline pieces = item.GetCachedPolyline();
    if (graph->start == graph->end && IsVisible(item) && item.IsCacheValid() && !pieces.empty())
    {
        double low = pieces.front().start.x.Value();
        double high = low;
        for (const tqCachedPolylinePiece& piece : pieces)
        {
            low = std::min(low, piece.start.x.Value());
            high = std::max(high, piece.start.x.Value());
        }
        graph->start = ZRReal(low);
        graph->end = ZRReal(high);
    }
    RaiseSampleCount(item, *graph);
    result = graph;
}

void tqAppletObjectCreator::VisitCurve(tqFunction& item)
{
    AppletGeometryFunction* graph = MakeGraph(item);
    if (graph == nullptr)
        return;
    RaiseSampleCount(item, *graph);
    result = graph;
}

void tqAppletObjectCreator::Visit(tqLocus& item, const tqItemWeakPtr&)
{
    VisitCurve(item);
}

void tqAppletObjectCreator::Visit(tqParametricCurve& item, const tqItemWeakPtr&)
{
    VisitCurve(item);
}

void tqAppletObjectCreator::Visit(tqPolarFunction& item, const tqItemWeakPtr&)
{
    VisitCurve(item);
}

void tqAppletObjectCreator::Visit(tqEnvelope& item, const tqItemWeakPtr&)
{
    SymScalar parameter;
    ZRReal start;
    ZRReal end;
    ZRReal steps;
    item.GetParameters(parameter, start, end, steps);
    // Without a parameter there is nothing to sweep: a trace over the
    // number 0 would stop the whole page's script.
    if (parameter.Node() == nullptr || HoldsConstant(parameter))
        return;
    AppletGeometryTrace* trace = model->CreateTrace(parameter, start, end, steps);
    if (trace == nullptr)
        return;
    for (const tqItemPtr& traced : item.GetTracedItems())
    {
        if (!traced)
            continue;
        tqAppletObjectCreator creator(*model);
        traced->Accept(creator, traced);
        if (creator.result != nullptr)
            trace->AddTracedObject(creator.result);
    }
    trace->fillTransparency = item.GetDisplayProperties().GetTransparency(item.GetCategory());
    result = trace;
}
