#pragma once

#include "geometry/solver/edge.h"

#include <cstdint>

class gexpression;
class gvariable;

// Says that a variable occurs in an expression. Its direction says which end
// may be computed through it: 0 either, 1 towards the expression (the
// variable may not be computed), -1 towards the variable.
class variable_expression_dependency : public edge
{
public:
    variable_expression_dependency(gvariable* variable, gexpression* expression, bool solvable);

    int32_t direction() const { return edge_direction; }
    void set_direction(int32_t value) { edge_direction = value; }
    int32_t saved_direction() const { return saved; }
    void set_saved_direction(int32_t value) { saved = value; }
    void restore_direction() { edge_direction = saved; }
    // The expression is linear in the variable.
    bool is_solvable() const { return solvable; }

    // Whether the endpoint may be computed through the edge.
    bool can_compute(const gobject* end) const;
    // Whether the endpoint is the edge's source.
    bool is_source(const gobject* end) const;

private:
    int32_t edge_direction = 0;
    int32_t saved = 0;
    bool solvable;
};
