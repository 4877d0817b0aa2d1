#pragma once

#include "geometry/constructions/null_construction.h"

class gvariable;

// Keeps a variable's value: the construction of a variable that no
// expression determines.
class null_variable_construction : public null_construction
{
public:
    explicit null_variable_construction(gvariable* target);

    void after_plan() override;
    int32_t free_dof() const override { return 1; }
};
