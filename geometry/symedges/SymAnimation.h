#pragma once

#include "geometry/solver/ganimation.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

#include <string>

// A point that runs along a curve, its position parameter given exactly.
// The bounds of the run are exact too (0 and 1 at first).
class SymAnimation : public QuantitativeSymEdgeHooks<ganimation>
{
public:
    SymAnimation(gobject* point, gobject* curve, const SymScalar& value);

    void accept(gobjectVisitor& visitor) override;
    // The animated point follows the number cached in the exact value.
    void refresh_numeric_value() override { set_parameter(stored.Value()); }

    SymScalar& Value() override { return stored; }
    void SetValue(SymScalar given) override { stored = std::move(given); }
    void SetNumericValue(ZRReal number) override;
    // The parameter of the point on the curve: the cached one while the
    // point still lies there, else its projection's (on a line, per unit of
    // the exact line's normal).
    ZRReal NumericValue() const override;

    // A bound's number when the bound is a numeric constant, else empty.
    std::wstring lower_bound_text(int precision) const;
    std::wstring upper_bound_text(int precision) const;
    const SymScalar& lower_bound() const { return low; }
    const SymScalar& upper_bound() const { return high; }
    void set_bounds(const SymScalar& lower, const SymScalar& upper);

private:
    SymScalar stored;
    SymScalar low;
    SymScalar high;
};
