#pragma once

#include "geometry/constructions/null_construction.h"

class SymGeometryFormulas;

// The construction of a point that nothing determines: it keeps the point
// where it is and makes its exact coordinates two new variables that hold
// the drawn coordinates. Dragging the point then changes those variables,
// and every object built from the point follows at the next evaluation.
class SymNullPointConstruction : public null_construction
{
public:
    // The formula context is not owned; it may be null, and then no exact
    // value is made.
    SymNullPointConstruction(SymGeometryFormulas* context, gobject* target);

    void evaluate() override;

private:
    SymGeometryFormulas* context;
};
