#include "algebra/names/NameGenerators.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAngleBisector.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCircleEnvelope.h"
#include "geometry/engine/SymGCurveTangent.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGEnvelope.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGLocus.h"
#include "geometry/engine/SymGMidpoint.h"
#include "geometry/engine/SymGPerpendicularBisector.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/values/SymLine.h"

// The creators of the straight objects, circles, conics, curves given by
// expressions, traced curves and relations.

namespace
{
// The range a traced curve runs over: the parameter variable's own, or
// [0, 1] when it has none.
void TracedRange(const SymScalar& parameter, ZRReal& lower, ZRReal& upper)
{
    lower = ZRReal(0);
    upper = ZRReal(1);
    if (auto* variable = dynamic_cast<RVVariable*>(parameter.Node()))
    {
        ZRReal low(0);
        ZRReal high(0);
        if (variable->GetRange(low, high) && low.IsFinite() && high.IsFinite() && low < high)
        {
            lower = low;
            upper = high;
        }
    }
}
} // namespace

RefCountPtr EngineFacade::AddNewObject(gobject* object, int32_t name_kind, bool name)
{
    const RefCountPtr h(object);
    if (name)
        object->set_name(FreeNameOfKind(name_kind));
    EndDragPhase();
    engine.add_object_if_new(object, true);
    return h;
}

void EngineFacade::BindValues(gobject& object)
{
    object.register_functions(Variables());
    object.register_expressions(Variables());
}

void EngineFacade::StartFreeCoefficientsAtOne(const SymScalar& expression, const SymScalar& own)
{
    OrderedSymScalarList variables;
    expression.CollectVariablesExcept(variables, own);
    variables.ForEach(
        [this](const SymScalar& variable)
        {
            bool document = false;
            variable_values.Lookup(SymScalarLookupMap::KeyOf(variable), document);
            if (!document && variable.Value() == ZRReal(0))
                SymScalar(variable).SetValue(ZRReal(1));
        });
}

RefCountPtr EngineFacade::CreateLine(const SymScalar& a, const SymScalar& b, const SymScalar& c, bool name)
{
    EndDragPhase();
    auto* line = new SymGLine(formula_context.get(), SymLine::ConstructFromCoefficients(a, b, c, false));
    return AddNewObject(line, LineNameKind, name);
}

RefCountPtr EngineFacade::CreateSegment(const RefCountPtr& first, const RefCountPtr& second, bool name)
{
    gobject* a = LiveObject(first);
    gobject* b = LiveObject(second);
    if (!a || !b)
        return RefCountPtr();
    EndDragPhase();
    return AddNewObject(new SymGSegment(formula_context.get(), a, b), LineNameKind, name);
}

RefCountPtr EngineFacade::CreateVector(const RefCountPtr& start, const RefCountPtr& end, bool name)
{
    gobject* a = LiveObject(start);
    gobject* b = LiveObject(end);
    if (!a || !b)
        return RefCountPtr();
    EndDragPhase();
    return AddNewObject(new SymGVector(formula_context.get(), a, b), VectorNameKind, name);
}

RefCountPtr EngineFacade::CreateCircle(const RefCountPtr& centre, const RefCountPtr& second, bool name)
{
    gobject* a = LiveObject(centre);
    gobject* b = LiveObject(second);
    if (!a || !b)
        return RefCountPtr();
    EndDragPhase();
    return AddNewObject(new SymGCircle(formula_context.get(), a, b), CircleNameKind, name);
}

RefCountPtr EngineFacade::CreateConic(const RefCountPtr& focus, const RefCountPtr& vertex, bool name)
{
    gobject* a = LiveObject(focus);
    gobject* b = LiveObject(vertex);
    if (!a || !b)
        return RefCountPtr();
    EndDragPhase();
    return AddNewObject(new SymGCentralConic(formula_context.get(), a, b), ConicNameKind, name);
}

RefCountPtr EngineFacade::CreateConicFromFocus(const RefCountPtr& first, const RefCountPtr& second,
                                               const RefCountPtr& curve_point, int32_t subtype, bool name)
{
    gobject* a = LiveObject(first);
    gobject* b = LiveObject(second);
    gobject* c = LiveObject(curve_point);
    if (!a || !b || !c)
        return RefCountPtr();
    if (c == a || c == b)
        return CreateConic(first, second, name);
    EndDragPhase();
    return AddNewObject(new SymGCentralConic(formula_context.get(), a, b, c, subtype), ConicNameKind, name);
}

RefCountPtr EngineFacade::CreateFunction(const SymScalar& expression, const SymScalar& variable)
{
    // The coefficients take their starting values before the graph reads
    // its parameters.
    StartFreeCoefficientsAtOne(expression, variable);
    auto* function = new SymGFunction(formula_context.get(), expression, variable);
    const RefCountPtr h(function);
    EndDragPhase();
    engine.add_object_if_new(function, true);
    return h;
}

RefCountPtr EngineFacade::CreateFunctionOnInterval(const SymScalar& expression, const SymScalar& variable,
                                                   const ZRReal& lower, const ZRReal& upper)
{
    const RefCountPtr h = CreateFunction(expression, variable);
    static_cast<SymGFunction*>(as_gobject(h))->SetParameterRange(lower, upper);
    return h;
}

