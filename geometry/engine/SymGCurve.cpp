#include "geometry/engine/SymGCurve.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

namespace
{
ConstructionFormulas* FormulasOf(const SymGCurve& curve)
{
    SymGeometryFormulas* library = curve.CurveContext();
    return library ? library->Formulas() : nullptr;
}

// The vector with both coordinates named, when there is a record to name
// them.
SymVector Named(ConstructionFormulas* formulas, const SymVector& v)
{
    return formulas ? formulas->MakeIntermediateVector(v, 0) : v;
}
} // namespace

SymLine SymGCurve::TangentAtCurvePoint(gobject& point) const
{
    SymScalar t(0);
    // A curve without a graph object (a circle) has nothing to search with.
    gobject* curve = FromCurveInterface(this);
    ConstructionFormulas* formulas = FormulasOf(*this);
    const bool found = curve && formulas && formulas->FindCurveParameter(&point, curve, t);
    // Otherwise the exact parameter the point-on-curve construction stored
    // on the point; an exact 0 when nothing was written.
    if (!found)
        if (const SymBasicGeomObj* stored = SymBasicGeomObj::FromGobject(&point))
            t = stored->CurveParameter();
    return TangentAtParameter(t);
}

SymLine SymGCurve::TangentAtParameter(const SymScalar& t) const
{
    return TangentAtPoint(PointAt(t));
}

SymLine SymGCurve::TangentAtPoint(const SymPoint&) const
{
    return SymLine();
}

SymParametricCurve SymGCurve::NormalLineAt(const SymScalar& t, const SymScalar& u) const
{
    ConstructionFormulas* formulas = FormulasOf(*this);
    SymVector normal = Named(formulas, TangentAtParameter(t).CoefficientVector());
    normal.Representation().Normalize();
    normal = Named(formulas, normal);
    const SymVector p = Named(formulas, SymVector(PointAt(t)));
    const SymVector q = p + normal * u;
    return SymParametricCurve(q.X(), q.Y(), u);
}

bool SymGCurve::GetParametricEquations(SymScalar&, SymScalar&, bool) const
{
    return false;
}

bool SymGCurve::GetImplicitEquation(SymScalar&, bool) const
{
    return false;
}

bool SymGCurve::TakeImageEquations(const SymScalar&, const SymScalar&, const SymGCurve&)
{
    return false;
}

gobject* SymGCurve::FromCurveInterface(const SymGCurve* curve)
{
    if (curve == nullptr)
        return nullptr;
    switch (curve->CurveKind()) {
    case 18: case 19: case 22: case 23: case 24: case 25: case 26: case 27:
        return dynamic_cast<gobject*>(const_cast<SymGCurve*>(curve));
    default:
        return nullptr;
    }
}

SymGCurve* SymGCurve::FromGobject(gobject* object)
{
    if (object == nullptr)
        return nullptr;
    switch (object->kind_code()) {
    case 2: case 5: case 18: case 19: case 22: case 23: case 24: case 25: case 26: case 27:
        return dynamic_cast<SymGCurve*>(object);
    default:
        return nullptr;
    }
}
