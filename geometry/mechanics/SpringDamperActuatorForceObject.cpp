#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar SpringDamperActuatorForceObject::force(const MechanicsContext& context)
{
    return Element()->Law(distance, MechanicsCoordinates::Derivative(distance, context.Time()));
}

ZRReal SpringDamperActuatorForceObject::force_numeric(const MechanicsContext&)
{
    return Element()->LawNumeric(numericDistance, ZRReal(0));
}
