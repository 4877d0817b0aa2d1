#include "algebra/nodes/RVNumeric.h"

#include "algebra/base/ZRFile.h"
#include "algebra/numbers/RelativeZero.h"
#include "algebra/poly/FactorList.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.141592653589793;

RVNumeric& AsNumber(const SymScalar& number)
{
    return static_cast<RVNumeric&>(*number.Node());
}

const BigInteger& IntegerOf(const SymScalar& integer)
{
    return static_cast<const RVInteger&>(*integer.Node()).GetValue();
}

const BigRational& RationalOf(const SymScalar& rational)
{
    return static_cast<const RVRational&>(*rational.Node()).GetValue();
}

SymScalar Infinity(int32_t sign)
{
    return SymScalar(new RVInfiniteNumber(sign));
}

SymScalar Indeterminate()
{
    return SymScalar(new RVIndeterminate());
}

SymScalar Integer(const BigInteger& value)
{
    return SymScalar(new RVInteger(value));
}

// The magnitude of an integer of one 16-bit limb; false for larger ones.
bool OneLimbMagnitude(const BigInteger& value, uint32_t& magnitude)
{
    if (value.IsSpecial() || value.CompareMagnitude(BigInteger(65536)) != 2)
        return false;
    magnitude = static_cast<uint32_t>(std::fabs(value.ToReal().Value()));
    return true;
}

// A non-negative base to an infinite exponent, by the limits: a base above 1
// grows to plus infinity or shrinks to 0, a base below 1 (zero included, which
// to a negative power is plus infinity) the other way round, and 1 stays 1.
// comparisonWithOne is the base's comparison with 1 (0 equal, 1 greater, 2 less).
SymScalar NonNegativeBaseToInfinity(int comparisonWithOne, bool exponentNegative)
{
    if (comparisonWithOne == 0)
        return SymScalar(1);
    const bool grows = (comparisonWithOne == 1) != exponentNegative;
    return grows ? Infinity(1) : SymScalar(0);
}
} // namespace

// Numbers.

void RVNumeric::ReEvaluate(int32_t)
{
    HoldValue(Evaluate());
}

bool RVNumeric::IsNumber() const
{
    return true;
}

bool RVNumeric::IsConstant() const
{
    return true;
}

bool RVNumeric::SplitNegative(SymScalar& negated)
{
    if (!IsNegative())
        return RValue::SplitNegative(negated);
    negated = Negate();
    return true;
}

SymScalar RVNumeric::FromRational(const BigRational& value)
{
    if (value.Denominator().IsOne())
        return Integer(value.Numerator());
    return SymScalar(new RVRational(value));
}

SymScalar RVNumeric::MultiplyExactly(const SymScalar& a, const SymScalar& b)
{
    if (a.Node()->IsNumber() && b.Node()->IsNumber())
        return AsNumber(a).MultiplyNumber(b);
    return a * b;
}

// Integers.

RVInteger::RVInteger() = default;

RVInteger::RVInteger(int value) : value(value) {}

RVInteger::RVInteger(const BigInteger& value) : value(value) {}

void RVInteger::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    value.Write(file);
}

void RVInteger::Read(ZRReadFile& file)
{
    RValue::Read(file);
    value.Read(file);
}

ZRReal RVInteger::Evaluate() const
{
    return value.ToReal();
}

void RVInteger::AppendText(std::wstring& text, int) const
{
    if (value.IsNegative())
        text += L'(' + value.ToDecimal() + L')';
    else
        text += value.ToDecimal();
}

SymScalar RVInteger::Negate()
{
    return Integer(-value);
}

bool RVInteger::IsMinusOne() const
{
    return value.CompareSmall(-1) == 0;
}

bool RVInteger::IsOne() const
{
    return value.CompareSmall(1) == 0;
}

bool RVInteger::IsZero() const
{
    return value.CompareSmall(0) == 0;
}

int RVInteger::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != IntegerTypeCode)
        return RValue::CompareCanonical(other);
    return value.Compare(static_cast<const RVInteger&>(other).value);
}

