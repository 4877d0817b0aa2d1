#pragma once

#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymExpressionParameters.h"

// A parametric curve defined by exact x and y expressions in the curve's
// parameter and in further variables; each of those is one component.
class SymParametricEquations : public SymExpressionParameters
{
public:
    // The third expression is kept beside the two coordinates.
    SymParametricEquations(gobject* curve, const SymScalar& x, const SymScalar& y, const SymScalar& third);

    int32_t kind_code() const override { return graph_kind::parametric_equations; }
    int32_t ce_type() const override { return graph_ce_type::parametric_equations; }

    const SymScalar& X() const { return Expression(0); }
    const SymScalar& Y() const { return Expression(1); }
    const SymScalar& ThirdExpression() const { return Expression(2); }
};
