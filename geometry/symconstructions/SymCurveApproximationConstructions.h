#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/symconstructions/SymConstruction.h"

#include <utility>

class SymGCurveApproximation;

// The exact constructions of curve approximations. Each fits the numeric
// start parameter and step first; when that succeeds it sets the exact
// start t0 and step h (or the end bound, the exact parameter of point 1)
// from the exact parameters of the given points, or from new parameter
// variables where a point's parameter stays free. They record no relaxed
// constraints.

// The record of names starts afresh before a fit reads its given points
// again.
void ResetFormulasOf(const SymConstruction& construction);

template <class Numeric>
class SymCurveApproximationFit : public Numeric, public SymConstruction
{
public:
    template <class... Arguments>
    explicit SymCurveApproximationFit(SymGeometryFormulas* library, Arguments&&... arguments)
        : Numeric(std::forward<Arguments>(arguments)...), SymConstruction(library)
    {
    }

    void reset() override
    {
        ResetFormulasOf(*this);
        Numeric::reset();
    }
};

// No point given: two points of the approximation stay free.
class SymConstructCurveApproximation : public SymCurveApproximationFit<construct_curve_approximation>
{
public:
    using SymCurveApproximationFit::SymCurveApproximationFit;
    void evaluate() override;
};

// One point given: a closed approximation spreads its points over the full
// turn; an open one keeps the parameter of another point free.
class SymConstructCurveApproximationP : public SymCurveApproximationFit<construct_curve_approximation_p>
{
public:
    using SymCurveApproximationFit::SymCurveApproximationFit;
    void evaluate() override;
};

// Two points given on an open approximation; on a periodic curve the
// parameter grows with the index, across the period where needed.
class SymConstructCurveApproximationPP : public SymCurveApproximationFit<construct_curve_approximation_p_p>
{
public:
    using SymCurveApproximationFit::SymCurveApproximationFit;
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
