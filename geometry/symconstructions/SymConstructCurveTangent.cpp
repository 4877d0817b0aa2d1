#include "geometry/symconstructions/SymConstructCurveTangent.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/values/ConstructionFormulas.h"

void SymConstructCurveTangent::TakeKnownParameter(ConstructionFormulas& formulas) const
{
    SymScalar t(0);
    if (!formulas.FindCurveParameter(point(), curve(), t))
        return;
    t.Reevaluate();
    // The point's saved record belongs to the drag in progress, which puts it
    // back when the drag is undone; only the parameter changes here.
    if (auto* numeric = dynamic_cast<gbasic_geomobj*>(point()))
        numeric->set_snapshot_parameter(t.Value());
}

void SymConstructCurveTangent::evaluate()
{
    ConstructionFormulas* formulas = GetFormulas();
    if (formulas)
        TakeKnownParameter(*formulas);
    construct_curve_tangent::evaluate();
    const SymGCurve* exact = SymGCurve::FromGobject(curve());
    SymBasicGeomObj* line = SymBasicGeomObj::FromGobject(target());
    if (!defined || !formulas || !exact || !line)
        return;
    SymLine tangent = exact->TangentAtCurvePoint(*point());
    // Orthogonal normals (dot product exactly 0) keep the exact line's sense.
    const s_vector drawn = target()->get_line().normal;
    if (s_vector_dot(tangent.ToNumeric().normal, drawn) < ZRReal(0))
        tangent = SymLine::ConstructFromCoefficients(-tangent.CoefficientX(), -tangent.CoefficientY(),
                                                     -tangent.Constant(), false);
    line->SetLine(tangent);
    SymScalar a = tangent.CoefficientX();
    SymScalar b = tangent.CoefficientY();
    SymScalar c = tangent.Constant();
    a.Reevaluate();
    b.Reevaluate();
    c.Reevaluate();
    s_line numeric(a.Value(), b.Value(), c.Value());
    numeric.normalize();
    geometry().set_geometry(numeric);
    target()->set_flag(gobject::SymbolicPassFlag);
}
