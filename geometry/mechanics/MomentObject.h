#pragma once

#include "geometry/mechanics/LineTorque.h"

// A moment of inertia I on a line: the inertial torque -I theta'' of the
// captured angle.
class MomentObject : public LineTorque
{
public:
    static constexpr int32_t KindCode = 121;

    MomentObject(gobject* line, const SymScalar& moment);
    int32_t kind_code() const override { return KindCode; }

    SymScalar force(const MechanicsContext& context) override;
    // Minus the moment times the numeric value of the exact angular
    // acceleration.
    ZRReal force_numeric(const MechanicsContext& context) override;
    SymScalar inertia_term(const MechanicsContext& context, const SymScalar& variable) override;

    SymScalar parameter() const override { return moment; }
    void set_parameter_value(const ZRReal& value) override;
    ZRReal parameter_value() const override { return numericMoment; }
    void SetMoment(const SymScalar& value) { StoreParameter(moment, numericMoment, value); }

private:
    SymScalar AngularAcceleration(const MechanicsContext& context) const;

    SymScalar moment;
    ZRReal numericMoment;
};
