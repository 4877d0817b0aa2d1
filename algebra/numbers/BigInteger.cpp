#include "algebra/numbers/BigInteger.h"

#include "algebra/base/ZRFile.h"
#include "algebra/numbers/ZRReal.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace
{
using Limbs = std::vector<uint16_t>;

constexpr uint8_t SignBit = 0x01;
constexpr uint8_t KindMask = 0x0E;
constexpr uint32_t LimbBase = 65536;
// Values of 61 limbs or more are beyond the range of a double.
constexpr size_t RealLimbLimit = 61;
constexpr uint16_t DecimalGroup = 10000;

int ReversedComparison(int code)
{
    return code == 0 ? 0 : 3 - code;
}

// Drops leading zero limbs, keeping at least one limb.
void Trim(Limbs& limbs)
{
    while (limbs.size() > 1 && limbs.back() == 0)
        limbs.pop_back();
    if (limbs.empty())
        limbs.push_back(0);
}

// Magnitude comparison of normalised limb arrays: 0 equal, 1 greater, 2 less.
int CompareLimbs(const Limbs& a, const Limbs& b)
{
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : 2;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : 2;
    return 0;
}

// a += b; a final carry becomes a new limb. a and b must be distinct arrays.
void AddLimbs(Limbs& a, const Limbs& b)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    uint32_t carry = 0;
    for (size_t i = 0; i < a.size() && (carry != 0 || i < b.size()); ++i)
    {
        const uint32_t sum = uint32_t(a[i]) + (i < b.size() ? b[i] : 0) + carry;
        a[i] = uint16_t(sum);
        carry = sum >> 16;
    }
    if (carry != 0)
        a.push_back(uint16_t(carry));
}

// a -= b for a magnitude a not below b; the result is trimmed.
void SubtractLimbs(Limbs& a, const Limbs& b)
{
    uint32_t borrow = 0;
    for (size_t i = 0; i < a.size() && (borrow != 0 || i < b.size()); ++i)
    {
        const int32_t difference = int32_t(a[i]) - (i < b.size() ? b[i] : 0) - int32_t(borrow);
        a[i] = uint16_t(difference);
        borrow = difference < 0 ? 1 : 0;
    }
    Trim(a);
}

// Schoolbook product of a.size() + b.size() limbs, not trimmed.
Limbs MultiplyLimbs(const Limbs& a, const Limbs& b)
{
    Limbs product(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i] == 0)
            continue;
        uint32_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j)
        {
            // At most 65535 * 65535 + 2 * 65535, which is 2^32 - 1.
            const uint32_t t = uint32_t(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = uint16_t(t);
            carry = t >> 16;
        }
        product[i + b.size()] = uint16_t(carry);
    }
    return product;
}

// a *= factor in place; answers the carry out of the top limb.
uint16_t MultiplyLimbsSmall(Limbs& a, uint16_t factor)
{
    uint32_t carry = 0;
    for (uint16_t& limb : a)
    {
        const uint32_t t = uint32_t(limb) * factor + carry;
        limb = uint16_t(t);
        carry = t >> 16;
    }
    return uint16_t(carry);
}

// a /= divisor in place (divisor not zero); answers the remainder. Not trimmed.
uint16_t DivideLimbsSmall(Limbs& a, uint16_t divisor)
{
    uint32_t remainder = 0;
    for (size_t i = a.size(); i-- > 0;)
    {
        const uint32_t current = (remainder << 16) | a[i];
        a[i] = uint16_t(current / divisor);
        remainder = current % divisor;
    }
    return uint16_t(remainder);
}

// The number of zero bits below the lowest set bit of a non-zero magnitude.
size_t TrailingZeroBits(const Limbs& a)
{
    size_t limb = 0;
    while (a[limb] == 0)
        ++limb;
    return limb * 16 + size_t(std::countr_zero(a[limb]));
}

void ShiftRight(Limbs& a, size_t bits)
{
    a.erase(a.begin(), a.begin() + std::ptrdiff_t(std::min(bits / 16, a.size())));
    const unsigned shift = unsigned(bits % 16);
    if (shift != 0)
        for (size_t i = 0; i < a.size(); ++i)
        {
            const uint32_t upper = i + 1 < a.size() ? a[i + 1] : 0;
            a[i] = uint16_t(((upper << 16) | a[i]) >> shift);
        }
    Trim(a);
}

