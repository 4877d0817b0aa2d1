#include "numeric/SymScalarMVEvaluator.h"

#include "algebra/scalar/SymScalarList.h"
#include "algebra/simplify/BookkeepingFunctionals.h"

#include <algorithm>

namespace
{
// The first count elements of the list, in order.
std::vector<SymScalar> FirstElements(const SymScalarList& list, int32_t count)
{
    std::vector<SymScalar> elements;
    elements.reserve(static_cast<size_t>(count));
    list.ForEach(
        [&](const SymScalar& element)
        {
            if (static_cast<int32_t>(elements.size()) < count)
                elements.push_back(element);
        });
    return elements;
}

// The derivative of the function with respect to the variable, with its pending operations carried out.
// The differentiation of sums and products answers 0 for a node marked independent of the variable, so
// the marks left by an earlier variable are cleared and computed afresh for this one first.
SymScalar PerformedDerivative(const SymScalar& function, const SymScalar& variable)
{
    SymScalar copy = function;
    ClearDependenciesFunctional clear;
    clear.Walk(copy);
    copy.Node()->ComputeDependence(variable);
    const SymScalar derivative = copy.Node()->Differentiate(variable);
    return derivative.Node()->Perform();
}
} // namespace

SymScalarMVEvaluator::SymScalarMVEvaluator(const SymScalarList& functions, const SymScalarList& variables)
    : functionCount(std::min(functions.Count(), variables.Count())), variableCount(functionCount),
      jacobianSize(functionCount * functionCount), variables(FirstElements(variables, variableCount)),
      functions(FirstElements(functions, functionCount))
{
    jacobian.reserve(static_cast<size_t>(jacobianSize));
    for (const SymScalar& function : this->functions)
    {
        for (const SymScalar& variable : this->variables)
            jacobian.push_back(PerformedDerivative(function, variable));
    }
}

void SymScalarMVEvaluator::Evaluate(const ZRReal* point, ZRReal* values, ZRReal* jacobianValues)
{
    for (int32_t i = 0; i < functionCount; ++i)
        values[i] =
            functions[static_cast<size_t>(i)].EvaluateAtValues(variables.data(), point, variableCount);
    for (int32_t m = 0; m < jacobianSize; ++m)
        jacobianValues[m] =
            jacobian[static_cast<size_t>(m)].EvaluateAtValues(variables.data(), point, variableCount);
}

int SymScalarMVEvaluator::Dimension() const
{
    return variableCount;
}

int SymScalarMVEvaluator::FunctionCount() const
{
    return functionCount;
}
