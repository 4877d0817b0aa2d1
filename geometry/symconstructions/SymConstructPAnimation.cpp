#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

void SymConstructPAnimation::evaluate()
{
    construct_p_animation::evaluate();
    gobject* point = target();
    if (!curve || !curve->is_defined() || !point->is_defined())
        return;
    const auto* animation = dynamic_cast<const QuantitativeSymEdge*>(&curve_edge());
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point);
    if (!animation || !exact)
        return;
    const SymScalar& t = animation->ExactValue();
    const SymPoint p = SymGCurveApproximation::ExactCurvePoint(curve, t);
    exact->SetPoint(p);
    const s_point at(p.X().Value(), p.Y().Value());
    if (at.x.IsFinite() && at.y.IsFinite() && t.Value().IsFinite())
        if (auto* moved = dynamic_cast<gpoint*>(point))
            moved->SetPosition(at);
    point->set_flag(gobject::SymbolicPassFlag);
}
