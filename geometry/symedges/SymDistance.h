#pragma once

#include "geometry/solver/gdistance.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// A distance between two objects with an exact value. A distance made
// without an exact value of its own (a congruence's) keeps the exact 0 and
// takes no part in the variable protocol.
class SymDistance : public QuantitativeSymEdgeHooks<gdistance>
{
public:
    SymDistance(gobject* first, gobject* second, const SymScalar& value, bool has_exact_value);
    SymDistance(gobject* first, gobject* second, bool has_exact_value);

    void accept(gobjectVisitor& visitor) override;
    // A numeric constant exact value of a usable size.
    bool has_numeric_value() const override { return HasConstantNumericValue(); }
    void transform_by(const transform& map) override { TakeScaledMeasure(map); }

    SymScalar ScalarValue() const override { return stored; }
    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    ZRReal NumericValue() const override { return measured_value(); }
    bool has_exact_value() const { return exact_flag; }

protected:
    bool TakesPartInVariables() const override { return exact_flag; }

private:
    SymScalar stored;
    bool exact_flag;
};
