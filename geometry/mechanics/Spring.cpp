#include "geometry/mechanics/Spring.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

Spring::Spring(const SymScalar& restLength, const SymScalar& stiffness)
    : restLength(restLength), stiffness(stiffness), numericRestLength(restLength.Value()),
      numericStiffness(stiffness.Value())
{
}

SymScalar Spring::Law(const SymScalar& d) const
{
    return -(stiffness * (d - restLength));
}

ZRReal Spring::LawNumeric(const ZRReal& d) const
{
    return (numericStiffness * (d - numericRestLength)).Negated();
}

void Spring::register_expressions(VariableEngine& engine)
{
    binding.Bind(engine, stiffness);
    secondBinding.Bind(engine, restLength);
    push_numeric_values(engine);
}

void Spring::pull_variable_values(VariableEngine&)
{
    ZRReal k = numericStiffness;
    ZRReal l = numericRestLength;
    const bool pulled = binding.Pull(k) | secondBinding.Pull(l);
    if (pulled)
        StoreNumbers(k, l);
    else
        reevaluate_values();
}

void Spring::push_numeric_values(VariableEngine&)
{
    binding.Push(numericStiffness);
    secondBinding.Push(numericRestLength);
}

void Spring::reevaluate_values()
{
    StoreNumbers(MechanicsCoordinates::Evaluated(stiffness), MechanicsCoordinates::Evaluated(restLength));
}

void Spring::StoreNumbers(const ZRReal& k, const ZRReal& l)
{
    stiffness.SetValue(k);
    restLength.SetValue(l);
    numericStiffness = k;
    numericRestLength = l;
}
