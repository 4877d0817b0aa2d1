#include "algebra/scalar/FlaggedSymScalar.h"

#include <numbers>

namespace
{
const ZRReal pi(std::numbers::pi);
} // namespace

FlaggedSymScalar::FlaggedSymScalar(const SymScalar& scalar, uint8_t flags)
    : scalar(scalar), flags(flags & (Supplement | Degrees))
{
}

ZRReal FlaggedSymScalar::AngleValue() const
{
    ZRReal angle = scalar.Value();
    if (flags & Degrees)
        angle = DegreesToRadians(angle);
    if (flags & Supplement)
        angle = pi - angle;
    return angle;
}

SymScalar FlaggedSymScalar::RadianExpression() const
{
    if (!(flags & Degrees))
        return scalar;
    return SymScalarDivide(scalar * SymScalar::Pi(), SymScalar(180));
}

SymScalar FlaggedSymScalar::AngleExpression() const
{
    const SymScalar radians = RadianExpression();
    return flags & Supplement ? SymScalar::Pi() - radians : radians;
}
