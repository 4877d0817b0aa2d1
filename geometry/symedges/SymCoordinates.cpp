#include "geometry/symedges/SymCoordinates.h"

#include "geometry/symedges/VectorComponents.h"

SymCoordinates::SymCoordinates(gobject* point, const SymVector& value)
    : VectorSymEdgeHooks<gcoordinates>(2, point, value.ToNumericVector().x, value.ToNumericVector().y),
      stored(value)
{
}

SymScalar SymCoordinates::Component(int32_t index) const
{
    return VectorComponent(stored, index);
}

void SymCoordinates::SetComponent(int32_t index, SymScalar component)
{
    SetVectorComponent(stored, index, component);
}

ZRReal SymCoordinates::NumericComponent(int32_t index) const
{
    return first()->get_point().coordinate(index == 1 ? 1 : 0);
}

void SymCoordinates::SetNumericValues(const std::vector<ZRReal>& values)
{
    set_numeric_coordinates(values[0], values[1]);
}

void SymCoordinates::set_numeric_coordinates(ZRReal x, ZRReal y)
{
    set_target(s_vector(x, y));
    CacheVectorNumbers(stored, x, y);
}

bool SymCoordinates::has_constant_component() const
{
    return VectorHoldsConstant(stored, true);
}

bool SymCoordinates::all_components_constant() const
{
    return VectorHoldsConstant(stored, false);
}
