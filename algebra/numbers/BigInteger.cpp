#include "algebra/numbers/BigInteger.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/numbers/ZRReal.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>
#include <vector>

static_assert(sizeof(unsigned long) == sizeof(uint64_t), "mpz_get_ui must give 64 bits");

namespace
{
constexpr uint8_t SignBit = 0x01;
constexpr uint8_t KindMask = 0x0E;
constexpr size_t LimbBits = 16;
// Operations on values of at least this many limbs in all check the cancel hook
// first: below it the work takes microseconds.
constexpr size_t CancelCheckLimbs = 512;
// The bits of a double's significand and the largest binary exponent it holds.
constexpr size_t RoundingBits = 64;
constexpr size_t DoubleExponentLimit = 1024;

// A GMP integer that frees itself, for temporaries.
class ScratchInteger
{
public:
    ScratchInteger() { mpz_init(value); }
    ~ScratchInteger() { mpz_clear(value); }
    ScratchInteger(const ScratchInteger&) = delete;
    ScratchInteger& operator=(const ScratchInteger&) = delete;
    mpz_ptr operator*() { return value; }

private:
    mpz_t value;
};

int CodeOf(int comparison)
{
    return comparison == 0 ? 0 : (comparison > 0 ? 1 : 2);
}

ZRReal Infinity(bool negative)
{
    return ZRReal(negative ? ZRReal::MinusInfinity : ZRReal::PlusInfinity);
}

// The top 64 bits of a magnitude of more than 64 bits, with the lowest one set
// when any bit below them is: converting that to a double rounds exactly as
// rounding the whole magnitude would.
uint64_t TopBitsWithSticky(mpz_srcptr magnitude, size_t shift)
{
    ScratchInteger top;
    mpz_tdiv_q_2exp(*top, magnitude, shift);
    const bool sticky = mpz_scan1(magnitude, 0) < shift;
    return uint64_t(mpz_get_ui(*top)) | (sticky ? 1 : 0);
}

// A non-negative value times 2^exponent as an extended real, rounded to the
// nearest double; plus infinity beyond the range of a double.
ZRReal ScaledMagnitude(mpz_srcptr magnitude, long exponent)
{
    const size_t bits = mpz_sizeinbase(magnitude, 2);
    const size_t shift = bits > RoundingBits ? bits - RoundingBits : 0;
    const uint64_t top = shift > 0 ? TopBitsWithSticky(magnitude, shift) : uint64_t(mpz_get_ui(magnitude));
    const double result = std::ldexp(double(top), int(std::clamp(exponent + long(shift), -4096L, 4096L)));
    return std::isinf(result) ? Infinity(false) : ZRReal(result);
}

uint64_t Magnitude(int64_t value)
{
    return value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
}

// log(x!) by Stirling's series, accurate far beyond the needs of a size estimate.
double LogFactorial(double x)
{
    if (x < 1)
        return 0;
    constexpr double TwoPi = 6.283185307179586;
    return x * std::log(x) - x + 0.5 * std::log(TwoPi * x) + 1 / (12 * x);
}

// The number of bits of n choose k.
double BinomialBits(int n, int k)
{
    return (LogFactorial(n) - LogFactorial(k) - LogFactorial(double(n) - k)) / std::log(2.0);
}
} // namespace

class BigInteger::GmpView
{
public:
    explicit GmpView(const BigInteger& x)
    {
        if (x.large)
            pointer = x.data.big;
        else
        {
            limb = mp_limb_t(Magnitude(x.data.small));
            pointer = mpz_roinit_n(local, &limb, mp_size_t(x.Sign()));
        }
    }
    GmpView(const GmpView&) = delete;
    GmpView& operator=(const GmpView&) = delete;
    mpz_srcptr operator*() const { return pointer; }

private:
    mp_limb_t limb = 0;
    mpz_t local;
    mpz_srcptr pointer;
};

BigInteger::BigInteger() : flags(0)
{
    data.small = 0;
}

BigInteger::BigInteger(const BigInteger& other) : flags(other.flags), large(other.large)
{
    if (large)
        mpz_init_set(data.big, other.data.big);
    else
        data.small = other.data.small;
}

BigInteger::BigInteger(BigInteger&& other) noexcept : flags(other.flags), large(other.large), data(other.data)
{
    // The moved-from value is 0 and keeps its flags.
    other.large = false;
    other.data.small = 0;
}

