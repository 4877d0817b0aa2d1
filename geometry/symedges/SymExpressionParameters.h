#pragma once

#include "geometry/solver/edge.h"
#include "geometry/symedges/VectorSymEdge.h"

#include <vector>

// An edge on one curve object whose exact value is one or more expressions
// (a function's definition, a curve's coordinates): each variable of the
// expressions other than the object's own variable is one component, in
// canonical order.
class SymExpressionParameters : public edge, public VectorSymEdge
{
public:
    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override { PullValues(engine); }
    void push_numeric_values(VariableEngine& engine) override { PushValues(engine); }
    void reinsert_expressions(VariableEngine& engine) override { ReinsertExpressions(engine); }
    bool has_expression_vertex() const override { return HasExpressionVertex(); }
    void walk_expressions(SymScalarFunctional& functional) override;

    // The i-th variable; past the end the exact 0.
    SymScalar Component(int32_t index) const override;
    // Every expression with the i-th variable replaced.
    void SetComponent(int32_t index, SymScalar component) override;
    // The object's current value of its i-th parameter; 0 for an object
    // that has no parameters.
    ZRReal NumericComponent(int32_t index) const override;
    // Each variable takes its number, then the expressions are re-evaluated.
    void SetNumericValues(const std::vector<ZRReal>& values) override;

protected:
    // The expressions the variables are collected from come first; further
    // ones are only kept.
    SymExpressionParameters(gobject* object, std::vector<SymScalar> expressions, int32_t with_parameters);

    const SymScalar& Expression(size_t index) const { return expressions[index]; }

private:
    std::vector<SymScalar> expressions;
    size_t with_parameters;
    std::vector<SymScalar> variables;
};