void ShiftLeft(Limbs& a, size_t bits)
{
    a.insert(a.begin(), bits / 16, 0);
    const unsigned shift = unsigned(bits % 16);
    if (shift == 0)
        return;
    uint16_t carry = 0;
    for (uint16_t& limb : a)
    {
        const uint32_t t = (uint32_t(limb) << shift) | carry;
        limb = uint16_t(t);
        carry = uint16_t(t >> 16);
    }
    if (carry != 0)
        a.push_back(carry);
}

// Binary gcd of two odd magnitudes: the larger is replaced by the difference with
// its factors of two removed until both are equal.
Limbs GcdOfOdd(Limbs a, Limbs b)
{
    for (int order = CompareLimbs(a, b); order != 0; order = CompareLimbs(a, b))
    {
        Limbs& larger = order == 1 ? a : b;
        SubtractLimbs(larger, order == 1 ? b : a);
        ShiftRight(larger, TrailingZeroBits(larger));
    }
    return a;
}

// un[j .. j+n] -= q * vn; answers whether the result went negative (it is then
// held as its complement to 65536^(n+1)).
bool SubtractMultiple(Limbs& un, const Limbs& vn, size_t j, uint32_t q)
{
    const size_t n = vn.size();
    uint32_t carry = 0;
    int32_t borrow = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const uint32_t product = q * vn[i] + carry;
        carry = product >> 16;
        const int32_t t = int32_t(un[i + j]) - int32_t(product & 0xFFFF) - borrow;
        un[i + j] = uint16_t(t);
        borrow = t < 0 ? 1 : 0;
    }
    const int32_t top = int32_t(un[j + n]) - int32_t(carry) - borrow;
    un[j + n] = uint16_t(top);
    return top < 0;
}

// un[j .. j+n] += vn, dropping the carry out of the top limb (it cancels the
// borrow of the subtraction that went negative).
void AddBack(Limbs& un, const Limbs& vn, size_t j)
{
    const size_t n = vn.size();
    uint32_t carry = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const uint32_t t = uint32_t(un[i + j]) + vn[i] + carry;
        un[i + j] = uint16_t(t);
        carry = t >> 16;
    }
    un[j + n] = uint16_t(un[j + n] + carry);
}

// One step of long division: the quotient limb of un[j .. j+n] by the normalised
// divisor vn, which is subtracted from the running remainder.
uint16_t DivisionStep(Limbs& un, const Limbs& vn, size_t j)
{
    const size_t n = vn.size();
    // Estimate from the top two limbs, corrected with the divisor's second limb;
    // the estimate is then at most one too large.
    const uint32_t top = (uint32_t(un[j + n]) << 16) | un[j + n - 1];
    uint32_t q = top / vn[n - 1];
    uint32_t r = top % vn[n - 1];
    while (q >= LimbBase || uint64_t(q) * vn[n - 2] > ((uint64_t(r) << 16) | un[j + n - 2]))
    {
        --q;
        r += vn[n - 1];
        if (r >= LimbBase)
            break;
    }
    if (SubtractMultiple(un, vn, j, q))
    {
        --q;
        AddBack(un, vn, j);
    }
    return uint16_t(q);
}

