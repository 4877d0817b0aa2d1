#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGPolygonSegment.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/polygon_builder.h"
#include "geometry/symconstructions/SymCurveApproximationConstructions.h"
#include "geometry/symconstructions/SymNgonConstructions.h"

#include <cmath>

// The creators of regular n-gons, curve approximations and polygons.

namespace
{
// Runs a construction made for one evaluation outside the plan.
void EvaluateOnce(construction& step)
{
    step.reset();
    step.evaluate_step();
}
} // namespace

bool EngineFacade::CountOf(const SymScalar& n, int32_t& count)
{
    const ZRReal value = n.Value();
    if (!value.IsFinite())
        return false;
    const double floored = std::floor(value.Value());
    if (floored > MaxCountedPoints)
        return false;
    count = floored < 3 ? 3 : static_cast<int32_t>(floored);
    return true;
}

RefCountPtr EngineFacade::CreateNgon(const RefCountPtr& centre_handle, const RefCountPtr& first_handle,
                                     const SymScalar& n, bool& added)
{
    added = false;
    gobject* centre = LiveObject(centre_handle);
    gobject* first = LiveObject(first_handle);
    int32_t count = 0;
    if (!centre || !first || !CountOf(n, count))
        return RefCountPtr();
    const bool fixed = HoldsConstant(n);
    // Born closed when its count is fixed: the closing side made below is
    // the one it later removes or moves when the count changes.
    auto* ngon = new SymGNgon(formula_context.get(), centre, first, n, 1, 0, fixed);
    const RefCountPtr h(ngon);
    BindValues(*ngon);
    variables_changed = true;
    UpdateVariables(false);
    EndDragPhase();
    engine.add_object_if_new(ngon, true);
    auto* centre_link = new gngon_center(centre, ngon);
    auto* vertex_link = new gngon_point(first, ngon, 0);
    engine.add_object(centre_link, true);
    engine.add_object(vertex_link, true);
    {
        SymConstructNgonCenterP step(formula_context.get(), ngon, centre_link, vertex_link);
        EvaluateOnce(step);
    }
    ngon->SetCountFromValue(ZRReal(count));
    AddNgonPoints(h, 1, count - 1);
    if (fixed)
        CloseNgon(h);
    added = true;
    variables_changed = true;
    return h;
}

RefCountPtr EngineFacade::CreateNgonWithState(const RefCountPtr& centre_handle,
                                              const RefCountPtr& first_handle, const SymScalar& n,
                                              int32_t created, int32_t last, bool closed)
{
    gobject* centre = LiveObject(centre_handle);
    gobject* first = LiveObject(first_handle);
    int32_t count = 0;
    if (!centre || !first || !CountOf(n, count) || created > MaxCountedPoints || last > MaxCountedPoints)
        return RefCountPtr();
    auto* ngon = new SymGNgon(formula_context.get(), centre, first, n, created, last, closed);
    const RefCountPtr h(ngon);
    EndDragPhase();
    engine.add_object_if_new(ngon, true);
    engine.add_object(new gngon_center(centre, ngon), true);
    return h;
}

RefCountPtr EngineFacade::AddNgonPointEdge(const RefCountPtr& point, const RefCountPtr& ngon_handle,
                                           int32_t index)
{
    gobject* p = LiveObject(point);
    auto* ngon = dynamic_cast<SymGNgon*>(LiveObject(ngon_handle));
    if (!p || !ngon)
        return RefCountPtr();
    auto* link = new gngon_point(p, ngon, index);
    const RefCountPtr h(link);
    EndDragPhase();
    engine.add_object(link, true);
    return h;
}

