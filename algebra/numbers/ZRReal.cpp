#include "algebra/numbers/ZRReal.h"

#include "algebra/base/CLocale.h"
#include "algebra/numbers/IntegerPower.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double halfPi = 1.5707963267948966;
constexpr double twoPi = 6.283185307179586;
constexpr double nearlyZeroThreshold = 1e-8;
constexpr double angleTolerance = 1e-8;
constexpr double boundedLimit = 10000000.0;
// asin and acos read arguments this close to 1 or -1 as exactly 1 or -1, also just outside [-1, 1],
// so that rounding at the edge of their domain does not give the indeterminate value.
constexpr double unitInnerEdge = 0.999999999999;
constexpr double unitOuterEdge = 1.000000000001;
// Beyond this magnitude an angle is reduced with fmod before stepping by 2*pi, so the steps stay few
// and each of them still changes the value.
constexpr double largeAngle = 1000.0;

using ZRRealDetail::FromResult;
using ZRRealDetail::zeroThreshold;

bool IsBelowZeroThreshold(double x)
{
    return std::fabs(x) < zeroThreshold;
}

// A function of one argument: the library computes finite arguments, and the answers at the two
// infinities are given; the indeterminate value stays.
ZRReal Extend(ZRReal x, ZRReal atPlusInfinity, ZRReal atMinusInfinity, double (*finite)(double))
{
    switch (x.GetKind())
    {
    case ZRReal::Finite:
        return FromResult(finite(x.Value()));
    case ZRReal::PlusInfinity:
        return atPlusInfinity;
    case ZRReal::MinusInfinity:
        return atMinusInfinity;
    default:
        return x;
    }
}

// Finite arguments of asin and acos that count as 1 or -1 although they lie slightly outside [-1, 1].
bool IsAtUnitEdge(ZRReal x)
{
    double magnitude = std::fabs(x.Value());
    return x.IsFinite() && magnitude > unitInnerEdge && magnitude < unitOuterEdge;
}

// Plus infinity to a power: the sign of the exponent decides.
ZRReal PowerOfPlusInfinity(ZRReal exponent)
{
    if (exponent.IsNegative())
        return 0.0;
    if (exponent.IsFinite() && exponent.Value() == 0)
        return 1.0;
    return ZRReal::PlusInfinity;
}

// Minus infinity to a power: only integer exponents have a limit with a sign.
ZRReal PowerOfMinusInfinity(ZRReal exponent)
{
    double e = exponent.Value();
    if (!exponent.IsFinite() || e != std::floor(e))
        return ZRReal::Indeterminate;
    if (e == 0)
        return 1.0;
    if (e < 0)
        return 0.0;
    return std::fmod(e, 2.0) == 0 ? ZRReal::PlusInfinity : ZRReal::MinusInfinity;
}

// A finite base to an infinite power: the limit of base^e as e grows without bound in either direction.
ZRReal PowerToInfinity(double base, ZRReal::Kind exponent)
{
    bool growing = exponent == ZRReal::PlusInfinity;
    if (IsBelowZeroThreshold(base))
        return growing ? ZRReal(0.0) : ZRReal(ZRReal::PlusInfinity);
    if (base == 1)
        return ZRReal::Indeterminate;
    if (base > 0)
        return (base > 1) == growing ? ZRReal(ZRReal::PlusInfinity) : ZRReal(0.0);
    return base > -1 && growing ? ZRReal(0.0) : ZRReal(ZRReal::Indeterminate);
}

// Both finite. A base below 1e-12 in magnitude counts as zero: a negative power of it is plus
// infinity, a positive one is 0 where the library has no finite answer. Integer exponents, the
// common case, take repeated squaring where it gives pow's correctly rounded answer.
ZRReal FinitePower(double base, double exponent)
{
    if (IsBelowZeroThreshold(base) && exponent < 0)
        return ZRReal::PlusInfinity;
    if (const std::optional<double> power = IntegerPower(base, exponent))
        return *power;
    double result = std::pow(base, exponent);
    if (IsBelowZeroThreshold(base) && exponent > 0 && !std::isfinite(result))
        return 0.0;
    return FromResult(result);
}

// An angle whose magnitude is so large that steps of 2*pi would take very long, or would not change
// the value at all, is first reduced into (-2*pi, 2*pi).
double ReduceLargeAngle(double angle)
{
    return std::fabs(angle) > largeAngle ? std::fmod(angle, twoPi) : angle;
}
} // namespace

ZRReal ZRReal::FromWideString(std::wstring_view text, bool* isNumber)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t unit : text)
    {
        if (static_cast<std::uint32_t>(unit) > 0xFF)
            break;
        narrow.push_back(static_cast<char>(static_cast<unsigned char>(unit)));
    }
    return FromResult(ParseLeadingReal(narrow.c_str(), isNumber));
}

std::wstring ZRReal::AsString(int precision) const
{
    switch (kind)
    {
    case PlusInfinity:
        return L"infinity";
    case MinusInfinity:
        return L"-infinity";
    case Indeterminate:
        return L"indeterminate";
    default:
        break;
    }
    if (IsBelowZeroThreshold(value))
        return L"0.0";
    std::string text = FormatGeneral(value, precision);
    return std::wstring(text.begin(), text.end());
}

bool ZRReal::IsBoundedFinite() const
{
    return kind == Finite && std::fabs(value) <= boundedLimit;
}

ZRReal ZRReal::Reciprocal() const
{
    if (IsInfinite())
        return 0.0;
    if (kind != Finite)
        return *this;
    if (IsBelowZeroThreshold(value))
        return value < 0 ? MinusInfinity : PlusInfinity;
    return 1 / value;
}

