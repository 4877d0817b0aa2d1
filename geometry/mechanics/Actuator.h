#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// A force law F(d, r) given as an expression in two variables of its own:
// one standing for the distance (or angle) d, the other for its rate r.
class Actuator : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 103;

    Actuator(const SymScalar& force, const SymScalar& distanceVariable, const SymScalar& velocityVariable);
    int32_t kind_code() const override { return KindCode; }

    // F with its variables replaced by d and r.
    SymScalar Law(const SymScalar& d, const SymScalar& rate) const;
    // F evaluated with its variables bound to d and r.
    ZRReal LawNumeric(const ZRReal& d, const ZRReal& rate) const;
    void SetForce(const SymScalar& value) { StoreParameter(force, numericForce, value); }
    const SymScalar& Force() const { return force; }
    const SymScalar& DistanceVariable() const { return distanceVariable; }
    const SymScalar& VelocityVariable() const { return velocityVariable; }

    // F with both its variables set to 1.
    SymScalar parameter() const override;
    void set_parameter_value(const ZRReal& value) override { numericForce = value; }
    ZRReal parameter_value() const override { return numericForce; }

private:
    SymScalar force;
    SymScalar distanceVariable;
    SymScalar velocityVariable;
    ZRReal numericForce;
};
