#include "algebra/names/NameGenerators.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/values/SymLine.h"

// Every creator below names the object when asked, ends a drag phase and
// adds the object to the graph; none resolves.

RefCountPtr EngineFacade::CreateLine(const SymScalar& a, const SymScalar& b, const SymScalar& c, bool name)
{
    auto* line = new SymGLine(formula_context.get(), SymLine::ConstructFromCoefficients(a, b, c, false));
    const RefCountPtr handle(static_cast<gobject*>(line));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(LineNameKind));
    EndDragPhase();
    engine.add_object_if_new(line);
    return handle;
}

RefCountPtr EngineFacade::CreateSegment(const RefCountPtr& first, const RefCountPtr& second, bool name)
{
    auto* segment = new SymGSegment(formula_context.get(), as_gobject(first), as_gobject(second));
    const RefCountPtr handle(static_cast<gobject*>(segment));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(LineNameKind));
    EndDragPhase();
    engine.add_object_if_new(segment);
    return handle;
}

RefCountPtr EngineFacade::CreateVector(const RefCountPtr& tail, const RefCountPtr& head, bool name)
{
    auto* vector = new SymGVector(formula_context.get(), as_gobject(tail), as_gobject(head));
    const RefCountPtr handle(static_cast<gobject*>(vector));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(VectorNameKind));
    EndDragPhase();
    engine.add_object_if_new(vector);
    return handle;
}

RefCountPtr EngineFacade::CreateCircle(const RefCountPtr& centre, const RefCountPtr& point, bool name)
{
    auto* circle = new SymGCircle(formula_context.get(), as_gobject(centre), as_gobject(point));
    const RefCountPtr handle(static_cast<gobject*>(circle));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(CircleNameKind));
    EndDragPhase();
    engine.add_object_if_new(circle);
    return handle;
}

RefCountPtr EngineFacade::CreateConic(const RefCountPtr& focus, const RefCountPtr& vertex, bool name)
{
    auto* conic = new SymGCentralConic(formula_context.get(), as_gobject(focus), as_gobject(vertex));
    const RefCountPtr handle(static_cast<gobject*>(conic));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(ConicNameKind));
    EndDragPhase();
    engine.add_object_if_new(conic);
    return handle;
}

RefCountPtr EngineFacade::CreateConicFromFocus(const RefCountPtr& first, const RefCountPtr& second,
                                               const RefCountPtr& curvePoint, int32_t type, bool name)
{
    if (curvePoint.Get() == first.Get() || curvePoint.Get() == second.Get())
        return CreateConic(first, second, name);
    auto* conic = new SymGCentralConic(formula_context.get(), as_gobject(first), as_gobject(second),
                                       as_gobject(curvePoint), type);
    const RefCountPtr handle(static_cast<gobject*>(conic));
    if (name)
        SetObjectName(handle, geometry_names.NewNameOfKind(ConicNameKind));
    EndDragPhase();
    engine.add_object_if_new(conic);
    return handle;
}

RefCountPtr EngineFacade::CreateExactCurveApproximation(const RefCountPtr& curve)
{
    auto* approximation =
        new SymGCurveApproximation(formula_context.get(), as_gobject(curve), SymScalar(2), false, true);
    const RefCountPtr handle(static_cast<gobject*>(approximation));
    EndDragPhase();
    // Its dependency on the curve comes with its addition.
    engine.add_object_if_new(approximation);
    return handle;
}
