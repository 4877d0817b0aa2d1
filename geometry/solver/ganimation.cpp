#include "geometry/solver/ganimation.h"

gon_curve::gon_curve(gobject* point, gobject* curve, int32_t code) : edge(point, curve), curve_code(code) {}

bool gon_curve::is_evaluated() const
{
    return first()->is_evaluated() && second()->is_evaluated();
}

ganimation::ganimation(gobject* point, gobject* curve, ZRReal parameter, ZRReal low, ZRReal high)
    : gon_curve(point, curve, AnimationCode), curve_parameter(parameter), low(low), high(high)
{
    recompute_parameter();
}

void ganimation::recompute_parameter()
{
    s_point foot(0, 0);
    ZRReal found;
    if (second()->project_point(first()->get_point(), foot, found))
        projected = found;
    set_parameter(projected);
}

bool ganimation::set_range(std::wstring_view low_text, std::wstring_view high_text)
{
    const ZRReal new_low = ZRReal::FromWideString(low_text);
    const ZRReal new_high = ZRReal::FromWideString(high_text);
    const ZRReal bound(1000000);
    if (!new_low.IsFinite() || !new_high.IsFinite() || !(fabs(new_low) < bound) || !(fabs(new_high) < bound))
        return false;
    low = new_low;
    high = new_high;
    recompute_parameter();
    return true;
}
