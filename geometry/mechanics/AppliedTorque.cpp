#include "geometry/mechanics/AppliedTorque.h"

AppliedTorque::AppliedTorque(gobject* line, const SymScalar& torque)
    : LineTorque(line), torque(torque), numericTorque(torque.Value())
{
}

void AppliedTorque::set_parameter_value(const ZRReal& value)
{
    torque.SetValue(value);
    numericTorque = value;
}
