#include "geometry/values/SymLine.h"

#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/Relations.h"

namespace
{
// The equation variable = value, both flags of the equation node 0.
SymScalar Solved(const SymScalar& variable, const SymScalar& value)
{
    return SymScalar(new EqualRValue(variable, value, 0, 0), ZRReal(0));
}
} // namespace

SymLine::SymLine() : coefficients(SymScalar(1), SymScalar(0)), constant(0) {}

SymLine::SymLine(const SymVector& n, const SymScalar& c) : coefficients(n), constant(c) {}

SymLine::SymLine(const SymVector& n, const SymVector& point)
    : coefficients(n), constant(Dot(n.Negated(), point))
{
}

SymLine SymLine::ConstructFromCoefficients(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                                           bool unit)
{
    return SymLine(SymVector(a, b, unit), c);
}

SymScalar SymLine::CoefficientX() const
{
    return coefficients.X();
}

SymScalar SymLine::CoefficientY() const
{
    return coefficients.Y();
}

SymVector SymLine::CoefficientVector() const
{
    return coefficients;
}

SymScalar SymLine::Constant() const
{
    return constant;
}

SymLine SymLine::Negated() const
{
    return ConstructFromCoefficients(-CoefficientX(), -CoefficientY(), -constant, false);
}

void SymLine::Normalize()
{
    const SymScalar length = coefficients.Length();
    if (length.IsOne())
        return;
    const SymScalar k = SymScalarDivide(SymScalar(1), length);
    constant = constant * k;
    coefficients = coefficients * k;
}

void SymLine::PointAtParameter(const SymScalar& t, SymScalar& x, SymScalar& y) const
{
    const SymScalar a = CoefficientX();
    const SymScalar b = CoefficientY();
    const SymScalar s = a * a + b * b;
    const SymScalar footX = SymScalarDivide((-constant) * a, s);
    const SymScalar footY = SymScalarDivide((-constant) * b, s);
    x = footX + t * b;
    y = footY - t * a;
}

SymScalar SymLine::Equation(bool explicitForm) const
{
    const SymScalar a = CoefficientX();
    const SymScalar b = CoefficientY();
    const SymScalar X = EquationVariable(L"X");
    const SymScalar Y = EquationVariable(L"Y");
    if (!explicitForm)
        return SymScalar(new EqualRValue((a * X + b * Y) + constant, SymScalar(0), 0, 1), ZRReal(0));

    SymScalar equation;
    if (b.IsZero())
        equation = Solved(X, SymScalarDivide(-constant, a));
    else if (fabs(b.Value()) < ZRReal(1e-8))
    {
        const SymScalar vertical = Solved(X, SymScalarDivide(-constant, a));
        const SymScalar general = Solved(Y, SymScalarDivide(-a, b) * X - SymScalarDivide(constant, b));
        equation = SymScalar(new IfZeroRValue(b, vertical, general));
    }
    else if (b.IsOne())
        equation = Solved(Y, (-a) * X - constant);
    else
        equation = Solved(Y, SymScalarDivide(-a, b) * X - SymScalarDivide(constant, b));
    return equation.Node()->Perform();
}

s_line SymLine::ToNumeric() const
{
    const s_vector normal = coefficients.ToNumericVector();
    const ZRReal k = normal.length().Reciprocal();
    return s_line(s_vector_scale(normal, k), constant.Value() * k);
}

void SymLine::SetValues(const s_line& line)
{
    coefficients.Representation().SetValues(line.normal.x, line.normal.y);
    constant.SetValue(line.constant);
}

SymScalar EquationVariable(const wchar_t* name)
{
    return SymScalar(std::wstring(name), ZRReal(1));
}
