#include "geometry/symedges/SymCount.h"

#include <algorithm>

SymCount::SymCount(gobject* object, const SymScalar& value)
    : QuantitativeSymEdgeHooks<gcount>(object, whole_count(value.Value())), stored(value)
{
}

void SymCount::SetNumericValue(ZRReal number)
{
    const int32_t n = std::max(whole_count(number), 3);
    stored.SetValue(ZRReal(static_cast<double>(n)));
    set_count(n);
}
