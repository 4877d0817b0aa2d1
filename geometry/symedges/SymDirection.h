#pragma once

#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/solver/gangle.h"
#include "geometry/symedges/QuantitativeSymEdgeHooks.h"

// The direction of a line with an exact value: an angle (degrees or radians,
// possibly a supplement) or, in slope form, the slope of the line.
class SymDirection : public QuantitativeSymEdgeHooks<gdirection>
{
public:
    // The line runs at the angle; reversed, against it.
    SymDirection(gobject* line, const FlaggedSymScalar& angle, bool reversed);
    // The line has the slope; the numeric direction is given with it.
    SymDirection(gobject* line, const SymScalar& slope, const s_vector& direction);

    void accept(gobjectVisitor& visitor) override;
    // A slope is compared as a direction vector: a vertical line has none.
    bool compares_vectors() const override { return slope_form; }
    ZRReal direction_angle() const override { return Angle().AngleValue(); }
    // The stored direction follows the number cached in the exact value.
    void refresh_numeric_value() override { SetDirectionFrom(Value().Value()); }

    // The slope, or the angle in radians.
    SymScalar ScalarValue() const override;
    SymScalar& Value() override { return slope_form ? slope : angle; }
    void SetValue(SymScalar given) override { Value() = std::move(given); }
    // The exact value's cache and the stored direction take the number.
    void SetNumericValue(ZRReal number) override;
    // The slope of the line (plus infinity when vertical), or its direction
    // angle in [0, 2 pi].
    ZRReal NumericValue() const override;

    bool is_slope_form() const { return slope_form; }
    FlaggedSymScalar Angle() const { return FlaggedSymScalar(angle, angle_flags); }

private:
    void SetDirectionFrom(ZRReal number);

    SymScalar angle;
    uint8_t angle_flags = 0;
    SymScalar slope;
    bool slope_form;
};
