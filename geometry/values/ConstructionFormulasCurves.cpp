#include "algebra/base/RefCountObject.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAbstractLocus.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/values/ConstructionFormulas.h"

namespace
{
// The parameter an animation edge states: its exact value (its scalar
// value as an exact edge is 0 on purpose), else its numeric parameter.
SymScalar AnimatedParameter(edge& animation)
{
    if (auto* exact = dynamic_cast<SymAnimation*>(&animation))
        return exact->Value();
    return SymScalar(animation.value());
}

// The parameter variable of a locus that the driver traces.
bool TracedLocusParameter(gobject* driver, gobject* curve, SymScalar& t)
{
    if (!curve || curve->kind_code() != graph_kind::locus)
        return false;
    const auto* locus = dynamic_cast<const SymGAbstractLocus*>(SymGCurve::FromGobject(curve));
    if (!locus || locus->Traced() != driver)
        return false;
    t = locus->ParameterVariable();
    return true;
}

// The parameter at which a circle or a conic passes through the point's
// exact value; false for other curves and for a point without one.
bool InverseOfExactPoint(gobject* point, gobject* curve, SymScalar& t)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point);
    if (!exact || !curve)
        return false;
    if (const SymGBasicEllipse* conic = SymGBasicEllipse::FromGobject(curve))
    {
        t = conic->ParameterOf(exact->GetPoint());
        return true;
    }
    if (curve->kind_code() != graph_kind::gcircle)
        return false;
    const auto* circle = dynamic_cast<const SymGCircle*>(curve);
    if (!circle)
        return false;
    t = circle->ParameterOf(exact->GetPoint());
    return true;
}
} // namespace

bool ConstructionFormulas::FindCurveParameter(gobject* point, gobject* curve, SymScalar& t) const
{
    if (!point || !curve)
        return false;
    if (TracedLocusParameter(point, curve, t))
        return true;
    if (auto* animation = dynamic_cast<SymAnimation*>(FindAnimation(point, curve)))
    {
        t = AnimatedParameter(*animation);
        return true;
    }
    return false;
}

SymScalar ConstructionFormulas::CurveParameterOf(gobject* point, gobject* curve) const
{
    SymScalar t;
    if (FindCurveParameter(point, curve, t) || InverseOfExactPoint(point, curve, t))
        return t;
    return SymScalar(locate_point(*curve, *point));
}

SymScalar ConstructionFormulas::ParameterOnCurve(gobject* point, gobject* curve)
{
    if (edge* animation = FindAnimation(point, curve))
        return AnimatedParameter(*animation);
    SymScalar t;
    if (InverseOfExactPoint(point, curve, t))
        return t;
    s_point nearest(0, 0);
    ZRReal parameter(0);
    curve->project_point(point->get_point(), nearest, parameter);
    return NewParameterVariable(parameter);
}

bool ConstructionFormulas::AnimationParameter(gobject* driver, gobject* curve, SymScalar& t) const
{
    if (TracedLocusParameter(driver, curve, t))
        return true;
    if (!engine)
        return false;
    const RefCountPtr probe(new SymAnimation(driver, curve, SymScalar(0)));
    const auto* pattern = static_cast<const edge*>(as_gobject(probe));
    edge* found = engine->find_equal_edge(pattern->first(), pattern->second(), pattern->ce_type());
    if (!found)
        return false;
    t = AnimatedParameter(*found);
    return true;
}
