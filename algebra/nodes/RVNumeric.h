#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/numbers/BigInteger.h"
#include "algebra/numbers/BigRational.h"
#include "algebra/numbers/ZRReal.h"

#include <cstdint>
#include <string>

class SymScalar;

// A number node: the exact arithmetic between number nodes with which the
// simplifier folds numeric coefficients (2/3 · 3/4 becomes the node 1/2,
// 4^(1/2) becomes 2). Callers pass only number nodes to the arithmetic; a
// power that cannot be computed exactly stays a symbolic power node.
class RVNumeric : public RValue
{
public:
    // Computes the value once and holds it (RValue::HoldValue).
    void ReEvaluate(int32_t pass) override;
    bool IsNumber() const override;
    bool IsConstant() const override;
    // A negative number gives its negation and true, any other itself and false.
    bool SplitNegative(SymScalar& negated) override;

    // this · other, this + other and this ^ exponent.
    virtual SymScalar MultiplyNumber(const SymScalar& other) = 0;
    virtual SymScalar AddNumber(const SymScalar& other) = 0;
    virtual SymScalar PowerNumber(const SymScalar& exponent) = 0;

    // The node for an exact rational result: an integer when the denominator
    // is 1, else the rational unchanged.
    static SymScalar FromRational(const BigRational& value);

    // The exact product when both are number nodes, else the scalar product.
    static SymScalar MultiplyExactly(const SymScalar& a, const SymScalar& b);
};

// An exact integer.
class RVInteger : public RVNumeric
{
public:
    RVInteger();
    explicit RVInteger(int value);
    explicit RVInteger(const BigInteger& value);

    const BigInteger& GetValue() const { return value; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    SymScalar Negate() override;
    bool IsMinusOne() const override;
    bool IsOne() const override;
    bool IsZero() const override;
    int CompareCanonical(const RValue& other) const override;
    // Against another integer: both are divided by their greatest common
    // divisor, which becomes the common factor.
    SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, int flag) override;
    BigInteger IntegerContent() const override;
    // Hands the value to the functor, which may replace it in place.
    void VisitIntegers(IntegerFunctor& functor) override;
    int32_t Sign() const override;
    bool IsSmallInteger() const override;
    int16_t SignFactor() const override;

    SymScalar MultiplyNumber(const SymScalar& other) override;
    SymScalar AddNumber(const SymScalar& other) override;
    SymScalar PowerNumber(const SymScalar& exponent) override;

private:
    // This integer to an integer exponent.
    SymScalar IntegerPower(const SymScalar& exponent) const;
    // This integer to a rational exponent p/q.
    SymScalar RationalPower(const SymScalar& exponent) const;
    // The exact root |n|^(p/q) of a positive n = |this| with p and q below
    // 65536, the integral part of the exponent multiplied in.
    SymScalar PositiveRationalPower(const BigInteger& magnitude, uint32_t p, uint32_t q, bool negative) const;

    BigInteger value;
    [[no_unique_address]] KindCode<IntegerTypeCode> kindCode{this};
};

// An exact rational, kept in lowest terms with a positive denominator.
class RVRational : public RVNumeric
{
public:
    // 0/0, a placeholder until the payload is read.
    RVRational();
    // Both parts within -32768 .. 32767; normalised.
    RVRational(int numerator, int denominator);
    // Normalised.
    RVRational(const BigInteger& numerator, const BigInteger& denominator);
    // Taken unchanged.
    explicit RVRational(const BigRational& value);

    const BigRational& GetValue() const { return value; }

    // Both parts as 16-bit values, when both are short.
    bool AsShortFraction(int16_t& numerator, int16_t& denominator) const;

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    SymScalar Negate() override;
    bool IsOneHalf() const override;
    bool IsMinusOneHalf() const override;
    int CompareCanonical(const RValue& other) const override;
    BigInteger CommonDenominator() const override;
    int32_t Sign() const override;
    void SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag) override;
    int16_t SignFactor() const override;

    SymScalar MultiplyNumber(const SymScalar& other) override;
    SymScalar AddNumber(const SymScalar& other) override;
    SymScalar PowerNumber(const SymScalar& exponent) override;

private:
    BigRational value;
    [[no_unique_address]] KindCode<RationalTypeCode> kindCode{this};
};

// A floating-point constant.
class RVReal : public RVNumeric
{
public:
    RVReal() = default;
    explicit RVReal(const ZRReal& value);

    const ZRReal& GetValue() const { return value; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    SymScalar Negate() override;
    // Zero only when the value is 0: a product must not lose a small
    // coefficient, whatever the scale of the numbers. One when the value is
    // 1 but for rounding.
    bool IsZero() const override;
    bool IsOne() const override;
    int CompareCanonical(const RValue& other) const override;
    int32_t Sign() const override;

    SymScalar MultiplyNumber(const SymScalar& other) override;
    // A sum that cancels but for rounding (negligible beside its terms)
    // is 0.
    SymScalar AddNumber(const SymScalar& other) override;
    SymScalar PowerNumber(const SymScalar& exponent) override;

private:
    ZRReal value;
    [[no_unique_address]] KindCode<RealTypeCode> kindCode{this};
};

// The constant pi. It is constant but not a number node: it takes no part in
// the exact number arithmetic.
class RVPi : public RValue
{
public:
    ZRReal Evaluate() const override;
    // Holds its value like the numbers.
    void ReEvaluate(int32_t pass) override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    int32_t Sign() const override;
    bool IsConstant() const override;
    // pi is 1/1 times pi.
    bool PiMultiple(int16_t& numerator, int16_t& denominator) const override;

private:
    [[no_unique_address]] KindCode<PiTypeCode> kindCode{this};
};

// Plus or minus infinity. The sign takes part in its value, its printed
// forms, its sign, negation and the arithmetic.
class RVInfiniteNumber : public RVNumeric
{
public:
    // Sign +1 or -1.
    explicit RVInfiniteNumber(int32_t sign = 1);

    int32_t InfinitySign() const { return sign; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    SymScalar Negate() override;
    int32_t Sign() const override;
    bool IsInfinite() const override;

    SymScalar MultiplyNumber(const SymScalar& other) override;
    SymScalar AddNumber(const SymScalar& other) override;
    SymScalar PowerNumber(const SymScalar& exponent) override;

private:
    // The word, with a "-" in front for minus infinity.
    std::wstring Signed(const std::wstring& word) const;

    int32_t sign;
    [[no_unique_address]] KindCode<InfinityTypeCode> kindCode{this};
};

// The indeterminate value: every arithmetic with it gives itself.
class RVIndeterminate : public RVNumeric
{
public:
    ZRReal Evaluate() const override;
    void AppendText(std::wstring& text, int digits) const override;
    SymScalar Negate() override;

    SymScalar MultiplyNumber(const SymScalar& other) override;
    SymScalar AddNumber(const SymScalar& other) override;
    SymScalar PowerNumber(const SymScalar& exponent) override;

private:
    [[no_unique_address]] KindCode<IndeterminateTypeCode> kindCode{this};
};

// The leaf that a failed parse produces, carrying the parser's error value;
// otherwise it behaves as the base node (prints nothing, evaluates to 0).
class RVError : public RValue
{
public:
    explicit RVError(int32_t errorValue = 0);

    int32_t ErrorValue() const { return errorValue; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;

private:
    int32_t errorValue;
    [[no_unique_address]] KindCode<ErrorTypeCode> kindCode{this};
};
