#pragma once

#include "geometry/engine/SymCountValue.h"
#include "geometry/solver/gradius.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// The number of parts of an object (the sides of a regular n-gon) with an
// exact value. A number from the figure is a whole count of at least 3. The
// facade reads it as a count value to keep the counted object in step.
class SymCount : public QuantitativeSymEdgeHooks<gcount>, public SymCountValue
{
public:
    SymCount(gobject* object, const SymScalar& value);

    SymScalar ScalarValue() const override { return stored; }
    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    // Rounds down, and raises a count below 3 to 3.
    void SetNumericValue(ZRReal number) override;
    ZRReal NumericValue() const override { return stored.Value(); }

    const SymScalar& CountValue() const override { return stored; }
    int32_t IntegerCount() const override { return count(); }

private:
    SymScalar stored;
};
