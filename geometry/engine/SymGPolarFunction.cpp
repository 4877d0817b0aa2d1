#include "geometry/engine/SymGPolarFunction.h"

#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/engine/ReplaceGenericFunctionsFunctional.h"
#include "geometry/solver/vertex_choice.h"

#include <cmath>

SymGPolarFunction::SymGPolarFunction(SymGeometryFormulas* context, const SymScalar& r, const SymScalar& phi,
                                     ZRReal lower, ZRReal upper, bool degrees)
    : SymGParametricCurve(context, phi, lower, upper)
{
    SetExpression(r, phi, degrees);
}

bool SymGPolarFunction::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return SymGAbstractParametricCurve::try_construct(out, build);
    const vertex_choice::pending_triple pending(*this);
    return pending_weight() == 1 && OfferFunctionEquation(out, build, pending.p);
}

void SymGPolarFunction::SetExpression(const SymScalar& r, const SymScalar& phi, bool inDegrees)
{
    const SymScalar radians = inDegrees ? SymScalarDivide(phi * SymScalar::Pi(), SymScalar(180)) : phi;
    SetCurve(SymParametricCurve(r * cos(radians), r * sin(radians), phi));
    degreeForm = r;
    radianForm = r;
    degrees = inDegrees;
    UpdateParameters();
}

void SymGPolarFunction::UpdateParameters()
{
    working = WorkingExpression(CurrentDefiningExpression());
    OrderedSymScalarSet variables;
    if (working.Node())
        working.CollectVariablesExcept(variables, ParameterVariable());
    SetParameters(variables);
}

SymScalar SymGPolarFunction::Residual(ZRReal a, ZRReal b)
{
    SymScalar resolved = working;
    resolved.ResolveNode();
    return resolved.Substitute(ParameterVariable(), SymScalar(a), 1) - SymScalar(b);
}

void SymGPolarFunction::PolarTarget(ZRReal a, ZRReal b, ZRReal& angle, ZRReal& radius) const
{
    angle = ZRReal(0);
    numeric_nearest_point(s_point(a, b), angle);
    radius = ZRReal(std::sqrt(a.Value() * a.Value() + b.Value() * b.Value()));
}

ZRReal SymGPolarFunction::Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status)
{
    ZRReal angle;
    ZRReal radius;
    PolarTarget(a, b, angle, radius);
    return SymDraggableCurve::Solve(i, z0, angle, radius, status);
}

ZRReal SymGPolarFunction::SolveFresh(int i, ZRReal a, ZRReal b, int& status)
{
    ZRReal angle;
    ZRReal radius;
    PolarTarget(a, b, angle, radius);
    return SymDraggableCurve::SolveFresh(i, angle, radius, status);
}
