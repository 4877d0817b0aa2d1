#include "geometry/solver/variable_expression_dependency.h"

#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"

variable_expression_dependency::variable_expression_dependency(gvariable* variable, gexpression* expression,
                                                               bool solvable)
    : edge(variable, expression), solvable(solvable)
{
    set_dof(1);
}

bool variable_expression_dependency::can_compute(const gobject* end) const
{
    if (end == second())
        return edge_direction != -1;
    return edge_direction != 1;
}

bool variable_expression_dependency::is_source(const gobject* end) const
{
    if (end == second())
        return edge_direction != 1;
    return edge_direction != -1;
}
