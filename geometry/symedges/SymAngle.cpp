#include "geometry/symedges/SymAngle.h"

#include "geometry/engine/gobjectVisitor.h"

#include <cmath>
#include <numbers>

namespace
{
// count whole turns, 2 pi exactly; a single turn is 2 pi itself.
SymScalar Turns(double count)
{
    const SymScalar turn = SymScalar(2) * SymScalar::Pi();
    if (count <= 1)
        return turn;
    return SymScalar(ZRReal(count)) * turn;
}
} // namespace

SymAngle::SymAngle(gobject* first, gobject* second, const FlaggedSymScalar& value)
    : QuantitativeSymEdgeHooks<gangle>(first, second, value.AngleValue()), scalar(value.Scalar()),
      flags(value.Flags())
{
}

SymAngle::SymAngle(gobject* first, gobject* second, const FlaggedSymScalar& value, int32_t sign_a,
                   int32_t sign_b)
    : QuantitativeSymEdgeHooks<gangle>(first, second, value.AngleValue(), sign_a, sign_b),
      scalar(value.Scalar()), flags(value.Flags())
{
}

void SymAngle::accept(gobjectVisitor& visitor)
{
    visitor.visit_angle(*this);
}

bool SymAngle::is_zero_angle() const
{
    return scalar.IsZero();
}

SymScalar SymAngle::OrientedValue(const gobject* from) const
{
    SymScalar a = ScalarValue();
    if (orientation() & HalfTurnBit)
        a = a + SymScalar::Pi();
    bool counterclockwise = (orientation() & CounterclockwiseBit) != 0;
    if (from == first())
        counterclockwise = !counterclockwise;
    if (!counterclockwise)
        a = -a;
    // A number that is not finite cannot be brought into the range: whole
    // turns would be added to it for ever. A number many turns away is
    // moved by all of them in one step.
    if (!a.Value().IsFinite())
        return a;
    const double full_turn = 2 * std::numbers::pi;
    while (a.Value() < ZRReal(0))
        a = a + Turns(std::ceil(-a.Value().Value() / full_turn));
    while (a.Value().Value() > full_turn)
        a = a - Turns(std::floor(a.Value().Value() / full_turn));
    return a;
}
