#include "geometry/mechanics/Damper.h"

void Damper::set_parameter_value(const ZRReal& value)
{
    coefficient.SetValue(value);
    numericCoefficient = value;
}
