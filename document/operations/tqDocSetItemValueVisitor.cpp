#include "document/operations/tqDocSetItemValueVisitor.h"

#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"

namespace
{
// The new scalar carrying the number of the one it replaces, so that the
// figure does not jump before the variable engine has a number of its own.
SymScalar Replacing(const SymScalar& replacement, const SymScalar& old)
{
    return replacement.Node() != nullptr ? SymScalar(replacement.Node(), old.Value()) : replacement;
}
} // namespace

void tqDoc::SetItemValueVisitor::Visit(tqAppliedForce&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    document->SetAppliedForceValue(self, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqAppliedTorque&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    document->SetAppliedTorqueValue(self, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqMass&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    document->SetMassValue(self, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqMoment&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    document->SetMomentValue(self, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self)
{
    VisitSpringDamperActuator(item, self);
}

void tqDoc::SetItemValueVisitor::Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self)
{
    VisitSpringDamperActuator(item, self);
}

void tqDoc::SetItemValueVisitor::VisitSpringDamperActuator(tqSpringDamperActuator& item,
                                                           const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    tqSpringDamperActuatorValues values;
    item.ReadValues(values);
    const SymScalar replacement = ScalarOfExpression(value.GetExpression(0));
    switch (valueIndex)
    {
    case tqSpringDamperActuator::ActuatorPart:
    {
        SymScalar force;
        SymScalar distance;
        SymScalar velocity;
        values.GetActuator(force, distance, velocity);
        values.SetActuator(Replacing(replacement, force), distance, velocity, true);
        break;
    }
    case tqSpringDamperActuator::DamperPart:
    {
        SymScalar coefficient;
        values.GetDamper(coefficient);
        values.SetDamper(Replacing(replacement, coefficient), true);
        break;
    }
    case tqSpringDamperActuator::SpringPart:
    {
        SymScalar length;
        SymScalar constant;
        values.GetSpring(length, constant);
        values.SetSpring(length, Replacing(replacement, constant), true);
        break;
    }
    default:
        break;
    }
    document->SetSpringDamperActuatorValues(self, values, refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    SymExpression velocity;
    SymExpression acceleration;
    if (!item.GetValues(velocity, acceleration))
        return;
    if (valueIndex == 1)
        velocity = value.GetExpression(0);
    else if (valueIndex == 2)
        acceleration = value.GetExpression(0);
    // The views always follow a changed motion.
    document->SetVelocityAccelerationValues(self, velocity, acceleration, true);
    handled = true;
}
