#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar RotationalSpringDamperActuatorForceObject::force(const MechanicsContext& context)
{
    if (!Element())
        return SymScalar(0);
    return Element()->Law(angle, MechanicsCoordinates::Derivative(angle, context.Time()));
}

ZRReal RotationalSpringDamperActuatorForceObject::force_numeric(const MechanicsContext&)
{
    if (!Element())
        return ZRReal(0);
    return Element()->LawNumeric(numericAngle, ZRReal(0));
}
