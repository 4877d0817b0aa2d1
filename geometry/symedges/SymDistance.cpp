#include "geometry/symedges/SymDistance.h"

#include "geometry/engine/gobjectVisitor.h"

SymDistance::SymDistance(gobject* first, gobject* second, const SymScalar& value, bool has_exact_value)
    : QuantitativeSymEdgeHooks<gdistance>(first, second, value.Value()), stored(value), exact_flag(has_exact_value)
{
}

SymDistance::SymDistance(gobject* first, gobject* second, bool has_exact_value)
    : QuantitativeSymEdgeHooks<gdistance>(first, second, ZRReal(0)), exact_flag(has_exact_value)
{
}

void SymDistance::accept(gobjectVisitor& visitor)
{
    visitor.visit_distance(*this);
}
