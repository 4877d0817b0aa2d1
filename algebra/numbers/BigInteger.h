#pragma once

#include <cstddef>
#include <cstdint>
#include <gmp.h>
#include <string>

class ZRReal;
class ZRReadFile;
class ZRWriteFile;

// A signed arbitrary-precision integer of up to 65534 limbs of 16 bits, with an
// overflow state for results that do not fit, which then flows through every later
// operation instead of raising.
//
// The flags byte holds the sign in bit 0 and the special kind in bits 1-3 (0 for an
// ordinary value, 4 for overflow); bits 4-7 are carried along unchanged. A value of
// magnitude below 2^62 is held inline and only a larger one in a GMP integer: almost
// every integer of an expression is small, and an inline one costs no allocation. A
// special value holds an inline 0. The limb count is that of the magnitude written in
// 16-bit limbs (zero is one limb), as the blob stores it.
//
// Multiplication, division, powers, binomials and decimal conversion of large
// values check the engine's cancel hook, so they may throw AlgebraCancel::Exception.
class BigInteger
{
public:
    // Construction
    BigInteger();
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();
    // One limb; a negative value keeps its magnitude in the limb and sets the sign.
    BigInteger(short value);
    BigInteger(uint16_t limb, bool negative);
    BigInteger(int value);
    // Decimal text: an optional "-" and one or more digits; other text gives the
    // overflow value.
    static BigInteger FromDecimal(const std::wstring& text);

    // Access
    // Plus or minus the lowest limb (meaningful when IsShort holds).
    short ToShort() const;
    // True for an ordinary value of one limb below 32768.
    bool IsShort() const;
    // The value as an extended real, rounded to the nearest double; a magnitude
    // beyond the range of a double gives plus or minus infinity. The special kind
    // is ignored: callers test IsSpecial first where it matters.
    ZRReal ToReal() const;
    // numerator / denominator as an extended real, also when either part alone is
    // beyond the range of a double; a zero denominator gives plus infinity.
    static ZRReal RatioToReal(const BigInteger& numerator, const BigInteger& denominator);
    // Decimal text with a leading "-" when negative; an overflow value gives "overflow".
    std::wstring ToDecimal() const;

    bool IsZero() const;
    bool IsOne() const;
    bool IsNegative() const;
    bool IsSpecial() const;
    bool IsOverflow() const;

    // Comparison: 0 equal, 1 greater, 2 less. Special values are greater than every
    // ordinary value and compare among themselves by kind.
    int Compare(const BigInteger& other) const;
    // The same codes for the magnitudes, signs and kinds ignored.
    int CompareMagnitude(const BigInteger& other) const;
    int CompareSmall(short value) const;
    bool operator==(const BigInteger& other) const { return Compare(other) == 0; }

    // In-place arithmetic
    void Add(const BigInteger& other);
    void Subtract(const BigInteger& other);
    // The overflow value when the two limb counts add up to 65535 or more.
    void Multiply(const BigInteger& other);
    void MultiplySmall(uint16_t factor);
    // Divides the magnitude by divisor and gives the magnitude's remainder. A zero
    // divisor makes the value the overflow value and answers false.
    bool DivideSmall(uint16_t divisor, uint16_t& remainder);
    void Negate();

    // Arithmetic giving new values
    BigInteger operator-() const;
    // The quotient of DivMod; the overflow value for a zero divisor.
    BigInteger Quotient(const BigInteger& divisor) const;
    // Truncating division: this = quotient * divisor + remainder, the quotient's sign
    // the exclusive or of the signs, the remainder's sign the dividend's. A zero
    // divisor answers false with the overflow value as quotient and the dividend as
    // remainder.
    bool DivMod(const BigInteger& divisor, BigInteger& quotient, BigInteger& remainder) const;
    BigInteger Power(uint16_t exponent) const;
    // This choose k: 0 for k < 0 or this < k; the overflow value when this does not
    // fit an int or the result does not fit the representation.
    BigInteger Binomial(int k) const;

    // Serialisation: flags byte, int32 limb count, limbs as little-endian uint16.
    void Write(ZRWriteFile& file) const;
    // A count of 0 keeps the limbs held; a count no value can have (negative, or
    // 65535 and more) gives the overflow value without reading further.
    void Read(ZRReadFile& file);

private:
    // Special kinds, stored in bits 1-3 of the flags byte.
    static constexpr uint8_t OrdinaryKind = 0;
    static constexpr uint8_t OverflowKind = 4;
    // Every value holds fewer limbs than this.
    static constexpr size_t LimbLimit = 65535;
    // Magnitudes below this are held inline; the sum of two of them still fits
    // an int64.
    static constexpr int64_t InlineLimit = int64_t(1) << 62;

    // A read-only GMP integer with the value of a BigInteger, for the
    // operations that GMP does.
    class GmpView;

    friend BigInteger Gcd(const BigInteger& a, const BigInteger& b);

    static BigInteger OverflowValue();
    uint8_t Kind() const;
    // Turns this into the special value of the given kind; bits 4-7 stay.
    void BecomeSpecial(uint8_t kind);
    // Sets the sign bit from the value (zero is never negative).
    void Normalize();
    // Turns a value of LimbLimit limbs or more into the overflow value.
    void CheckLimbLimit();
    // The number of 16-bit limbs of the magnitude, at least 1.
    size_t LimbCount() const;
    // Stores the value in result when it lies in the range of int.
    bool FitsInt(int& result) const;
    // The value becomes the inline one given (of magnitude below InlineLimit);
    // the flags stay.
    void SetInline(int64_t newValue);
    // The value becomes that of the GMP integer, which may be left with any
    // value; the flags stay.
    void Take(mpz_ptr newValue);
    // -1, 0 or 1.
    int Sign() const;

    uint8_t flags;
    // Whether the value is held by GMP: exactly when its magnitude is at least
    // InlineLimit.
    bool large = false;
    union Representation
    {
        int64_t small;
        mpz_t big;
    } data;
};

BigInteger operator+(const BigInteger& left, const BigInteger& right);
BigInteger operator-(const BigInteger& left, const BigInteger& right);
BigInteger operator*(const BigInteger& left, const BigInteger& right);

// The greatest common divisor, never negative; gcd(0, 0) is 0.
BigInteger Gcd(const BigInteger& a, const BigInteger& b);
// The least common multiple as (a / gcd(a, b)) * b, so its sign is the product of
// the signs; 0 when both are 0.
BigInteger Lcm(const BigInteger& a, const BigInteger& b);
