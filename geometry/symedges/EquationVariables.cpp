#include "geometry/symedges/EquationVariables.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RValue.h"
#include "algebra/poly/Polynomial.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"

namespace
{
// Halved unless it is the exact zero.
SymScalar Half(const SymScalar& value)
{
    return value.IsZero() ? value : SymScalarDivide(value, SymScalar(2));
}
} // namespace

EquationVariables::EquationVariables(SymGeometryFormulas* owner)
    : x(L"X", ZRReal(0)), y(L"Y", ZRReal(0)), owner(owner)
{
}

SymScalar EquationVariables::ImplicitForm(const SymScalar& equation) const
{
    if (HasType(equation, EqualTypeCode))
        return equation.Node()->Operand1() - equation.Node()->Operand2();
    return equation;
}

bool EquationVariables::HoldsXOrY(const SymScalar& coefficient) const
{
    return coefficient.Contains(x, true) || coefficient.Contains(y, true);
}

bool EquationVariables::Coefficients(const SymScalar& expression, const SymScalar& variable, int max_degree,
                                     SymScalar* out) const
{
    const Polynomial polynomial(expression, variable);
    if (polynomial.Degree() > max_degree)
        return false;
    for (int exponent = 0; exponent <= max_degree; ++exponent)
        out[exponent] = polynomial.TrueCoefficient(exponent);
    return true;
}

bool EquationVariables::LinearCoefficients(const SymScalar& expression, SymScalar& a, SymScalar& b,
                                           SymScalar& c) const
{
    try
    {
        SymScalar expanded = expression;
        expanded = expanded.Expanded();
        SymScalar inX[2];
        SymScalar inY[2];
        if (!Coefficients(expanded, x, 1, inX) || inX[1].PolynomialContains(y))
            return false;
        if (!Coefficients(inX[0], y, 1, inY))
            return false;
        // A term such as sin(X) stays behind in the constant: no line.
        if (HoldsXOrY(inX[1]) || HoldsXOrY(inY[1]) || HoldsXOrY(inY[0]))
            return false;
        a = inX[1];
        b = inY[1];
        c = inY[0];
        return true;
    }
    catch (const AlgebraException&)
    {
        return false;
    }
}

bool EquationVariables::QuadraticCoefficients(const SymScalar& expression, SymScalar& A, SymScalar& C, SymScalar& B,
                                              SymScalar& D, SymScalar& E, SymScalar& F) const
{
    try
    {
        SymScalar expanded = expression;
        expanded = expanded.Expanded();
        const Polynomial inX(expanded, x);
        const int degree = inX.Degree();
        if (inX.List().Count() == 0 || degree < 1 || degree > 2)
            return false;
        const SymScalar square = inX.TrueCoefficient(2);
        if (square.PolynomialContains(y))
            return false;
        SymScalar linear[2];
        SymScalar constant[3];
        if (!Coefficients(inX.TrueCoefficient(1), y, 1, linear) || !Coefficients(inX.TrueCoefficient(0), y, 2, constant))
            return false;
        if (HoldsXOrY(square))
            return false;
        for (const SymScalar& coefficient : {linear[0], linear[1], constant[0], constant[1], constant[2]})
            if (HoldsXOrY(coefficient))
                return false;
        A = square;
        B = linear[1];
        D = linear[0];
        C = constant[2];
        E = constant[1];
        F = constant[0];
        return true;
    }
    catch (const AlgebraException&)
    {
        return false;
    }
}

bool EquationVariables::LineFromEquation(const SymScalar& equation, SymLine& line) const
{
    SymScalar a, b, c;
    if (!LinearCoefficients(ImplicitForm(equation), a, b, c) || (a.IsZero() && b.IsZero()))
        return false;
    line = SymLine(SymVector(a, b), c);
    return true;
}

bool EquationVariables::CircleFromEquation(const SymScalar& equation, SymCircle& circle) const
{
    SymScalar A, C, B, D, E, F;
    // Without X^2 (and so Y^2) the equation is no circle: there would be
    // nothing to divide by.
    if (!QuadraticCoefficients(ImplicitForm(equation), A, C, B, D, E, F) || !B.IsZero() || A.IsZero())
        return false;
    try
    {
        SymScalar difference = A - C;
        if (!difference.Expanded().IsZero())
            return false;
    }
    catch (const AlgebraException&)
    {
        return false;
    }
    if (!A.IsOne())
    {
        D = SymScalarDivide(D, A);
        E = SymScalarDivide(E, A);
        F = SymScalarDivide(F, A);
    }
    circle.SetEquation(D, E, F);
    return true;
}

bool EquationVariables::ConicFromEquation(const SymScalar& equation, SymEllipse& conic) const
{
    SymScalar A, C, B, D, E, F;
    if (!QuadraticCoefficients(ImplicitForm(equation), A, C, B, D, E, F))
        return false;
    conic = SymEllipse::ConstructFromParts(owner, A, C, Half(B), Half(D), Half(E), F);
    return true;
}
