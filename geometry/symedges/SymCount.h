#pragma once

#include "geometry/solver/gradius.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// The number of parts of an object (the sides of a regular n-gon) with an
// exact value. A number from the figure is a whole count of at least 3.
class SymCount : public QuantitativeSymEdgeHooks<gcount>
{
public:
    SymCount(gobject* object, const SymScalar& value);

    SymScalar ScalarValue() const override { return stored; }
    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    // Rounds down, and raises a count below 3 to 3.
    void SetNumericValue(ZRReal number) override;
    ZRReal NumericValue() const override { return stored.Value(); }

private:
    SymScalar stored;
};
