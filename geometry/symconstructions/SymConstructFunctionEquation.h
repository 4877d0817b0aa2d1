#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"
#include "geometry/symconstructions/SymConstruction.h"

class edge;

// The graph of a function, determined by its equation constraint. It has no
// numeric twin: the function's drawing follows from its exact equation.
class SymConstructFunctionEquation : public construction, public SymConstruction
{
public:
    SymConstructFunctionEquation(SymGeometryFormulas* library, gobject* function, edge* equation);

    // The equation alone determines the function.
    bool ready() const override { return true; }
    // Leaves the function undefined and unevaluated.
    void carry_pending() override;
    void post_evaluate() override;
    // The function keeps no degree of freedom.
    void after_plan() override;
    gobject* target() const override { return as_gobject(function_object); }

private:
    RefCountPtr equation_edge;
    RefCountPtr function_object;
};
