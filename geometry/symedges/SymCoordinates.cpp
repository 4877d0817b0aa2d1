#include "geometry/symedges/SymCoordinates.h"

SymCoordinates::SymCoordinates(gobject* point, const SymVector& value)
    : VectorSymEdgeHooks<gcoordinates>(2, point, value.ToNumericVector().x, value.ToNumericVector().y),
      stored(value)
{
}

SymScalar SymCoordinates::Component(int32_t index) const
{
    return index == 1 ? stored.Y() : stored.X();
}

void SymCoordinates::SetComponent(int32_t index, SymScalar component)
{
    if (index == 0)
        stored.SetXY(component, stored.Y());
    else if (index == 1)
        stored.SetXY(stored.X(), component);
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
    SymScalar exact_x = stored.X();
    SymScalar exact_y = stored.Y();
    exact_x.SetCachedValue(x);
    exact_y.SetCachedValue(y);
    stored.SetXY(exact_x, exact_y);
}
