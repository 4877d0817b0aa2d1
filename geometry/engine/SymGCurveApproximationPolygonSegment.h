#pragma once

#include "geometry/engine/SymGIndexedPolygonSegment.h"

class SymGCurveApproximation;

// A polygon side between two points of a curve approximation: straight
// between drawn neighbours, and the approximation's exact sum (or, in exact
// mode, the curve's own length and area) where it stands for the undrawn
// remainder.
class SymGCurveApproximationPolygonSegment : public SymGIndexedPolygonSegment
{
public:
    SymGCurveApproximationPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                         gobject* second_end_point, SymGCurveApproximation* approximation);

    int32_t kind_code() const override { return graph_kind::gcurve_approximation_polygon_segment; }
    SymScalar AreaContribution() const override;
    SymScalar PerimeterContribution() const override;

    SymGCurveApproximation* Approximation() const;

private:
    // The exact terms replace the straight ones.
    bool UsesExactTerms() const;
};
