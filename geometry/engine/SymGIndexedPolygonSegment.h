#pragma once

#include "geometry/engine/SymGPolygonSegment.h"

// A polygon side between two indexed points of an object that numbers its
// points (a regular n-gon, a curve approximation): it keeps the object and
// the two indices, follows the object's deletion, and takes its numeric
// terms from its exact ones.
class SymGIndexedPolygonSegment : public SymGPolygonSegment
{
public:
    // The index of each end comes from its link of the kind to the owner; an
    // end without one gets an index that names no point, so that the
    // remainder tests fail.
    SymGIndexedPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point,
                              gobject* owner, int32_t link_kind);

    bool propagate_delete_mark() override;
    // The numeric terms are the values of the exact ones (the numeric area
    // term has the opposite sign).
    ZRReal area_contribution() const override;
    ZRReal length() const override;
    void exchange_end_points() override;

    int32_t FirstIndex() const { return first_index; }
    int32_t SecondIndex() const { return second_index; }

    static constexpr int32_t UnlinkedEndIndex = -0x7fffffff;

protected:
    gobject* Owner() const { return as_gobject(owner); }

private:
    RefCountPtr owner;
    int32_t first_index;
    int32_t second_index;
};
