#pragma once

#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/solver/gangle.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// The angle between two lines (or line-like objects) with an exact value: a
// scalar read in degrees or radians and possibly as a supplement.
class SymAngle : public QuantitativeSymEdgeHooks<gangle>
{
public:
    // The orientation is read from the drawing.
    SymAngle(gobject* first, gobject* second, const FlaggedSymScalar& value);
    // The signs say on which side of each line the angle opens.
    SymAngle(gobject* first, gobject* second, const FlaggedSymScalar& value, int32_t sign_a, int32_t sign_b);

    void accept(gobjectVisitor& visitor) override;
    bool is_zero_angle() const override;

    // The angle in radians.
    SymScalar ScalarValue() const override { return Flagged().AngleExpression(); }
    SymScalar& Value() override { return scalar; }
    // The scalar changes; the flags stay.
    void SetValue(SymScalar given) override { scalar = std::move(given); }
    ZRReal NumericValue() const override { return measured_angle(); }

    FlaggedSymScalar Flagged() const { return FlaggedSymScalar(scalar, flags); }
    // The exact angle as seen from one of the two endpoints, by the
    // orientation of the edge, in [0, 2 pi].
    SymScalar OrientedValue(const gobject* from) const;

private:
    SymScalar scalar;
    uint8_t flags;
};
