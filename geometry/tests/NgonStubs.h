#pragma once

#include "geometry/rewrite/ngon_view.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

#include <memory>

// Stand-ins for the regular n-gon classes, as far as the rewriting rules and
// the angle chasing read them, and the view that reads them.

class stub_ngon : public vertex
{
public:
    stub_ngon(gobject* centre, gobject* first_corner, int32_t sides)
        : centre(centre), first_corner(first_corner), sides(sides)
    {
    }
    int32_t kind_code() const override { return graph_kind::gngon; }
    int32_t ce_type() const override { return graph_ce_type::gngon; }

    gobject* centre;
    gobject* first_corner;
    int32_t sides;
};

// A link from an n-gon to a corner. It carries no weight, so that a corner
// whose other constraints are taken out is free.
class stub_ngon_link : public edge
{
public:
    stub_ngon_link(gobject* ngon, gobject* corner, int32_t index) : edge(ngon, corner), index(index) { set_dof(0); }
    int32_t kind_code() const override { return graph_kind::gngon_point; }
    int32_t ce_type() const override { return graph_ce_type::gngon_point; }

    int32_t index;
};

class stub_ngon_side : public edge
{
public:
    stub_ngon_side(gobject* line, gobject* ngon, int32_t first, int32_t second)
        : edge(line, ngon), first_index(first), second_index(second)
    {
        set_dof(2);
    }
    int32_t kind_code() const override { return graph_kind::gngon_side; }
    int32_t ce_type() const override { return graph_ce_type::gngon_side; }

    int32_t first_index;
    int32_t second_index;
};

class stub_ngon_view : public ngon_view
{
public:
    int32_t vertex_index(const edge& link) const override { return static_cast<const stub_ngon_link&>(link).index; }
    gobject* centre(const gobject& ngon) const override { return static_cast<const stub_ngon&>(ngon).centre; }
    gobject* first_corner(const gobject& ngon) const override
    {
        return static_cast<const stub_ngon&>(ngon).first_corner;
    }
    int32_t side_count(const gobject& ngon) const override { return static_cast<const stub_ngon&>(ngon).sides; }
    edge* new_side(gobject* line, gobject* ngon, int32_t first, int32_t second) const override
    {
        return new stub_ngon_side(line, ngon, first, second);
    }
};

// Installs the stub view for the life of the object.
struct installed_stub_view
{
    installed_stub_view() { ngon_view::install(std::make_unique<stub_ngon_view>()); }
    ~installed_stub_view() { ngon_view::install(nullptr); }
};
