#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/results/tqValueObjectPtr.h"

class tqSpringDamperActuator;
class tqPolyLineCollection;

// Gives the visited item a new value through the set operation of its
// class; handled tells that an operation was called, whatever it answered.
// The value index names which of an item's values changes: for a
// spring-damper-actuator 1 the actuator force, 2 the damper coefficient, 3
// the spring constant; for a velocity/acceleration 1 the velocity, 2 the
// acceleration.
class tqDoc::SetItemValueVisitor : public tqItemVisitor
{
public:
    SetItemValueVisitor(tqDoc* document, const tqValueObjectPtr& value, bool refresh, int valueIndex)
        : document(document), value(value), refresh(refresh), valueIndex(valueIndex)
    {
    }

    using tqItemVisitor::Visit;

    void Visit(tqAppliedForce& item, const tqItemWeakPtr& self) override;
    void Visit(tqAppliedTorque& item, const tqItemWeakPtr& self) override;
    void Visit(tqMass& item, const tqItemWeakPtr& self) override;
    void Visit(tqMoment& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self) override;
    // The amount of a rotation (an angle) or of a dilation (a factor).
    void Visit(tqRotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDilation& item, const tqItemWeakPtr& self) override;
    // The definition of a named expression.
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    // The quantity constraints; angles and directions take the value in
    // radians.
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) override;
    // The number of sides or points; a value that is not a scalar is
    // ignored, and a plain variable starts at the count as drawn.
    void Visit(tqNgon& item, const tqItemWeakPtr& self) override;
    void Visit(tqCurveApproximation& item, const tqItemWeakPtr& self) override;

    bool Handled() const { return handled; }

private:
    // Both kinds of spring-damper-actuator.
    void VisitSpringDamperActuator(tqSpringDamperActuator& item, const tqItemWeakPtr& self);
    // Calls the value setter on the item with the value in its angle form
    // (radians) or out of it.
    void CallSetter(bool (tqDoc::*setter)(tqItem*, const SymExpression&, bool), tqItem& item, bool angle);
    // The count of an n-gon or curve approximation as the value's scalar;
    // false when the value holds no scalar.
    bool CountValue(const tqPolyLineCollection& item, SymExpression& count);

    tqDoc* document;
    tqValueObjectPtr value;
    bool refresh;
    bool handled = false;
    int valueIndex;
};
