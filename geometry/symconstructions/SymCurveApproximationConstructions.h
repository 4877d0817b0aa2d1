#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/symconstructions/SymConstruction.h"

class SymGCurveApproximation;

// The exact constructions of curve approximations. Each fits the numeric
// start parameter and step first; when that succeeds it sets the exact
// start t0 and step h (or the end bound, the exact parameter of point 1)
// from the exact parameters of the given points, or from new parameter
// variables where a point's parameter stays free. They record no relaxed
// constraints.

// No point given: two points of the approximation stay free.
class SymConstructCurveApproximation : public construct_curve_approximation, public SymConstruction
{
public:
    SymConstructCurveApproximation(SymGeometryFormulas* library, gobject* target)
        : construct_curve_approximation(target), SymConstruction(library)
    {
    }
    void reset() override;
    void evaluate() override;
};

// One point given: a closed approximation spreads its points over the full
// turn; an open one keeps the parameter of another point free.
class SymConstructCurveApproximationP : public construct_curve_approximation_p, public SymConstruction
{
public:
    SymConstructCurveApproximationP(SymGeometryFormulas* library, gobject* target, edge* sample)
        : construct_curve_approximation_p(target, sample), SymConstruction(library)
    {
    }
    void reset() override;
    void evaluate() override;
};

// Two points given on an open approximation; on a periodic curve the
// parameter grows with the index, across the period where needed.
class SymConstructCurveApproximationPP : public construct_curve_approximation_p_p, public SymConstruction
{
public:
    SymConstructCurveApproximationPP(SymGeometryFormulas* library, gobject* target, edge* first, edge* second)
        : construct_curve_approximation_p_p(target, first, second), SymConstruction(library)
    {
    }
    void reset() override;
    void evaluate() override;
};

// A point of a determined approximation; an index outside its explicit
// points leaves the point pending.
class SymConstructCCurveApproximationPoint : public construct_c_curve_approximation_point, public SymConstruction
{
public:
    SymConstructCCurveApproximationPoint(SymGeometryFormulas* library, gobject* target, edge* sample)
        : construct_c_curve_approximation_point(target, sample), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// The exact parameter of a point on the curve: a circle's own inverse of its
// exact point, else the numeric parameter of the point on the curve.
SymScalar CurveParameterOf(gobject* point, gobject* curve);
