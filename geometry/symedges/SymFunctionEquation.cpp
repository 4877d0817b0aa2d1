#include "geometry/symedges/SymFunctionEquation.h"

SymFunctionEquation::SymFunctionEquation(gobject* function, const SymScalar& expression, const SymScalar& second)
    : SymExpressionParameters(function, {expression, second}, 1)
{
}
