#pragma once

#include "algebra/scalar/SymScalar.h"
#include "numeric/ZRFunction.h"

// The numeric function x -> the expression's value with its variable set
// to x: how a graph samples an exact expression of one variable.
class SymScalarFunction : public ZRFunction
{
public:
    SymScalarFunction(const SymScalar& expression, const SymScalar& variable)
        : expression(expression), variable(variable)
    {
    }

    ZRReal Evaluate(ZRReal x) override { return expression.EvaluateAt(variable, x); }
    std::unique_ptr<ZRFunction> Clone() const override
    {
        return std::make_unique<SymScalarFunction>(expression, variable);
    }

private:
    SymScalar expression;
    SymScalar variable;
};
