#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/scalar/SymScalar.h"

#include <string>

// A quotient that splits itself into numerator and denominator, so that the
// clearing of denominators and the recognition of quotients can be tested
// apart from the sums, products and powers that split themselves.
class FractionProbe : public BinaryRValue
{
public:
    FractionProbe(const SymScalar& numerator, const SymScalar& denominator)
        : BinaryRValue(numerator, denominator)
    {
    }

    void SplitFraction(SymScalar& numerator, SymScalar& denominator, int) override
    {
        numerator = operands[0];
        denominator = operands[1];
    }
    RValue* Rebuild(const SymScalar& numerator, const SymScalar& denominator) const override
    {
        return new FractionProbe(numerator, denominator);
    }
    ZRReal Combine(const ZRReal& numerator, const ZRReal& denominator) const override
    {
        return numerator * denominator.Reciprocal();
    }
};

inline SymScalar Over(const SymScalar& numerator, const SymScalar& denominator)
{
    return SymScalar(new FractionProbe(numerator, denominator));
}

