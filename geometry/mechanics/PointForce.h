#pragma once

#include "geometry/mechanics/ForceObject.h"

// A force acting at one point. Its work is F . P with P the point's
// position; the plain class exerts no force.
class PointForce : public ForceObject
{
public:
    static constexpr int32_t KindCode = 106;

    explicit PointForce(gobject* point) : ForceObject(point) {}
    int32_t kind_code() const override { return KindCode; }

    SymScalar generalized_force(const SymScalar& variable, const MechanicsContext& context) override;
    ZRReal work_numeric(const MechanicsContext& context) override;
    void capture_geometry() override;
    void capture_geometry_numeric() override;
    void substitute_in_geometry(const SymScalar& old, const SymScalar& replacement) override;
    SymScalar mass_matrix_entry(const MechanicsContext& context, const SymScalar& qi,
                                const SymScalar& qj) override;
    bool force_on(const MechanicsContext& context, gobject* point, gobject* body, SymVector& out) override;
    bool force_on_numeric(const MechanicsContext& context, gobject* point, gobject* body,
                          s_vector& out) override;

    // The exact and numeric force vectors.
    virtual SymVector force(const MechanicsContext& context);
    virtual s_vector force_numeric(const MechanicsContext& context);
    // The inertial force's derivative by the variable; zero unless the
    // force carries a mass.
    virtual SymVector inertia_term(const MechanicsContext& context, const SymScalar& variable);

    const SymVector& CapturedPosition() const { return position; }
    const s_point& CapturedNumericPosition() const { return numericPosition; }

protected:
    SymVector position;
    s_point numericPosition{0, 0};
};
