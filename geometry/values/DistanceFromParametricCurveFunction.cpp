#include "geometry/values/DistanceFromParametricCurveFunction.h"

DistanceFromParametricCurveFunction::DistanceFromParametricCurveFunction(const SymPoint& curvePoint,
                                                                         const SymScalar& parameter,
                                                                         const s_point& query)
    : curvePoint(curvePoint), parameter(parameter), query(query)
{
}

ZRReal DistanceFromParametricCurveFunction::Evaluate(ZRReal t)
{
    const ZRReal x = curvePoint.X().EvaluateAt(parameter, t);
    if (x.IsIndeterminate())
        return x;
    const ZRReal y = curvePoint.Y().EvaluateAt(parameter, t);
    if (y.IsIndeterminate())
        return y;
    return s_point_distance(s_point(x, y), query);
}

std::unique_ptr<ZRFunction> DistanceFromParametricCurveFunction::Clone() const
{
    return std::make_unique<DistanceFromParametricCurveFunction>(*this);
}
