#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar RotationalSpringDamperActuatorForceObject::force(const MechanicsContext& context)
{
    return Element()->Law(angle, MechanicsCoordinates::Derivative(angle, context.Time()));
}

ZRReal RotationalSpringDamperActuatorForceObject::force_numeric(const MechanicsContext&)
{
    return Element()->LawNumeric(numericAngle, ZRReal(0));
}
