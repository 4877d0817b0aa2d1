#include "geometry/mechanics/MassObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

MassObject::MassObject(gobject* point, const SymScalar& mass)
    : PointForce(point), mass(mass), numericMass(mass.Value())
{
}

SymVector MassObject::Acceleration(const MechanicsContext& context) const
{
    const SymScalar t = context.Time();
    return MechanicsCoordinates::Derivative(MechanicsCoordinates::Derivative(position, t), t);
}

SymVector MassObject::force(const MechanicsContext& context)
{
    SymVector total = context.Weight(mass);
    total -= Acceleration(context) * context.Scaled(mass);
    return total;
}

s_vector MassObject::force_numeric(const MechanicsContext& context)
{
    const s_vector inertia = s_vector_scale_left(context.Scaled(numericMass),
                                                 MechanicsCoordinates::Evaluated(Acceleration(context)));
    return s_vector_sub(context.Weight(numericMass), inertia);
}

SymVector MassObject::inertia_term(const MechanicsContext& context, const SymScalar& variable)
{
    const SymVector moved =
        MechanicsCoordinates::Derivative(MechanicsCoordinates::Position(attached_object()), variable);
    return moved * (-context.Scaled(mass));
}

void MassObject::set_parameter_value(const ZRReal& value)
{
    mass.SetValue(value);
    numericMass = value;
}
