#pragma once

#include "algebra/scalar/SymScalar.h"
#include "numeric/MVEvaluator.h"

#include <cstdint>
#include <vector>

class SymScalarList;

// A system of n symbolic functions of n symbolic variables, evaluated numerically together with its exact
// Jacobian, which is differentiated once when the evaluator is built.
class SymScalarMVEvaluator : public MVEvaluator
{
public:
    // Takes n = the smaller of the two counts: the first n functions and the first n variables, in list
    // order. Jacobian entry (i, j) is the derivative of function i with respect to variable j, with its
    // pending operations carried out.
    SymScalarMVEvaluator(const SymScalarList& functions, const SymScalarList& variables);

    // values[i] is function i and jacobian[m] Jacobian entry m (row after row) with variable k at point[k].
    // Only the variables' node values change; the expressions are not modified.
    void Evaluate(const ZRReal* point, ZRReal* values, ZRReal* jacobian) override;
    int Dimension() const override;
    int FunctionCount() const override;

private:
    int32_t functionCount;
    int32_t variableCount;
    int32_t jacobianSize;
    std::vector<SymScalar> variables;
    std::vector<SymScalar> functions;
    std::vector<SymScalar> jacobian;
};
