#include "geometry/solver/gangle.h"

#include <numbers>

namespace
{
const ZRReal Pi(std::numbers::pi);
const ZRReal TwoPi(2 * std::numbers::pi);

int32_t side_sign(const gobject& line, const s_point& at)
{
    return s_line_evaluate(at, line.get_line()) > ZRReal(0) ? 1 : -1;
}
}

bool angle_within(ZRReal value, ZRReal measured, double tolerance)
{
    ZRReal d = fabs(value - measured);
    while (d > Pi)
        d -= TwoPi;
    return fabs(d) < ZRReal(tolerance);
}

gangle::gangle(gobject* first, gobject* second, ZRReal value, int32_t sign_a, int32_t sign_b)
    : edge(first, second)
{
    set_numeric_value(value);
    orient(sign_a, sign_b);
}

gangle::gangle(gobject* first, gobject* second, ZRReal value) : edge(first, second)
{
    set_numeric_value(value);
    const s_point middle = s_point::midpoint_of(first->reference_point(), second->reference_point());
    orient(side_sign(*first, middle), side_sign(*second, middle));
}

void gangle::orient(int32_t sign_a, int32_t sign_b)
{
    orientation_byte = 0;
    if (sign_a * sign_b > 0)
        orientation_byte |= HalfTurnBit;
    bool counterclockwise = s_vector_cross(first()->get_vector(), second()->get_vector()) > ZRReal(0);
    if (orientation_byte & HalfTurnBit)
        counterclockwise = !counterclockwise;
    if (counterclockwise)
        orientation_byte |= CounterclockwiseBit;
}

void gangle::set_orientation(bool half_turn, bool counterclockwise)
{
    orientation_byte &= static_cast<uint8_t>(~(HalfTurnBit | CounterclockwiseBit));
    if (half_turn)
        orientation_byte |= HalfTurnBit;
    if (counterclockwise)
        orientation_byte |= CounterclockwiseBit;
}

bool gangle::is_evaluated() const
{
    return first()->is_evaluated() && second()->is_evaluated();
}

void gangle::set_numeric_value(ZRReal given)
{
    set_value(given);
    if (given.IsFinite())
        set_flag(DefinedFlag);
    else
        clear_flag(DefinedFlag);
}

ZRReal gangle::measured_angle() const
{
    ZRReal angle = s_line_angle_between(first()->get_line(), second()->get_line());
    if (!(orientation_byte & CounterclockwiseBit))
        angle = angle.Negated();
    if (orientation_byte & HalfTurnBit)
        angle += Pi;
    while (angle < ZRReal(0))
        angle += TwoPi;
    while (angle > TwoPi)
        angle -= TwoPi;
    return angle;
}

bool gangle::is_satisfied(double tolerance) const
{
    return angle_within(value(), measured_angle(), tolerance);
}

gdirection::gdirection(gobject* line, ZRReal dx, ZRReal dy, uint8_t flag)
    : edge(line, nullptr), direction(dx, dy), given_flag(flag)
{
}

s_vector gdirection::measured_direction() const
{
    s_vector along = first()->get_vector();
    along.normalize();
    if (along.max_abs() < ZRReal(1e-8))
        return s_vector(1, 0);
    return along;
}

ZRReal gdirection::measured_angle() const
{
    const s_vector along = measured_direction();
    ZRReal angle = atan2(along.y, along.x);
    if (angle < ZRReal(0))
        angle += TwoPi;
    else if (angle > TwoPi)
        angle -= TwoPi;
    return angle;
}

bool gdirection::is_satisfied(double tolerance) const
{
    if (!compares_vectors())
        return angle_within(direction_angle(), measured_angle(), tolerance);
    s_vector given = direction;
    given.normalize();
    const s_vector d = s_vector_sub(measured_direction(), given);
    return fabs(d.x) <= ZRReal(tolerance) && fabs(d.y) <= ZRReal(tolerance);
}
