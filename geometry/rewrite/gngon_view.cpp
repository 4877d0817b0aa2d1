#include "geometry/rewrite/gngon_view.h"

#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"

// The callers pass only objects whose kind codes name an n-gon or an
// n-gon vertex link; those kinds belong to these classes alone, so the
// casts are checked by the kind codes, not by the type system.

int32_t gngon_view::vertex_index(const edge& link) const
{
    return static_cast<const gngon_point&>(link).index();
}

gobject* gngon_view::centre(const gobject& ngon) const
{
    return static_cast<const gngon&>(ngon).centre();
}

gobject* gngon_view::first_corner(const gobject& ngon) const
{
    return static_cast<const gngon&>(ngon).first_vertex();
}

int32_t gngon_view::side_count(const gobject& ngon) const
{
    return static_cast<const gngon&>(ngon).sides();
}

edge* gngon_view::new_side(gobject* line, gobject* ngon, int32_t first_index, int32_t second_index) const
{
    return new gngon_side(line, ngon, first_index, second_index);
}

void gngon_view::install_default()
{
    ngon_view::install(std::make_unique<gngon_view>());
}
