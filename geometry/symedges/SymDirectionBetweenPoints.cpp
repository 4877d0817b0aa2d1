#include "geometry/symedges/SymDirectionBetweenPoints.h"

#include "geometry/engine/gobjectVisitor.h"

void SymDirectionBetweenPoints::accept(gobjectVisitor& visitor)
{
    visitor.visit_direction_between_points(*this);
}
