#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// A point is a focus of a conic: the first focus (index 0) or the second
// (index 1). For a parabola the first stands for the vertex and the second
// for the focus, as the conic record keeps them.
class gconic_focus : public edge
{
public:
    gconic_focus(gobject* point, gobject* conic, int32_t index) : edge(point, conic), index(index) { set_dof(2); }

    int32_t kind_code() const override { return graph_kind::gconic_focus; }
    int32_t ce_type() const override { return graph_ce_type::gconic_focus; }
    // Part of the conic that created it: deleting it orphans nothing.
    void mark_orphan() override {}

    int32_t focus_index() const { return index; }

private:
    int32_t index;
};
