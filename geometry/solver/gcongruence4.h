#pragma once

#include "geometry/solver/gcongruence.h"

// |AB| = |CD| for two segments with four distinct end points. It is joined to
// A, B, C and D by distance edges, and constructed once one of them is
// peeled: it then stands on that end point's partner.
class gcongruence4 : public gcongruence
{
public:
    gcongruence4(gobject* first_segment, gobject* second_segment) : gcongruence(first_segment, second_segment) {}

    int32_t kind_code() const override { return graph_kind::gcongruence4; }
    void on_added(constraint_engine& engine) override;
    // Placed on the partner's current point of the end point the edge leads
    // to.
    void bind_for_edge(edge* link) override;

    // B for A, A for B, D for C, C for D.
    gobject* partner_of(const gobject* point) const override;
    gcongruence* make_congruence(gobject* first, gobject* second, gobject* apex) const override;
    std::unique_ptr<construction> make_construction() override;
    // Whether a and b, in either order, are the ends of one of its segments.
    bool joins_segment_end_points(const gobject* a, const gobject* b) const;

protected:
    int32_t construct_weight() const override { return 3; }

    // A, B, C, D.
    gobject* end_point(int32_t index) const;
};
