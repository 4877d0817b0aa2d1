#include "algebra/simplify/RadicalRewriting.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/numbers/BigInteger.h"
#include "algebra/simplify/AlgebraicRewritingFunctionals.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/CertainSign.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Exact arithmetic on the small numbers these rules meet. A number that
// would leave 62 bits, or a root the arithmetic cannot take, stops the rule
// (Unworkable), which then leaves its node as it was.
struct Unworkable
{
};

constexpr int64_t NumberLimit = int64_t(1) << 62;
// Square-free parts are found by trial division up to the root of this.
constexpr int64_t FactorLimit = int64_t(1) << 40;

int64_t Checked(__int128 value)
{
    if (value >= NumberLimit || value <= -NumberLimit)
        throw Unworkable();
    return static_cast<int64_t>(value);
}

struct Fraction
{
    int64_t numerator = 0;
    int64_t denominator = 1;

    static Fraction Of(__int128 numerator, __int128 denominator)
    {
        if (denominator == 0)
            throw Unworkable();
        if (denominator < 0)
        {
            numerator = -numerator;
            denominator = -denominator;
        }
        __int128 a = numerator < 0 ? -numerator : numerator;
        __int128 b = denominator;
        while (b != 0)
        {
            const __int128 r = a % b;
            a = b;
            b = r;
        }
        if (a > 1)
        {
            numerator /= a;
            denominator /= a;
        }
        return Fraction{Checked(numerator), Checked(denominator)};
    }

    bool IsZero() const { return numerator == 0; }
    bool IsInteger() const { return denominator == 1; }
    int Sign() const { return numerator > 0 ? 1 : (numerator < 0 ? -1 : 0); }
};

Fraction operator+(const Fraction& a, const Fraction& b)
{
    return Fraction::Of(__int128(a.numerator) * b.denominator + __int128(b.numerator) * a.denominator,
                        __int128(a.denominator) * b.denominator);
}

Fraction operator-(const Fraction& a)
{
    return Fraction{-a.numerator, a.denominator};
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return a + (-b);
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    return Fraction::Of(__int128(a.numerator) * b.numerator, __int128(a.denominator) * b.denominator);
}

Fraction Inverse(const Fraction& a)
{
    return Fraction::Of(a.denominator, a.numerator);
}

