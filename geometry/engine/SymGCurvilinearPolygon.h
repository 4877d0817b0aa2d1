#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "numeric/s_vector.h"

#include <vector>

class SymGNgon;
class SymGPolygonSegment;

// A polygon of the exact figure: its sides are straight segments, sides of
// regular n-gons and steps of curve approximations, each with its exact
// area and perimeter terms.
class SymGCurvilinearPolygon : public gcurvilinear_polygon, public SymGeomObj
{
public:
    explicit SymGCurvilinearPolygon(SymGeometryFormulas* context);

    // The sides carry the polygon's formula context; a side along an object
    // without exact values is straight.
    gpolygon_segment* straight_segment(gobject* first, gobject* second) const override;
    gpolygon_segment* approximation_segment(gobject* first, gobject* second,
                                            gcurve_approximation* approximation) const override;
    gpolygon_segment* ngon_segment(gobject* first, gobject* second, gngon* ngon) const override;
    // The polygon of straight sides between the images of the corners; a
    // polygon the graph already holds there is the image.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;

    // The exact measures. The area is never negative, whichever way the
    // boundary runs; a polygon of all the sides of one n-gon takes the
    // n-gon's own area.
    SymScalar Area() const;
    SymScalar Perimeter() const;
    // Every side runs along the same n-gon, and there are as many as it has
    // vertices.
    bool IsWholeNgon(SymGNgon*& ngon) const;
    // Whether the selection among the objects makes a polygon; nothing is
    // filled.
    bool BuildFromObjects(const std::vector<gobject*>& objects);
    // The corners for another value of one variable; false at the first
    // corner that is not finite there.
    bool VertexPointsAt(const SymScalar& variable, const ZRReal& value, std::vector<s_point>& points) const;
    // The sides that join the outer points of one curve approximation.
    int32_t CountApproximationEnds() const;

private:
    // The live sides in boundary order.
    std::vector<SymGPolygonSegment*> LiveSides() const;
};
