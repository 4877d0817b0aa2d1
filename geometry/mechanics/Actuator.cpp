#include "geometry/mechanics/Actuator.h"

Actuator::Actuator(const SymScalar& force, const SymScalar& distanceVariable,
                   const SymScalar& velocityVariable)
    : force(force), distanceVariable(distanceVariable), velocityVariable(velocityVariable),
      numericForce(force.Value())
{
}

SymScalar Actuator::Law(const SymScalar& d, const SymScalar& rate) const
{
    return force.Substitute(distanceVariable, d, 0).Substitute(velocityVariable, rate, 0);
}

ZRReal Actuator::LawNumeric(const ZRReal& d, const ZRReal& rate) const
{
    const SymScalar variables[] = {distanceVariable, velocityVariable};
    const ZRReal values[] = {d, rate};
    return force.EvaluateAtValues(variables, values, 2);
}

SymScalar Actuator::parameter() const
{
    return Law(SymScalar(1), SymScalar(1));
}
