#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymPoint.h"
#include "numeric/ZRFunction.h"
#include "numeric/s_vector.h"

// The distance from a fixed numeric point Q to the point P(t) of a parametric
// curve, as a function of the parameter t: what the nearest-point search of a
// curve minimises.
class DistanceFromParametricCurveFunction : public ZRFunction
{
public:
    // P holds the curve's coordinate expressions x(t) and y(t); parameter is
    // the variable t.
    DistanceFromParametricCurveFunction(const SymPoint& curvePoint, const SymScalar& parameter,
                                        const s_point& query);

    // The distance from Q to (x(t), y(t)), each coordinate evaluated with the
    // parameter at t (SymScalar::EvaluateAt, which changes only the nodes'
    // cached values). An indeterminate coordinate is the answer itself, x
    // before y: the curve has no point there.
    ZRReal Evaluate(ZRReal t) override;
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    SymPoint curvePoint;
    SymScalar parameter;
    s_point query;
};
