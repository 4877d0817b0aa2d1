#include "geometry/symedges/SymDistance.h"

#include "geometry/engine/gobjectVisitor.h"

SymDistance::SymDistance(gobject* first, gobject* second, const SymScalar& value, bool has_exact_value)
    : MeasuredSymEdge<gdistance>(value, first, second, value.Value()), exact_flag(has_exact_value)
{
}

SymDistance::SymDistance(gobject* first, gobject* second, bool has_exact_value)
    : SymDistance(first, second, SymScalar(), has_exact_value)
{
}

void SymDistance::accept(gobjectVisitor& visitor)
{
    visitor.visit_distance(*this);
}
