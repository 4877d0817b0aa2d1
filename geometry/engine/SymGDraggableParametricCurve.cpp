#include "geometry/engine/SymGDraggableParametricCurve.h"

#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/ReplaceGenericFunctionsFunctional.h"
#include "geometry/solver/vertex_choice.h"
#include "numeric/NewtonSolver.h"
#include "numeric/SymScalarFunction.h"
#include "numeric/SymScalarMVEvaluator.h"
#include "numeric/ZRApproximateDerivative.h"

namespace
{
constexpr int NewtonIterations = 10;
constexpr double NewtonTolerance = 1e-8;

// The numeric derivative of the expression by the variable at x.
ZRReal SlopeAt(const SymScalar& expression, const SymScalar& variable, ZRReal x)
{
    SymScalarFunction f(expression, variable);
    ZRApproximateDerivative derivative(f, 1);
    return derivative.Evaluate(x);
}
} // namespace

SymGDraggableParametricCurve::SymGDraggableParametricCurve(SymGeometryFormulas* context, const SymScalar& x,
                                                           const SymScalar& y, const SymScalar& t, ZRReal lower,
                                                           ZRReal upper)
    : SymGParametricCurve(context, x, y, t, lower, upper), working(x, y, t)
{
    UpdateParameters();
}

bool SymGDraggableParametricCurve::try_construct(std::unique_ptr<construction>& out, bool build)
{
    const vertex_choice::pending_triple pending(*this);
    switch (pending_weight())
    {
    case 0:
        return SymGAbstractParametricCurve::try_construct(out, build);
    case 1:
        return OfferFunctionEquation(out, build, pending.p);
    case 2:
        return OfferImage(out, build, pending.p);
    default:
        return false;
    }
}

void SymGDraggableParametricCurve::SetCurve(const SymScalar& x, const SymScalar& y, const SymScalar& t)
{
    SymGParametricCurve::SetCurve(SymParametricCurve(x, y, t));
    UpdateParameters();
}

void SymGDraggableParametricCurve::UpdateParameters()
{
    const SymScalar t = ParameterVariable();
    working = SymParametricCurve(WorkingExpression(XExpression()), WorkingExpression(YExpression()), t);
    OrderedSymScalarSet variables;
    working.X().CollectVariablesExcept(variables, t);
    OrderedSymScalarSet ofY;
    working.Y().CollectVariablesExcept(ofY, t);
    variables.InsertAll(ofY);
    SetParameters(variables);
}

ZRReal SymGDraggableParametricCurve::Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status)
{
    status = kSearchFailed;
    if (i < 0 || i >= ParameterCount())
        return z0;
    ZRReal t0(0);
    numeric_nearest_point(s_point(a, b), t0);
    SymScalarList functions;
    functions.AppendCopy(working.X());
    functions.AppendCopy(working.Y());
    SymScalarList unknowns;
    unknowns.AppendCopy(working.Parameter());
    unknowns.AppendCopy(ScalarAt(i));
    SymScalarMVEvaluator system(functions, unknowns);
    NewtonSolver newton(&system);
    const ZRReal target[2] = {a, b};
    ZRReal x[2] = {t0, z0};
    status = newton.Solve(target, x, NewtonIterations, ZRReal(NewtonTolerance), ZRReal(NewtonTolerance));
    return status == kSearchFound ? x[1] : z0;
}

ZRReal SymGDraggableParametricCurve::SolveFresh(int i, ZRReal a, ZRReal b, int& status)
{
    return Solve(i, ValueAt(i), a, b, status);
}

int SymGDraggableParametricCurve::ChooseParameter(ZRReal s, const SymScalarList& excluded)
{
    const SymScalar t = working.Parameter();
    const SymScalar xs = working.X().Substitute(t, SymScalar(s), 1);
    const SymScalar ys = working.Y().Substitute(t, SymScalar(s), 1);
    const ZRReal tx = SlopeAt(working.X(), t, s);
    const ZRReal ty = SlopeAt(working.Y(), t, s);
    return ChooseBy(excluded, [&](int i) {
        const ZRReal u = SlopeAt(xs, ScalarAt(i), ValueAt(i));
        const ZRReal w = SlopeAt(ys, ScalarAt(i), ValueAt(i));
        return fabs(u * ty - w * tx);
    });
}
