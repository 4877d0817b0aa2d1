#pragma once

#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

#include <utility>

// A scalar exact-valued edge whose numeric edge measures its number in the
// figure (a distance, a radius): the value is a plain scalar, a constant
// value is the numeric value, and a transformation scales the measure.
template <class NumericEdge>
class MeasuredSymEdge : public QuantitativeSymEdgeHooks<NumericEdge>
{
public:
    template <class... Args>
    explicit MeasuredSymEdge(const SymScalar& value, Args&&... args)
        : QuantitativeSymEdgeHooks<NumericEdge>(std::forward<Args>(args)...), stored(value)
    {
    }

    // A numeric constant exact value of a usable size.
    bool has_numeric_value() const override { return this->HasConstantNumericValue(); }
    void transform_by(const transform& map) override { this->TakeScaledMeasure(map); }

    SymScalar ScalarValue() const override { return stored; }
    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    ZRReal NumericValue() const override { return this->measured_value(); }

private:
    SymScalar stored;
};
