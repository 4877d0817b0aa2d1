#include "geometry/solver/gradius.h"

#include "geometry/solver/gcircle.h"

#include <limits>

gradius::gradius(gobject* circle, ZRReal value) : edge(circle, nullptr)
{
    set_numeric_value(value);
}

void gradius::set_numeric_value(ZRReal given)
{
    set_value(given);
    if (given < ZRReal(0))
        clear_flag(DefinedFlag);
    else
        set_flag(DefinedFlag);
}

bool gradius::is_satisfied(double tolerance) const
{
    return fabs(value() - measured_value()) < ZRReal(tolerance);
}

ZRReal gradius::measured_value() const
{
    if (first()->kind_code() == graph_kind::gcircle)
    {
        const auto* circle = static_cast<const gcircle*>(first());
        return s_point_distance(circle->centre_object()->get_point(), circle->circumference_point()->get_point());
    }
    return first()->radius();
}

gcount::gcount(gobject* object, int32_t count) : edge(object, nullptr), given_count(count) {}

int32_t whole_count(ZRReal number)
{
    const double whole = floor(number).Value();
    if (!number.IsFinite() || whole != whole)
        return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

void gcount::set_numeric_value(ZRReal given)
{
    given_count = whole_count(given);
}
