#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// A power: the engine's one form of powers, roots and reciprocals (a square
// root is a power with exponent 1/2, a quotient a product with a power -1).
// Operand 1 is the base, operand 2 the exponent.
//
// Carrying it out applies the exponent rules the engine trusts: zero and unit
// bases and exponents, exact numeric powers, powers of products and of powers,
// and even powers of absolute values. A rule that needs a sign the engine does
// not know leaves the power as it is.
class PowerRValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    PowerRValue() = default;
    PowerRValue(const SymScalar& base, const SymScalar& exponent);

    // With a negative exponent: the quotient that displays show the power as,
    // 1 / base^|exponent| (1 / base for the exponent -1), and true; else false.
    bool ShownAsQuotient(SymScalar& quotient) const;
    // A quotient for a negative exponent, a square root for 1/2.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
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
    // The general power rule, built with the scalar operators, not performed.
    SymScalar Differentiate(const SymScalar& variable) override;
    SymScalar PolynomialDerivative(const SymScalar& x) override;
    uint16_t Degree(const SymScalar& x) override;
    SymScalar PerformOwn() override;
    // A rational exponent with an even denominator: the value is never negative.
    bool IsEvenRoot() const override;
    // A sum or product to a non-negative integer exponent of one 16-bit limb.
    bool NeedsExpansion() const override;
    bool IsExpanded() const override;
    // With a numeric exponent: the base goes out, the exponent is the answer.
    SymScalar SplitPower(SymScalar& base) override;
    SymScalar NumericExponent() override;
    // The base's numerator and denominator raised to the exponent, exchanged
    // when the exponent is negative, each carried out.
    void SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag) override;
    // Multiplies out a sum, or distributes the exponent over a product's factors.
    SymScalar ExpandOnce() override;
    // An integer exponent greater than 0.
    bool IsPolynomialForm() const override;
    // An integer exponent.
    bool IsRationalForm() const override;
    // x to a positive integer exponent.
    bool IsPowerOf(const SymScalar& x) const override;
    int32_t Sign() const override;

    RValue* Rebuild(const SymScalar& base, const SymScalar& exponent) const override;
    ZRReal Combine(const ZRReal& base, const ZRReal& exponent) const override;
    std::wstring OperatorName() const override;

    // Fractions, common factors and combination.
    // The numerator over the denominator, their common factor cancelled.
    SymScalar Normalize() override;
    // Numerator and denominator each expanded once.
    SymScalar ExpandFull() override;
    // A polynomial power cancels copies of its base: those the other holds
    // as a power of the same base at once, the rest one at a time; two
    // powers with the same exponent cancel their bases.
    SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, int flag) override;
    // A power 2 to 9 (or -2 to -9) of a sine or cosine as a sum of cosines
    // and sines of multiples of the argument.
    SymScalar TrigCombine() override;
    // exp(a)^e as exp(a·e).
    SymScalar ExpCombine() override;
    // The exponent as a number of one 16-bit limb that is not negative.
    bool OneLimbExponent(uint16_t& exponent) const;

private:
    // The exponent is an even integer below 32768 in magnitude.
    bool IsSmallEvenExponent() const;
    // The cancellation of up to the given number of copies of the base
    // against the other.
    SymScalar CancelCopiesOfBase(SymScalar& other, SymScalar& common, int flag, uint16_t copies) const;
    // The other is a power with an equal exponent whose base differs and is
    // not 1 or -1; then the two bases cancel.
    bool IsPowerWithSameExponent(const SymScalar& other) const;
    // An exponent that is not an integer splits over the bases only when the
    // reduced bases and the common factor are not negative; else nothing cancels.
    SymScalar CancelBases(SymScalar& other, SymScalar& common);
    // The rules for a product and for a power as the base.
    SymScalar PowerOfProduct() const;
    SymScalar PowerOfPower() const;
    // The base with the exponent applied to each factor of a product, in place.
    static void RaiseFactors(SymScalar& product, const SymScalar& exponent);
    [[no_unique_address]] KindCode<PowerTypeCode> kindCode{this};
};

// A square root node: the content-MathML output of powers builds it; the
// algebra itself writes square roots as powers.
class SqrtRValue : public UnaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    SqrtRValue() = default;
    explicit SqrtRValue(const SymScalar& operand);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring CName() const override;
    std::wstring JavaScriptName() const override;
    std::wstring VisualBasicName(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // a' / (2·a^(1/2)), with a power rather than a square-root node.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;

private:
    [[no_unique_address]] KindCode<SqrtTypeCode> kindCode{this};
};
