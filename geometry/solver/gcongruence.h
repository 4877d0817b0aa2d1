#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/graph_kind.h"

#include <memory>
#include <vector>

class edge;
class gsegment;

// Two segments of equal length. The graph expresses it as a vertex joined by
// edges to the segments' end points; the vertex stands in for what the end
// point placed last needs: the point it must keep the other segment's length
// from (the end point then lies on a circle about it), or, for two segments
// from a common apex, the perpendicular bisector of the far ends (the apex
// then lies on it).
class gcongruence : public gbasic_geomobj
{
public:
    gcongruence(gobject* first_segment, gobject* second_segment);

    int32_t ce_type() const override { return graph_ce_type::gcongruence4; }
    // Follows either segment into deletion.
    bool propagate_delete_mark() override;
    // Moves with the selection when both segments do.
    void propagate_selection();
    void on_removed() override;
    void mark_orphan() override;
    // A congruence of the images of both segments, with this one's flags,
    // state, status and locks.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    gobject* congruence_segment(int index) const override;

    gsegment* first_segment() const;
    gsegment* second_segment() const;
    int32_t first_class_index() const;
    // The end point whose distance to the given one the congruence keeps.
    virtual gobject* partner_of(const gobject* point) const = 0;
    // A new congruence of this class; the apex only counts for the
    // three-point form.
    virtual gcongruence* make_congruence(gobject* first, gobject* second, gobject* apex) const = 0;
    // The construction for the end point peeled last.
    virtual std::unique_ptr<construction> make_construction() = 0;

    // The writes of its constructions: the congruence stands on the point,
    // or becomes the perpendicular bisector of the two points.
    void stand_on(gobject* point);
    void become_bisector(const gobject* a, const gobject* b);
    gobject* centre_point() const { return centre; }

    // Its edges in the order they were made.
    edge* joining_edge(size_t index) const;
    size_t edge_count() const { return edges.size(); }

protected:
    // The pending weight at which it is constructed.
    virtual int32_t construct_weight() const = 0;
    // The edges it makes when added; symbolic forms make exact ones.
    virtual edge* new_distance_edge(gobject* end_point);
    virtual edge* new_incidence_edge(gobject* end_point);
    // The constructions it is placed by; symbolic forms make exact ones.
    // Standing on the centre, keeping the length |AB| on the carrier edge:
    virtual std::unique_ptr<construction> new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                                    edge* carrier);
    // Becoming the perpendicular bisector of a and b:
    virtual std::unique_ptr<construction> new_midpoint_construction(gobject* a, gobject* b);
    // Holds the edge and adds it at the front.
    void add_edge(constraint_engine& engine, edge* made);
    // The first edge, in the order made, whose other end was peeled.
    int32_t first_done_edge() const;

private:
    RefCountPtr first;
    RefCountPtr second;
    gobject* centre = nullptr;
    std::vector<RefCountPtr> edges;
};
