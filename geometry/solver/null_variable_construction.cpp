#include "geometry/solver/null_variable_construction.h"

#include "geometry/solver/gvariable.h"

null_variable_construction::null_variable_construction(gvariable* target) : null_construction(target) {}

void null_variable_construction::after_plan()
{
    target()->set_dof(1);
}
