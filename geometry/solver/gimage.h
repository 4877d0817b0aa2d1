#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// The edges that tie transformations into the graph.

// Joins a transformation (first end) to an object and its image. The two
// edges of a pair are created together, each the partner of the other: the
// source edge (source flag set) leads to the object mapped, the image edge
// to its image. Each keeps its partner in its own incident list, so that
// marking one done marks both.
class gimage : public edge
{
public:
    gimage(gobject* transformation, gobject* object, bool source, int32_t weight);

    int32_t kind_code() const override { return graph_kind::gimage; }
    int32_t ce_type() const override { return graph_ce_type::gimage; }
    // A deleted edge takes its partner along.
    bool propagate_delete_mark() override;
    void on_removed() override;

    bool is_source() const { return source_side; }
    gimage* partner() const { return partner_edge; }
    // Makes the two edges partners of each other.
    static void pair(gimage& source, gimage& image);

private:
    gimage* partner_edge = nullptr;
    bool source_side;
};

// Joins a transformation (first end) to the object that defines it: the
// centre of a rotation or dilatation, the axis of a reflection, the vector
// of a translation. It carries weight 2: each of those objects holds two
// degrees of freedom of the transformation, and both the transformation's
// and the defining point's constructions are chosen at pending weight 2.
class gtransform_definition : public edge
{
public:
    gtransform_definition(gobject* transformation, gobject* defining) : edge(transformation, defining) { set_dof(2); }

    int32_t kind_code() const override { return graph_kind::gtransform_definition; }
    int32_t ce_type() const override { return graph_ce_type::gtransform_definition; }
};
