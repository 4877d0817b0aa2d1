#include "geometry/symedges/SymParametricEquations.h"

SymParametricEquations::SymParametricEquations(gobject* curve, const SymScalar& x, const SymScalar& y,
                                               const SymScalar& third)
    : SymExpressionParameters(curve, {x, y, third}, 2)
{
}