SymScalar RVInteger::CancelCommonFactor(SymScalar& other, SymScalar& common, int flag)
{
    if (!HasType(other, IntegerTypeCode))
        return RValue::CancelCommonFactor(other, common, flag);
    const BigInteger divisor = Gcd(value, IntegerOf(other));
    // Two zeros have no greatest common divisor to divide by.
    if (divisor.IsZero())
        return RValue::CancelCommonFactor(other, common, flag);
    other = Integer(IntegerOf(other).Quotient(divisor));
    common = Integer(divisor);
    return Integer(value.Quotient(divisor));
}

BigInteger RVInteger::IntegerContent() const
{
    return value;
}

void RVInteger::VisitIntegers(IntegerFunctor& functor)
{
    functor.Visit(value);
    if (!functor.Replaces())
        return;
    value = functor.Replacement();
    ReleaseHeldValue();
}

int32_t RVInteger::Sign() const
{
    return value.IsNegative() ? SignNegative : SignNonNegative;
}

bool RVInteger::IsSmallInteger() const
{
    return value.IsShort();
}

int16_t RVInteger::SignFactor() const
{
    return value.IsNegative() ? -1 : 1;
}

SymScalar RVInteger::MultiplyNumber(const SymScalar& other)
{
    if (HasType(other, IntegerTypeCode))
        return Integer(value * IntegerOf(other));
    return AsNumber(other).MultiplyNumber(Self());
}

SymScalar RVInteger::AddNumber(const SymScalar& other)
{
    if (HasType(other, IntegerTypeCode))
        return Integer(value + IntegerOf(other));
    return AsNumber(other).AddNumber(Self());
}

SymScalar RVInteger::PowerNumber(const SymScalar& exponent)
{
    RValue* power = exponent.Node();
    if (power->IsInfinite())
    {
        if (value.IsNegative())
            return Indeterminate();
        return NonNegativeBaseToInfinity(value.CompareSmall(1), power->IsNegative());
    }
    if (power->TypeCode() == IntegerTypeCode)
        return IntegerPower(exponent);
    if (power->TypeCode() == RationalTypeCode)
        return RationalPower(exponent);
    return pow(Self(), exponent);
}

SymScalar RVInteger::IntegerPower(const SymScalar& exponent) const
{
    const BigInteger& power = IntegerOf(exponent);
    if (IsOne())
        return Self();
    // 0 to a positive power is 0, to the power 0 it is 1, and to a negative
    // power plus infinity, as everywhere in the engine.
    if (IsZero() && power.IsNegative())
        return Infinity(1);
    if (power.IsZero())
        return SymScalar(1);
    if (IsZero())
        return Self();
    uint32_t magnitude = 0;
    if (!OneLimbMagnitude(power, magnitude))
        return pow(Self(), exponent);
    const BigInteger raised = value.Power(static_cast<uint16_t>(magnitude));
    if (!power.IsNegative() || raised.CompareSmall(-1) == 0 || raised.IsOne())
        return Integer(raised);
    return FromRational(BigRational(BigInteger(1), raised));
}

SymScalar RVInteger::RationalPower(const SymScalar& exponent) const
{
    const BigRational& power = RationalOf(exponent);
    const bool negativeExponent = power.Numerator().IsNegative();
    if (IsZero())
        return negativeExponent ? Infinity(1) : Self();
    uint32_t p = 0;
    uint32_t q = 0;
    if (!OneLimbMagnitude(power.Numerator(), p) || !OneLimbMagnitude(power.Denominator(), q))
        return pow(Self(), exponent);
    if (IsMinusOne())
    {
        // (-1)^(p/q) keeps only the part of the exponent that matters modulo 2.
        const int32_t whole = static_cast<int32_t>(p / q);
        const int32_t fraction = static_cast<int32_t>(p % q);
        const int32_t reduced =
            (negativeExponent ? -fraction : fraction) + static_cast<int32_t>(q) * (whole % 2);
        return pow(Self(), SymScalar(new RVRational(BigInteger(reduced), BigInteger(static_cast<int>(q)))));
    }
    if (!value.IsNegative())
        return PositiveRationalPower(value, p, q, negativeExponent);
    SymScalar result = PositiveRationalPower(-value, p, q, negativeExponent) * pow(SymScalar(-1), exponent);
    return HasType(result, ProductTypeCode) ? result.Node()->PerformOwn() : result;
}

