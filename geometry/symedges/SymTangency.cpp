#include "geometry/symedges/SymTangency.h"

#include "geometry/engine/gobjectVisitor.h"

void SymTangency::accept(gobjectVisitor& visitor)
{
    visitor.visit_tangency(*this);
}
