#include "geometry/mechanics/Motor.h"

#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

Motor::Motor(gobject* constraint, const SymScalar& velocity, const SymScalar& acceleration)
    : attached(constraint), velocity(velocity), acceleration(acceleration), numericVelocity(velocity.Value()),
      numericAcceleration(acceleration.Value())
{
}

bool Motor::apply_motion(MechanicsSolver& solver)
{
    QuantitativeSymEdge* value = ConstraintValues::Scalar(constraint());
    if (!value)
        return false;
    savedValue = value->ExactValue();
    value->SetValue(MechanicsSolver::Moved(savedValue, velocity, acceleration, solver.Context().Time(),
                                           !solver.IsFreed(constraint())));
    return true;
}

bool Motor::undo_motion(MechanicsSolver&)
{
    QuantitativeSymEdge* value = ConstraintValues::Scalar(constraint());
    if (!value)
        return false;
    value->SetValue(savedValue);
    return true;
}

bool Motor::remove_time(MechanicsSolver& solver, SymScalar& expression)
{
    expression = expression.Substitute(solver.Context().Time(), SymScalar(0), 0);
    return true;
}

bool Motor::apply_motion_numeric(MechanicsSolver&)
{
    QuantitativeSymEdge* value = ConstraintValues::Scalar(constraint());
    if (!value)
        return false;
    // At t = 0 the motion is the value itself.
    savedNumericValue = value->NumericValue();
    value->SetNumericValue(savedNumericValue);
    return true;
}

bool Motor::undo_motion_numeric()
{
    QuantitativeSymEdge* value = ConstraintValues::Scalar(constraint());
    if (!value)
        return false;
    value->SetNumericValue(savedNumericValue);
    return true;
}

void Motor::register_expressions(VariableEngine& engine)
{
    binding.Bind(engine, velocity);
    secondBinding.Bind(engine, acceleration);
    push_numeric_values(engine);
}

void Motor::pull_variable_values(VariableEngine&)
{
    ZRReal v = numericVelocity;
    ZRReal a = numericAcceleration;
    const bool pulled = binding.Pull(v) | secondBinding.Pull(a);
    if (pulled)
        StoreNumbers(v, a);
    else
        reevaluate_values();
}

void Motor::push_numeric_values(VariableEngine&)
{
    binding.Push(numericVelocity);
    secondBinding.Push(numericAcceleration);
}

void Motor::reevaluate_values()
{
    StoreNumbers(MechanicsCoordinates::Evaluated(velocity), MechanicsCoordinates::Evaluated(acceleration));
}

void Motor::StoreNumbers(const ZRReal& v, const ZRReal& a)
{
    velocity.SetValue(v);
    acceleration.SetValue(a);
    numericVelocity = v;
    numericAcceleration = a;
}
