#pragma once

#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymExpressionParameters.h"

// A function graph defined by an exact expression in the function's own
// variable and in parameters; each parameter is one component.
class SymFunctionEquation : public SymExpressionParameters
{
public:
    // The second expression is kept beside the definition.
    SymFunctionEquation(gobject* function, const SymScalar& expression, const SymScalar& second);

    int32_t kind_code() const override { return graph_kind::function_equation; }
    int32_t ce_type() const override { return graph_ce_type::function_equation; }

    const SymScalar& Definition() const { return Expression(0); }
    const SymScalar& SecondExpression() const { return Expression(1); }
};
