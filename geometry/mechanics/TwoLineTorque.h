#pragma once

#include "geometry/mechanics/ForceObject.h"

// A torque between two lines. Its work is T phi with phi the angle from the
// first line's coefficient vector to the second's: a positive torque opens
// the angle. The plain class exerts no torque.
class TwoLineTorque : public ForceObject
{
public:
    static constexpr int32_t KindCode = 111;

    TwoLineTorque(gobject* first, gobject* second) : ForceObject(first), second(second) {}
    int32_t kind_code() const override { return KindCode; }
    gobject* second_object() const { return as_gobject(second); }

    SymScalar generalized_force(const SymScalar& variable, const MechanicsContext& context) override;
    ZRReal work_numeric(const MechanicsContext& context) override;
    void capture_geometry() override;
    void capture_geometry_numeric() override;
    void substitute_in_geometry(const SymScalar& old, const SymScalar& replacement) override;
    bool propagate_delete_mark() override;

    virtual SymScalar force(const MechanicsContext& context);
    virtual ZRReal force_numeric(const MechanicsContext& context);

    const SymScalar& CapturedAngle() const { return angle; }

protected:
    RefCountPtr second;
    SymScalar angle{0};
    ZRReal numericAngle{0};
};
