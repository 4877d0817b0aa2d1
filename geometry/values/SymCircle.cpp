#include "geometry/values/SymCircle.h"

#include "geometry/values/SymLine.h"

SymCircle::SymCircle(const SymVector& centre, const SymScalar& radius) : centre(centre), radius(radius)
{
    UpdateEquation();
}

SymCircle::SymCircle(const SymVector3D& v) : centre(v.X(), v.Y()), radius(v.Z())
{
    UpdateEquation();
}

SymCircle SymCircle::ConstructDefault()
{
    return SymCircle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
}

SymPoint SymCircle::Center() const
{
    return centre;
}

SymScalar SymCircle::Radius() const
{
    return radius;
}

SymScalar SymCircle::CoefficientD() const
{
    return coefficientD;
}

SymScalar SymCircle::CoefficientE() const
{
    return coefficientE;
}

SymScalar SymCircle::CoefficientF() const
{
    return coefficientF;
}

void SymCircle::UpdateEquation()
{
    const SymScalar cx = centre.X();
    const SymScalar cy = centre.Y();
    coefficientD = SymScalar(-2) * cx;
    coefficientE = SymScalar(-2) * cy;
    coefficientF = (cx * cx + cy * cy) - radius * radius;
}

void SymCircle::SetEquation(const SymScalar& d, const SymScalar& e, const SymScalar& f)
{
    coefficientD = d;
    coefficientE = e;
    coefficientF = f;
    UpdateFromEquation();
}

void SymCircle::UpdateFromEquation()
{
    const SymScalar cx = SymScalarDivide(-coefficientD, SymScalar(2));
    const SymScalar cy = SymScalarDivide(-coefficientE, SymScalar(2));
    centre = SymPoint(cx, cy);
    radius = sqrt((pow(cx, SymScalar(2)) + pow(cy, SymScalar(2))) - coefficientF);
}

void SymCircle::SetEquationValues(const ZRReal& d, const ZRReal& e, const ZRReal& f)
{
    coefficientD.SetCachedValue(d);
    coefficientE.SetCachedValue(e);
    coefficientF.SetCachedValue(f);
    const ZRReal half(-0.5);
    const ZRReal x0 = d * half;
    const ZRReal y0 = e * half;
    const ZRReal square = x0 * x0 + y0 * y0 - f;
    centre.Representation().SetValues(x0, y0);
    radius.SetCachedValue(square > ZRReal(0) ? sqrt(square) : ZRReal(0));
}

void SymCircle::PointAtAngle(const SymScalar& t, SymScalar& x, SymScalar& y) const
{
    x = centre.X() + radius * cos(t);
    y = centre.Y() + radius * sin(t);
}

SymScalar SymCircle::EquationExpression() const
{
    const SymScalar X = EquationVariable(L"X");
    const SymScalar Y = EquationVariable(L"Y");
    return (((X * X + Y * Y) + coefficientD * X) + coefficientE * Y) + coefficientF;
}

s_circle SymCircle::ToNumeric() const
{
    return s_circle(centre.ToNumericPoint(), radius.Value());
}
