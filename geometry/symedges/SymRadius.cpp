#include "geometry/symedges/SymRadius.h"

SymRadius::SymRadius(gobject* circle, const SymScalar& value)
    : QuantitativeSymEdgeHooks<gradius>(circle, value.Value()), stored(value)
{
}
