#pragma once

#include "geometry/values/SymPoint.h"
#include "numeric/s_circle.h"

class SymEllipse;

// The exact circle, kept both as centre and radius and as the coefficients
// of its equation x^2 + y^2 + D*x + E*y + F = 0. Every constructor and setter
// derives the one form from the other, so both describe the same circle (as
// expressions they agree only after simplification).
//
// Circles are built without a formula context; a copy keeps the original's.
class SymCircle : public SymGeometry
{
public:
    SymCircle(const SymVector& centre, const SymScalar& radius);
    // The circle (x, y) with radius z.
    explicit SymCircle(const SymVector3D& v);
    // The unit circle about the origin: the circle a construction starts
    // from before it computes one.
    static SymCircle ConstructDefault();

    SymPoint Center() const;
    SymScalar Radius() const;
    SymScalar CoefficientD() const;
    SymScalar CoefficientE() const;
    SymScalar CoefficientF() const;

    // D := (-2)*cx, E := (-2)*cy, F := (cx*cx + cy*cy) - r*r.
    void UpdateEquation();
    // Stores the coefficients, then derives centre and radius from them.
    void SetEquation(const SymScalar& d, const SymScalar& e, const SymScalar& f);
    // centre := (-D/2, -E/2), r := sqrt((cx^2 + cy^2) - F).
    void UpdateFromEquation();
    // The cached numbers of the coefficients become d, e and f, those of
    // centre and radius the circle they describe; radius 0 when they describe
    // no real circle. The expressions stay.
    void SetEquationValues(const ZRReal& d, const ZRReal& e, const ZRReal& f);
    // (cx + r*cos(t), cy + r*sin(t)).
    void PointAtAngle(const SymScalar& t, SymScalar& x, SymScalar& y) const;
    // The left side ((X*X + Y*Y) + D*X) + E*Y + F in the variables "X" and
    // "Y"; no equation node.
    SymScalar EquationExpression() const;
    // The numeric circle of the cached centre and radius.
    s_circle ToNumeric() const;
    // The conic (1, 1, 0, D/2, E/2, F) with the given context, classified.
    SymEllipse ToConic(SymGeometryFormulas* context) const;

private:
    SymPoint centre;
    SymScalar radius;
    SymScalar coefficientD;
    SymScalar coefficientE;
    SymScalar coefficientF;
};
