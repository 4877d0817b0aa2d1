#include "numeric/conic_visible_range.h"

namespace
{
// The common steps: the region in the unit form's plane, the range of u
// that its x extent allows, widened by the range its y extent allows.
template <typename FromX, typename FromY>
bool visible_range(const s_region& region, const transform& map, double threshold, FromX from_x, FromY from_y,
                   ZRReal& lower, ZRReal& upper)
{
    const s_region unit = s_region::image(region, map.inverse());
    if (unit.xmax < ZRReal(threshold))
        return false;
    lower = unit.xmin < ZRReal(threshold) ? ZRReal(0) : from_x(unit.xmin);
    upper = from_x(unit.xmax);
    if (unit.ymax < ZRReal(1e-12))
        return false;
    const ZRReal low_from_y = unit.ymin < ZRReal(1e-12) ? ZRReal(0) : from_y(unit.ymin);
    const ZRReal high_from_y = from_y(unit.ymax);
    if (low_from_y < lower)
        lower = low_from_y;
    if (high_from_y > upper)
        upper = high_from_y;
    return true;
}
}

bool hyperbola_visible_range(const s_region& region, const transform& map, ZRReal& lower, ZRReal& upper)
{
    return visible_range(
        region, map, 1.000000000001, [](const ZRReal& x) { return acosh(x); },
        [](const ZRReal& y) { return asinh(y); }, lower, upper);
}

bool parabola_visible_range(const s_region& region, const transform& map, ZRReal& lower, ZRReal& upper)
{
    return visible_range(
        region, map, 1e-12, [](const ZRReal& x) { return x; }, [](const ZRReal& y) { return sqrt(y); }, lower,
        upper);
}
