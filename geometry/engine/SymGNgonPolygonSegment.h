#pragma once

#include "geometry/engine/SymGPolygonSegment.h"

class SymGNgon;

// A polygon side between two vertex points of a regular n-gon: its length
// is the n-gon's exact side, and between the two ends of the explicit run
// of a symbolic n-gon it stands for every side not drawn.
class SymGNgonPolygonSegment : public SymGPolygonSegment
{
public:
    // The vertex indices come from the ends' links to the n-gon; an end
    // without one gets an index that names no vertex.
    SymGNgonPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point,
                           SymGNgon* ngon);

    int32_t kind_code() const override { return graph_kind::gngon_polygon_segment; }
    // Also follows its n-gon.
    bool propagate_delete_mark() override;
    // The numeric terms are the values of the exact ones (the numeric area
    // term has the opposite sign).
    ZRReal area_contribution() const override;
    ZRReal length() const override;
    void exchange_end_points() override;

    SymScalar AreaContribution() const override;
    SymScalar PerimeterContribution() const override;

    SymGNgon* Ngon() const;
    int32_t FirstIndex() const { return first_index; }
    int32_t SecondIndex() const { return second_index; }

private:
    RefCountPtr ngon;
    int32_t first_index;
    int32_t second_index;
};

// The index of an end that has no link to the n-gon or approximation: it
// matches no explicit vertex, so the remainder tests fail.
constexpr int32_t UnlinkedEndIndex = -0x7fffffff;
