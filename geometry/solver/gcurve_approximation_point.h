#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// A point is sample i of a curve approximation. The index may be negative:
// it then counts from the last sample (-1 is always the last).
class gcurve_approximation_point : public edge
{
public:
    gcurve_approximation_point(gobject* point, gobject* approximation, int32_t sample_index)
        : edge(point, approximation), sample_index(sample_index)
    {
        set_dof(1);
    }

    int32_t kind_code() const override { return graph_kind::gcurve_approximation_point; }
    int32_t ce_type() const override { return graph_ce_type::gcurve_approximation_point; }
    void mark_orphan() override {}
    int32_t index() const { return sample_index; }

private:
    int32_t sample_index;
};
