#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymEdge.h"

// The exact direction angle, in radians, from one object to another (at
// least one of them a point), as an evaluation pass derived it. It is a
// record: no engine holds it, so it is never attached to its endpoints, and
// its value never changes.
class SymDirectionBetweenPoints : public edge, public SymEdge
{
public:
    SymDirectionBetweenPoints(gobject* first, gobject* second, const SymScalar& value)
        : edge(first, second), stored(value)
    {
    }

    int32_t kind_code() const override { return graph_kind::direction_between_points; }
    int32_t ce_type() const override { return graph_ce_type::direction_between_points; }
    void accept(gobjectVisitor& visitor) override;

    SymScalar ScalarValue() const override { return stored; }

private:
    SymScalar stored;
};
