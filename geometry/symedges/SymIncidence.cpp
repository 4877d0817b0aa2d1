#include "geometry/symedges/SymIncidence.h"

#include "geometry/engine/gobjectVisitor.h"

void SymIncidence::accept(gobjectVisitor& visitor)
{
    visitor.visit_incidence(*this);
}
