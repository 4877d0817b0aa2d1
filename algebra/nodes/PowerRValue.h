#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// A power: the engine's one form of powers, roots and reciprocals (a square
// root is a power with exponent 1/2, a quotient a product with a power -1).
// Operand 1 is the base, operand 2 the exponent.
class PowerRValue : public BinaryRValue
{
public:
    PowerRValue() = default;
    PowerRValue(const SymScalar& base, const SymScalar& exponent);

    int32_t TypeCode() const override;
    std::wstring PrintText(int digits) const override;
    // A rational exponent with an even denominator: the value is never negative.
    bool IsEvenRoot() const override;
    // An integer exponent greater than 0.
    bool IsPolynomialForm() const override;
    // An integer exponent.
    bool IsRationalForm() const override;
    // With a numeric exponent: the base, and the exponent as the answer.
    SymScalar SplitPower(SymScalar& base) override;
    // The exponent when it is a number, else 1.
    SymScalar NumericExponent() override;

    RValue* Rebuild(const SymScalar& base, const SymScalar& exponent) const override;
    ZRReal Combine(const ZRReal& base, const ZRReal& exponent) const override;
    std::wstring OperatorName() const override;
};
