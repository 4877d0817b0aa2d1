#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// The base of everything that exerts a force or torque on the figure. Its
// exact coordinate (a point's position, a line's angle, a distance or an
// angle between lines) is the quantity through which it does work; the
// solver captures it while the prescribed motions are applied, so that the
// captured copy depends on the time.
class ForceObject : public MechanicsObject
{
public:
    explicit ForceObject(gobject* attached);

    gobject* attached_object() const { return as_gobject(attached); }

    // The force's share of the generalized force conjugate to the variable:
    // the force times the derivative of its live coordinate.
    virtual SymScalar generalized_force(const SymScalar& variable, const MechanicsContext& context) = 0;
    // The numeric force times its live numeric coordinate.
    virtual ZRReal work_numeric(const MechanicsContext& context) = 0;
    virtual void capture_geometry() = 0;
    virtual void capture_geometry_numeric() = 0;
    // Replaces a sub-expression in the captured exact coordinate.
    virtual void substitute_in_geometry(const SymScalar& old, const SymScalar& replacement) = 0;
    // The force's share of the mass matrix; 0 unless it carries inertia.
    virtual SymScalar mass_matrix_entry(const MechanicsContext& context, const SymScalar& qi,
                                        const SymScalar& qj);

    bool propagate_delete_mark() override;

protected:
    RefCountPtr attached;
};
