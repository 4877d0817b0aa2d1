#include "geometry/symedges/SymExpressionParameters.h"

#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/symedges/ParametrizedObject.h"

SymExpressionParameters::SymExpressionParameters(gobject* object, std::vector<SymScalar> given,
                                                 int32_t parameters)
    : edge(object, nullptr), VectorSymEdge(0), expressions(std::move(given)),
      with_parameters(static_cast<size_t>(parameters))
{
    const auto* curve = dynamic_cast<const ParametrizedObject*>(object);
    OrderedSymScalarList found;
    for (size_t i = 0; i < with_parameters && i < expressions.size(); ++i)
    {
        if (curve)
            expressions[i].CollectVariablesExcept(found, curve->OwnVariable());
        else
            expressions[i].CollectVariables(found);
    }
    SymScalar variable;
    while (found.PopFront(variable))
        variables.push_back(variable);
    Resize(static_cast<int32_t>(variables.size()));
}

void SymExpressionParameters::register_expressions(VariableEngine& engine)
{
    RegisterExpressions(engine);
    // The held variables become the engine's instances too, so that the
    // numbers they are given reach the consolidated expressions.
    for (size_t i = 0; i < with_parameters && i < expressions.size(); ++i)
        engine.ConsolidateNames(expressions[i]);
    for (SymScalar& variable : variables)
        engine.ConsolidateNames(variable);
}

void SymExpressionParameters::walk_expressions(SymScalarFunctional& functional)
{
    for (size_t i = 0; i < with_parameters && i < expressions.size(); ++i)
        functional.Walk(expressions[i]);
}

SymScalar SymExpressionParameters::Component(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= variables.size())
        return SymScalar();
    return variables[static_cast<size_t>(index)];
}

void SymExpressionParameters::SetComponent(int32_t index, SymScalar component)
{
    if (index < 0 || static_cast<size_t>(index) >= variables.size())
        return;
    const SymScalar& variable = variables[static_cast<size_t>(index)];
    for (size_t i = 0; i < with_parameters && i < expressions.size(); ++i)
        expressions[i] = expressions[i].Substitute(variable, component, 0);
}

ZRReal SymExpressionParameters::NumericComponent(int32_t index) const
{
    const auto* curve = dynamic_cast<const ParametrizedObject*>(first());
    return curve ? curve->ParameterValue(index) : ZRReal(0);
}

void SymExpressionParameters::SetNumericValues(const std::vector<ZRReal>& values)
{
    for (size_t i = 0; i < variables.size() && i < values.size(); ++i)
        variables[i].SetValue(values[i]);
    for (size_t i = 0; i < with_parameters && i < expressions.size(); ++i)
        expressions[i].Reevaluate();
}
