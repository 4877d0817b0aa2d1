#include "geometry/mechanics/AppliedForce.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

AppliedForce::AppliedForce(gobject* point, const SymVector& force)
    : PointForce(point), givenForce(force), numericForce(force.ToNumericVector())
{
}

SymVector AppliedForce::force(const MechanicsContext&)
{
    return givenForce;
}

s_vector AppliedForce::force_numeric(const MechanicsContext&)
{
    return numericForce;
}

void AppliedForce::SetForce(const SymVector& value)
{
    SymScalar x = givenForce.X();
    SymScalar y = givenForce.Y();
    ZRReal nx = numericForce.x;
    ZRReal ny = numericForce.y;
    StoreParameter(x, nx, value.X());
    StoreParameter(y, ny, value.Y());
    givenForce = SymVector(x, y);
    numericForce = s_vector(nx, ny);
}

void AppliedForce::register_expressions(VariableEngine& engine)
{
    SymScalar x = givenForce.X();
    SymScalar y = givenForce.Y();
    binding.Bind(engine, x);
    secondBinding.Bind(engine, y);
    givenForce = SymVector(x, y);
    push_numeric_values(engine);
}

void AppliedForce::pull_variable_values(VariableEngine&)
{
    ZRReal x;
    ZRReal y;
    if (binding.Pull(x) && secondBinding.Pull(y))
        StoreNumericForce(x, y);
    else
        reevaluate_values();
}

void AppliedForce::push_numeric_values(VariableEngine&)
{
    binding.Push(numericForce.x);
    secondBinding.Push(numericForce.y);
}

void AppliedForce::reevaluate_values()
{
    const s_vector value = MechanicsCoordinates::Evaluated(givenForce);
    StoreNumericForce(value.x, value.y);
}

void AppliedForce::StoreNumericForce(const ZRReal& x, const ZRReal& y)
{
    numericForce = s_vector(x, y);
    givenForce.Representation().SetValues(x, y);
}
