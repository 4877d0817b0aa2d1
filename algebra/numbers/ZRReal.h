#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// An extended real number: a double, plus or minus infinity, or the indeterminate value, so that numeric
// faults never raise but flow on through later computations as infinite or indeterminate values.
//
// It is the value type of every numeric routine of the engine and is passed by value, so it stays a plain
// record of an int32 kind and a double. Values below 1e-12 in magnitude count as zero wherever a decision
// depends on it (reciprocals, logarithms, square roots, powers, printing).
class ZRReal
{
public:
    enum Kind : std::int32_t
    {
        Finite = 0,
        PlusInfinity = 1,
        MinusInfinity = 2,
        Indeterminate = 3
    };

    // Construction. A value made from a kind holds a placeholder: 1.0 for plus infinity, -1.0 for minus
    // infinity and 0.0 for the indeterminate and the finite kind.
    ZRReal() = default;
    ZRReal(double number) : value(number) {}
    ZRReal(int number) : value(number) {}
    ZRReal(Kind kindOfValue) : kind(kindOfValue), value(PlaceholderOf(kindOfValue)) {}

    // Reads the longest numeric prefix of the text in the "C" locale, 0.0 when there is none. Each unit
    // stands for the byte of the same value; a unit that does not fit a byte ends the numeric prefix.
    // Text such as "nan" or "1e999" gives the indeterminate value or an infinity, never a finite one.
    static ZRReal FromWideString(std::wstring_view text, bool* isNumber = nullptr);
    // "0.0" for finite values below 1e-12 in magnitude, else "%1.*g" with the given significant
    // digits; "infinity", "-infinity" or "indeterminate" for the other kinds.
    std::wstring AsString(int precision) const;

    // Access and predicates.
    Kind GetKind() const { return kind; }
    double Value() const { return value; }
    bool IsFinite() const { return kind == Finite; }
    bool IsInfinite() const { return kind == PlusInfinity || kind == MinusInfinity; }
    bool IsIndeterminate() const { return kind == Indeterminate; }
    bool IsNegative() const { return kind == MinusInfinity || (kind == Finite && value < 0); }
    // Finite and at most 1e7 in magnitude: safe to draw and drag.
    bool IsBoundedFinite() const;

    // Arithmetic; there is no division: a quotient is a product with the reciprocal.
    inline ZRReal& operator+=(ZRReal other);
    inline ZRReal& operator-=(ZRReal other);
    ZRReal Negated() const
    {
        switch (kind)
        {
        case Finite:
            return 0 - value;
        case PlusInfinity:
            return MinusInfinity;
        case MinusInfinity:
            return PlusInfinity;
        default:
            return *this;
        }
    }
    ZRReal Reciprocal() const;

    // Angles, in place. Non-finite angles stay unchanged.
    // Brings the angle into [-pi, pi].
    void NormalizeAngle();
    // Brings the angle into [0, 2*pi].
    void NormalizeAngle2Pi();

private:
    static double PlaceholderOf(Kind kindOfValue)
    {
        return kindOfValue == PlusInfinity ? 1.0 : kindOfValue == MinusInfinity ? -1.0 : 0.0;
    }

    Kind kind = Finite;
    double value = 0.0;
};

// Comparisons. `==` needs equal kinds and values. `!=`, `>` and `>=` compare the value fields alone, so
// the placeholders of the non-finite kinds take part in them; `<` and `<=` follow the extended order,
// in which nothing is below or above the indeterminate value.
inline bool operator==(ZRReal a, ZRReal b)
{
    return a.GetKind() == b.GetKind() && a.Value() == b.Value();
}
inline bool operator!=(ZRReal a, ZRReal b)
{
    return a.Value() != b.Value();
}
inline bool operator<(ZRReal a, ZRReal b)
{
    switch (a.GetKind())
    {
    case ZRReal::Finite:
        return b.IsFinite() ? a.Value() < b.Value() : b.GetKind() == ZRReal::PlusInfinity;
    case ZRReal::MinusInfinity:
        return b.IsFinite() || b.GetKind() == ZRReal::PlusInfinity;
    default:
        return false;
    }
}
inline bool operator<=(ZRReal a, ZRReal b)
{
    switch (a.GetKind())
    {
    case ZRReal::Finite:
        return b.IsFinite() ? a.Value() <= b.Value() : b.GetKind() == ZRReal::PlusInfinity;
    case ZRReal::PlusInfinity:
        return b.GetKind() == ZRReal::PlusInfinity;
    case ZRReal::MinusInfinity:
        return !b.IsIndeterminate();
    default:
        return false;
    }
}
inline bool operator>(ZRReal a, ZRReal b)
{
    return a.Value() > b.Value();
}
inline bool operator>=(ZRReal a, ZRReal b)
{
    return a.Value() >= b.Value();
}

