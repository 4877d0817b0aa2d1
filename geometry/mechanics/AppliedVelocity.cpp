#include "geometry/mechanics/AppliedVelocity.h"

#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/symedges/VectorSymEdge.h"

AppliedVelocity::AppliedVelocity(gobject* constraint, const SymVector& velocity,
                                 const SymVector& acceleration)
    : attached(constraint), velocity(velocity), acceleration(acceleration),
      numericVelocity(velocity.ToNumericVector()), numericAcceleration(acceleration.ToNumericVector())
{
}

bool AppliedVelocity::apply_motion(MechanicsSolver& solver)
{
    VectorSymEdge* value = ConstraintValues::Vector(constraint());
    if (!value)
        return false;
    savedValue = SymVector(value->Component(0), value->Component(1));
    const SymScalar t = solver.Context().Time();
    const bool accelerate = !solver.IsFreed(constraint());
    // A component whose velocity and acceleration are both 0 stays as it is.
    value->SetComponent(
        0, MechanicsSolver::Moved(savedValue.X(), velocity.X(), acceleration.X(), t, accelerate));
    value->SetComponent(
        1, MechanicsSolver::Moved(savedValue.Y(), velocity.Y(), acceleration.Y(), t, accelerate));
    return true;
}

bool AppliedVelocity::undo_motion(MechanicsSolver&)
{
    VectorSymEdge* value = ConstraintValues::Vector(constraint());
    if (!value)
        return false;
    value->SetComponent(0, savedValue.X());
    value->SetComponent(1, savedValue.Y());
    return true;
}

bool AppliedVelocity::remove_time(MechanicsSolver& solver, SymScalar& expression)
{
    expression = expression.Substitute(solver.Context().Time(), SymScalar(0), 0);
    return true;
}

bool AppliedVelocity::apply_motion_numeric(MechanicsSolver&)
{
    VectorSymEdge* value = ConstraintValues::Vector(constraint());
    if (!value)
        return false;
    savedNumericValue = s_vector(value->NumericComponent(0), value->NumericComponent(1));
    value->SetNumericValues({savedNumericValue.x, savedNumericValue.y});
    return true;
}

bool AppliedVelocity::undo_motion_numeric()
{
    VectorSymEdge* value = ConstraintValues::Vector(constraint());
    if (!value)
        return false;
    value->SetNumericValues({savedNumericValue.x, savedNumericValue.y});
    return true;
}

std::array<SymScalar, 4> AppliedVelocity::Parameters() const
{
    return {velocity.X(), velocity.Y(), acceleration.X(), acceleration.Y()};
}

void AppliedVelocity::register_expressions(VariableEngine& engine)
{
    std::array<SymScalar, 4> parameters = Parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        bindings[i].Bind(engine, parameters[i]);
    velocity = SymVector(parameters[0], parameters[1]);
    acceleration = SymVector(parameters[2], parameters[3]);
    push_numeric_values(engine);
}

void AppliedVelocity::pull_variable_values(VariableEngine&)
{
    std::array<ZRReal, 4> numbers = {numericVelocity.x, numericVelocity.y, numericAcceleration.x,
                                     numericAcceleration.y};
    bool pulled = false;
    for (size_t i = 0; i < numbers.size(); ++i)
        pulled = bindings[i].Pull(numbers[i]) || pulled;
    if (pulled)
        StoreNumbers(numbers);
    else
        reevaluate_values();
}

void AppliedVelocity::push_numeric_values(VariableEngine&)
{
    const std::array<ZRReal, 4> numbers = {numericVelocity.x, numericVelocity.y, numericAcceleration.x,
                                           numericAcceleration.y};
    for (size_t i = 0; i < numbers.size(); ++i)
        bindings[i].Push(numbers[i]);
}

void AppliedVelocity::reevaluate_values()
{
    const std::array<SymScalar, 4> parameters = Parameters();
    StoreNumbers(
        {MechanicsCoordinates::Evaluated(parameters[0]), MechanicsCoordinates::Evaluated(parameters[1]),
         MechanicsCoordinates::Evaluated(parameters[2]), MechanicsCoordinates::Evaluated(parameters[3])});
}

void AppliedVelocity::StoreNumbers(const std::array<ZRReal, 4>& numbers)
{
    numericVelocity = s_vector(numbers[0], numbers[1]);
    numericAcceleration = s_vector(numbers[2], numbers[3]);
    velocity.Representation().SetValues(numbers[0], numbers[1]);
    acceleration.Representation().SetValues(numbers[2], numbers[3]);
}

void AppliedVelocity::SetValues(const SymVector& newVelocity, const SymVector& newAcceleration)
{
    velocity = newVelocity;
    acceleration = newAcceleration;
    numericVelocity = velocity.ToNumericVector();
    numericAcceleration = acceleration.ToNumericVector();
}
