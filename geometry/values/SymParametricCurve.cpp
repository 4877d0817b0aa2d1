#include "geometry/values/SymParametricCurve.h"

#include "geometry/values/SymTransform.h"

namespace
{
// The stem of the names that a curve hands out.
const wchar_t* const CurveNameStem = L"___";
} // namespace

SymParametricCurve::SymParametricCurve(const SymScalar& x, const SymScalar& y, const SymScalar& parameter)
    : SymGeometry(nullptr), x(x), y(y), parameter(parameter), names(CurveNameStem, nullptr)
{
}

SymParametricCurve::SymParametricCurve(const SymParametricCurve& other)
    : SymGeometry(nullptr), x(other.x), y(other.y), parameter(other.parameter), names(CurveNameStem, nullptr)
{
}

SymParametricCurve& SymParametricCurve::operator=(const SymParametricCurve& other)
{
    x = other.x;
    y = other.y;
    parameter = other.parameter;
    return *this;
}

SymPoint SymParametricCurve::PointAtParameter(const SymScalar& t0) const
{
    return SymPoint(x.Substitute(parameter, t0, 1), y.Substitute(parameter, t0, 1));
}

SymLine SymParametricCurve::TangentAtParameter(const SymScalar& t0) const
{
    const SymScalar dx = x.Derivative(parameter).Substitute(parameter, t0, 1);
    const SymScalar dy = y.Derivative(parameter).Substitute(parameter, t0, 1);
    return SymLine(SymVector(-dy, dx), PointAtParameter(t0));
}

SymParametricCurve SymParametricCurve::Transformed(const SymTransform& t) const
{
    const SymPoint image = TransformPoint(t, SymPoint(x, y));
    return SymParametricCurve(image.X(), image.Y(), parameter);
}
