#pragma once

#include "geometry/values/SymVector.h"

#include <cstdint>

// The two components of an exact vector as the edges that hold one (point
// coordinates, a difference of points) number them: 1 is y, any other x.

inline SymScalar VectorComponent(const SymVector& vector, int32_t index)
{
    return index == 1 ? vector.Y() : vector.X();
}

// Only the indices 0 and 1 name a component; any other changes nothing.
inline void SetVectorComponent(SymVector& vector, int32_t index, const SymScalar& component)
{
    if (index == 0)
        vector.SetXY(component, vector.Y());
    else if (index == 1)
        vector.SetXY(vector.X(), component);
}

// The numbers cached in the components become x and y; the expressions stay.
inline void CacheVectorNumbers(SymVector& vector, const ZRReal& x, const ZRReal& y)
{
    SymScalar exact_x = vector.X();
    SymScalar exact_y = vector.Y();
    exact_x.SetCachedValue(x);
    exact_y.SetCachedValue(y);
    vector.SetXY(exact_x, exact_y);
}

// Whether x or y (any_of) or both (not any_of) are numeric constants.
inline bool VectorHoldsConstant(const SymVector& vector, bool any_of)
{
    const bool x = HoldsConstant(vector.X());
    const bool y = HoldsConstant(vector.Y());
    return any_of ? x || y : x && y;
}
