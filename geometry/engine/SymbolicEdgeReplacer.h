#pragma once

#include "geometry/solver/EdgeReplacer.h"

#include <cstdint>
#include <memory>
#include <vector>

class edge;
class edge_replacement_rule;

// The replacer of the main engine of a figure: asked when the peeling is
// stuck, it rewrites one constraint edge into an equivalent one the peeling
// can use, by the first of its rules that matches. Edges are tried in the
// engine's list order, the rules in their fixed order on each edge.
class SymbolicEdgeReplacer : public EdgeReplacer
{
public:
    // All the rules together examine at most this many candidate edges in
    // one pass over the graph; the pass then gives up, and the solve goes on
    // to its later fallbacks.
    static constexpr int64_t MaxAttemptsPerPass = 1 << 16;

    SymbolicEdgeReplacer();
    ~SymbolicEdgeReplacer() override;

    bool replace(constraint_engine& engine) override;
    // Whether some edge that is not done yet was rewritten.
    bool replace_edges(constraint_engine& engine);
    // Whether some rule rewrote the edge.
    bool try_rules(constraint_engine& engine, edge* candidate);

    int32_t rule_count() const { return static_cast<int32_t>(rules.size()); }
    // How many candidates the last pass examined.
    int64_t last_pass_attempts() const { return spent; }

private:
    std::vector<std::unique_ptr<edge_replacement_rule>> rules;
    int64_t spent = 0;
};