RefCountPtr EngineFacade::CreatePolarFunction(const SymScalar& r, const SymScalar& angle, const ZRReal& lower,
                                              const ZRReal& upper, bool degrees)
{
    StartFreeCoefficientsAtOne(r, angle);
    auto* polar = new SymGPolarFunction(formula_context.get(), r, angle, lower, upper, degrees);
    const RefCountPtr h(polar);
    EndDragPhase();
    engine.add_object_if_new(polar, true);
    return h;
}

RefCountPtr EngineFacade::CreateParametricCurve(const SymScalar& x, const SymScalar& y,
                                                const SymScalar& parameter, const ZRReal& lower,
                                                const ZRReal& upper)
{
    StartFreeCoefficientsAtOne(x, parameter);
    StartFreeCoefficientsAtOne(y, parameter);
    auto* curve = new SymGDraggableParametricCurve(formula_context.get(), x, y, parameter, lower, upper);
    const RefCountPtr h(curve);
    EndDragPhase();
    engine.add_object_if_new(curve, true);
    return h;
}

RefCountPtr EngineFacade::AddTracedCurve(gobject* curve, gobject* defining)
{
    const RefCountPtr h(curve);
    BindValues(*curve);
    EndDragPhase();
    engine.add_object_if_new(curve, true);
    engine.add_object(new gdependency(defining, curve), true);
    return h;
}

RefCountPtr EngineFacade::CreateLocus(const RefCountPtr& tracer, const SymScalar& parameter, int32_t)
{
    gobject* traced = LiveObject(tracer);
    if (!traced)
        return RefCountPtr();
    ZRReal lower(0);
    ZRReal upper(1);
    TracedRange(parameter, lower, upper);
    return AddTracedCurve(new SymGLocus(formula_context.get(), traced, parameter, lower, upper), traced);
}

RefCountPtr EngineFacade::CreateEnvelope(const RefCountPtr& line, const SymScalar& parameter, int32_t)
{
    gobject* defining = LiveObject(line);
    if (!defining)
        return RefCountPtr();
    ZRReal lower(0);
    ZRReal upper(1);
    TracedRange(parameter, lower, upper);
    return AddTracedCurve(new SymGEnvelope(formula_context.get(), defining, parameter, lower, upper),
                          defining);
}

RefCountPtr EngineFacade::CreateCircleEnvelope(const RefCountPtr& circle, const SymScalar& parameter,
                                               int32_t branch, int32_t)
{
    gobject* defining = LiveObject(circle);
    if (branch == -1 || !defining || defining->kind_code() != graph_kind::gcircle)
        return RefCountPtr();
    ZRReal lower(0);
    ZRReal upper(1);
    TracedRange(parameter, lower, upper);
    const int32_t side = branch == 0 ? 1 : -1;
    return AddTracedCurve(
        new SymGCircleEnvelope(formula_context.get(), defining, side, parameter, lower, upper), defining);
}

RefCountPtr EngineFacade::CreateMidpoint(const RefCountPtr& first_end, const RefCountPtr& second_end,
                                         const RefCountPtr& midpoint)
{
    gobject* a = LiveObject(first_end);
    gobject* b = LiveObject(second_end);
    gobject* m = LiveObject(midpoint);
    if (!a || !b || !m)
        return RefCountPtr();
    return AddNewObject(new SymGMidpoint(formula_context.get(), a, b, m), 0, false);
}

RefCountPtr EngineFacade::CreatePerpendicularBisector(const RefCountPtr& first_point,
                                                      const RefCountPtr& second_point,
                                                      const RefCountPtr& bisector)
{
    gobject* a = LiveObject(first_point);
    gobject* b = LiveObject(second_point);
    gobject* line = LiveObject(bisector);
    if (!a || !b || !line)
        return RefCountPtr();
    return AddNewObject(new SymGPerpendicularBisector(formula_context.get(), a, b, line), 0, false);
}

RefCountPtr EngineFacade::CreateAngleBisector(const RefCountPtr& first_line, const RefCountPtr& second_line,
                                              const RefCountPtr& bisector, int32_t first_sign,
                                              int32_t second_sign)
{
    gobject* a = LiveObject(first_line);
    gobject* b = LiveObject(second_line);
    gobject* line = LiveObject(bisector);
    if (!a || !b || !line)
        return RefCountPtr();
    return AddNewObject(new SymGAngleBisector(formula_context.get(), a, b, line, first_sign, second_sign), 0,
                        false);
}

RefCountPtr EngineFacade::AddCurveTangent(const RefCountPtr& curve, const RefCountPtr& point,
                                          const RefCountPtr& line)
{
    gobject* c = LiveObject(curve);
    gobject* p = LiveObject(point);
    gobject* l = LiveObject(line);
    if (!c || !p || !l)
        return RefCountPtr();
    auto* tangent = new SymGCurveTangent(formula_context.get(), c, p, l);
    const RefCountPtr h(tangent);
    EndDragPhase();
    engine.add_object(tangent, true);
    KeepPointOnCurve(p, c);
    return h;
}

void EngineFacade::KeepPointOnCurve(gobject* point, gobject* curve)
{
    if (carries_point(*curve, point))
        return;
    edge* keep = curve->kind_code() == graph_kind::gcircle
                     ? static_cast<edge*>(new SymIncidence(point, curve))
                     : static_cast<edge*>(new gon_curve(point, curve, gon_curve::NearestPointCode));
    engine.add_object(keep, true);
}
