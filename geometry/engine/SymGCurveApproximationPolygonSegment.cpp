#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"

#include "geometry/engine/SymGCurveApproximation.h"

SymGCurveApproximationPolygonSegment::SymGCurveApproximationPolygonSegment(SymGeometryFormulas* context,
                                                                           gobject* first_end_point,
                                                                           gobject* second_end_point,
                                                                           SymGCurveApproximation* approximation)
    : SymGIndexedPolygonSegment(context, first_end_point, second_end_point, approximation,
                                graph_kind::gcurve_approximation_point)
{
}

SymGCurveApproximation* SymGCurveApproximationPolygonSegment::Approximation() const
{
    return static_cast<SymGCurveApproximation*>(Owner());
}

bool SymGCurveApproximationPolygonSegment::UsesExactTerms() const
{
    return Approximation()->IsExactMode() || Approximation()->is_remainder_pair(FirstIndex(), SecondIndex());
}

SymScalar SymGCurveApproximationPolygonSegment::AreaContribution() const
{
    if (UsesExactTerms())
        return Approximation()->AreaBetween(first_end_point(), second_end_point(), FirstIndex(), SecondIndex());
    return StraightArea();
}

SymScalar SymGCurveApproximationPolygonSegment::PerimeterContribution() const
{
    if (UsesExactTerms())
        return Approximation()->LengthBetween(FirstIndex(), SecondIndex());
    return StraightPerimeter();
}
