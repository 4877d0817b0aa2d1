#pragma once

#include "geometry/mechanics/ForceObject.h"

// A torque acting on one line. Its work is T theta with theta the angle of
// the line's coefficient vector; a positive torque turns the line
// counter-clockwise. The plain class exerts no torque.
class LineTorque : public ForceObject
{
public:
    static constexpr int32_t KindCode = 107;

    explicit LineTorque(gobject* line) : ForceObject(line) {}
    int32_t kind_code() const override { return KindCode; }

    SymScalar generalized_force(const SymScalar& variable, const MechanicsContext& context) override;
    ZRReal work_numeric(const MechanicsContext& context) override;
    void capture_geometry() override;
    void capture_geometry_numeric() override;
    void substitute_in_geometry(const SymScalar& old, const SymScalar& replacement) override;
    SymScalar mass_matrix_entry(const MechanicsContext& context, const SymScalar& qi,
                                const SymScalar& qj) override;

    virtual SymScalar force(const MechanicsContext& context);
    virtual ZRReal force_numeric(const MechanicsContext& context);
    // The inertial torque's derivative by the variable; 0 unless the torque
    // carries a moment of inertia.
    virtual SymScalar inertia_term(const MechanicsContext& context, const SymScalar& variable);

    const SymScalar& CapturedAngle() const { return angle; }
    const ZRReal& CapturedNumericAngle() const { return numericAngle; }

protected:
    SymScalar angle{0};
    ZRReal numericAngle{0};
};
