#pragma once

#include "geometry/solver/gradius.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// The radius of a circle with an exact value.
class SymRadius : public QuantitativeSymEdgeHooks<gradius>
{
public:
    SymRadius(gobject* circle, const SymScalar& value);

    bool has_numeric_value() const override { return HasConstantNumericValue(); }
    void transform_by(const transform& map) override { TakeScaledMeasure(map); }

    SymScalar ScalarValue() const override { return stored; }
    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    ZRReal NumericValue() const override { return measured_value(); }

private:
    SymScalar stored;
};
