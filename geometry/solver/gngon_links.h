#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// The links of a regular n-gon to the objects that stand on it. They are
// part of the n-gon: deleting one orphans nothing.

// A point is the n-gon's centre.
class gngon_center : public edge
{
public:
    gngon_center(gobject* point, gobject* ngon) : edge(point, ngon) { set_dof(2); }

    int32_t kind_code() const override { return graph_kind::gngon_center; }
    int32_t ce_type() const override { return graph_ce_type::gngon_center; }
    void mark_orphan() override {}
};

// A point is vertex k of the n-gon; vertex k lies at the first vertex
// turned 2 pi k / n clockwise about the centre.
class gngon_point : public edge
{
public:
    gngon_point(gobject* point, gobject* ngon, int32_t vertex_index)
        : edge(point, ngon), vertex_index(vertex_index)
    {
        set_dof(2);
    }

    int32_t kind_code() const override { return graph_kind::gngon_point; }
    int32_t ce_type() const override { return graph_ce_type::gngon_point; }
    void mark_orphan() override {}
    int32_t index() const { return vertex_index; }

private:
    int32_t vertex_index;
};

// A line carries the side between the adjacent vertices first and second.
class gngon_side : public edge
{
public:
    gngon_side(gobject* line, gobject* ngon, int32_t first, int32_t second)
        : edge(line, ngon), first_index(first), second_index(second)
    {
        set_dof(2);
    }

    int32_t kind_code() const override { return graph_kind::gngon_side; }
    int32_t ce_type() const override { return graph_ce_type::gngon_side; }
    void mark_orphan() override {}
    int32_t first_vertex() const { return first_index; }
    int32_t second_vertex() const { return second_index; }

private:
    int32_t first_index;
    int32_t second_index;
};