SymScalar RVInteger::PositiveRationalPower(const BigInteger& magnitude, uint32_t p, uint32_t q,
                                           bool negative) const
{
    // n^(p/q) = n^h · n^(f/q) with h = p div q and f = p mod q; a negative
    // exponent is -(h + 1) + (q - f)/q.
    const uint32_t whole = p / q;
    const uint32_t fraction = p % q;
    FactorList factors(magnitude);
    SymScalar root =
        factors.ProductOfPowers(static_cast<int>(negative ? q - fraction : fraction), static_cast<int>(q));
    const uint32_t integralPart = whole + (negative ? 1 : 0);
    if (integralPart == 0)
        return root;
    const BigInteger raised = magnitude.Power(static_cast<uint16_t>(integralPart));
    root =
        MultiplyExactly(root, negative ? FromRational(BigRational(BigInteger(1), raised)) : Integer(raised));
    if (HasType(root, ProductTypeCode))
        root.Node()->SortWith(CanonicalComparison());
    return root;
}

// Rationals.

RVRational::RVRational() = default;

RVRational::RVRational(int numerator, int denominator)
    : value(BigInteger(static_cast<short>(numerator)), BigInteger(static_cast<short>(denominator)))
{
}

RVRational::RVRational(const BigInteger& numerator, const BigInteger& denominator)
    : value(numerator, denominator)
{
}

RVRational::RVRational(const BigRational& value) : value(value) {}

bool RVRational::AsShortFraction(int16_t& numerator, int16_t& denominator) const
{
    if (!value.Numerator().IsShort() || !value.Denominator().IsShort())
        return false;
    numerator = value.Numerator().ToShort();
    denominator = value.Denominator().ToShort();
    return true;
}

void RVRational::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    value.Write(file);
}

void RVRational::Read(ZRReadFile& file)
{
    RValue::Read(file);
    value.Read(file);
}

ZRReal RVRational::Evaluate() const
{
    const ZRReal numerator = value.Numerator().ToReal();
    const ZRReal denominator = value.Denominator().ToReal();
    // Parts beyond the range of a double still have a quotient that may lie
    // within it.
    if (!numerator.IsFinite() || !denominator.IsFinite())
        return BigInteger::RatioToReal(value.Numerator(), value.Denominator());
    return numerator * denominator.Reciprocal();
}

void RVRational::AppendText(std::wstring& text, int) const
{
    const bool negative = Sign() == SignNegative;
    if (negative)
        text += L'(';
    text += value.Numerator().ToDecimal();
    text += L'/';
    text += value.Denominator().ToDecimal();
    if (negative)
        text += L')';
}

SymScalar RVRational::Negate()
{
    return SymScalar(new RVRational(-value.Numerator(), value.Denominator()));
}

bool RVRational::IsOneHalf() const
{
    return value.Numerator().CompareSmall(1) == 0 && value.Denominator().CompareSmall(2) == 0;
}

bool RVRational::IsMinusOneHalf() const
{
    return value.Numerator().CompareSmall(-1) == 0 && value.Denominator().CompareSmall(2) == 0;
}

int RVRational::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != RationalTypeCode)
        return RValue::CompareCanonical(other);
    return value.Compare(static_cast<const RVRational&>(other).value);
}

BigInteger RVRational::CommonDenominator() const
{
    return value.Denominator();
}

int32_t RVRational::Sign() const
{
    return value.Numerator().IsNegative() ? SignNegative : SignNonNegative;
}

void RVRational::SplitFraction(SymScalar& numerator, SymScalar& denominator, int)
{
    numerator = Integer(value.Numerator());
    denominator = Integer(value.Denominator());
}

int16_t RVRational::SignFactor() const
{
    return value.Numerator().IsNegative() ? -1 : 1;
}

SymScalar RVRational::MultiplyNumber(const SymScalar& other)
{
    if (other.Node()->IsInfinite())
        return IsNegative() ? other.Node()->Negate() : other;
    if (HasType(other, IntegerTypeCode))
        return FromRational(value * BigRational(IntegerOf(other), BigInteger(1)));
    if (HasType(other, RationalTypeCode))
        return FromRational(value * RationalOf(other));
    return AsNumber(other).MultiplyNumber(Self());
}