BigInteger& BigInteger::operator=(const BigInteger& other)
{
    if (this == &other)
        return *this;
    flags = other.flags;
    if (!other.large)
        SetInline(other.data.small);
    else if (large)
        mpz_set(data.big, other.data.big);
    else
    {
        mpz_init_set(data.big, other.data.big);
        large = true;
    }
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept
{
    // The moved-from value takes this one's, as a swap would leave it.
    flags = other.flags;
    std::swap(large, other.large);
    std::swap(data, other.data);
    return *this;
}

BigInteger::~BigInteger()
{
    if (large)
        mpz_clear(data.big);
}

BigInteger::BigInteger(short value) : flags(0)
{
    data.small = value;
    Normalize();
}

BigInteger::BigInteger(uint16_t limb, bool negative) : flags(0)
{
    data.small = negative ? -int64_t(limb) : int64_t(limb);
    Normalize();
}

BigInteger::BigInteger(int value) : flags(0)
{
    data.small = value;
    Normalize();
}

BigInteger BigInteger::FromDecimal(const std::wstring& text)
{
    const bool negative = !text.empty() && text[0] == L'-';
    const size_t first = negative ? 1 : 0;
    if (first == text.size() || !std::all_of(text.begin() + std::ptrdiff_t(first), text.end(),
                                             [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return OverflowValue();
    // Up to 18 digits stay below 10^18, within the inline range.
    if (text.size() - first <= 18)
    {
        int64_t magnitude = 0;
        for (size_t index = first; index < text.size(); ++index)
            magnitude = magnitude * 10 + (text[index] - L'0');
        BigInteger result;
        result.data.small = negative ? -magnitude : magnitude;
        result.Normalize();
        return result;
    }
    const std::string digits(text.begin(), text.end());
    ScratchInteger parsed;
    mpz_set_str(*parsed, digits.c_str(), 10);
    BigInteger result;
    result.Take(*parsed);
    result.Normalize();
    result.CheckLimbLimit();
    return result;
}

short BigInteger::ToShort() const
{
    const auto lowest = int((large ? uint64_t(mpz_get_ui(data.big)) : Magnitude(data.small)) & 0xFFFF);
    return short(IsNegative() ? -lowest : lowest);
}

bool BigInteger::IsShort() const
{
    return !IsSpecial() && !large && Magnitude(data.small) < 32768;
}

ZRReal BigInteger::ToReal() const
{
    // An inline magnitude has at most 62 bits, which the conversion rounds as
    // the general case below does.
    if (!large)
        return ZRReal(double(data.small));
    if (mpz_sizeinbase(data.big, 2) > DoubleExponentLimit)
        return Infinity(mpz_sgn(data.big) < 0);
    ScratchInteger magnitude;
    mpz_abs(*magnitude, data.big);
    const ZRReal result = ScaledMagnitude(*magnitude, 0);
    return mpz_sgn(data.big) < 0 ? result.Negated() : result;
}

ZRReal BigInteger::RatioToReal(const BigInteger& numerator, const BigInteger& denominator)
{
    const bool negative = (numerator.Sign() < 0) != (denominator.Sign() < 0);
    if (denominator.Sign() == 0)
        return Infinity(false);
    if (numerator.Sign() == 0)
        return ZRReal(0.0);
    const GmpView numeratorValue(numerator);
    const GmpView denominatorValue(denominator);
    // The quotient is taken with enough bits to round: the numerator is shifted
    // so that the integer quotient has more than 64 of them, and a remainder
    // counts as one more set bit below them.
    const auto numeratorBits = long(mpz_sizeinbase(*numeratorValue, 2));
    const auto denominatorBits = long(mpz_sizeinbase(*denominatorValue, 2));
    const long shift = std::max(0L, denominatorBits - numeratorBits + long(RoundingBits) + 2);
    ScratchInteger scaled;
    ScratchInteger quotient;
    ScratchInteger remainder;
    mpz_abs(*scaled, *numeratorValue);
    mpz_mul_2exp(*scaled, *scaled, (unsigned long)shift);
    mpz_tdiv_qr(*quotient, *remainder, *scaled, *denominatorValue);
    mpz_abs(*quotient, *quotient);
    mpz_mul_2exp(*quotient, *quotient, 1);
    if (mpz_sgn(*remainder) != 0)
        mpz_setbit(*quotient, 0);
    const ZRReal result = ScaledMagnitude(*quotient, -shift - 1);
    return negative ? result.Negated() : result;
}

std::wstring BigInteger::ToDecimal() const
{
    if (IsSpecial())
        return L"overflow";
    if (!large)
    {
        const std::string digits = std::to_string(data.small);
        return std::wstring(digits.begin(), digits.end());
    }
    const bool longText = LimbCount() >= CancelCheckLimbs;
    if (longText)
        AlgebraCancel::CheckCancel();
    std::string digits(mpz_sizeinbase(data.big, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, data.big);
    digits.resize(digits.find('\0'));
    if (longText)
        AlgebraCancel::CheckCancel();
    return std::wstring(digits.begin(), digits.end());
}

bool BigInteger::IsZero() const
{
    return !IsSpecial() && !large && data.small == 0;
}

bool BigInteger::IsOne() const
{
    return !IsSpecial() && !large && data.small == 1;
}

bool BigInteger::IsNegative() const
{
    return (flags & SignBit) != 0;
}

bool BigInteger::IsSpecial() const
{
    return Kind() != OrdinaryKind;
}

bool BigInteger::IsOverflow() const
{
    return Kind() == OverflowKind;
}

int BigInteger::Compare(const BigInteger& other) const
{
    if (IsSpecial() || other.IsSpecial())
    {
        if (Kind() == other.Kind())
            return 0;
        return Kind() > other.Kind() ? 1 : 2;
    }
    if (!large && !other.large)
        return data.small == other.data.small ? 0 : (data.small > other.data.small ? 1 : 2);
    return CodeOf(mpz_cmp(*GmpView(*this), *GmpView(other)));
}

int BigInteger::CompareMagnitude(const BigInteger& other) const
{
    if (!large && !other.large)
    {
        const uint64_t a = Magnitude(data.small);
        const uint64_t b = Magnitude(other.data.small);
        return a == b ? 0 : (a > b ? 1 : 2);
    }
    return CodeOf(mpz_cmpabs(*GmpView(*this), *GmpView(other)));
}

int BigInteger::CompareSmall(short value) const
{
    // A special value is greater than every ordinary one; a large one lies
    // beyond every short on the side of its sign.
    if (IsSpecial())
        return 1;
    if (large)
        return Sign() > 0 ? 1 : 2;
    return data.small == value ? 0 : (data.small > value ? 1 : 2);
}

void BigInteger::Add(const BigInteger& other)
{
    if (IsSpecial())
        return;
    if (other.IsSpecial())
    {
        BecomeSpecial(other.Kind());
        return;
    }
    if (!large && !other.large)
    {
        const int64_t sum = data.small + other.data.small;
        if (Magnitude(sum) < uint64_t(InlineLimit))
        {
            data.small = sum;
            Normalize();
            return;
        }
    }
    ScratchInteger sum;
    mpz_add(*sum, *GmpView(*this), *GmpView(other));
    Take(*sum);
    Normalize();
    CheckLimbLimit();
}

void BigInteger::Subtract(const BigInteger& other)
{
    Add(-other);
}

void BigInteger::Multiply(const BigInteger& other)
{
    if (IsSpecial())
        return;
    if (other.IsSpecial())
    {
        BecomeSpecial(other.Kind());
        return;
    }
    int64_t product = 0;
    if (!large && !other.large && !__builtin_mul_overflow(data.small, other.data.small, &product) &&
        Magnitude(product) < uint64_t(InlineLimit))
    {
        data.small = product;
        Normalize();
        return;
    }
    const size_t limbs = LimbCount() + other.LimbCount();
    if (limbs >= LimbLimit)
    {
        BecomeSpecial(OverflowKind);
        return;
    }
    if (limbs >= CancelCheckLimbs)
        AlgebraCancel::CheckCancel();
    ScratchInteger result;
    mpz_mul(*result, *GmpView(*this), *GmpView(other));
    Take(*result);
    Normalize();
}

void BigInteger::MultiplySmall(uint16_t factor)
{
    if (IsSpecial())
        return;
    int64_t product = 0;
    if (!large && !__builtin_mul_overflow(data.small, int64_t(factor), &product) &&
        Magnitude(product) < uint64_t(InlineLimit))
    {
        data.small = product;
        Normalize();
        return;
    }
    ScratchInteger result;
    mpz_mul_ui(*result, *GmpView(*this), factor);
    Take(*result);
    Normalize();
    CheckLimbLimit();
}

bool BigInteger::DivideSmall(uint16_t divisor, uint16_t& remainder)
{
    remainder = 0;
    if (IsSpecial())
        return true;
    if (divisor == 0)
    {
        BecomeSpecial(OverflowKind);
        return false;
    }
    if (!large)
    {
        remainder = uint16_t(Magnitude(data.small) % divisor);
        data.small /= divisor;
    }
    else
    {
        ScratchInteger quotient;
        remainder = uint16_t(mpz_tdiv_q_ui(*quotient, data.big, divisor));
        Take(*quotient);
    }
    Normalize();
    return true;
}

void BigInteger::Negate()
{
    if (IsSpecial() || IsZero())
        return;
    if (large)
        mpz_neg(data.big, data.big);
    else
        data.small = -data.small;
    Normalize();
}

BigInteger BigInteger::operator-() const
{
    BigInteger result = *this;
    result.Negate();
    return result;
}

BigInteger BigInteger::Quotient(const BigInteger& divisor) const
{
    BigInteger quotient;
    BigInteger remainder;
    DivMod(divisor, quotient, remainder);
    return quotient;
}

bool BigInteger::DivMod(const BigInteger& divisor, BigInteger& quotient, BigInteger& remainder) const
{
    // Results are built apart first: either output may be this or the divisor.
    if (IsSpecial() || divisor.IsSpecial())
    {
        const BigInteger special = IsSpecial() ? *this : divisor;
        remainder = IsSpecial() ? divisor : *this;
        quotient = special;
        return true;
    }
    if (divisor.IsZero())
    {
        remainder = *this;
        quotient = OverflowValue();
        return false;
    }
    BigInteger q;
    BigInteger r;
    if (!large && !divisor.large)
    {
        q.data.small = data.small / divisor.data.small;
        r.data.small = data.small % divisor.data.small;
    }
    else
    {
        if (LimbCount() >= CancelCheckLimbs)
            AlgebraCancel::CheckCancel();
        ScratchInteger wholeQuotient;
        ScratchInteger wholeRemainder;
        mpz_tdiv_qr(*wholeQuotient, *wholeRemainder, *GmpView(*this), *GmpView(divisor));
        q.Take(*wholeQuotient);
        r.Take(*wholeRemainder);
    }
    q.Normalize();
    r.Normalize();
    quotient = std::move(q);
    remainder = std::move(r);
    return true;
}

BigInteger BigInteger::Power(uint16_t exponent) const
{
    if (exponent == 0 || IsSpecial())
        return IsSpecial() ? *this : BigInteger(1);
    // Left to right over the exponent's bits, below the highest set bit; each
    // step checks the limb limit before it multiplies and the cancel hook
    // between multiplications.
    BigInteger result = *this;
    for (int bit = std::bit_width(exponent) - 2; bit >= 0 && !result.IsSpecial(); --bit)
    {
        AlgebraCancel::CheckCancel();
        result.Multiply(result);
        if ((exponent >> bit) & 1)
            result.Multiply(*this);
    }
    return result;
}

BigInteger BigInteger::Binomial(int k) const
{
    if (IsSpecial())
        return *this;
    int n = 0;
    if (!FitsInt(n))
        return OverflowValue();
    if (k < 0 || n < k)
        return BigInteger();
    k = std::min(k, n - k);
    // Refuse at once a result far beyond the representation, which the product
    // would otherwise take long to reach.
    if (BinomialBits(n, k) > double(LimbBits * LimbLimit))
        return OverflowValue();
    AlgebraCancel::CheckCancel();
    ScratchInteger binomial;
    mpz_bin_uiui(*binomial, (unsigned long)n, (unsigned long)k);
    AlgebraCancel::CheckCancel();
    BigInteger result;
    result.Take(*binomial);
    result.Normalize();
    result.CheckLimbLimit();
    return result;
}

void BigInteger::Write(ZRWriteFile& file) const
{
    // The magnitude as little-endian 16-bit limbs, least significant first;
    // zero and the special values write one limb holding 0.
    const size_t count = LimbCount();
    std::vector<uint8_t> bytes(2 * count, 0);
    if (large)
        mpz_export(bytes.data(), nullptr, -1, 2, -1, 0, data.big);
    else
    {
        uint64_t magnitude = Magnitude(data.small);
        for (size_t index = 0; index < bytes.size(); ++index, magnitude >>= 8)
            bytes[index] = uint8_t(magnitude & 0xFF);
    }
    file.WriteByte(flags);
    file.WriteInt(int32_t(count));
    file.WriteBytes(bytes.data(), int32_t(bytes.size()));
}

void BigInteger::Read(ZRReadFile& file)
{
    flags = file.ReadByte();
    const int32_t count = file.ReadInt();
    // A count no value can have means damaged data: nothing more is read.
    if (count < 0 || size_t(count) >= LimbLimit)
    {
        BecomeSpecial(OverflowKind);
        return;
    }
    // A zero count keeps the magnitude held; the sign comes from the flags.
    if (count != 0)
    {
        std::vector<uint8_t> bytes(2 * size_t(count));
        file.ReadBytes(bytes.data(), int32_t(bytes.size()));
        ScratchInteger magnitude;
        mpz_import(*magnitude, size_t(count), -1, 2, -1, 0, bytes.data());
        Take(*magnitude);
    }
    else if (large)
        mpz_abs(data.big, data.big);
    else
        data.small = int64_t(Magnitude(data.small));
    // A special value's limbs and sign mean nothing (negating it keeps it, so
    // a negative one would stay negative however often it is negated); an
    // ordinary one takes the sign of its flags, and zero is never negative.
    if (IsSpecial())
        BecomeSpecial(Kind());
    else
    {
        if (IsNegative())
        {
            if (large)
                mpz_neg(data.big, data.big);
            else
                data.small = -data.small;
        }
        Normalize();
    }
}

BigInteger BigInteger::OverflowValue()
{
    BigInteger value;
    value.BecomeSpecial(OverflowKind);
    return value;
}

uint8_t BigInteger::Kind() const
{
    return uint8_t((flags & KindMask) >> 1);
}

void BigInteger::BecomeSpecial(uint8_t kind)
{
    flags = uint8_t((flags & ~(KindMask | SignBit)) | (kind << 1));
    SetInline(0);
}

void BigInteger::Normalize()
{
    flags = uint8_t(Sign() < 0 ? flags | SignBit : flags & ~SignBit);
}

void BigInteger::CheckLimbLimit()
{
    if (!IsSpecial() && LimbCount() >= LimbLimit)
        BecomeSpecial(OverflowKind);
}

size_t BigInteger::LimbCount() const
{
    const size_t bits = large ? mpz_sizeinbase(data.big, 2)
                              : std::max(size_t(1), size_t(std::bit_width(Magnitude(data.small))));
    return (bits + LimbBits - 1) / LimbBits;
}

bool BigInteger::FitsInt(int& result) const
{
    if (large || data.small < INT_MIN || data.small > INT_MAX)
        return false;
    result = int(data.small);
    return true;
}

void BigInteger::SetInline(int64_t newValue)
{
    if (large)
    {
        mpz_clear(data.big);
        large = false;
    }
    data.small = newValue;
}

void BigInteger::Take(mpz_ptr newValue)
{
    if (mpz_sizeinbase(newValue, 2) < 63)
        SetInline(mpz_get_si(newValue));
    else if (large)
        mpz_swap(data.big, newValue);
    else
    {
        mpz_init(data.big);
        mpz_swap(data.big, newValue);
        large = true;
    }
}

int BigInteger::Sign() const
{
    if (large)
        return mpz_sgn(data.big);
    return data.small > 0 ? 1 : (data.small < 0 ? -1 : 0);
}

BigInteger operator+(const BigInteger& left, const BigInteger& right)
{
    BigInteger result = left;
    result.Add(right);
    return result;
}

BigInteger operator-(const BigInteger& left, const BigInteger& right)
{
    BigInteger result = left;
    result.Subtract(right);
    return result;
}

BigInteger operator*(const BigInteger& left, const BigInteger& right)
{
    BigInteger result = left;
    result.Multiply(right);
    return result;
}

BigInteger Gcd(const BigInteger& a, const BigInteger& b)
{
    if (a.IsSpecial() || b.IsSpecial())
        return a.IsSpecial() ? a : b;
    BigInteger result;
    if (!a.large && !b.large)
    {
        result.data.small = int64_t(std::gcd(Magnitude(a.data.small), Magnitude(b.data.small)));
        return result;
    }
    if (std::max(a.LimbCount(), b.LimbCount()) >= CancelCheckLimbs)
        AlgebraCancel::CheckCancel();
    ScratchInteger divisor;
    mpz_gcd(*divisor, *BigInteger::GmpView(a), *BigInteger::GmpView(b));
    result.Take(*divisor);
    return result;
}

BigInteger Lcm(const BigInteger& a, const BigInteger& b)
{
    if (a.IsOne() || b.IsOne())
        return a.IsOne() ? b : a;
    const BigInteger divisor = Gcd(a, b);
    if (divisor.IsZero())
        return BigInteger();
    return a.Quotient(divisor) * b;
}
