#pragma once

#include "geometry/solver/gcirc.h"
#include "geometry/solver/graph_kind.h"

// A point of the figure. It is lockable and starts locked at the position
// where it was drawn, until the solver's unlock step lets its constraints
// move it.
class gpoint : public gcirc
{
public:
    // A point at the origin.
    gpoint();
    explicit gpoint(const s_point& position);

    int32_t kind_code() const override { return graph_kind::gpoint; }
    int32_t ce_type() const override { return graph_ce_type::gpoint; }
    int32_t construction_category() const override { return 12; }

    // The point at the position; the previous value and the status stay.
    void SetPosition(const s_vector& position);
    void move_by(const s_vector& shift);

    // The engine makes the image of a point, linked with image edges.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    gobject* new_image_object(const transform& map) const override;

    // The position, whatever the parameter.
    s_point numeric_point_at(const ZRReal&) const override { return get_point(); }
    // The degenerate box at the position.
    bool bounding_region(s_region& region) const override;
    bool is_hard_fixed() const { return has_lock(HardFixLock); }
};
