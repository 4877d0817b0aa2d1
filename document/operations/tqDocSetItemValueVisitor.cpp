#include "document/operations/tqDocSetItemValueVisitor.h"

#include "algebra/nodes/RValue.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqPolyLineCollection.h"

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

void tqDoc::SetItemValueVisitor::Visit(tqDistanceConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetDistanceConstraintValue, item, false);
}

void tqDoc::SetItemValueVisitor::Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetCircleRadiusConstraintValue, item, false);
}

void tqDoc::SetItemValueVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetCoordinateConstraintValue, item, false);
}

void tqDoc::SetItemValueVisitor::Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetVectorCoefficientValue, item, false);
}

void tqDoc::SetItemValueVisitor::Visit(tqDirectionConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetDirectionConstraintValue, item, item.GetDirectionKind() == tqDirection::Direction);
}

void tqDoc::SetItemValueVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetAngleConstraintValueKeepQuadrant, item, true);
}

void tqDoc::SetItemValueVisitor::Visit(tqPointProportional& item, const tqItemWeakPtr&)
{
    CallSetter(&tqDoc::SetPointProportionalValue, item, false);
}

void tqDoc::SetItemValueVisitor::Visit(tqEquationConstraint&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    value.SetAngleFlag(false);
    document->SetEquationConstraintValue(self, value, refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    value.SetAngleFlag(false);
    document->SetFunctionEquationConstraintValue(self, value, item.GetFunctionKind(), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::CallSetter(bool (tqDoc::*setter)(tqItem*, const SymExpression&, bool),
                                            tqItem& item, bool angle)
{
    if (document == nullptr)
        return;
    value.SetAngleFlag(angle);
    (document->*setter)(&item, value.GetExpression(0), refresh);
    handled = true;
}

bool tqDoc::SetItemValueVisitor::CountValue(const tqPolyLineCollection& item, SymExpression& count)
{
    const SymExpression typedValue = value.GetExpression(0);
    const auto* scalar = dynamic_cast<const SymScalar*>(typedValue.Object());
    if (scalar == nullptr)
        return false;
    SymScalar typed = *scalar;
    // A newly typed variable starts from the figure as drawn.
    if (typed.Node() != nullptr && typed.Node()->IsVariable())
        typed.SetValue(item.GetCountValue());
    value.SetAngleFlag(false);
    count = SymExpression(typed);
    return true;
}

void tqDoc::SetItemValueVisitor::Visit(tqNgon& item, const tqItemWeakPtr&)
{
    SymExpression count;
    if (document == nullptr || !CountValue(item, count))
        return;
    document->SetNgonValue(&item, count, refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqCurveApproximation& item, const tqItemWeakPtr& self)
{
    SymExpression count;
    if (document == nullptr || !CountValue(item, count))
        return;
    document->SetCurveApproximationValue(self, count, refresh);
    handled = true;
}
