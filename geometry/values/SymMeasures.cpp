#include "geometry/values/SymMeasures.h"

#include <numbers>

namespace
{
SymScalar FullTurn()
{
    return SymScalar::Pi() * SymScalar(2);
}

// The angle brought into [0, 2*pi) by one turn at most, decided on its
// cached value.
SymScalar WithinOneTurn(const SymScalar& angle)
{
    if (angle.Value() < ZRReal(0))
        return angle + FullTurn();
    if (angle.Value() >= ZRReal(2 * std::numbers::pi))
        return angle - FullTurn();
    return angle;
}

bool IsPolar(const SymVector& v)
{
    return v.Representation().Kind() == PolarVectorKind;
}
} // namespace

SymScalar SignedDistance(const SymPoint& p, const SymLine& line)
{
    const SymVector n = line.CoefficientVector();
    return SymScalarDivide(Dot(p, n) + line.Constant(), n.Length());
}

SymScalar Distance(const SymPoint& p, const SymCircle& circle)
{
    const SymScalar d = SymPoint_Distance(p, circle.Center());
    const SymScalar r = circle.Radius();
    return d.Value() > r.Value() ? d - r : r - d;
}

SymScalar Distance(const SymLine& line, const SymCircle& circle)
{
    const SymScalar s = SignedDistance(circle.Center(), line);
    const SymScalar r = circle.Radius();
    return s.Value() > ZRReal(0) ? s - r : (-s) - r;
}

// With opposite normals the first line is turned round first, so that the
// offset is measured along the second line's normal as for equal normals.
SymScalar Distance(const SymLine& first, const SymLine& second)
{
    SymLine from = first;
    SymLine to = second;
    from.Normalize();
    to.Normalize();
    if (s_vector_dot(from.CoefficientVector().ToNumericVector(), to.CoefficientVector().ToNumericVector()) <
        ZRReal(0))
        from = from.Negated();
    return to.Constant() - from.Constant();
}

SymScalar Distance(const SymCircle& first, const SymCircle& second)
{
    const SymScalar d = SymPoint_Distance(first.Center(), second.Center());
    const SymScalar r1 = first.Radius();
    const SymScalar r2 = second.Radius();
    // The cases are told apart on the values with a tolerance that never
    // enters a result.
    const ZRReal e(1e-12);
    const ZRReal dValue = d.Value();
    const ZRReal r1Value = r1.Value();
    const ZRReal r2Value = r2.Value();
    if (dValue > (r1Value + r2Value) + e)
        return d - (r1 + r2);
    if (r1Value > (dValue + r2Value) - e)
        return r1 - (d + r2);
    if (r2Value > (dValue + r1Value) - e)
        return r2 - (d + r1);
    return d - (r1 + r2);
}

SymScalar DirectionAngle(const SymVector& v)
{
    return WithinOneTurn(v.Angle());
}

// Two polar vectors give the difference of their angles, any other pair the
// atan2 of cross and dot product; both are brought into the range of the
// numeric angle between vectors.
SymScalar AngleBetween(const SymVector& u, const SymVector& v)
{
    if (IsPolar(u) && IsPolar(v))
        return WithinOneTurn(v.Angle() - u.Angle());
    return WithinOneTurn(atan2(Cross(u, v), Dot(u, v)));
}

SymScalar Angle(const SymLine& first, const SymLine& second)
{
    return AngleBetween(first.CoefficientVector(), second.CoefficientVector());
}

SymScalar Angle(const SymLine& line)
{
    return DirectionAngle(line.CoefficientVector());
}