// Arithmetic with infinities: a finite result that overflows becomes the matching infinity, and
// an infinity times a value below 1e-12 in magnitude is indeterminate.
// They are defined here, in every caller, because the numeric solve spends much of its time in them;
// the operations are the same wherever they are compiled, so the results are the same to the last bit.
namespace ZRRealDetail
{
// Below this magnitude a value counts as zero.
constexpr double zeroThreshold = 1e-12;

// The one way a double computed by the library becomes an extended real: not-a-number is the
// indeterminate value and an overflow the infinity of its sign, never a finite kind holding either.
inline ZRReal FromResult(double result)
{
    if (std::isnan(result))
        return ZRReal::Indeterminate;
    if (std::isinf(result))
        return result > 0 ? ZRReal::PlusInfinity : ZRReal::MinusInfinity;
    return result;
}

inline ZRReal InfinityTimesFinite(ZRReal infinity, double factor)
{
    if (std::fabs(factor) < zeroThreshold)
        return ZRReal::Indeterminate;
    return factor < 0 ? infinity.Negated() : infinity;
}
} // namespace ZRRealDetail

inline ZRReal operator+(ZRReal a, ZRReal b)
{
    if (a.IsFinite() && b.IsFinite())
        return ZRRealDetail::FromResult(a.Value() + b.Value());
    if (a.IsIndeterminate() || b.IsIndeterminate())
        return ZRReal::Indeterminate;
    if (a.IsFinite())
        return b;
    if (b.IsFinite())
        return a;
    return a.GetKind() == b.GetKind() ? a : ZRReal(ZRReal::Indeterminate);
}

inline ZRReal operator-(ZRReal a, ZRReal b)
{
    if (a.IsFinite() && b.IsFinite())
        return ZRRealDetail::FromResult(a.Value() - b.Value());
    return a + b.Negated();
}

inline ZRReal operator*(ZRReal a, ZRReal b)
{
    if (a.IsIndeterminate() || b.IsIndeterminate())
        return ZRReal::Indeterminate;
    if (a.IsFinite() && b.IsFinite())
        return ZRRealDetail::FromResult(a.Value() * b.Value());
    if (a.IsFinite())
        return ZRRealDetail::InfinityTimesFinite(b, a.Value());
    if (b.IsFinite())
        return ZRRealDetail::InfinityTimesFinite(a, b.Value());
    return b.GetKind() == ZRReal::MinusInfinity ? a.Negated() : a;
}

inline ZRReal& ZRReal::operator+=(ZRReal other)
{
    return *this = *this + other;
}

inline ZRReal& ZRReal::operator-=(ZRReal other)
{
    return *this = *this - other;
}

inline ZRReal fabs(ZRReal x)
{
    return x.IsNegative() ? x.Negated() : x;
}
// The quotient a / b, formed as a * b.Reciprocal(): a divisor within 1e-12 of 0 gives an infinity of its
// sign (0 counts as positive), 0 / 0 is indeterminate and an infinite divisor gives 0.
ZRReal ZRRealPair_ratio(ZRReal a, ZRReal b);

// Elementary functions, found by argument-dependent lookup beside the C library's double versions.
// Non-finite arguments follow the functions' limits; where a function is undefined the result is the
// indeterminate value, and an infinite library result becomes an infinity.
ZRReal exp(ZRReal x);
ZRReal log(ZRReal x);
ZRReal sqrt(ZRReal x);
ZRReal pow(ZRReal base, ZRReal exponent);
ZRReal sin(ZRReal x);
ZRReal cos(ZRReal x);
ZRReal tan(ZRReal x);
ZRReal sinh(ZRReal x);
ZRReal cosh(ZRReal x);
ZRReal tanh(ZRReal x);
ZRReal asin(ZRReal x);
ZRReal acos(ZRReal x);
ZRReal atan(ZRReal x);
ZRReal asinh(ZRReal x);
ZRReal acosh(ZRReal x);
ZRReal atanh(ZRReal x);
ZRReal ceil(ZRReal x);
ZRReal floor(ZRReal x);
// Works on the value fields alone and is always finite, in (-pi, pi]; for x near 0 it answers
// pi/2 - atan2(x, y), or -pi/2 - atan2(-x, -y) when y is negative; at the origin pi/2.
ZRReal atan2(ZRReal y, ZRReal x);

// Angles. CompareAngles answers 0 when a and b are the same direction (within 1e-8), -2 when a lies pi
// beyond b, 1 when a lies less than pi counterclockwise of b and -1 otherwise.
int CompareAngles(ZRReal a, ZRReal b);
// Whether the direction a lies on the shorter arc between b and c, ends included; false when b and c
// are opposite.
bool IsAngleBetween(ZRReal a, ZRReal b, ZRReal c);
ZRReal DegreesToRadians(ZRReal x);
ZRReal RadiansToDegrees(ZRReal x);

// The engine's zero test for real values: finite and below 1e-8 in magnitude.
bool IsNearlyZero(ZRReal x);
bool IsNearlyZero(double x);
