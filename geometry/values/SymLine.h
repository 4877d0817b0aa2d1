#pragma once

#include "geometry/values/SymPoint.h"
#include "numeric/s_line.h"

// The exact line a*x + b*y + c = 0, kept as its coefficient vector (a, b), the
// line's normal, and its constant c. The normal need not have length 1.
//
// Lines never carry a formula context.
class SymLine : public SymGeometry
{
public:
    // The line x = 0: coefficients (1, 0), constant 0.
    SymLine();
    // The coefficients keep the representation of n.
    SymLine(const SymVector& n, const SymScalar& c);
    // The line with normal n through the point: c = (-n) . point.
    SymLine(const SymVector& n, const SymVector& point);
    // The coefficients (a, b), a unit vector when unit is set, and c.
    static SymLine ConstructFromCoefficients(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                                             bool unit);

    SymScalar CoefficientX() const;
    SymScalar CoefficientY() const;
    SymVector CoefficientVector() const;
    SymScalar Constant() const;
    // The same point set with the opposite normal (-a, -b), -c, Cartesian.
    SymLine Negated() const;
    // Scales the equation by 1 / |(a, b)| unless that length is the exact
    // integer 1.
    void Normalize();
    // The point P0 + t * (b, -a), P0 the foot of the perpendicular from the
    // origin.
    void PointAtParameter(const SymScalar& t, SymScalar& x, SymScalar& y) const;
    // The equation in the variables "X" and "Y": (a*X + b*Y) + c = 0 when
    // explicitForm is false; otherwise solved for Y, or for X when b is
    // zero, with a conditional form when b is only numerically near zero.
    SymScalar Equation(bool explicitForm) const;
    // The numeric line of the cached values, scaled to a unit normal.
    s_line ToNumeric() const;
    // The cached values of a, b and c become the numeric line's; the
    // expressions stay.
    void SetValues(const s_line& line);

private:
    SymVector coefficients;
    SymScalar constant;
};

// A fresh variable of the given name and value 1, in which the exact lines,
// circles and conics write their equations; it is not one of the figure's
// variables.
SymScalar EquationVariable(const wchar_t* name);
