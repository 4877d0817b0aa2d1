#include "geometry/mechanics/SpringDamperActuator.h"

SpringDamperActuator::SpringDamperActuator(Spring* spring, Damper* damper, Actuator* actuator)
    : spring(spring), damper(damper), actuator(actuator), springPresent(spring != nullptr),
      damperPresent(damper != nullptr), actuatorPresent(actuator != nullptr)
{
}

void SpringDamperActuator::SetPresence(bool withSpring, bool withDamper, bool withActuator)
{
    springPresent = withSpring;
    damperPresent = withDamper;
    actuatorPresent = withActuator;
}

std::vector<MechanicsObject*> SpringDamperActuator::PresentLaws() const
{
    std::vector<MechanicsObject*> laws;
    if (springPresent && GetSpring())
        laws.push_back(GetSpring());
    if (damperPresent && GetDamper())
        laws.push_back(GetDamper());
    if (actuatorPresent && GetActuator())
        laws.push_back(GetActuator());
    return laws;
}

SymScalar SpringDamperActuator::Law(const SymScalar& d, const SymScalar& rate) const
{
    SymScalar total(0);
    if (springPresent && GetSpring())
        total += GetSpring()->Law(d);
    if (damperPresent && GetDamper())
        total += GetDamper()->Law(rate);
    if (actuatorPresent && GetActuator())
        total += GetActuator()->Law(d, rate);
    return total;
}

ZRReal SpringDamperActuator::LawNumeric(const ZRReal& d, const ZRReal& rate) const
{
    ZRReal total(0);
    if (springPresent && GetSpring())
        total = total + GetSpring()->LawNumeric(d);
    if (damperPresent && GetDamper())
        total = total + GetDamper()->LawNumeric(rate);
    if (actuatorPresent && GetActuator())
        total = total + GetActuator()->LawNumeric(d, rate);
    return total;
}

void SpringDamperActuator::register_expressions(VariableEngine& engine)
{
    for (MechanicsObject* law : PresentLaws())
        law->register_expressions(engine);
}

void SpringDamperActuator::pull_variable_values(VariableEngine& engine)
{
    for (MechanicsObject* law : PresentLaws())
        law->pull_variable_values(engine);
}

void SpringDamperActuator::push_numeric_values(VariableEngine& engine)
{
    for (MechanicsObject* law : PresentLaws())
        law->push_numeric_values(engine);
}

void SpringDamperActuator::reevaluate_values()
{
    for (MechanicsObject* law : PresentLaws())
        law->reevaluate_values();
}
