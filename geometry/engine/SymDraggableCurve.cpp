#include "geometry/engine/SymDraggableCurve.h"

#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/solver/gobject.h"
#include "numeric/RootFinder.h"
#include "numeric/SymScalarFunction.h"
#include "numeric/ZRApproximateDerivative.h"

#include <algorithm>

namespace
{
// A derivative below this size gives no usable Newton step.
constexpr double SmallestSlope = 1e-8;
// Solutions closer than this need no path tracking.
constexpr double SameRoot = 0.001;
constexpr int DeepestTracking = 4;
} // namespace

SymScalar SymDraggableCurve::ScalarAt(int i) const
{
    return i >= 0 && i < ParameterCount() ? parameters[i] : SymScalar(0);
}

ZRReal SymDraggableCurve::ValueAt(int i) const
{
    if (i < 0 || i >= ParameterCount())
        return ZRReal(0);
    // The variable's own value, not a cached copy.
    return SymScalar(parameters[i].Node()).Value();
}

void SymDraggableCurve::SetValueAt(int i, ZRReal value)
{
    if (i >= 0 && i < ParameterCount())
        parameters[i].SetValueIfFree(value);
}

int SymDraggableCurve::IndexOf(const SymScalar& variable) const
{
    const CanonicalComparison comparison;
    for (int i = 0; i < ParameterCount(); ++i)
        if (parameters[i].CompareWith(variable, comparison) == 0)
            return i;
    return -1;
}

void SymDraggableCurve::ZeroParametersToOne()
{
    for (int i = 0; i < ParameterCount(); ++i)
        if (ValueAt(i) == ZRReal(0))
            SetValueAt(i, ZRReal(1.0));
}

void SymDraggableCurve::SetParameters(const OrderedSymScalarList& variables)
{
    parameters.clear();
    variables.ForEach([this](const SymScalar& variable) { parameters.push_back(variable); });
}

bool SymDraggableCurve::IsExcluded(const SymScalarList& excluded, const SymScalar& variable)
{
    return excluded.Contains(variable);
}

SymScalar SymDraggableCurve::Residual(ZRReal, ZRReal)
{
    return SymScalar(0);
}

ZRReal SymDraggableCurve::SolveInBracket(int i, const SymScalar& residual, ZRReal lo, ZRReal hi, ZRReal fallback,
                                         int& status)
{
    SymScalarFunction f(residual, ScalarAt(i));
    UnknownDomainBisectionRootFinder finder(f, lo, hi, ZRReal(0.0001), ZRReal(0.0001), 3, ZRReal(100.0), 0);
    ZRReal root(0);
    status = finder.FindRoot(root);
    return status == kSearchFound ? root : fallback;
}

ZRReal SymDraggableCurve::Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status)
{
    const SymScalar residual = Residual(a, b);
    SymScalarFunction f(residual, ScalarAt(i));
    ZRApproximateDerivative derivative(f, 1);
    const ZRReal slope = derivative.Evaluate(z0);
    const ZRReal value = f.Evaluate(z0);
    ZRReal lo(-1);
    ZRReal hi(1);
    // A lengthened Newton step brackets the root when the slope is usable.
    if (slope.IsBoundedFinite() && !(fabs(slope) < ZRReal(SmallestSlope)))
    {
        const ZRReal newton = z0 - ZRReal(1.5) * value * slope.Reciprocal();
        lo = newton < z0 ? newton : z0;
        hi = newton < z0 ? z0 : newton;
    }
    return SolveInBracket(i, residual, lo, hi, z0, status);
}

ZRReal SymDraggableCurve::SolveFresh(int i, ZRReal a, ZRReal b, int& status)
{
    return SolveInBracket(i, Residual(a, b), ZRReal(-1), ZRReal(1), ZRReal(0), status);
}

ZRReal SymDraggableCurve::Drag(int i, ZRReal z0, ZRReal x0, ZRReal y0, ZRReal x1, ZRReal y1, int& status)
{
    // A Solve that reports nothing leaves the drag failed, never unset.
    status = kSearchFailed;
    ZRReal r = Solve(i, z0, x1, y1, status);
    if (status == kSearchFound)
        r = TrackAlongPath(i, z0, r, x0, y0, x1, y1, 0);
    return r;
}

ZRReal SymDraggableCurve::TrackAlongPath(int i, ZRReal z0, ZRReal r, ZRReal x0, ZRReal y0, ZRReal x1, ZRReal y1,
                                         int depth)
{
    if (depth >= DeepestTracking)
        return r;
    const ZRReal mx = ZRReal(0.5) * (x0 + x1);
    const ZRReal my = ZRReal(0.5) * (y0 + y1);
    int status = kSearchFailed;
    ZRReal rm = Solve(i, z0, mx, my, status);
    if (status != kSearchFound)
        return r;
    status = kSearchFailed;
    const ZRReal re = Solve(i, rm, x1, y1, status);
    if (status != kSearchFound)
        return r;
    if (!(fabs(re - r) > ZRReal(SameRoot)))
        return r;
    rm = TrackAlongPath(i, z0, rm, x0, y0, mx, my, depth + 1);
    return TrackAlongPath(i, rm, re, mx, my, x1, y1, depth + 1);
}

ZRReal SymDraggableCurve::Sensitivity(int i, const SymScalar& residual) const
{
    SymScalarFunction f(residual, ScalarAt(i));
    ZRApproximateDerivative derivative(f, 1);
    return fabs(derivative.Evaluate(ValueAt(i)));
}

int SymDraggableCurve::ChooseParameter(ZRReal s, const SymScalarList& excluded)
{
    const SymScalar residual = Residual(s, ZRReal(0));
    return ChooseBy(excluded, [&](int i) { return Sensitivity(i, residual); });
}

SymDraggableCurve* SymDraggableCurve::FromGobject(gobject* object)
{
    return object ? dynamic_cast<SymDraggableCurve*>(object) : nullptr;
}
