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

// Plus infinity is the largest int, minus infinity the smallest, the
// indeterminate value 0.
int NonFinitePixel(const ZRReal& v)
{
    return v.GetKind() == ZRReal::PlusInfinity ? INT_MAX : v.GetKind() == ZRReal::MinusInfinity ? INT_MIN : 0;
}
} // namespace

int RoundToPixel(double v)
{
    return ClampedTruncation(v > 0 ? v + 0.5 : v - 0.5);
}

int RoundToPixel(const ZRReal& v)
{
    return v.IsFinite() ? RoundToPixel(v.Value()) : NonFinitePixel(v);
}

int TruncateToPixel(double v)
{
    return ClampedTruncation(v);
}

int TruncateToPixel(const ZRReal& v)
{
    return v.IsFinite() ? TruncateToPixel(v.Value()) : NonFinitePixel(v);
}
