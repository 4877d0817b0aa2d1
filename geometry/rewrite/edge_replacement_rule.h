#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/rewrite/pattern_matcher.h"
#include "geometry/solver/gob_list.h"

#include <cstdint>
#include <vector>

class constraint_engine;
class edge;
class gobject;

// One rewriting rule of elementary geometry: a small pattern around one
// constraint edge and an equivalent edge that the peeling can use in its
// place.
//
// A rule matches its pattern edge against a graph edge, extends the match to
// the whole pattern, checks the rule's own condition, takes the matched edge
// out of play (done, its weight released from its ends without re-offering)
// and verifies that one of its ends has become constructible. Only then does
// it build and register the replacement, flagged derived so that the next
// reset removes it and the replaced edge comes back. Whatever fails on the
// way leaves the graph as it was: done flag, weights and locks restored.
class edge_replacement_rule
{
public:
    // At most this many candidate edges are examined in one match: on a
    // large, dense figure the backtracking could otherwise run for ever.
    static constexpr int64_t MaxMatchAttempts = 4096;

    edge_replacement_rule();
    virtual ~edge_replacement_rule();
    edge_replacement_rule(const edge_replacement_rule&) = delete;
    edge_replacement_rule& operator=(const edge_replacement_rule&) = delete;

    // Whether the rule rewrote the graph edge.
    virtual bool match_and_apply(constraint_engine& engine, edge* graph_edge);
    // Takes the matched edge out of play.
    virtual void apply(constraint_engine& engine);
    // Puts the matched edge back and restores the locks that were lifted.
    virtual void undo(constraint_engine& engine);
    // Builds the replacement from the matched objects; false when none can
    // be made.
    virtual bool build_replacement() = 0;
    // Builds and registers the replacement.
    virtual bool commit(constraint_engine& engine);
    virtual bool apply_hook() { return true; }
    // The rule's condition on the matched objects. By default the objects
    // bound to the two special vertices must be not done and not yet joined.
    virtual bool check() const;

    // The edge built by the last successful rewrite, or null.
    edge* replacement() const;
    // How many candidates the last match examined.
    int64_t attempts() const { return matcher.attempts(); }

protected:
    // Pattern building, for the constructors of the rules. Pattern objects
    // are listed as they are added, each at the front.
    gobject* add_vertex(int32_t kind, int32_t ce = 0);
    edge* add_link(gobject* first, gobject* second, int32_t kind);
    void set_pattern(edge* replaced, gobject* first_special, gobject* second_special);

    // The graph object bound to a pattern object in the current match.
    gobject* bound(const gobject* pattern) const { return matcher.graph_of(pattern); }
    edge* bound_edge(const gobject* pattern) const;
    void set_replacement(edge* made);

private:
    bool bind_endpoints(constraint_engine& engine, edge* graph_edge, gobject* pattern_first, gobject* pattern_second,
                        gobject* graph_first, gobject* graph_second);
    bool verify(constraint_engine& engine);
    bool try_endpoint(gobject* end, bool& unlocked);
    bool is_special(const gobject* graph_object) const;

    gob_list pattern_objects;
    std::vector<gobject*> pattern_order;
    RefCountPtr pattern_edge;
    RefCountPtr first_special;
    RefCountPtr second_special;
    RefCountPtr replacement_edge;
    edge* matched = nullptr;
    bool first_unlocked = false;
    bool second_unlocked = false;
    pattern_matcher matcher{MaxMatchAttempts};
};
