#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// Two objects share their centre: two circles, or a circle and its centre
// point.
class gconcentric : public edge
{
public:
    gconcentric(gobject* first, gobject* second) : edge(first, second) { set_dof(2); }

    int32_t kind_code() const override { return graph_kind::gconcentric; }
    int32_t ce_type() const override { return graph_ce_type::gconcentric; }
    bool is_satisfied(double tolerance) const override;
    // Part of the circle that created it: deleting it orphans nothing.
    void mark_orphan() override {}
};

// The second object is computed from the first and has no freedom of its own.
class gdependency : public edge
{
public:
    gdependency(gobject* first, gobject* second) : edge(first, second) { set_dof(2); }

    int32_t kind_code() const override { return graph_kind::gdependency; }
    int32_t ce_type() const override { return graph_ce_type::gdependency; }
};
