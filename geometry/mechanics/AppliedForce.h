#pragma once

#include "geometry/mechanics/PointForce.h"

// A given constant force vector at a point. Each component has its own
// value binding: the first carries x, the second y.
class AppliedForce : public PointForce
{
public:
    static constexpr int32_t KindCode = 108;

    AppliedForce(gobject* point, const SymVector& force);
    int32_t kind_code() const override { return KindCode; }

    SymVector force(const MechanicsContext& context) override;
    s_vector force_numeric(const MechanicsContext& context) override;
    const s_vector& given_force_numeric() const { return numericForce; }
    const SymVector& GivenForce() const { return givenForce; }
    // Each component is stored; a constant one also becomes the numeric copy.
    void SetForce(const SymVector& value);

    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;
    void reevaluate_values() override;

private:
    void StoreNumericForce(const ZRReal& x, const ZRReal& y);

    SymVector givenForce;
    s_vector numericForce{0, 0};
    MechanicsBinding secondBinding;
};
