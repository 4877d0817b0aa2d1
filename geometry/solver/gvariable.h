#pragma once

#include "geometry/solver/gSymScalar.h"
#include "geometry/solver/graph_kind.h"

class RVVariable;

// A variable of the document in the variable graph. A fixed variable keeps
// its value: no expression computes it back.
class gvariable : public gSymScalar
{
public:
    // The fixed flag is copied from the variable node.
    explicit gvariable(const SymScalar& variable);

    int32_t kind_code() const override { return graph_kind::gvariable; }
    int32_t ce_type() const override { return graph_ce_type::gvariable; }

    bool is_fixed() const { return flag_byte != 0; }
    // Sets the node's flag too, so that the algebra sees the same state.
    void set_fixed(bool fixed);
    // Sets the variable node's value and the numeric value, unless fixed.
    void set_numeric_value(ZRReal value) override;

    // A variable (weight 0) keeps its value; with one pending dependency it
    // is computed from the expression at that edge's other end.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The variable node of the exact value, or null.
    RVVariable* variable_node() const;
};