// Knuth's Algorithm D (The Art of Computer Programming, vol. 2, 4.3.1) in base
// 65536 for a divisor of two limbs or more and a dividend at least as long.
void LongDivide(const Limbs& u, const Limbs& v, Limbs& quotient, Limbs& remainder)
{
    const size_t n = v.size();
    const size_t m = u.size() - n;
    // Scaling makes the divisor's top limb at least 32768, which keeps the quotient
    // estimates within two of the truth.
    const uint16_t factor = uint16_t(LimbBase / (uint32_t(v[n - 1]) + 1));
    Limbs un = u;
    un.push_back(MultiplyLimbsSmall(un, factor));
    Limbs vn = v;
    MultiplyLimbsSmall(vn, factor);

    quotient.assign(m + 1, 0);
    for (size_t j = m + 1; j-- > 0;)
        quotient[j] = DivisionStep(un, vn, j);
    Trim(quotient);

    un.resize(n);
    DivideLimbsSmall(un, factor);
    Trim(un);
    remainder = std::move(un);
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

BigInteger::BigInteger() : flags(0), limbs{0} {}

BigInteger::BigInteger(short value)
    : flags(value < 0 ? SignBit : 0), limbs{uint16_t(value < 0 ? -value : value)}
{
}

BigInteger::BigInteger(uint16_t limb, bool negative) : flags(0), limbs{limb}
{
    SetNegative(negative);
    Normalize();
}

BigInteger::BigInteger(int value) : flags(0)
{
    // Unsigned negation, so that INT_MIN has its magnitude too.
    const uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    limbs = {uint16_t(magnitude), uint16_t(magnitude >> 16)};
    SetNegative(value < 0);
    Normalize();
}

BigInteger BigInteger::FromDecimal(const std::wstring& text)
{
    const bool negative = !text.empty() && text[0] == L'-';
    const size_t first = negative ? 1 : 0;
    if (first == text.size() || !std::all_of(text.begin() + std::ptrdiff_t(first), text.end(),
                                             [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return OverflowValue();

    // Groups of four digits in base 10000, most significant first; the leading
    // group takes the digits left over.
    BigInteger value;
    size_t length = (text.size() - first) % 4;
    if (length == 0)
        length = 4;
    for (size_t position = first; position < text.size() && !value.IsSpecial();
         position += length, length = 4)
    {
        int group = 0;
        for (size_t i = position; i < position + length; ++i)
            group = group * 10 + (text[i] - L'0');
        value.MultiplySmall(DecimalGroup);
        value.Add(BigInteger(group));
    }
    if (negative)
        value.Negate();
    return value;
}

short BigInteger::ToShort() const
{
    return short(IsNegative() ? -int(limbs[0]) : int(limbs[0]));
}

bool BigInteger::IsShort() const
{
    return !IsSpecial() && limbs.size() == 1 && limbs[0] < 32768;
}

ZRReal BigInteger::ToReal() const
{
    if (limbs.size() >= RealLimbLimit)
        return ZRReal(ZRReal::Indeterminate);
    const ZRReal base = double(LimbBase);
    ZRReal sum(0);
    ZRReal power(1);
    for (uint16_t limb : limbs)
    {
        sum = sum + ZRReal(int(limb)) * power;
        power = power * base;
    }
    return IsNegative() ? sum.Negated() : sum;
}

std::wstring BigInteger::ToDecimal() const
{
    if (IsSpecial())
        return L"overflow";
    if (IsZero())
        return L"0";
    // Base-10000 digits, least significant first, each written as four decimal
    // characters in reverse; the text is turned round at the end.
    std::wstring text;
    Limbs magnitude = limbs;
    while (magnitude.size() > 1 || magnitude[0] != 0)
    {
        uint16_t digits = DivideLimbsSmall(magnitude, DecimalGroup);
        Trim(magnitude);
        for (int i = 0; i < 4; ++i, digits /= 10)
            text.push_back(wchar_t(L'0' + digits % 10));
    }
    while (text.back() == L'0')
        text.pop_back();
    if (IsNegative())
        text.push_back(L'-');
    std::reverse(text.begin(), text.end());
    return text;
}

bool BigInteger::IsZero() const
{
    return !IsSpecial() && limbs.size() == 1 && limbs[0] == 0;
}

bool BigInteger::IsOne() const
{
    return !IsSpecial() && !IsNegative() && limbs.size() == 1 && limbs[0] == 1;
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
    if (IsNegative() != other.IsNegative())
        return IsNegative() ? 2 : 1;
    const int order = CompareLimbs(limbs, other.limbs);
    return IsNegative() ? ReversedComparison(order) : order;
}

int BigInteger::CompareMagnitude(const BigInteger& other) const
{
    return CompareLimbs(limbs, other.limbs);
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
    if (&other == this)
    {
        Add(BigInteger(other));
        return;
    }
    if (IsNegative() == other.IsNegative())
    {
        AddLimbs(limbs, other.limbs);
        if (limbs.size() >= LimbLimit)
            BecomeSpecial(OverflowKind);
        return;
    }
    // Different signs: the larger magnitude gives the sign.
    if (CompareLimbs(limbs, other.limbs) == 2)
    {
        Limbs difference = other.limbs;
        SubtractLimbs(difference, limbs);
        limbs = std::move(difference);
        SetNegative(other.IsNegative());
    }
    else
        SubtractLimbs(limbs, other.limbs);
    Normalize();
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
    if (limbs.size() + other.limbs.size() >= LimbLimit)
    {
        BecomeSpecial(OverflowKind);
        return;
    }
    const bool negative = IsNegative() != other.IsNegative();
    limbs = MultiplyLimbs(limbs, other.limbs);
    SetNegative(negative);
    Normalize();
}

void BigInteger::MultiplySmall(uint16_t factor)
{
    if (IsSpecial())
        return;
    const uint16_t carry = MultiplyLimbsSmall(limbs, factor);
    if (carry != 0)
        limbs.push_back(carry);
    if (limbs.size() >= LimbLimit)
        BecomeSpecial(OverflowKind);
    else
        Normalize();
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
    remainder = DivideLimbsSmall(limbs, divisor);
    Normalize();
    return true;
}

void BigInteger::Negate()
{
    if (!IsSpecial() && !IsZero())
        flags ^= SignBit;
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
    if (divisor.limbs.size() == 1)
    {
        q.limbs = limbs;
        r.limbs = {DivideLimbsSmall(q.limbs, divisor.limbs[0])};
        Trim(q.limbs);
    }
    else if (limbs.size() < divisor.limbs.size())
        r.limbs = limbs;
    else
        LongDivide(limbs, divisor.limbs, q.limbs, r.limbs);
    q.SetNegative(IsNegative() != divisor.IsNegative());
    q.Normalize();
    r.SetNegative(IsNegative());
    r.Normalize();
    quotient = std::move(q);
    remainder = std::move(r);
    return true;
}

BigInteger BigInteger::Power(uint16_t exponent) const
{
    if (exponent == 0 || IsSpecial())
        return IsSpecial() ? *this : BigInteger(1);
    // Left to right over the exponent's bits, below the highest set bit.
    BigInteger result = *this;
    for (int bit = std::bit_width(exponent) - 2; bit >= 0 && !result.IsSpecial(); --bit)
    {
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
    // would otherwise take very long to reach.
    if (BinomialBits(n, k) > 16.0 * double(LimbLimit))
        return OverflowValue();
    // r = r * (n - i) / (i + 1) is n choose i + 1 at each step, so every division
    // is exact.
    BigInteger result(1);
    for (int i = 0; i < k && !result.IsSpecial(); ++i)
    {
        result.Multiply(BigInteger(n - i));
        result = result.Quotient(BigInteger(i + 1));
    }
    return result;
}

void BigInteger::Write(ZRWriteFile& file) const
{
    file.WriteByte(flags);
    file.WriteInt(int32_t(limbs.size()));
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * limbs.size());
    for (uint16_t limb : limbs)
    {
        bytes.push_back(uint8_t(limb));
        bytes.push_back(uint8_t(limb >> 8));
    }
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
    if (count != 0)
    {
        std::vector<uint8_t> bytes(2 * size_t(count));
        file.ReadBytes(bytes.data(), int32_t(bytes.size()));
        limbs.resize(size_t(count));
        for (size_t i = 0; i < limbs.size(); ++i)
            limbs[i] = uint16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    // A special value's limbs mean nothing; an ordinary one is brought to normal
    // form in case the data was not.
    if (IsSpecial())
        limbs = {0};
    else
        Normalize();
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
    limbs = {0};
}

void BigInteger::SetNegative(bool negative)
{
    flags = uint8_t(negative ? flags | SignBit : flags & ~SignBit);
}

void BigInteger::Normalize()
{
    Trim(limbs);
    if (limbs.size() == 1 && limbs[0] == 0)
        SetNegative(false);
}

bool BigInteger::FitsInt(int& value) const
{
    if (limbs.size() > 2)
        return false;
    const uint32_t magnitude = limbs[0] | (limbs.size() == 2 ? uint32_t(limbs[1]) << 16 : 0);
    const uint32_t limit = IsNegative() ? 0u - uint32_t(INT_MIN) : uint32_t(INT_MAX);
    if (magnitude > limit)
        return false;
    value = IsNegative() ? int(0u - magnitude) : int(magnitude);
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
    // Binary gcd on the magnitudes: the common factors of two are taken out, the
    // odd parts reduced, and the common factors restored.
    BigInteger result;
    if (a.IsZero() || b.IsOne() || b.IsZero() || a.IsOne())
        result.limbs = a.IsZero() || b.IsOne() ? b.limbs : a.limbs;
    else
    {
        Limbs x = a.limbs;
        Limbs y = b.limbs;
        const size_t xTwos = TrailingZeroBits(x);
        const size_t yTwos = TrailingZeroBits(y);
        ShiftRight(x, xTwos);
        ShiftRight(y, yTwos);
        result.limbs = GcdOfOdd(std::move(x), std::move(y));
        ShiftLeft(result.limbs, std::min(xTwos, yTwos));
    }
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