SymScalar RVRational::AddNumber(const SymScalar& other)
{
    if (HasType(other, IntegerTypeCode))
    {
        BigRational sum = value;
        sum.AddInteger(IntegerOf(other));
        return FromRational(sum);
    }
    if (HasType(other, RationalTypeCode))
        return FromRational(value + RationalOf(other));
    return AsNumber(other).AddNumber(Self());
}

SymScalar RVRational::PowerNumber(const SymScalar& exponent)
{
    RValue* power = exponent.Node();
    if (power->IsInfinite())
    {
        if (IsNegative())
            return Indeterminate();
        return NonNegativeBaseToInfinity(value.Numerator().CompareMagnitude(value.Denominator()),
                                         power->IsNegative());
    }
    if (power->TypeCode() == IntegerTypeCode)
    {
        uint32_t magnitude = 0;
        if (!OneLimbMagnitude(IntegerOf(exponent), magnitude))
            return pow(Self(), exponent);
        const BigInteger numerator = value.Numerator().Power(static_cast<uint16_t>(magnitude));
        const BigInteger denominator = value.Denominator().Power(static_cast<uint16_t>(magnitude));
        if (IntegerOf(exponent).IsNegative())
            return FromRational(BigRational(denominator, numerator));
        return FromRational(BigRational(numerator, denominator));
    }
    if (power->TypeCode() == RationalTypeCode)
    {
        // n^(p/q) / d^(p/q), so that each integer part is raised by the
        // rational power of an integer when it is carried out.
        SymScalar numerator;
        SymScalar denominator;
        SplitFraction(numerator, denominator, 1);
        return SymScalarDivide(pow(numerator, exponent), pow(denominator, exponent)).Node()->Perform();
    }
    return pow(Self(), exponent);
}

// Reals.

RVReal::RVReal(const ZRReal& value) : value(value) {}

void RVReal::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    WriteZRReal(file, value);
}

void RVReal::Read(ZRReadFile& file)
{
    RValue::Read(file);
    value = ReadZRReal(file);
}

ZRReal RVReal::Evaluate() const
{
    return value;
}

void RVReal::AppendText(std::wstring& text, int digits) const
{
    if (value.Value() < 0.0)
        text += L'(' + value.AsString(digits) + L')';
    else
        text += value.AsString(digits);
}

SymScalar RVReal::Negate()
{
    return SymScalar(new RVReal(value.Negated()));
}

bool RVReal::IsZero() const
{
    return value.IsFinite() && value.Value() == 0.0;
}

bool RVReal::IsOne() const
{
    return IsNegligibleBeside(value - ZRReal(1), ZRReal(1));
}

int RVReal::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != RealTypeCode)
        return RValue::CompareCanonical(other);
    const ZRReal& otherValue = static_cast<const RVReal&>(other).value;
    if (value == otherValue)
        return 0;
    return otherValue > value ? 2 : 1;
}

int32_t RVReal::Sign() const
{
    return value < ZRReal(0) ? SignNegative : SignNonNegative;
}

SymScalar RVReal::MultiplyNumber(const SymScalar& other)
{
    return SymScalar(new RVReal(value * other.Node()->Evaluate()));
}

SymScalar RVReal::AddNumber(const SymScalar& other)
{
    const ZRReal addend = other.Node()->Evaluate();
    const ZRReal sum = value + addend;
    const ZRReal larger = fabs(value) > fabs(addend) ? fabs(value) : fabs(addend);
    return SymScalar(new RVReal(IsNegligibleBeside(sum, larger) ? ZRReal(0) : sum));
}

SymScalar RVReal::PowerNumber(const SymScalar& exponent)
{
    return SymScalar(new RVReal(pow(value, exponent.Node()->Evaluate())));
}

// Pi.

void RVPi::ReEvaluate(int32_t)
{
    HoldValue(Evaluate());
}

ZRReal RVPi::Evaluate() const
{
    return ZRReal(Pi);
}

