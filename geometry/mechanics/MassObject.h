#pragma once

#include "geometry/mechanics/PointForce.h"

// A point mass: its weight and, by d'Alembert, the inertial force
// -m A with A the second time derivative of the captured position.
class MassObject : public PointForce
{
public:
    static constexpr int32_t KindCode = 120;

    MassObject(gobject* point, const SymScalar& mass);
    int32_t kind_code() const override { return KindCode; }

    SymVector force(const MechanicsContext& context) override;
    // The numeric weight less the mass times the numeric value of the exact
    // acceleration, so that the numeric force matches the exact one.
    s_vector force_numeric(const MechanicsContext& context) override;
    SymVector inertia_term(const MechanicsContext& context, const SymScalar& variable) override;

    SymScalar parameter() const override { return mass; }
    void set_parameter_value(const ZRReal& value) override;
    ZRReal parameter_value() const override { return numericMass; }
    void SetMass(const SymScalar& value) { StoreParameter(mass, numericMass, value); }

private:
    SymVector Acceleration(const MechanicsContext& context) const;

    SymScalar mass;
    ZRReal numericMass;
};
