#pragma once

#include "geometry/engine/SymGPolygonSegment.h"

class SymGCurveApproximation;

// A polygon side between two points of a curve approximation: straight
// between drawn neighbours, and the approximation's exact sum (or, in exact
// mode, the curve's own length and area) where it stands for the undrawn
// remainder.
class SymGCurveApproximationPolygonSegment : public SymGPolygonSegment
{
public:
    // The indices come from the ends' links to the approximation; an end
    // without one gets an index that names no point.
    SymGCurveApproximationPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                         gobject* second_end_point, SymGCurveApproximation* approximation);

    int32_t kind_code() const override { return graph_kind::gcurve_approximation_polygon_segment; }
    // Also follows its approximation.
    bool propagate_delete_mark() override;
    // The numeric terms are the values of the exact ones (the numeric area
    // term has the opposite sign).
    ZRReal area_contribution() const override;
    ZRReal length() const override;
    void exchange_end_points() override;

    SymScalar AreaContribution() const override;
    SymScalar PerimeterContribution() const override;

    SymGCurveApproximation* Approximation() const;
    int32_t FirstIndex() const { return first_index; }
    int32_t SecondIndex() const { return second_index; }

private:
    // The exact terms replace the straight ones.
    bool UsesExactTerms() const;

    RefCountPtr approximation;
    int32_t first_index;
    int32_t second_index;
};
