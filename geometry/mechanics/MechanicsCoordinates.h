#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

class gobject;

// The live coordinates through which the mechanics objects do work, read
// from the exact and the numeric values of the figure's objects, and the
// derivatives taken of them. An object without an exact value reads as the
// exact zero.
class MechanicsCoordinates
{
public:
    static SymVector Position(gobject* point);
    static s_point NumericPosition(const gobject* point);
    // The angle of the line's coefficient vector (a, b) of a x + b y + c = 0:
    // the two-argument arctangent of b and a, 2 pi added when it is
    // negative, so that the angle lies in [0, 2 pi).
    static SymScalar LineAngle(gobject* line);
    static ZRReal NumericLineAngle(const gobject* line);
    static SymScalar Distance(gobject* first, gobject* second);
    static ZRReal NumericDistance(const gobject* first, const gobject* second);
    // The counter-clockwise angle from the first line's coefficient vector
    // to the second's.
    static SymScalar AngleBetween(gobject* first, gobject* second);
    static ZRReal NumericAngleBetween(const gobject* first, const gobject* second);

    // The unit vector from q towards p.
    static SymVector UnitFrom(gobject* q, gobject* p);
    static s_vector NumericUnitFrom(const gobject* q, const gobject* p);

    // Derivatives by a variable, the intermediate variables' definitions
    // carried out first.
    static SymScalar Derivative(const SymScalar& x, const SymScalar& variable);
    static SymVector Derivative(const SymVector& v, const SymScalar& variable);
    // The number of an expression at the variables' current values.
    static ZRReal Evaluated(const SymScalar& x);
    static s_vector Evaluated(const SymVector& v);
};
