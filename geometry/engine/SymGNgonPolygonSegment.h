#pragma once

#include "geometry/engine/SymGIndexedPolygonSegment.h"

class SymGNgon;

// A polygon side between two vertex points of a regular n-gon: its length
// is the n-gon's exact side, and between the two ends of the explicit run
// of a symbolic n-gon it stands for every side not drawn.
class SymGNgonPolygonSegment : public SymGIndexedPolygonSegment
{
public:
    SymGNgonPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point,
                           SymGNgon* ngon);

    int32_t kind_code() const override { return graph_kind::gngon_polygon_segment; }
    SymScalar AreaContribution() const override;
    SymScalar PerimeterContribution() const override;

    SymGNgon* Ngon() const;
};
