#include "render/context/PixelRounding.h"

#include <climits>
#include <cmath>

namespace
{
int ClampedTruncation(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}
} // namespace

int RoundToPixel(double v)
{
    return ClampedTruncation(v > 0 ? v + 0.5 : v - 0.5);
}

int RoundToPixel(const ZRReal& v)
{
    switch (v.GetKind())
    {
    case ZRReal::PlusInfinity:
        return INT_MAX;
    case ZRReal::MinusInfinity:
        return INT_MIN;
    case ZRReal::Indeterminate:
        return 0;
    default:
        return RoundToPixel(v.Value());
    }
}

int TruncateToPixel(double v)
{
    return ClampedTruncation(v);
}
