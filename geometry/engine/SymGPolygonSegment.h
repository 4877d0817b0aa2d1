#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/values/SymPoint.h"

// A straight side of a polygon of the exact figure, with its exact area and
// perimeter terms. The more specific sides along an n-gon or a curve
// approximation replace the terms where they stand for undrawn parts.
class SymGPolygonSegment : public gpolygon_segment, public SymGeomObj
{
public:
    // The context may be null: the side then reuses no recorded distance.
    SymGPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point);

    // The trapezoid term of the straight side.
    virtual SymScalar AreaContribution() const;
    // A recorded exact distance of the two ends, else the distance of their
    // exact points.
    virtual SymScalar PerimeterContribution() const;

protected:
    SymScalar StraightArea() const;
    SymScalar StraightPerimeter() const;
};
