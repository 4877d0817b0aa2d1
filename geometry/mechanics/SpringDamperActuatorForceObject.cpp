#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar SpringDamperActuatorForceObject::force(const MechanicsContext& context)
{
    if (!Element())
        return SymScalar(0);
    return Element()->Law(distance, MechanicsCoordinates::Derivative(distance, context.Time()));
}

ZRReal SpringDamperActuatorForceObject::force_numeric(const MechanicsContext&)
{
    if (!Element())
        return ZRReal(0);
    return Element()->LawNumeric(numericDistance, ZRReal(0));
}
