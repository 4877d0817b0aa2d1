#include "geometry/mechanics/LineTorque.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar LineTorque::generalized_force(const SymScalar& variable, const MechanicsContext& context)
{
    return force(context) *
           MechanicsCoordinates::Derivative(MechanicsCoordinates::LineAngle(attached_object()), variable);
}

ZRReal LineTorque::work_numeric(const MechanicsContext& context)
{
    return force_numeric(context) * MechanicsCoordinates::NumericLineAngle(attached_object());
}

void LineTorque::capture_geometry()
{
    angle = MechanicsCoordinates::LineAngle(attached_object());
}

void LineTorque::capture_geometry_numeric()
{
    numericAngle = MechanicsCoordinates::NumericLineAngle(attached_object());
}

void LineTorque::substitute_in_geometry(const SymScalar& old, const SymScalar& replacement)
{
    angle = angle.Substitute(old, replacement, 0);
}

SymScalar LineTorque::mass_matrix_entry(const MechanicsContext& context, const SymScalar& qi,
                                        const SymScalar& qj)
{
    return MechanicsCoordinates::Derivative(MechanicsCoordinates::LineAngle(attached_object()), qi) *
           inertia_term(context, qj);
}

SymScalar LineTorque::force(const MechanicsContext&)
{
    return SymScalar(0);
}

ZRReal LineTorque::force_numeric(const MechanicsContext&)
{
    return ZRReal(0);
}

SymScalar LineTorque::inertia_term(const MechanicsContext&, const SymScalar&)
{
    return SymScalar(0);
}
