#pragma once

#include "geometry/mechanics/MechanicsObject.h"

#include <array>

// A prescribed motion of a vector-valued constraint (coordinates, vector
// difference): while the solver applies it the constraint's value becomes
// value + t v + (t^2 / 2) a, the acceleration left out when the constraint
// is freed. Four value bindings carry v.x, v.y, a.x and a.y.
class AppliedVelocity : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 122;

    AppliedVelocity(gobject* constraint, const SymVector& velocity, const SymVector& acceleration);
    int32_t kind_code() const override { return KindCode; }
    gobject* constraint() const { return as_gobject(attached); }

    // Each answers false, changing nothing, when the constraint has no
    // vector value.
    bool apply_motion(MechanicsSolver& solver) override;
    bool undo_motion(MechanicsSolver& solver) override;
    bool remove_time(MechanicsSolver& solver, SymScalar& expression) override;
    bool apply_motion_numeric(MechanicsSolver& solver) override;
    bool undo_motion_numeric() override;
    bool propagate_delete_mark() override { return TakeDeleteMarkFrom(constraint(), nullptr); }

    const SymVector& Velocity() const { return velocity; }
    const SymVector& Acceleration() const { return acceleration; }
    const s_vector& NumericVelocity() const { return numericVelocity; }
    const s_vector& NumericAcceleration() const { return numericAcceleration; }
    // The exact vectors and their numeric copies together.
    void SetValues(const SymVector& newVelocity, const SymVector& newAcceleration);

    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;
    void reevaluate_values() override;

private:
    // v.x, v.y, a.x, a.y.
    std::array<SymScalar, 4> Parameters() const;
    void StoreNumbers(const std::array<ZRReal, 4>& numbers);

    RefCountPtr attached;
    SymVector velocity;
    SymVector acceleration;
    s_vector numericVelocity;
    s_vector numericAcceleration;
    SymVector savedValue;
    s_vector savedNumericValue{0, 0};
    std::array<MechanicsBinding, 4> bindings;
};
