#pragma once

#include "geometry/solver/gradius.h"
#include "geometry/symedges/MeasuredSymEdge.h"

// The radius of a circle with an exact value.
class SymRadius : public MeasuredSymEdge<gradius>
{
public:
    SymRadius(gobject* circle, const SymScalar& value) : MeasuredSymEdge<gradius>(value, circle, value.Value()) {}
};
