#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"

#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGNgonPolygonSegment.h"
#include "geometry/solver/gcurve_approximation_point.h"

#include <utility>

namespace
{
int32_t PointIndexOf(const gobject* point, const gobject* approximation)
{
    const edge* link = point->find_edge_of_kind_to(graph_kind::gcurve_approximation_point, approximation);
    return link ? static_cast<const gcurve_approximation_point*>(link)->index() : UnlinkedEndIndex;
}
} // namespace

SymGCurveApproximationPolygonSegment::SymGCurveApproximationPolygonSegment(SymGeometryFormulas* context,
                                                                           gobject* first_end_point,
                                                                           gobject* second_end_point,
                                                                           SymGCurveApproximation* approximation)
    : SymGPolygonSegment(context, first_end_point, second_end_point), approximation(approximation),
      first_index(PointIndexOf(first_end_point, approximation)),
      second_index(PointIndexOf(second_end_point, approximation))
{
}

SymGCurveApproximation* SymGCurveApproximationPolygonSegment::Approximation() const
{
    return static_cast<SymGCurveApproximation*>(as_gobject(approximation));
}

bool SymGCurveApproximationPolygonSegment::propagate_delete_mark()
{
    return PropagateDeleteMarkWith(*Approximation());
}

ZRReal SymGCurveApproximationPolygonSegment::area_contribution() const
{
    return AreaContribution().Value().Negated();
}

ZRReal SymGCurveApproximationPolygonSegment::length() const
{
    return PerimeterContribution().Value();
}

void SymGCurveApproximationPolygonSegment::exchange_end_points()
{
    SymGPolygonSegment::exchange_end_points();
    std::swap(first_index, second_index);
}

bool SymGCurveApproximationPolygonSegment::UsesExactTerms() const
{
    return Approximation()->IsExactMode() || Approximation()->is_remainder_pair(first_index, second_index);
}

SymScalar SymGCurveApproximationPolygonSegment::AreaContribution() const
{
    if (UsesExactTerms())
        return Approximation()->AreaBetween(first_end_point(), second_end_point(), first_index, second_index);
    return StraightArea();
}

SymScalar SymGCurveApproximationPolygonSegment::PerimeterContribution() const
{
    if (UsesExactTerms())
        return Approximation()->LengthBetween(first_index, second_index);
    return StraightPerimeter();
}
