#include "algebra/numbers/IntegerPower.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr double largestExponent = 1073741824.0; // 2^30
const double smallestStep = std::ldexp(1.0, -900);
const double largestStep = std::ldexp(1.0, 900);

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct DoubleDouble
{
    double hi;
    double lo;
};

// a * b exactly, as the rounded product and its rounding error.
DoubleDouble TwoProduct(double a, double b)
{
    const double product = a * b;
#if defined(__FMA__)
    return {product, std::fma(a, b, -product)};
#else
    // Dekker's product: each factor split into two halves of 26 bits, whose
    // partial products are exact.
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double aBig = splitter * a;
    const double aHigh = aBig - (aBig - a);
    const double aLow = a - aHigh;
    const double bBig = splitter * b;
    const double bHigh = bBig - (bBig - b);
    const double bLow = b - bHigh;
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
#endif
}

DoubleDouble Renormalised(double hi, double lo)
{
    const double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

DoubleDouble Multiply(const DoubleDouble& x, const DoubleDouble& y)
{
    const DoubleDouble product = TwoProduct(x.hi, y.hi);
    return Renormalised(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// 1 / x: the rounded quotient corrected by the exactly computed remainder.
double Reciprocal(const DoubleDouble& x)
{
    const double quotient = 1.0 / x.hi;
    const DoubleDouble back = TwoProduct(quotient, x.hi);
    const double remainder = ((1.0 - back.hi) - back.lo) - quotient * x.lo;
    return quotient + remainder / x.hi;
}

bool IsSafeStep(const DoubleDouble& x)
{
    const double magnitude = std::fabs(x.hi);
    return magnitude >= smallestStep && magnitude <= largestStep;
}
} // namespace

std::optional<double> IntegerPower(double base, double exponent)
{
    if (exponent != std::trunc(exponent) || std::fabs(exponent) > largestExponent)
        return std::nullopt;
    const DoubleDouble start{base, 0.0};
    if (!IsSafeStep(start))
        return std::nullopt;
    auto remaining = static_cast<uint32_t>(std::fabs(exponent));
    DoubleDouble result{1.0, 0.0};
    DoubleDouble square = start;
    while (remaining != 0)
    {
        if (remaining & 1)
        {
            result = Multiply(result, square);
            if (!IsSafeStep(result))
                return std::nullopt;
        }
        remaining >>= 1;
        if (remaining == 0)
            break;
        square = Multiply(square, square);
        if (!IsSafeStep(square))
            return std::nullopt;
    }
    return exponent < 0 ? Reciprocal(result) : result.hi + result.lo;
}