RefCountPtr EngineFacade::CreateCurveApproximation(const RefCountPtr& curve_handle, const SymScalar& n,
                                                   const RefCountPtr& start, const RefCountPtr& end,
                                                   bool& added)
{
    added = false;
    gobject* curve = LiveObject(curve_handle);
    gobject* first = LiveObject(start);
    gobject* last = LiveObject(end);
    int32_t count = 0;
    if (!curve || !first || !last || !CountOf(n, count))
        return RefCountPtr();
    const bool closed = first == last;
    const bool fixed = HoldsConstant(n);
    // Its points up to count - 1 are made below; the end step is there when
    // the count is fixed.
    auto* approximation = new SymGCurveApproximation(formula_context.get(), curve, n, closed, count - 1,
                                                     count - 1, !fixed, false);
    const RefCountPtr h(approximation);
    variables_changed = true;
    UpdateVariables(false);
    EndDragPhase();
    // The approximation adds its dependency edge from the curve itself.
    engine.add_object_if_new(approximation, true);
    const RefCountPtr start_link = AddCurveApproximationPointEdge(start, h, 0);
    if (closed)
    {
        SymConstructCurveApproximationP step(formula_context.get(), approximation,
                                             static_cast<edge*>(as_gobject(start_link)));
        EvaluateOnce(step);
    }
    else
    {
        const RefCountPtr end_link = AddCurveApproximationPointEdge(end, h, -1);
        SymConstructCurveApproximationPP step(formula_context.get(), approximation,
                                              static_cast<edge*>(as_gobject(start_link)),
                                              static_cast<edge*>(as_gobject(end_link)));
        EvaluateOnce(step);
    }
    approximation->SetCountFromValue(ZRReal(count));
    // The count variable shows the count drawn: typed as 2.7, it is drawn
    // with 3 points and says 3.
    if (HasType(n, VariableTypeCode))
        SymScalar(n).SetValue(ZRReal(count));
    AddCurveApproximationPoints(h, 1, count - 1);
    if (fixed)
        CloseCurveApproximation(h);
    added = true;
    variables_changed = true;
    return h;
}

RefCountPtr EngineFacade::CreateCurveApproximationWithState(const RefCountPtr& curve_handle,
                                                            const SymScalar& n, bool closed, int32_t created,
                                                            int32_t last, bool end_removed, bool& added)
{
    added = false;
    gobject* curve = LiveObject(curve_handle);
    int32_t count = 0;
    if (!curve || !CountOf(n, count) || created > MaxCountedPoints || last > MaxCountedPoints)
        return RefCountPtr();
    auto* approximation = new SymGCurveApproximation(formula_context.get(), curve, n, closed, created, last,
                                                     end_removed, false);
    const RefCountPtr h(approximation);
    EndDragPhase();
    engine.add_object_if_new(approximation, true);
    added = true;
    return h;
}

RefCountPtr EngineFacade::CreateExactCurveApproximation(const RefCountPtr& curve_handle)
{
    gobject* curve = LiveObject(curve_handle);
    if (!curve)
        return RefCountPtr();
    auto* approximation = new SymGCurveApproximation(formula_context.get(), curve, SymScalar(2), false, true);
    const RefCountPtr h(approximation);
    EndDragPhase();
    engine.add_object_if_new(approximation, true);
    return h;
}

RefCountPtr EngineFacade::CreatePolygonFromPoints(const std::vector<RefCountPtr>& objects, bool& built)
{
    built = false;
    auto* polygon = new SymGCurvilinearPolygon(formula_context.get());
    const RefCountPtr h(polygon);
    gobject* first = objects.empty() ? nullptr : LiveObject(objects.front());
    if (!first)
        return h;
    gobject* previous = first;
    for (std::size_t i = 1; i < objects.size(); ++i)
    {
        gobject* corner = LiveObject(objects[i]);
        if (!corner || corner->kind_code() != graph_kind::gpoint)
            continue;
        polygon->append(polygon->straight_segment(previous, corner));
        previous = corner;
    }
    polygon->append(polygon->straight_segment(previous, first));
    if (polygon->side_count() <= 2)
        return h;
    EndDragPhase();
    engine.add_object_if_new(polygon, true);
    built = true;
    return h;
}

RefCountPtr EngineFacade::CreatePolygonFromSelection(bool& built, int32_t strategy)
{
    auto* polygon = new SymGCurvilinearPolygon(formula_context.get());
    const RefCountPtr h(polygon);
    const std::vector<gobject*> objects = engine.objects().live();
    built = polygon_builder::from_selected_sides(objects, *polygon, true, strategy != 0) ||
            polygon_builder::from_selected_points(objects, *polygon, true);
    if (built)
    {
        EndDragPhase();
        engine.add_object_if_new(polygon, true);
    }
    return h;
}

RefCountPtr EngineFacade::CreateEmptyPolygon()
{
    auto* polygon = new SymGCurvilinearPolygon(formula_context.get());
    const RefCountPtr h(polygon);
    EndDragPhase();
    engine.add_object_if_new(polygon, true);
    return h;
}

bool EngineFacade::CanMakePolygonFromSelection()
{
    SymGCurvilinearPolygon* trial = new SymGCurvilinearPolygon(formula_context.get());
    const RefCountPtr held(trial);
    return trial->BuildFromObjects(engine.objects().live());
}
