#pragma once

#include "algebra/simplify/SymScalarFunctional.h"
#include "geometry/symedges/VectorSymEdge.h"

#include <utility>

#include <cstdint>

// A numeric edge class joined with the several-component exact-value
// protocol: the graph's variable hooks run the protocol's operations. The
// concrete class supplies its components and says what it walks.
template <class NumericEdge>
class VectorSymEdgeHooks : public NumericEdge, public VectorSymEdge
{
public:
    template <class... Args>
    explicit VectorSymEdgeHooks(int32_t count, Args&&... args)
        : NumericEdge(std::forward<Args>(args)...), VectorSymEdge(count)
    {
    }

    void register_expressions(VariableEngine& engine) override { RegisterExpressions(engine); }
    void pull_variable_values(VariableEngine& engine) override { PullValues(engine); }
    void push_numeric_values(VariableEngine& engine) override { PushValues(engine); }
    void reinsert_expressions(VariableEngine& engine) override { ReinsertExpressions(engine); }
    bool has_expression_vertex() const override { return HasExpressionVertex(); }
};
