#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// The damper law -c r of damping coefficient c for the rate r.
class Damper : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 102;

    explicit Damper(const SymScalar& coefficient)
        : coefficient(coefficient), numericCoefficient(coefficient.Value())
    {
    }
    int32_t kind_code() const override { return KindCode; }

    SymScalar Law(const SymScalar& rate) const { return -(coefficient * rate); }
    ZRReal LawNumeric(const ZRReal& rate) const { return (numericCoefficient * rate).Negated(); }
    void SetCoefficient(const SymScalar& value) { StoreParameter(coefficient, numericCoefficient, value); }

    SymScalar parameter() const override { return coefficient; }
    void set_parameter_value(const ZRReal& value) override;
    ZRReal parameter_value() const override { return numericCoefficient; }

private:
    SymScalar coefficient;
    ZRReal numericCoefficient;
};
