#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpolygon_segment.h"

// The vertex points and sides of the compound objects whose point count
// follows a count: regular n-gons and curve approximations.

namespace
{
// The exact n-gon or approximation of a handle; null for anything else.
template <class Counted>
Counted* CountedOf(const RefCountPtr& h)
{
    return dynamic_cast<Counted*>(as_gobject(h));
}
} // namespace

gobject* EngineFacade::AddPartSegment(gobject* parent, gobject* a, gobject* b)
{
    auto* segment = new SymGSegment(formula_context.get(), a, b);
    const RefCountPtr held(segment);
    EndDragPhase();
    engine.add_object_if_new(segment, true);
    if (object_creation_handler)
        object_creation_handler->OnObjectCreated(RefCountPtr(parent), held);
    return segment;
}

void EngineFacade::AddPointChain(gobject* parent, gobject* previous, int32_t from, int32_t to,
                                 const std::function<SymPoint(int32_t)>& position,
                                 const std::function<void(const RefCountPtr&, int32_t)>& bind)
{
    for (int32_t i = from; i <= to; ++i)
    {
        RefCountPtr point;
        CreatePoint(point, position(i), true);
        bind(point, i);
        if (object_creation_handler)
            object_creation_handler->OnObjectCreated(RefCountPtr(parent), point);
        AddPartSegment(parent, previous, as_gobject(point));
        previous = as_gobject(point);
    }
}

void EngineFacade::AddNgonPoints(const RefCountPtr& h, int32_t from, int32_t to)
{
    SymGNgon* ngon = CountedOf<SymGNgon>(h);
    gobject* previous = ngon ? ngon->PointAt(from - 1) : nullptr;
    if (!previous || to > MaxCountedPoints)
        return;
    AddPointChain(
        ngon, previous, from, to, [ngon](int32_t i) { return ngon->VertexAt(SymScalar(i)); },
        [this, ngon](const RefCountPtr& point, int32_t i)
        {
            EndDragPhase();
            engine.add_object(new gngon_point(as_gobject(point), ngon, i), true);
        });
    ngon->SetCreatedRange(to);
}

void EngineFacade::CloseNgon(const RefCountPtr& h)
{
    SymGNgon* ngon = CountedOf<SymGNgon>(h);
    if (!ngon)
        return;
    int32_t first = 0;
    int32_t last = 0;
    ngon->GetExplicitRange(first, last);
    gobject* a = ngon->PointAt(last);
    gobject* b = ngon->PointAt(first);
    if (a && b && a != b)
        AddPartSegment(ngon, a, b);
}

RefCountPtr EngineFacade::AddCurveApproximationPointEdge(const RefCountPtr& point, const RefCountPtr& h,
                                                         int32_t index)
{
    auto* approximation = CountedOf<SymGCurveApproximation>(h);
    gobject* p = LiveObject(point);
    if (!approximation || !p)
        return RefCountPtr();
    auto* link = new gcurve_approximation_point(p, approximation, index);
    const RefCountPtr held(link);
    EndDragPhase();
    engine.add_object(link, true);
    KeepPointOnCurve(p, approximation->curve());
    return held;
}

void EngineFacade::AddCurveApproximationPoints(const RefCountPtr& h, int32_t from, int32_t to)
{
    auto* approximation = CountedOf<SymGCurveApproximation>(h);
    gobject* previous = approximation ? approximation->FindPoint(from - 1) : nullptr;
    if (!previous || to > MaxCountedPoints)
        return;
    AddPointChain(
        approximation, previous, from, to,
        [approximation](int32_t i) { return approximation->PointAtIndex(SymScalar(i)); },
        [this, &h](const RefCountPtr& point, int32_t i) { AddCurveApproximationPointEdge(point, h, i); });
}

void EngineFacade::CloseCurveApproximation(const RefCountPtr& h)
{
    auto* approximation = CountedOf<SymGCurveApproximation>(h);
    if (!approximation)
        return;
    gobject* a = approximation->FindPoint(approximation->LastIndex());
    gobject* b = approximation->FindPoint(approximation->EndIndex());
    if (a && b && a != b)
        AddPartSegment(approximation, a, b);
}

void EngineFacade::RemoveCountedPoints(const std::vector<gobject*>& points)
{
    ClearSelection();
    for (gobject* point : points)
        if (point)
            Select(RefCountPtr(point));
    RemoveSelected(object_creation_handler.get(), false);
}

void EngineFacade::RemoveSegmentBetween(gobject* a, gobject* b)
{
    if (!a || !b)
        return;
    if (gobject* segment = segment_between(a, b))
        RemoveObject(RefCountPtr(segment), object_creation_handler.get(), false);
}
