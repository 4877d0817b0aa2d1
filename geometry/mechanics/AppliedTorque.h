#pragma once

#include "geometry/mechanics/LineTorque.h"

// A given constant torque on a line.
class AppliedTorque : public LineTorque
{
public:
    static constexpr int32_t KindCode = 109;

    AppliedTorque(gobject* line, const SymScalar& torque);
    int32_t kind_code() const override { return KindCode; }

    SymScalar force(const MechanicsContext&) override { return torque; }
    ZRReal force_numeric(const MechanicsContext&) override { return torque.Value(); }

    SymScalar parameter() const override { return torque; }
    void set_parameter_value(const ZRReal& value) override;
    ZRReal parameter_value() const override { return numericTorque; }
    void SetTorque(const SymScalar& value) { StoreParameter(torque, numericTorque, value); }

private:
    SymScalar torque;
    ZRReal numericTorque;
};
