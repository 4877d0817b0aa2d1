#include "geometry/mechanics/MomentObject.h"

#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"

MomentObject::MomentObject(gobject* line, const SymScalar& moment)
    : LineTorque(line), moment(moment), numericMoment(moment.Value())
{
}

SymScalar MomentObject::AngularAcceleration(const MechanicsContext& context) const
{
    const SymScalar t = context.Time();
    return MechanicsCoordinates::Derivative(MechanicsCoordinates::Derivative(angle, t), t);
}

SymScalar MomentObject::force(const MechanicsContext& context)
{
    return -(context.Scaled(moment) * AngularAcceleration(context));
}

ZRReal MomentObject::force_numeric(const MechanicsContext& context)
{
    return (context.Scaled(numericMoment) * MechanicsCoordinates::Evaluated(AngularAcceleration(context)))
        .Negated();
}

SymScalar MomentObject::inertia_term(const MechanicsContext& context, const SymScalar& variable)
{
    return -(context.Scaled(moment) *
             MechanicsCoordinates::Derivative(MechanicsCoordinates::LineAngle(attached_object()), variable));
}

void MomentObject::set_parameter_value(const ZRReal& value)
{
    moment.SetValue(value);
    numericMoment = value;
}
