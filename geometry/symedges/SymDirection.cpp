#include "geometry/symedges/SymDirection.h"

#include "geometry/engine/gobjectVisitor.h"

#include <numbers>

namespace
{
const ZRReal TwoPi(2 * std::numbers::pi);
}

SymDirection::SymDirection(gobject* line, const FlaggedSymScalar& given, bool reversed)
    : QuantitativeSymEdgeHooks<gdirection>(line, cos(given.AngleValue()), sin(given.AngleValue()),
                                           static_cast<uint8_t>(reversed ? 1 : 0)),
      angle(given.Scalar()), angle_flags(given.Flags()), slope_form(false)
{
}

SymDirection::SymDirection(gobject* line, const SymScalar& given, const s_vector& direction)
    : QuantitativeSymEdgeHooks<gdirection>(line, direction.x, direction.y, static_cast<uint8_t>(0)),
      slope(given), slope_form(true)
{
}

void SymDirection::accept(gobjectVisitor& visitor)
{
    visitor.visit_direction(*this);
}

SymScalar SymDirection::ScalarValue() const
{
    return slope_form ? slope : Angle().AngleExpression();
}

void SymDirection::SetDirectionFrom(ZRReal number)
{
    if (!slope_form)
    {
        set_direction(s_vector(cos(number), sin(number)));
        return;
    }
    if (number.IsInfinite())
    {
        set_direction(s_vector(0, 1));
        return;
    }
    s_vector along(1, number);
    along.normalize();
    set_direction(along);
}

void SymDirection::SetNumericValue(ZRReal number)
{
    Value().SetValue(number);
    SetDirectionFrom(number);
}

ZRReal SymDirection::NumericValue() const
{
    if (!slope_form)
        return measured_angle();
    const s_line line = first()->get_line();
    if (fabs(line.normal.y) < ZRReal(1e-8))
        return ZRReal(ZRReal::PlusInfinity);
    return line.normal.x.Negated() * line.normal.y.Reciprocal();
}
