#pragma once

#include "geometry/rewrite/ngon_view.h"

// Reads the solver's regular n-gons (gngon) and their vertex links
// (gngon_point) for the rewriting rules and the angle chasing, and makes
// their side edges (gngon_side).
class gngon_view : public ngon_view
{
public:
    int32_t vertex_index(const edge& link) const override;
    gobject* centre(const gobject& ngon) const override;
    gobject* first_corner(const gobject& ngon) const override;
    int32_t side_count(const gobject& ngon) const override;
    edge* new_side(gobject* line, gobject* ngon, int32_t first_index, int32_t second_index) const override;

    // Makes this view the installed one.
    static void install_default();
};
