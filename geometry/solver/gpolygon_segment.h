#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

// One side of a curvilinear polygon, from its first end point to its
// second. It is part of the polygon, neither a vertex nor an edge of the
// graph; the numeric polygon measures every side as a straight one.
class gpolygon_segment : public gobject
{
public:
    gpolygon_segment(gobject* first_end_point, gobject* second_end_point);

    int32_t kind_code() const override { return graph_kind::gpolygon_segment; }
    int32_t ce_type() const override { return graph_ce_type::gpolygon_segment; }
    int32_t construction_category() const override { return 0; }
    // Its own evaluated status and both end points'.
    bool is_evaluated() const override;

    // The deletion protocol: the side follows either end point; a deleted
    // side orphans both.
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    void release_orphans() override;
    // A selected or moving side moves both end points with the selection.
    void select_parts() override;
    // Whether the object is an end point or the segment vertex between them.
    bool includes(const gobject* object) const;

    // The trapezoid term 0.5 (y1 + y2)(x1 - x2): the sum over a closed chain
    // is the signed area.
    virtual ZRReal area_contribution() const;
    virtual ZRReal length() const;
    virtual void exchange_end_points();

    // The end point this side shares with the other: its first when that is
    // one of the other's ends, else its second when that is, else null.
    gobject* common_end_point(const gpolygon_segment& other) const;
    // The end point this side does not share with the other; null when it
    // shares both or neither.
    gobject* free_end_point(const gpolygon_segment& other) const;
    // The same two end points, in either orientation.
    bool same_ends(const gpolygon_segment& other) const;
    bool has_end_point(const gobject* object) const;

    gobject* first_end_point() const { return as_gobject(first_end); }
    gobject* second_end_point() const { return as_gobject(second_end); }

private:
    RefCountPtr first_end;
    RefCountPtr second_end;
};

// The segment or vector vertex joined to a by an incidence whose end points
// are a and b, in either order; null when there is none.
gobject* segment_between(const gobject* a, const gobject* b);