bool operator==(const Fraction& a, const Fraction& b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

// m = square² · free with free square-free; m > 0.
void SplitSquare(int64_t m, int64_t& square, int64_t& free)
{
    if (m <= 0 || m > FactorLimit)
        throw Unworkable();
    square = 1;
    free = 1;
    for (int64_t p = 2; p * p <= m; ++p)
    {
        int count = 0;
        while (m % p == 0)
        {
            m /= p;
            ++count;
        }
        for (int k = 0; k < count / 2; ++k)
            square *= p;
        if (count % 2 == 1)
            free *= p;
    }
    free *= m;
}

// a + b·sqrt(c), c square-free and above 1 when b is not 0 (c is 1 when the
// number is rational).
struct Surd
{
    Fraction a;
    Fraction b;
    int64_t c = 1;

    bool IsRational() const { return b.IsZero(); }
    bool IsPure() const { return a.IsZero() || b.IsZero(); }
};

Surd RationalSurd(const Fraction& a)
{
    return Surd{a, Fraction{}, 1};
}

// The square root of a non-negative fraction.
Surd RootOf(const Fraction& r)
{
    if (r.Sign() < 0)
        throw Unworkable();
    if (r.IsZero())
        return RationalSurd(Fraction{});
    int64_t square = 1;
    int64_t free = 1;
    // sqrt(n/d) = sqrt(n·d)/d.
    SplitSquare(Checked(__int128(r.numerator) * r.denominator), square, free);
    const Fraction coefficient = Fraction::Of(square, r.denominator);
    if (free == 1)
        return RationalSurd(coefficient);
    return Surd{Fraction{}, coefficient, free};
}

Surd Normalized(Surd x)
{
    if (x.b.IsZero())
        x.c = 1;
    return x;
}

std::optional<Surd> Sum(const Surd& x, const Surd& y)
{
    if (x.IsRational())
        return Normalized(Surd{x.a + y.a, y.b, y.c});
    if (y.IsRational() || x.c == y.c)
        return Normalized(Surd{x.a + y.a, x.b + y.b, x.c});
    return std::nullopt;
}

std::optional<Surd> Product(const Surd& x, const Surd& y)
{
    if (x.IsRational())
        return Normalized(Surd{x.a * y.a, x.a * y.b, y.c});
    if (y.IsRational())
        return Normalized(Surd{x.a * y.a, x.b * y.a, x.c});
    if (x.c == y.c)
        return Normalized(Surd{x.a * y.a + x.b * y.b * Fraction{x.c, 1}, x.a * y.b + x.b * y.a, x.c});
    if (x.a.IsZero() && y.a.IsZero())
    {
        // sqrt(c1)·sqrt(c2) = sqrt(c1·c2), both square-free.
        int64_t square = 1;
        int64_t free = 1;
        SplitSquare(Checked(__int128(x.c) * y.c), square, free);
        const Fraction coefficient = x.b * y.b * Fraction{square, 1};
        if (free == 1)
            return RationalSurd(coefficient);
        return Surd{Fraction{}, coefficient, free};
    }
    return std::nullopt;
}

Surd Conjugate(const Surd& x)
{
    return Surd{x.a, -x.b, x.c};
}

// (a + b sqrt c)(a - b sqrt c).
Fraction Norm(const Surd& x)
{
    return x.a * x.a - x.b * x.b * Fraction{x.c, 1};
}

std::optional<Surd> Inverse(const Surd& x)
{
    const Fraction norm = Norm(x);
    if (norm.IsZero())
        return std::nullopt;
    const Fraction factor = Inverse(norm);
    const Surd conjugate = Conjugate(x);
    return Normalized(Surd{conjugate.a * factor, conjugate.b * factor, x.c});
}

constexpr int PowerLimit = 16;

std::optional<Surd> Power(const Surd& x, int k)
{
    if (k < -PowerLimit || k > PowerLimit)
        return std::nullopt;
    std::optional<Surd> base = k < 0 ? Inverse(x) : std::optional<Surd>(x);
    if (!base)
        return std::nullopt;
    std::optional<Surd> result = RationalSurd(Fraction{1, 1});
    for (int step = 0; step < std::abs(k) && result; ++step)
        result = Product(*result, *base);
    return result;
}

// A number node's exact value, when it is small.
std::optional<Fraction> FractionOf(const RValue& node)
{
    const auto exactInteger = [](double value) -> std::optional<int64_t>
    {
        if (!(std::fabs(value) < 9007199254740992.0) || value != std::floor(value))
            return std::nullopt;
        return static_cast<int64_t>(value);
    };
    if (node.TypeCode() == IntegerTypeCode)
    {
        const std::optional<int64_t> value = exactInteger(node.Evaluate().Value());
        return value ? std::optional<Fraction>(Fraction{*value, 1}) : std::nullopt;
    }
    if (node.TypeCode() == RationalTypeCode)
    {
        const BigRational& value = static_cast<const RVRational&>(node).GetValue();
        const std::optional<int64_t> numerator = exactInteger(value.Numerator().ToReal().Value());
        const std::optional<int64_t> denominator = exactInteger(value.Denominator().ToReal().Value());
        if (!numerator || !denominator || *denominator == 0)
            return std::nullopt;
        return Fraction::Of(*numerator, *denominator);
    }
    return std::nullopt;
}

// The exponent k of a power x^(k/2) with k odd, or of an integer power.
bool HalfIntegerExponent(const RValue& exponent, int& k)
{
    const std::optional<Fraction> value = FractionOf(exponent);
    if (!value || value->denominator != 2 || std::llabs(value->numerator) > PowerLimit)
        return false;
    k = static_cast<int>(value->numerator);
    return true;
}

bool SmallIntegerExponent(const RValue& exponent, int& k)
{
    const std::optional<Fraction> value = FractionOf(exponent);
    if (!value || !value->IsInteger() || std::llabs(value->numerator) > PowerLimit)
        return false;
    k = static_cast<int>(value->numerator);
    return true;
}

// Past these the constant is not read as a surd: the rules are about small
// constants, and reading must stay cheap on anything else.
constexpr int SurdDepthLimit = 8;
constexpr int SurdOperandLimit = 16;

std::optional<Surd> SurdOf(const RValue& node, int depth = 0)
{
    if (depth > SurdDepthLimit)
        return std::nullopt;
    if (const std::optional<Fraction> number = FractionOf(node))
        return RationalSurd(*number);
    switch (node.TypeCode())
    {
    case PowerTypeCode:
    {
        const RValue& exponent = *node.Operand2().Node();
        int k = 0;
        if (SmallIntegerExponent(exponent, k))
        {
            const std::optional<Surd> base = SurdOf(*node.Operand1().Node(), depth + 1);
            return base ? Power(*base, k) : std::nullopt;
        }
        const std::optional<Fraction> base = FractionOf(*node.Operand1().Node());
        if (!HalfIntegerExponent(exponent, k) || !base || base->Sign() <= 0)
            return std::nullopt;
        return Power(RootOf(*base), k);
    }
    case SumTypeCode:
    case ProductTypeCode:
    {
        const auto& nary = static_cast<const NaryRValue&>(node);
        if (nary.OperandCount() > SurdOperandLimit)
            return std::nullopt;
        const bool sum = node.TypeCode() == SumTypeCode;
        std::optional<Surd> result = RationalSurd(Fraction{sum ? 0 : 1, 1});
        nary.OperandList().ForEach(
            [&](const SymScalar& operand)
            {
                if (!result)
                    return;
                const std::optional<Surd> part = SurdOf(*operand.Node(), depth + 1);
                result = !part ? std::nullopt : sum ? Sum(*result, *part) : Product(*result, *part);
            });
        return result;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Surd> SurdOf(const SymScalar& x)
{
    try
    {
        return x.Node() ? SurdOf(*x.Node()) : std::nullopt;
    }
    catch (const Unworkable&)
    {
        return std::nullopt;
    }
}

SymScalar Performed(const SymScalar& x)
{
    return x.Node()->Perform();
}

SymScalar Integer(int64_t value)
{
    if (value >= INT32_MIN && value <= INT32_MAX)
        return SymScalar(static_cast<int>(value));
    return SymScalar(new RVInteger(BigInteger::FromDecimal(std::to_wstring(value))));
}

SymScalar Number(const Fraction& value)
{
    if (value.IsInteger())
        return Integer(value.numerator);
    return SymScalar(new RVRational(BigInteger::FromDecimal(std::to_wstring(value.numerator)),
                                    BigInteger::FromDecimal(std::to_wstring(value.denominator))));
}

SymScalar SquareRoot(int64_t c)
{
    return pow(Integer(c), SymScalar(new RVRational(1, 2)));
}

int64_t Gcd(int64_t a, int64_t b)
{
    return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b);
}

// The surd as a rational times a sum a + b·sqrt(c) of coprime integers, not
// both negative: (4 + 2 sqrt 3)/4 as (2 + sqrt 3)·1/2.
SymScalar Built(const Surd& x)
{
    if (x.IsRational())
        return Number(x.a);
    if (x.a.IsZero())
        return Performed(Number(x.b) * SquareRoot(x.c));
    const int64_t common = std::lcm(x.a.denominator, x.b.denominator);
    const Fraction wholeA = x.a * Fraction{common, 1};
    const Fraction wholeB = x.b * Fraction{common, 1};
    int64_t content = Gcd(wholeA.numerator, wholeB.numerator);
    if (wholeA.numerator < 0 && wholeB.numerator < 0)
        content = -content;
    const SymScalar sum =
        Integer(wholeA.numerator / content) + Integer(wholeB.numerator / content) * SquareRoot(x.c);
    return Performed(Performed(sum) * Number(Fraction::Of(content, common)));
}

// sqrt(a + b sqrt c) = sqrt((a + d)/2) ± sqrt((a - d)/2) where d² = a² - b²c
// has a rational root d; a > 0 and d² ≥ 0 make both radicands non-negative.
std::optional<SymScalar> Denested(const Surd& r)
{
    if (r.IsRational() || r.a.Sign() <= 0)
        return std::nullopt;
    const Fraction norm = Norm(r);
    if (norm.Sign() < 0)
        return std::nullopt;
    const Surd d = RootOf(norm);
    if (!d.IsRational())
        return std::nullopt;
    const Fraction half{1, 2};
    const Surd first = RootOf((r.a + d.a) * half);
    const Surd second = RootOf((r.a - d.a) * half);
    const int sign = r.b.Sign();
    // Roots of one common square-free factor g keep it outside:
    // (sqrt 6 + sqrt 2)/2 as sqrt 2 (sqrt 3 + 1)/2.
    const int64_t g = std::gcd(first.c, second.c);
    if (g > 1 && !first.IsRational() && !second.IsRational())
    {
        const auto withoutRootOfG = [g](const Surd& x, int sign)
        {
            const Fraction b = sign > 0 ? x.b : -x.b;
            return x.c == g ? RationalSurd(b) : Surd{Fraction{}, b, x.c / g};
        };
        const Surd firstPart = withoutRootOfG(first, 1);
        const Surd secondPart = withoutRootOfG(second, sign);
        const std::optional<Surd> sum = Sum(firstPart, secondPart);
        const SymScalar inside = sum ? Built(*sum) : Performed(Built(firstPart) + Built(secondPart));
        return Performed(inside * SquareRoot(g));
    }
    const SymScalar firstBuilt = Built(first);
    const SymScalar secondBuilt = Built(second);
    return Performed(sign > 0 ? firstBuilt + secondBuilt : firstBuilt - secondBuilt);
}

// sqrt(r) for a non-negative surd r: denested when a rational denesting
// exists, else a rational times the root of a + b·sqrt(c) with integers a
// and b free of square factors in common.
SymScalar RootBuilt(const Surd& r)
{
    if (r.IsRational())
    {
        if (r.a.Sign() < 0)
            throw Unworkable();
        return Built(RootOf(r.a));
    }
    if (const std::optional<SymScalar> denested = Denested(r))
        return *denested;
    // sqrt((A + B sqrt c)/L) = sqrt(L·(A + B sqrt c))/L, and the square part
    // of the integers' common factor comes out.
    const int64_t common = std::lcm(r.a.denominator, r.b.denominator);
    const int64_t wholeA = Checked(__int128((r.a * Fraction{common, 1}).numerator) * common);
    const int64_t wholeB = Checked(__int128((r.b * Fraction{common, 1}).numerator) * common);
    int64_t square = 1;
    int64_t free = 1;
    SplitSquare(Gcd(wholeA, wholeB), square, free);
    const int64_t squared = Checked(__int128(square) * square);
    const SymScalar radicand =
        Performed(Integer(wholeA / squared) + Integer(wholeB / squared) * SquareRoot(r.c));
    return Performed(sqrt(radicand) * Number(Fraction::Of(square, common)));
}

// The terms of a two-term constant sum whose squares are rational.
bool BinomialSurd(const SymScalar& x, SymScalar& first, SymScalar& second, Fraction& firstSquare,
                  Fraction& secondSquare)
{
    const RValue& node = *x.Node();
    if (node.TypeCode() != SumTypeCode || node.OperandCount() != 2 || !node.IsConstant())
        return false;
    first = node.Operand1();
    second = node.Operand2();
    const std::optional<Surd> a = SurdOf(first);
    const std::optional<Surd> b = SurdOf(second);
    if (!a || !b || !a->IsPure() || !b->IsPure() || (a->IsRational() && b->IsRational()))
        return false;
    const auto square = [](const Surd& s) {
        return s.IsRational() ? s.a * s.a : s.b * s.b * Fraction{s.c, 1};
    };
    firstSquare = square(*a);
    secondSquare = square(*b);
    return !(firstSquare == secondSquare);
}

// (t1 + t2)^-k = (t1 - t2)^k / (t1² - t2²)^k for a binomial surd.
std::optional<SymScalar> Rationalised(const SymScalar& base, int k)
{
    SymScalar first;
    SymScalar second;
    Fraction firstSquare;
    Fraction secondSquare;
    if (k <= 0 || !BinomialSurd(base, first, second, firstSquare, secondSquare))
        return std::nullopt;
    Fraction factor{1, 1};
    const Fraction norm = Inverse(firstSquare - secondSquare);
    for (int step = 0; step < k; ++step)
        factor = factor * norm;
    SymScalar conjugate = Performed(first - second);
    if (const std::optional<Surd> surd = SurdOf(conjugate))
    {
        if (const std::optional<Surd> power = Power(*surd, k))
            return Built(Surd{power->a * factor, power->b * factor, power->c});
    }
    SymScalar product = Performed(pow(conjugate, SymScalar(k)) * Number(factor));
    return product.Expanded();
}

SymScalar ProductOf(const std::vector<SymScalar>& factors)
{
    SymScalar product(1);
    for (const SymScalar& factor : factors)
        product = product * factor;
    return Performed(product);
}

// The factors of the product of the given factors, nested products spliced
// in: rewritten factors are often products themselves.
std::vector<SymScalar> FlatFactors(const std::vector<SymScalar>& factors)
{
    const SymScalar product = ProductOf(factors);
    return HasType(product, ProductTypeCode) ? FactorsOf(product) : std::vector<SymScalar>{product};
}

// A power of a non-negative constant with exponent k/2, k odd.
bool IsConstantRoot(const SymScalar& x, int& k)
{
    const RValue& node = *x.Node();
    return node.TypeCode() == PowerTypeCode && HalfIntegerExponent(*node.Operand2().Node(), k) &&
           node.Operand1().Node()->IsConstant() && IsKnownNonNegative(node.Operand1());
}

// One square root of the product of the roots' radicands (each to its
// exponent's numerator).
SymScalar CombinedRoot(const std::vector<SymScalar>& roots)
{
    std::optional<Surd> radicand = RationalSurd(Fraction{1, 1});
    SymScalar product(1);
    for (const SymScalar& root : roots)
    {
        int k = 0;
        HalfIntegerExponent(*root.Node()->Operand2().Node(), k);
        const SymScalar base = root.Node()->Operand1();
        product = product * pow(base, SymScalar(k));
        if (radicand)
        {
            const std::optional<Surd> surd = SurdOf(base);
            const std::optional<Surd> power = surd ? Power(*surd, k) : std::nullopt;
            radicand = power ? Product(*radicand, *power) : std::nullopt;
        }
    }
    if (radicand && (radicand->IsRational() || CertainSignOf(Built(*radicand)) > 0))
        return RootBuilt(*radicand);
    SymScalar expanded = Performed(product);
    return Performed(sqrt(expanded.Expanded()));
}

int Complexity(const SymScalar& x)
{
    return x.Complexity();
}

// A power of a constant sum of the surd field c with an integer exponent.
bool IsFieldFactor(const SymScalar& x, int64_t c, Surd& base, int& k)
{
    const RValue& node = *x.Node();
    SymScalar sum = x;
    k = 1;
    if (node.TypeCode() == PowerTypeCode)
    {
        if (!SmallIntegerExponent(*node.Operand2().Node(), k))
            return false;
        sum = node.Operand1();
    }
    if (!HasType(sum, SumTypeCode) || !sum.Node()->IsConstant())
        return false;
    const std::optional<Surd> surd = SurdOf(sum);
    if (!surd || surd->IsRational() || surd->c != c)
        return false;
    base = *surd;
    return CertainSignOf(sum) != 0;
}

// The product with its constant sums of the root's field taken into the
// one constant square root, when that is simpler.
std::optional<SymScalar> Absorbed(const SymScalar& product)
{
    if (!HasType(product, ProductTypeCode))
        return std::nullopt;
    const std::vector<SymScalar> factors = FactorsOf(product);
    int rootIndex = -1;
    for (size_t index = 0; index < factors.size(); ++index)
    {
        int k = 0;
        if (IsConstantRoot(factors[index], k))
        {
            if (rootIndex >= 0 || k != 1)
                return std::nullopt;
            rootIndex = static_cast<int>(index);
        }
    }
    if (rootIndex < 0)
        return std::nullopt;
    const std::optional<Surd> radicand = SurdOf(factors[static_cast<size_t>(rootIndex)].Node()->Operand1());
    if (!radicand || radicand->IsRational())
        return std::nullopt;
    Surd inside = *radicand;
    int sign = 1;
    bool absorbed = false;
    std::vector<SymScalar> rest;
    for (size_t index = 0; index < factors.size(); ++index)
    {
        Surd base;
        int k = 0;
        if (static_cast<int>(index) == rootIndex)
            continue;
        if (!IsFieldFactor(factors[index], radicand->c, base, k))
        {
            rest.push_back(factors[index]);
            continue;
        }
        const std::optional<Surd> squared = Power(base, 2 * k);
        const std::optional<Surd> product2 = squared ? Product(inside, *squared) : std::nullopt;
        if (!product2)
            return std::nullopt;
        inside = *product2;
        if (CertainSignOf(factors[index]) < 0)
            sign = -sign;
        absorbed = true;
    }
    if (!absorbed)
        return std::nullopt;
    rest.push_back(RootBuilt(inside));
    if (sign < 0)
        rest.push_back(SymScalar(-1));
    const SymScalar candidate = ProductOf(rest);
    if (Complexity(candidate) < Complexity(product))
        return candidate;
    return std::nullopt;
}

// The rational multiple p/q of pi an angle stands for, in radians.
bool PiFraction(const RValue& trig, Fraction& angle)
{
    if (static_cast<const TrigonometricRValue&>(trig).InDegrees())
        return false;
    int16_t p = 0;
    int16_t q = 0;
    if (!trig.Operand1().Node()->PiMultiple(p, q) || q == 0)
        return false;
    angle = Fraction::Of(p, q);
    return true;
}

SymScalar PiTimes(const Fraction& angle)
{
    return Performed(SymScalar::Pi() * Number(angle));
}

// The first of two angles in lowest terms, as a person reads them: the
// smaller numerator, then the smaller denominator (pi/7 before 5 pi/14, and
// pi/50 before 12 pi/25).
bool IsSimplerAngle(const Fraction& a, const Fraction& b)
{
    return a.numerator != b.numerator ? a.numerator < b.numerator : a.denominator < b.denominator;
}

// The sine or cosine of a rational multiple of pi, brought to the first
// quadrant and written through the simpler of the angle and its complement.
std::optional<SymScalar> CanonicalTrig(const RValue& node)
{
    Fraction angle;
    if (!PiFraction(node, angle))
        return std::nullopt;
    bool sine = node.TypeCode() == SinTypeCode;
    int sign = 1;
    const Fraction one{1, 1};
    const Fraction two{2, 1};
    const Fraction half{1, 2};
    // Into [0, 2), then [0, 1) by sin(x + pi) = -sin x, cos(x + pi) = -cos x.
    while (angle.Sign() < 0)
        angle = angle + two;
    while ((angle - two).Sign() >= 0)
        angle = angle - two;
    if ((angle - one).Sign() >= 0)
    {
        angle = angle - one;
        sign = -sign;
    }
    // Into [0, 1/2] by sin(pi - x) = sin x, cos(pi - x) = -cos x.
    if ((angle - half).Sign() > 0)
    {
        angle = one - angle;
        if (!sine)
            sign = -sign;
    }
    const Fraction complement = half - angle;
    if (IsSimplerAngle(complement, angle))
    {
        angle = complement;
        sine = !sine;
    }
    Fraction original;
    PiFraction(node, original);
    if (sign > 0 && sine == (node.TypeCode() == SinTypeCode) && angle == original)
        return std::nullopt;
    const SymScalar argument = PiTimes(angle);
    const SymScalar value = sine ? sin(argument) : cos(argument);
    return Performed(sign > 0 ? value : -value);
}

// A sine or cosine of a rational multiple of pi with an integer exponent.
struct TrigFactor
{
    bool sine = false;
    Fraction angle;
    int exponent = 0;
};

bool AsTrigFactor(const SymScalar& x, TrigFactor& factor)
{
    const RValue* node = x.Node();
    factor.exponent = 1;
    if (node->TypeCode() == PowerTypeCode)
    {
        if (!SmallIntegerExponent(*node->Operand2().Node(), factor.exponent))
            return false;
        node = node->Operand1().Node();
    }
    if (node->TypeCode() != SinTypeCode && node->TypeCode() != CosTypeCode)
        return false;
    factor.sine = node->TypeCode() == SinTypeCode;
    return PiFraction(*node, factor.angle);
}

SymScalar TrigPower(bool sine, const Fraction& angle, int exponent)
{
    const SymScalar argument = PiTimes(angle);
    return pow(sine ? sin(argument) : cos(argument), SymScalar(exponent));
}

// In a product of constant trigonometric factors: sin 2a as 2 sin a cos a
// when a power of sin a or cos a stands below the fraction bar, then the
// sines and cosines of one angle above and below the bar paired as tangents.
std::optional<SymScalar> TrigProduct(const SymScalar& product)
{
    std::vector<SymScalar> factors = FactorsOf(product);
    std::vector<TrigFactor> trig(factors.size());
    std::vector<bool> isTrig(factors.size(), false);
    int count = 0;
    for (size_t index = 0; index < factors.size(); ++index)
    {
        isTrig[index] = AsTrigFactor(factors[index], trig[index]);
        count += isTrig[index] ? 1 : 0;
    }
    if (count < 2)
        return std::nullopt;
    const auto below = [&](const Fraction& angle)
    {
        for (size_t index = 0; index < factors.size(); ++index)
            if (isTrig[index] && trig[index].angle == angle && trig[index].exponent < 0)
                return true;
        return false;
    };
    bool changed = false;
    for (size_t index = 0; index < factors.size(); ++index)
    {
        if (!isTrig[index] || !trig[index].sine || trig[index].exponent <= 0)
            continue;
        const Fraction halfAngle = trig[index].angle * Fraction{1, 2};
        if (!below(halfAngle))
            continue;
        const int m = trig[index].exponent;
        factors[index] =
            pow(SymScalar(2), SymScalar(m)) * TrigPower(true, halfAngle, m) * TrigPower(false, halfAngle, m);
        changed = true;
    }
    SymScalar result = changed ? ProductOf(factors) : product;
    if (!HasType(result, ProductTypeCode))
        return result;
    // Sines over cosines (or the other way) of one angle as tangents.
    factors = FactorsOf(result);
    trig.assign(factors.size(), TrigFactor());
    isTrig.assign(factors.size(), false);
    for (size_t index = 0; index < factors.size(); ++index)
        isTrig[index] = AsTrigFactor(factors[index], trig[index]);
    for (size_t s = 0; s < factors.size(); ++s)
    {
        if (!isTrig[s] || !trig[s].sine)
            continue;
        for (size_t c = 0; c < factors.size(); ++c)
        {
            if (!isTrig[c] || trig[c].sine || !(trig[c].angle == trig[s].angle))
                continue;
            const int ks = trig[s].exponent;
            const int kc = trig[c].exponent;
            if ((ks > 0) == (kc > 0))
                continue;
            // sin^ks · cos^kc with opposite signs: tan^j, j = ks or -kc,
            // whichever is smaller in size, and the rest left over.
            const int j = std::abs(ks) < std::abs(kc) ? ks : -kc;
            const SymScalar tangent = pow(tan(PiTimes(trig[s].angle)), SymScalar(j));
            factors[s] = TrigPower(true, trig[s].angle, ks - j);
            factors[c] = TrigPower(false, trig[c].angle, kc + j);
            factors.push_back(tangent);
            changed = true;
            isTrig[s] = false;
            isTrig[c] = false;
            break;
        }
    }
    if (!changed)
        return std::nullopt;
    return ProductOf(factors);
}

void ReplaceByPerformed(SymScalar& handle, const SymScalar& x)
{
    handle = Performed(x);
}

// Only an absolute value whose whole argument has a known sign goes: taking
// the known factors of a product out of one would rewrite results that hold
// no constant to simplify (|sin t · d · (-1/2)| of a triangle's area).
void AbsoluteValue(SymScalar& handle)
{
    const SymScalar x = handle.Node()->Operand1();
    if (IsKnownNonNegative(x))
        ReplaceByPerformed(handle, x);
    else if (x.Node()->IsConstant() && CertainSignOf(x) < 0)
        ReplaceByPerformed(handle, -x);
}

void PowerNode(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    const SymScalar base = node.Operand1();
    const RValue& exponent = *node.Operand2().Node();
    if (!base.Node()->IsConstant())
        return;
    int k = 0;
    if (SmallIntegerExponent(exponent, k) && k < 0)
    {
        if (const std::optional<SymScalar> rationalised = Rationalised(base, -k))
            ReplaceByPerformed(handle, *rationalised);
        return;
    }
    if (!HalfIntegerExponent(exponent, k))
        return;
    // 2^(3/2) as 2 sqrt 2.
    if (k != 1 && k != -1)
    {
        if (FractionOf(*base.Node()))
            if (const std::optional<Surd> value = SurdOf(handle))
                ReplaceByPerformed(handle, Built(*value));
        return;
    }
    const std::optional<Surd> radicand = SurdOf(base);
    if (!radicand || radicand->IsRational() || CertainSignOf(base) <= 0)
        return;
    const std::optional<SymScalar> root = Denested(*radicand);
    if (!root)
        return;
    if (k == 1)
    {
        ReplaceByPerformed(handle, *root);
        return;
    }
    if (const std::optional<SymScalar> inverse = Rationalised(*root, 1))
        ReplaceByPerformed(handle, *inverse);
}

// The product with the constant non-negative factors of its roots' radicands
// taken out of the roots that also hold variables.
std::vector<SymScalar> WithConstantsTakenOut(const std::vector<SymScalar>& factors, bool& changed)
{
    std::vector<SymScalar> result;
    changed = false;
    for (const SymScalar& factor : factors)
    {
        int k = 0;
        const RValue& node = *factor.Node();
        if (node.TypeCode() != PowerTypeCode || !HalfIntegerExponent(*node.Operand2().Node(), k) ||
            !HasType(node.Operand1(), ProductTypeCode) || node.Operand1().Node()->IsConstant())
        {
            result.push_back(factor);
            continue;
        }
        std::vector<SymScalar> constant;
        std::vector<SymScalar> variable;
        for (const SymScalar& inner : FactorsOf(node.Operand1()))
            (inner.Node()->IsConstant() && IsKnownNonNegative(inner) ? constant : variable).push_back(inner);
        if (constant.empty())
        {
            result.push_back(factor);
            continue;
        }
        const SymScalar exponent = node.Operand2();
        result.push_back(Performed(pow(ProductOf(constant), exponent)));
        result.push_back(Performed(pow(ProductOf(variable), exponent)));
        changed = true;
    }
    return result;
}

// The product with its constant roots made one root; nothing when it holds
// fewer than two.
std::optional<SymScalar> WithRootsCombined(const std::vector<SymScalar>& factors)
{
    std::vector<SymScalar> roots;
    std::vector<SymScalar> rest;
    for (const SymScalar& factor : factors)
    {
        int k = 0;
        (IsConstantRoot(factor, k) ? roots : rest).push_back(factor);
    }
    if (roots.size() < 2)
        return std::nullopt;
    rest.push_back(CombinedRoot(roots));
    return ProductOf(rest);
}

// The product with its constant factors multiplied out when they are one
// surd of a single field and that is simpler: (1 + sqrt 5)(-1 + sqrt 5) = 4,
// (2 + sqrt 2) sqrt 2 = 2 (1 + sqrt 2).
std::optional<SymScalar> WithConstantsMultiplied(const SymScalar& product)
{
    std::vector<SymScalar> constants;
    std::vector<SymScalar> rest;
    for (const SymScalar& factor : FactorsOf(product))
        (factor.Node()->IsConstant() ? constants : rest).push_back(factor);
    if (constants.size() < 2)
        return std::nullopt;
    const SymScalar constant = ProductOf(constants);
    const std::optional<Surd> surd = SurdOf(constant);
    if (!surd)
        return std::nullopt;
    rest.push_back(Built(*surd));
    const SymScalar candidate = ProductOf(rest);
    if (Complexity(candidate) < Complexity(product))
        return candidate;
    return std::nullopt;
}

void ProductNode(SymScalar& handle)
{
    bool changed = false;
    SymScalar current = handle;
    // Factors rewritten below may be products: spliced in, the rules see
    // every factor.
    bool nested = false;
    for (const SymScalar& factor : FactorsOf(current))
        nested = nested || HasType(factor, ProductTypeCode);
    if (nested)
    {
        current = Performed(current);
        changed = true;
    }
    if (HasType(current, ProductTypeCode))
    {
        if (const std::optional<SymScalar> trig = TrigProduct(current))
        {
            current = *trig;
            changed = true;
        }
    }
    if (HasType(current, ProductTypeCode))
    {
        const std::vector<SymScalar> factors = FactorsOf(current);
        std::optional<SymScalar> combined = WithRootsCombined(factors);
        bool takenOut = false;
        const std::vector<SymScalar> separated = WithConstantsTakenOut(factors, takenOut);
        if (takenOut)
        {
            const std::vector<SymScalar> flat = FlatFactors(separated);
            const std::optional<SymScalar> separatedCombined = WithRootsCombined(flat);
            const SymScalar candidate = separatedCombined ? *separatedCombined : ProductOf(flat);
            if (Complexity(candidate) < Complexity(combined ? *combined : current))
                combined = candidate;
        }
        if (combined)
        {
            current = *combined;
            changed = true;
        }
    }
    for (const auto& rule : {Absorbed, WithConstantsMultiplied})
    {
        if (!HasType(current, ProductTypeCode))
            break;
        if (const std::optional<SymScalar> rewritten = rule(current))
        {
            current = *rewritten;
            changed = true;
        }
    }
    if (changed)
        handle = current;
}

void TrigNode(SymScalar& handle)
{
    if (const std::optional<SymScalar> canonical = CanonicalTrig(*handle.Node()))
        handle = *canonical;
}
} // namespace

void RadicalRewritingFunctional::Visit(SymScalar& handle)
{
    try
    {
        switch (handle.Node()->TypeCode())
        {
        case FabsTypeCode:
            AbsoluteValue(handle);
            break;
        case PowerTypeCode:
            PowerNode(handle);
            break;
        case ProductTypeCode:
            ProductNode(handle);
            break;
        case SinTypeCode:
        case CosTypeCode:
            TrigNode(handle);
            break;
        default:
            break;
        }
    }
    catch (const Unworkable&)
    {
        // Numbers too large for the rules: the node stays as it was.
    }
}

SymScalar RadicalSimplifyMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, RadicalRewritingFunctional());
}
