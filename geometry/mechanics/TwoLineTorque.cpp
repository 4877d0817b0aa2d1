#include "geometry/mechanics/TwoLineTorque.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar TwoLineTorque::generalized_force(const SymScalar& variable, const MechanicsContext& context)
{
    return force(context) *
           MechanicsCoordinates::Derivative(
               MechanicsCoordinates::AngleBetween(attached_object(), second_object()), variable);
}

ZRReal TwoLineTorque::work_numeric(const MechanicsContext& context)
{
    return force_numeric(context) *
           MechanicsCoordinates::NumericAngleBetween(attached_object(), second_object());
}

void TwoLineTorque::capture_geometry()
{
    angle = MechanicsCoordinates::AngleBetween(attached_object(), second_object());
}

void TwoLineTorque::capture_geometry_numeric()
{
    numericAngle = MechanicsCoordinates::NumericAngleBetween(attached_object(), second_object());
}

void TwoLineTorque::substitute_in_geometry(const SymScalar& old, const SymScalar& replacement)
{
    angle = angle.Substitute(old, replacement, 0);
}

bool TwoLineTorque::propagate_delete_mark()
{
    return TakeDeleteMarkFrom(attached_object(), second_object());
}

SymScalar TwoLineTorque::force(const MechanicsContext&)
{
    return SymScalar(0);
}

ZRReal TwoLineTorque::force_numeric(const MechanicsContext&)
{
    return ZRReal(0);
}
