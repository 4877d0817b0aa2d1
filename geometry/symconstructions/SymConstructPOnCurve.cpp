#include "geometry/symconstructions/SymConstructPOnCurve.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/values/ConstructionFormulas.h"

void SymConstructPOnCurve::evaluate()
{
    construct_p_on_curve::evaluate();
    gobject* curve = curve_object();
    ConstructionFormulas* formulas = GetFormulas();
    const SymGCurve* exact = SymGCurve::FromGobject(curve);
    SymBasicGeomObj* point = SymBasicGeomObj::FromGobject(target());
    if (!curve || !curve->has_flag(gobject::DefinedFlag) || !formulas || !exact || !point)
        return;
    const SymScalar t = formulas->NewParameterVariable(geometry().current().values[3]);
    AddedVariableNotifier& notifier = formulas->Notifier();
    if (notifier.IsRelevant(t))
        notifier.AddAnimation(target(), curve, t);
    const SymPoint q = exact->PointAt(t);
    point->SetPoint(q);
    point->SetCurveParameter(t);
    // Where the exact point has no finite place the numeric placement stays.
    const s_point at(q.X().Value(), q.Y().Value());
    if (at.x.IsFinite() && at.y.IsFinite())
        geometry().set_point(at);
    target()->set_flag(gobject::SymbolicPassFlag);
}
