#include "geometry/engine/SymGCurve.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gobject.h"

SymLine SymGCurve::TangentAtCurvePoint(gobject& point) const
{
    // The exact parameter the point-on-curve construction stored on the
    // point; an exact 0 when nothing was written.
    SymScalar t(0);
    if (const auto* stored = dynamic_cast<const SymBasicGeomObj*>(&point))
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
    SymVector normal = TangentAtParameter(t).CoefficientVector();
    normal.Representation().Normalize();
    const SymVector q = SymVector(PointAt(t)) + normal * u;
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