void RVPi::AppendText(std::wstring& text, int) const
{
    text += L"\u03C0";
}

int32_t RVPi::Sign() const
{
    return SignNonNegative;
}

bool RVPi::IsConstant() const
{
    return true;
}

bool RVPi::PiMultiple(int16_t& numerator, int16_t& denominator) const
{
    numerator = 1;
    denominator = 1;
    return true;
}

// Infinities.

RVInfiniteNumber::RVInfiniteNumber(int32_t sign) : sign(sign) {}

void RVInfiniteNumber::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    file.WriteInt(sign);
}

void RVInfiniteNumber::Read(ZRReadFile& file)
{
    RValue::Read(file);
    sign = file.ReadInt();
}

ZRReal RVInfiniteNumber::Evaluate() const
{
    return ZRReal(sign > 0 ? ZRReal::PlusInfinity : ZRReal::MinusInfinity);
}

void RVInfiniteNumber::AppendText(std::wstring& text, int) const
{
    // A negative number brackets itself in the plain syntax.
    text += sign > 0 ? L"\u221E" : L"(-\u221E)";
}

std::wstring RVInfiniteNumber::PrintTINspire(int) const
{
    return Signed(L"infinity");
}

std::wstring RVInfiniteNumber::PrintMathMLContent(const MathMLContentOptions&) const
{
    const std::wstring infinity = L"<cn type = 'constant'>&infin;</cn>";
    return sign > 0 ? infinity : L"<apply><minus/>" + infinity + L"</apply>";
}

std::wstring RVInfiniteNumber::Signed(const std::wstring& word) const
{
    return sign > 0 ? word : L"-" + word;
}

SymScalar RVInfiniteNumber::Negate()
{
    return Infinity(-sign);
}

int32_t RVInfiniteNumber::Sign() const
{
    return sign > 0 ? SignNonNegative : SignNegative;
}

bool RVInfiniteNumber::IsInfinite() const
{
    return true;
}

SymScalar RVInfiniteNumber::MultiplyNumber(const SymScalar& other)
{
    // An indeterminate factor stays indeterminate whatever its stored sign.
    if (HasType(other, IndeterminateTypeCode) || other.Node()->IsZero())
        return Indeterminate();
    return Infinity(Sign() == other.Node()->Sign() ? 1 : -1);
}

SymScalar RVInfiniteNumber::AddNumber(const SymScalar& other)
{
    if (HasType(other, IndeterminateTypeCode))
        return other;
    if (other.Node()->IsInfinite() && other.Node()->Sign() != Sign())
        return Indeterminate();
    return Self();
}

SymScalar RVInfiniteNumber::PowerNumber(const SymScalar& exponent)
{
    RValue* power = exponent.Node();
    if (power->IsInfinite())
        return sign > 0 && !power->IsNegative() ? exponent : Indeterminate();
    if (power->TypeCode() == IndeterminateTypeCode)
        return exponent;
    if (power->IsNegative())
        return SymScalar(0);
    if (power->IsZero())
        return SymScalar(1);
    if (sign > 0)
        return Self();
    if (!power->IsSmallInteger())
        return Indeterminate();
    const bool even = IntegerOf(exponent).ToShort() % 2 == 0;
    return Infinity(even ? 1 : -1);
}

// The indeterminate value.

ZRReal RVIndeterminate::Evaluate() const
{
    return ZRReal(ZRReal::Indeterminate);
}

void RVIndeterminate::AppendText(std::wstring& text, int) const
{
    text += L"indeterminate";
}

SymScalar RVIndeterminate::Negate()
{
    return Self();
}

SymScalar RVIndeterminate::MultiplyNumber(const SymScalar&)
{
    return Self();
}

SymScalar RVIndeterminate::AddNumber(const SymScalar&)
{
    return Self();
}

SymScalar RVIndeterminate::PowerNumber(const SymScalar&)
{
    return Self();
}

// Errors.

RVError::RVError(int32_t errorValue) : errorValue(errorValue) {}

void RVError::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    file.WriteInt(errorValue);
}

void RVError::Read(ZRReadFile& file)
{
    RValue::Read(file);
    errorValue = file.ReadInt();
}

