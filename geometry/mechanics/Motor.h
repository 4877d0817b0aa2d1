#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// A prescribed motion of a scalar-valued constraint: while the solver
// applies it the constraint's value becomes value + v t + a t^2 / 2 (the
// acceleration left out when a free constraint frees the same constraint).
// The first value binding carries v, the second a.
class Motor : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 100;

    Motor(gobject* constraint, const SymScalar& velocity, const SymScalar& acceleration);
    int32_t kind_code() const override { return KindCode; }
    gobject* constraint() const { return as_gobject(attached); }

    // Each answers false, changing nothing, when the constraint has no
    // scalar value.
    bool apply_motion(MechanicsSolver& solver) override;
    bool undo_motion(MechanicsSolver& solver) override;
    bool remove_time(MechanicsSolver& solver, SymScalar& expression) override;
    bool apply_motion_numeric(MechanicsSolver& solver) override;
    bool undo_motion_numeric() override;
    bool propagate_delete_mark() override { return TakeDeleteMarkFrom(constraint(), nullptr); }

    void SetVelocity(const SymScalar& value) { StoreParameter(velocity, numericVelocity, value); }
    void SetAcceleration(const SymScalar& value) { StoreParameter(acceleration, numericAcceleration, value); }
    const SymScalar& Velocity() const { return velocity; }
    const SymScalar& Acceleration() const { return acceleration; }

    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;
    void reevaluate_values() override;

private:
    void StoreNumbers(const ZRReal& v, const ZRReal& a);

    RefCountPtr attached;
    SymScalar velocity;
    SymScalar acceleration;
    ZRReal numericVelocity;
    ZRReal numericAcceleration;
    SymScalar savedValue{0};
    ZRReal savedNumericValue{0};
    MechanicsBinding secondBinding;
};
