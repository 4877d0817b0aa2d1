#pragma once

#include "geometry/solver/gcoordinates.h"
#include "geometry/symedges/VectorSymEdgeHooks.h"
#include "geometry/values/SymVector.h"

// The coordinates of a point with an exact value, one component each.
class SymCoordinates : public VectorSymEdgeHooks<gcoordinates>
{
public:
    SymCoordinates(gobject* point, const SymVector& value);

    void walk_expressions(SymScalarFunctional& functional) override { WalkComponents(functional); }
    void refresh_numeric_value() override { set_target(stored.ToNumericVector()); }
    // A coordinate that is a numeric constant anchors the point.
    bool has_constant_component() const override;
    bool all_components_constant() const override;

    // 1 is y; any other index x.
    SymScalar Component(int32_t index) const override;
    void SetComponent(int32_t index, SymScalar component) override;
    // The point's current position.
    ZRReal NumericComponent(int32_t index) const override;
    void SetNumericValues(const std::vector<ZRReal>& values) override;
    // The target and the exact vector's cached numbers.
    void set_numeric_coordinates(ZRReal x, ZRReal y);

    const SymVector& Vector() const { return stored; }

private:
    SymVector stored;
};
