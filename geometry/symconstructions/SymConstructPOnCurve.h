#pragma once

#include "geometry/constructions/construct_p_on_curve.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// A point on a curve, exactly: the curve's point at a new parameter variable
// (phi) that carries the point's numeric curve parameter, so that a point
// sliding along a curve keeps one degree of freedom in every result. The
// variable is also stored on the point as its exact curve parameter.
class SymConstructPOnCurve : public SymConstructionTwin<construct_p_on_curve>
{
public:
    SymConstructPOnCurve(SymGeometryFormulas* library, gobject* target, edge* on_curve)
        : SymConstructionTwin(library, target, on_curve)
    {
    }

    // The numeric placement, then the exact point when the curve holds a
    // value: a curve without one leaves the point its numeric place only.
    void evaluate() override;
};
