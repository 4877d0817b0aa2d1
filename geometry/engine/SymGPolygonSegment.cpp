#include "geometry/engine/SymGPolygonSegment.h"

#include "geometry/engine/SegmentFunction.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/edge.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

SymGPolygonSegment::SymGPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                       gobject* second_end_point)
    : gpolygon_segment(first_end_point, second_end_point), SymGeomObj(context)
{
}

SymScalar SymGPolygonSegment::AreaContribution() const
{
    return StraightArea();
}

SymScalar SymGPolygonSegment::PerimeterContribution() const
{
    return StraightPerimeter();
}

SymScalar SymGPolygonSegment::StraightArea() const
{
    return SegmentAreaContribution().Evaluate(SymGSegment::ExactPointOf(first_end_point()), SymGSegment::ExactPointOf(second_end_point()));
}

SymScalar SymGPolygonSegment::StraightPerimeter() const
{
    if (Context() && Context()->Formulas())
        if (const edge* known = Context()->Formulas()->FindDistance(first_end_point(), second_end_point()))
            return ConstructionFormulas::ConstraintValue(*known);
    return SegmentPerimeterContribution().Evaluate(SymGSegment::ExactPointOf(first_end_point()),
                                                   SymGSegment::ExactPointOf(second_end_point()));
}
