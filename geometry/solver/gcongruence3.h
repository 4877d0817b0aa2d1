#pragma once

#include "geometry/solver/gcongruence.h"

// |PA'| = |PB'| for two segments from a common apex P. It is joined to P by
// an incidence edge and to A' and B' by distance edges; once the apex is
// peeled it becomes the perpendicular bisector of A' and B', once a far end
// is peeled it stands on P.
class gcongruence3 : public gcongruence
{
public:
    gcongruence3(gobject* first_segment, gobject* second_segment, gobject* apex);

    int32_t kind_code() const override { return graph_kind::gcongruence3; }
    void on_added(constraint_engine& engine) override;
    // For a far end's edge the apex's current point; for the apex edge the
    // bisector of the far ends' current points.
    void bind_for_edge(edge* link) override;

    // A' for the apex; the apex for any other object.
    gobject* partner_of(const gobject* point) const override;
    gcongruence* make_congruence(gobject* first, gobject* second, gobject* apex) const override;
    std::unique_ptr<construction> make_construction() override;

    gobject* apex() const { return apex_point; }
    gobject* first_far_end() const { return far_ends[0]; }
    gobject* second_far_end() const { return far_ends[1]; }

protected:
    int32_t construct_weight() const override { return 2; }

private:
    gobject* apex_point;
    gobject* far_ends[2];
};
