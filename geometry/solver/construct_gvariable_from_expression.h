#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/numbers/ZRReal.h"
#include "geometry/constructions/construction.h"

class gexpression;
class gvariable;

// Computes a variable back from an expression whose value the geometry has
// fixed: directly when the expression is linear in the variable, else by a
// root search. A value that cannot be found leaves the variable as it is.
class construct_gvariable_from_expression : public construction
{
public:
    construct_gvariable_from_expression(gvariable* target, gexpression* source, bool solvable);

    void evaluate() override;
    gobject* target() const override;

private:
    // The value that makes the expression meet its target, or false.
    bool solve_linear(const ZRReal& goal, ZRReal& solution) const;
    bool solve_by_search(const ZRReal& goal, ZRReal& solution) const;

    RefCountPtr target_object;
    RefCountPtr source_object;
    bool solvable;
};
