#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// Constraints that fix positions by numbers.

// A point has given coordinates.
class gcoordinates : public edge
{
public:
    gcoordinates(gobject* point, ZRReal x, ZRReal y);

    int32_t kind_code() const override { return graph_kind::gcoordinates; }
    int32_t ce_type() const override { return graph_ce_type::gcoordinates; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    s_vector get_vector() const override { return target; }
    bool is_satisfied(double tolerance) const override;
    bool has_constant_component() const override { return true; }
    bool all_components_constant() const override { return true; }
    void set_target(const s_vector& value) { target = value; }

private:
    s_vector target;
};

// The second point lies at a given offset from the first.
class gvector_difference : public edge
{
public:
    gvector_difference(gobject* first, gobject* second, ZRReal dx, ZRReal dy);

    int32_t kind_code() const override { return graph_kind::gvector_difference; }
    int32_t ce_type() const override { return graph_ce_type::gvector_difference; }
    s_vector get_vector() const override { return target; }
    bool is_satisfied(double tolerance) const override;
    void set_target(const s_vector& value) { target = value; }

private:
    s_vector target;
};

// Whether neither component of the difference exceeds the tolerance.
bool vectors_agree(const s_vector& a, const s_vector& b, double tolerance);
