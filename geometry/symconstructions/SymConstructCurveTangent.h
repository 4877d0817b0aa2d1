#pragma once

#include "geometry/constructions/construct_curve_tangent.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// The tangent of a curve at a point, exactly: the curve's tangent at the
// point's exact parameter, oriented like the numeric tangent so that the
// drawn line and the exact one point the same way.
class SymConstructCurveTangent : public SymConstructionTwin<construct_curve_tangent>
{
public:
    SymConstructCurveTangent(SymGeometryFormulas* library, gobject* curve, gobject* point, gobject* target)
        : SymConstructionTwin(library, curve, point, target)
    {
    }

    void evaluate() override;

private:
    // The parameter a locus or animation gives the point becomes its numeric
    // curve parameter, so the numeric tangent uses the same parameter as the
    // exact one.
    void TakeKnownParameter(ConstructionFormulas& formulas) const;
};
