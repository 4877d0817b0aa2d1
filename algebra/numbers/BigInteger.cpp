#include "algebra/numbers/BigInteger.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/numbers/ZRReal.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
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

BigInteger::BigInteger() : flags(0)
{
    mpz_init(value);
}

BigInteger::BigInteger(const BigInteger& other) : flags(other.flags)
{
    mpz_init_set(value, other.value);
}

BigInteger::BigInteger(BigInteger&& other) noexcept : flags(other.flags)
{
    mpz_init(value);
    mpz_swap(value, other.value);
}

BigInteger& BigInteger::operator=(const BigInteger& other)
{
    flags = other.flags;
    mpz_set(value, other.value);
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept
{
    flags = other.flags;
    mpz_swap(value, other.value);
    return *this;
}

BigInteger::~BigInteger()
{
    mpz_clear(value);
}

BigInteger::BigInteger(short value) : flags(0)
{
    mpz_init_set_si(this->value, value);
    Normalize();
}

BigInteger::BigInteger(uint16_t limb, bool negative) : flags(0)
{
    mpz_init_set_ui(value, limb);
    if (negative)
        mpz_neg(value, value);
    Normalize();
}

BigInteger::BigInteger(int value) : flags(0)
{
    // Zero takes no limbs: the exact zeros that every default geometry value
    // holds cost no allocation.
    if (value == 0)
        mpz_init(this->value);
    else
        mpz_init_set_si(this->value, value);
    Normalize();
}

BigInteger BigInteger::FromDecimal(const std::wstring& text)
{
    const bool negative = !text.empty() && text[0] == L'-';
    const size_t first = negative ? 1 : 0;
    if (first == text.size() || !std::all_of(text.begin() + std::ptrdiff_t(first), text.end(),
                                             [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return OverflowValue();
    const std::string digits(text.begin(), text.end());
    BigInteger result;
    mpz_set_str(result.value, digits.c_str(), 10);
    result.Normalize();
    result.CheckLimbLimit();
    return result;
}

short BigInteger::ToShort() const
{
    const auto lowest = int(mpz_get_ui(value) & 0xFFFF);
    return short(IsNegative() ? -lowest : lowest);
}

bool BigInteger::IsShort() const
{
    return !IsSpecial() && mpz_cmpabs_ui(value, 32768) < 0;
}

ZRReal BigInteger::ToReal() const
{
    if (mpz_sizeinbase(value, 2) > DoubleExponentLimit)
        return Infinity(mpz_sgn(value) < 0);
    ScratchInteger magnitude;
    mpz_abs(*magnitude, value);
    const ZRReal result = ScaledMagnitude(*magnitude, 0);
    return mpz_sgn(value) < 0 ? result.Negated() : result;
}

ZRReal BigInteger::RatioToReal(const BigInteger& numerator, const BigInteger& denominator)
{
    const bool negative = (mpz_sgn(numerator.value) < 0) != (mpz_sgn(denominator.value) < 0);
    if (mpz_sgn(denominator.value) == 0)
        return Infinity(false);
    if (mpz_sgn(numerator.value) == 0)
        return ZRReal(0.0);
    // The quotient is taken with enough bits to round: the numerator is shifted
    // so that the integer quotient has more than 64 of them, and a remainder
    // counts as one more set bit below them.
    const auto numeratorBits = long(mpz_sizeinbase(numerator.value, 2));
    const auto denominatorBits = long(mpz_sizeinbase(denominator.value, 2));
    const long shift = std::max(0L, denominatorBits - numeratorBits + long(RoundingBits) + 2);
    ScratchInteger scaled;
    ScratchInteger quotient;
    ScratchInteger remainder;
    mpz_abs(*scaled, numerator.value);
    mpz_mul_2exp(*scaled, *scaled, (unsigned long)shift);
    mpz_tdiv_qr(*quotient, *remainder, *scaled, denominator.value);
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
    const bool large = LimbCount() >= CancelCheckLimbs;
    if (large)
        AlgebraCancel::CheckCancel();
    std::string digits(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, value);
    digits.resize(digits.find('\0'));
    if (large)
        AlgebraCancel::CheckCancel();
    return std::wstring(digits.begin(), digits.end());
}

bool BigInteger::IsZero() const
{
    return !IsSpecial() && mpz_sgn(value) == 0;
}

bool BigInteger::IsOne() const
{
    return !IsSpecial() && mpz_cmp_ui(value, 1) == 0;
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
    return CodeOf(mpz_cmp(value, other.value));
}

int BigInteger::CompareMagnitude(const BigInteger& other) const
{
    return CodeOf(mpz_cmpabs(value, other.value));
}

int BigInteger::CompareSmall(short value) const
{
    return Compare(BigInteger(value));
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
    mpz_add(value, value, other.value);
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
    const size_t limbs = LimbCount() + other.LimbCount();
    if (limbs >= LimbLimit)
    {
        BecomeSpecial(OverflowKind);
        return;
    }
    if (limbs >= CancelCheckLimbs)
        AlgebraCancel::CheckCancel();
    mpz_mul(value, value, other.value);
    Normalize();
}

void BigInteger::MultiplySmall(uint16_t factor)
{
    if (IsSpecial())
        return;
    mpz_mul_ui(value, value, factor);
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
    remainder = uint16_t(mpz_tdiv_q_ui(value, value, divisor));
    Normalize();
    return true;
}

void BigInteger::Negate()
{
    if (IsSpecial() || IsZero())
        return;
    mpz_neg(value, value);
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
    if (LimbCount() >= CancelCheckLimbs)
        AlgebraCancel::CheckCancel();
    BigInteger q;
    BigInteger r;
    mpz_tdiv_qr(q.value, r.value, value, divisor.value);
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
    BigInteger result;
    mpz_bin_uiui(result.value, (unsigned long)n, (unsigned long)k);
    AlgebraCancel::CheckCancel();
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
    mpz_export(bytes.data(), nullptr, -1, 2, -1, 0, value);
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
        mpz_import(value, size_t(count), -1, 2, -1, 0, bytes.data());
    }
    else
        mpz_abs(value, value);
    // A special value's limbs and sign mean nothing (negating it keeps it, so
    // a negative one would stay negative however often it is negated); an
    // ordinary one takes the sign of its flags, and zero is never negative.
    if (IsSpecial())
        BecomeSpecial(Kind());
    else
    {
        if (IsNegative())
            mpz_neg(value, value);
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
    mpz_set_ui(value, 0);
}

void BigInteger::Normalize()
{
    flags = uint8_t(mpz_sgn(value) < 0 ? flags | SignBit : flags & ~SignBit);
}

void BigInteger::CheckLimbLimit()
{
    if (!IsSpecial() && LimbCount() >= LimbLimit)
        BecomeSpecial(OverflowKind);
}

size_t BigInteger::LimbCount() const
{
    return (mpz_sizeinbase(value, 2) + LimbBits - 1) / LimbBits;
}

bool BigInteger::FitsInt(int& result) const
{
    if (!mpz_fits_sint_p(value))
        return false;
    result = int(mpz_get_si(value));
    return true;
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
    if (std::max(a.LimbCount(), b.LimbCount()) >= CancelCheckLimbs)
        AlgebraCancel::CheckCancel();
    BigInteger result;
    mpz_gcd(result.value, a.value, b.value);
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
