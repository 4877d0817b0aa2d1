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

// The steps are inlined into each compiled version of the squaring loop, so
// that they take its instruction set.

// a * b exactly, as the rounded product and its rounding error.
[[gnu::always_inline]] inline DoubleDouble TwoProduct(double a, double b)
{
    const double product = a * b;
    return {product, std::fma(a, b, -product)};
}

[[gnu::always_inline]] inline DoubleDouble Renormalised(double hi, double lo)
{
    const double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

[[gnu::always_inline]] inline DoubleDouble Multiply(const DoubleDouble& x, const DoubleDouble& y)
{
    const DoubleDouble product = TwoProduct(x.hi, y.hi);
    return Renormalised(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// 1 / x: the rounded quotient corrected by the exactly computed remainder.
[[gnu::always_inline]] inline double Reciprocal(const DoubleDouble& x)
{
    const double quotient = 1.0 / x.hi;
    const DoubleDouble back = TwoProduct(quotient, x.hi);
    const double remainder = ((1.0 - back.hi) - back.lo) - quotient * x.lo;
    return quotient + remainder / x.hi;
}

[[gnu::always_inline]] inline bool IsSafeStep(const DoubleDouble& x)
{
    const double magnitude = std::fabs(x.hi);
    return magnitude >= smallestStep && magnitude <= largestStep;
}


// The loader picks a clone through a resolver that it runs before any
// sanitizer runtime is ready; ThreadSanitizer instruments that resolver, so
// its builds keep the one default version. GCC announces the sanitizer with
// a macro, clang only through __has_feature.
#if defined(__SANITIZE_THREAD__)
#define QUORRIN_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUORRIN_THREAD_SANITIZER
#endif
#endif

#if defined(QUORRIN_THREAD_SANITIZER)
#define QUORRIN_FMA_CLONES
#else
#define QUORRIN_FMA_CLONES __attribute__((target_clones("fma", "default")))
#endif

// |exponent| of at least 3: squaring in double-double; nothing when a step
// leaves the range of full precision. Compiled twice, so that processors with
// a fused multiply-add get the exact products in one instruction each.
QUORRIN_FMA_CLONES std::optional<double> PowerBySquaring(double base, int32_t exponent)
{
    auto remaining = static_cast<uint32_t>(exponent < 0 ? -exponent : exponent);
    DoubleDouble result{1.0, 0.0};
    DoubleDouble square{base, 0.0};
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
} // namespace

std::optional<double> IntegerPower(double base, double exponent)
{
    if (!(std::fabs(exponent) <= largestExponent))
        return std::nullopt;
    const auto whole = static_cast<int32_t>(exponent);
    if (whole != exponent || !IsSafeStep({base, 0.0}))
        return std::nullopt;
    // One rounded operation is already the correctly rounded power.
    switch (whole)
    {
    case 0:
        return 1.0;
    case 1:
        return base;
    case 2:
        return base * base;
    case -1:
        return 1.0 / base;
    default:
        return PowerBySquaring(base, whole);
    }
}