void ZRReal::NormalizeAngle()
{
    if (kind != Finite)
        return;
    value = ReduceLargeAngle(value);
    while (value > pi)
        value -= twoPi;
    while (value < -pi)
        value += twoPi;
}

void ZRReal::NormalizeAngle2Pi()
{
    if (kind != Finite)
        return;
    value = ReduceLargeAngle(value);
    while (value > twoPi)
        value -= twoPi;
    while (value < 0)
        value += twoPi;
}

ZRReal ZRRealPair_ratio(ZRReal a, ZRReal b)
{
    return a * b.Reciprocal();
}

ZRReal exp(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, 0.0, [](double v) { return std::exp(v); });
}

ZRReal log(ZRReal x)
{
    if (x.IsFinite() && IsBelowZeroThreshold(x.Value()))
        return ZRReal::MinusInfinity;
    return Extend(x, ZRReal::PlusInfinity, ZRReal::Indeterminate, [](double v) { return std::log(v); });
}

ZRReal sqrt(ZRReal x)
{
    if (x.IsFinite() && IsBelowZeroThreshold(x.Value()))
        return 0.0;
    return Extend(x, ZRReal::PlusInfinity, ZRReal::Indeterminate, [](double v) { return std::sqrt(v); });
}

ZRReal pow(ZRReal base, ZRReal exponent)
{
    if (base.IsIndeterminate() || exponent.IsIndeterminate())
        return ZRReal::Indeterminate;
    if (base.GetKind() == ZRReal::PlusInfinity)
        return PowerOfPlusInfinity(exponent);
    if (base.GetKind() == ZRReal::MinusInfinity)
        return PowerOfMinusInfinity(exponent);
    if (exponent.IsInfinite())
        return PowerToInfinity(base.Value(), exponent.GetKind());
    return FinitePower(base.Value(), exponent.Value());
}

ZRReal sin(ZRReal x)
{
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::sin(v); });
}

ZRReal cos(ZRReal x)
{
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::cos(v); });
}

// At a pole (an odd multiple of pi/2, or above it by less than 1e-12) the answer is plus infinity;
// just below a pole the library's large value stands.
ZRReal tan(ZRReal x)
{
    if (x.IsFinite())
    {
        double multiple = std::floor(x.Value() / halfPi);
        if (std::fmod(multiple, 2.0) != 0 && IsBelowZeroThreshold(x.Value() - multiple * halfPi))
            return ZRReal::PlusInfinity;
    }
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::tan(v); });
}

ZRReal sinh(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::MinusInfinity, [](double v) { return std::sinh(v); });
}

ZRReal cosh(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::PlusInfinity, [](double v) { return std::cosh(v); });
}

ZRReal tanh(ZRReal x)
{
    return Extend(x, 1.0, -1.0, [](double v) { return std::tanh(v); });
}

ZRReal asin(ZRReal x)
{
    if (IsAtUnitEdge(x))
        return x.Value() > 0 ? halfPi : -halfPi;
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::asin(v); });
}

ZRReal acos(ZRReal x)
{
    if (IsAtUnitEdge(x))
        return x.Value() > 0 ? 0.0 : pi;
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::acos(v); });
}

ZRReal atan(ZRReal x)
{
    return Extend(x, halfPi, -halfPi, [](double v) { return std::atan(v); });
}

ZRReal asinh(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::MinusInfinity, [](double v) { return std::asinh(v); });
}

ZRReal acosh(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::Indeterminate, [](double v) { return std::acosh(v); });
}

ZRReal atanh(ZRReal x)
{
    return Extend(x, ZRReal::Indeterminate, ZRReal::Indeterminate, [](double v) { return std::atanh(v); });
}

ZRReal ceil(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::MinusInfinity, [](double v) { return std::ceil(v); });
}

ZRReal floor(ZRReal x)
{
    return Extend(x, ZRReal::PlusInfinity, ZRReal::MinusInfinity, [](double v) { return std::floor(v); });
}

ZRReal atan2(ZRReal y, ZRReal x)
{
    // Near the y axis the angle is measured from the axis, as the exact form
    // does: pi/2 - atan(x/y) above the x axis, and turned by pi below it, so
    // that every angle stays in (-pi, pi].
    if (std::fabs(x.Value()) < nearlyZeroThreshold)
    {
        if (y.Value() < 0)
            return -halfPi - std::atan2(-x.Value(), -y.Value());
        return halfPi - std::atan2(x.Value(), y.Value());
    }
    // Adding 0.0 turns a negative zero into zero: the negative x axis is at
    // pi, never at -pi.
    return std::atan2(y.Value() + 0.0, x.Value());
}

int CompareAngles(ZRReal a, ZRReal b)
{
    ZRReal difference = a - b;
    difference.NormalizeAngle();
    if (fabs(difference) <= angleTolerance)
        return 0;
    if (fabs(difference - pi) <= angleTolerance)
        return -2;
    return difference > 0 ? 1 : -1;
}

bool IsAngleBetween(ZRReal a, ZRReal b, ZRReal c)
{
    int fromBToC = CompareAngles(b, c);
    int fromBToA = CompareAngles(b, a);
    int fromAToC = CompareAngles(a, c);
    if (fromBToC == -2)
        return false;
    if (fromBToA == 0 || fromAToC == 0)
        return true;
    return fromBToC == fromBToA && fromBToA == fromAToC;
}

ZRReal DegreesToRadians(ZRReal x)
{
    return (x * pi) * ZRReal(180).Reciprocal();
}

ZRReal RadiansToDegrees(ZRReal x)
{
    return (x * 180) * ZRReal(pi).Reciprocal();
}

bool IsNearlyZero(ZRReal x)
{
    return x.IsFinite() && IsNearlyZero(x.Value());
}

bool IsNearlyZero(double x)
{
    return std::fabs(x) < nearlyZeroThreshold;
}
