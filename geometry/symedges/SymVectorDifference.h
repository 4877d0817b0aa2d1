#pragma once

#include "geometry/solver/gcoordinates.h"
#include "geometry/symedges/VectorSymEdgeHooks.h"
#include "geometry/values/SymVector.h"

// The second point lies at an exact offset from the first, one component
// each.
class SymVectorDifference : public VectorSymEdgeHooks<gvector_difference>
{
public:
    // The offset is the second point minus the first.
    SymVectorDifference(gobject* first, gobject* second, const SymVector& value);

    void accept(gobjectVisitor& visitor) override;
    void walk_expressions(SymScalarFunctional& functional) override { WalkComponents(functional); }
    void refresh_numeric_value() override { set_target(stored.ToNumericVector()); }
    bool has_constant_component() const override;

    // 1 is y; any other index x.
    SymScalar Component(int32_t index) const override;
    void SetComponent(int32_t index, SymScalar component) override;
    // The current offset between the two points.
    ZRReal NumericComponent(int32_t index) const override;
    // The target and the exact vector's cached numbers.
    void SetNumericValues(const std::vector<ZRReal>& values) override;

    const SymVector& Vector() const { return stored; }

private:
    SymVector stored;
};
