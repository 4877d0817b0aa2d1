#pragma once

#include "geometry/angles/AEVertices.h"
#include "geometry/solver/edge.h"
#include "geometry/symedges/SymEdge.h"

#include <cstdint>

// Two directions of the angle engine are equal or opposite (perpendicular
// 0), or a quarter turn apart (perpendicular 1).
class AESameDirection : public edge, public SymEdge
{
public:
    AESameDirection(gobject* first, gobject* second, int32_t perpendicular)
        : edge(first, second), perpendicular(perpendicular)
    {
    }

    int32_t kind_code() const override { return ae_kind::same_direction; }
    int32_t ce_type() const override { return ae_kind::same_direction_ce; }

    const int32_t perpendicular;
};
