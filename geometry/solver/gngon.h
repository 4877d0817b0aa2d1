#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

// A regular n-gon. It holds no geometry of its own: its centre point and
// its first vertex point (vertex 0) define it, and its constructions
// determine it by moving those two points.
class gngon : public vertex
{
public:
    gngon(gobject* centre, gobject* first_vertex, int32_t sides);

    int32_t kind_code() const override { return graph_kind::gngon; }
    int32_t ce_type() const override { return graph_ce_type::gngon; }

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The deletion protocol: the n-gon follows its centre, its first vertex
    // and any vertex point; its deletion orphans its centre.
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    // Whether the n-gon moves with the selection: every vertex point is
    // selected or moving.
    bool moves_with_selection() const;
    // Whether the index names a vertex the n-gon keeps: every index of the
    // numeric n-gon does; the exact one keeps an explicit range.
    virtual bool is_valid_index(int32_t) const { return true; }
    void copy_value_from(const gngon& other) { side_count = other.side_count; }
    // The vertex point bound to the n-gon with index k, or null.
    gobject* PointAt(int32_t k) const;

    // The measures of the regular polygon.
    ZRReal circumradius() const;
    ZRReal area() const;
    ZRReal perimeter() const;
    // Vertex k: the first vertex turned 2 pi k / n clockwise about the centre.
    s_point vertex_position(int32_t k) const;

    gobject* centre() const { return as_gobject(centre_point); }
    gobject* first_vertex() const { return as_gobject(first_vertex_point); }
    int32_t sides() const { return side_count; }
    void set_sides(int32_t count) { side_count = count; }

private:
    RefCountPtr centre_point;
    RefCountPtr first_vertex_point;
    int32_t side_count;
};

// The angle 2 pi k / n, formed as k (pi + pi) / n in doubles so that every
// user of the vertex numbering rounds alike.
ZRReal ngon_turn(int32_t k, int32_t n);
