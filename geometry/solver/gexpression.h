#pragma once

#include "geometry/solver/gSymScalar.h"
#include "geometry/solver/graph_kind.h"

#include <vector>

class variable_expression_dependency;

// An expression of the document that contains variables. Its numeric value
// is the target the geometry gives it; the variables are solved to meet it,
// or it is recomputed from them.
class gexpression : public gSymScalar
{
public:
    explicit gexpression(const SymScalar& expression);

    int32_t kind_code() const override { return graph_kind::gexpression; }
    int32_t ce_type() const override { return graph_ce_type::gexpression; }

    // Stores the target both as the exact value's cached number and as the
    // numeric value.
    void set_numeric_value(ZRReal value) override;
    bool is_released() const { return flag_byte != 0; }

    // Clears the released byte and restores every dependency's direction.
    void reset() override;
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // A released dependency turns the remaining ones towards the expression
    // and lifts the drawn-position lock.
    void on_edge_removed(edge* removed, constraint_engine& engine, bool commit) override;

    // The live dependency edges that are not done yet.
    std::vector<variable_expression_dependency*> pending_dependencies() const;

private:
    bool is_ready() const;
};
