#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class edge;
class gob_list;
class gobject;

// Binds the objects of a pattern graph to objects of a constraint graph, both
// ways, and extends a partial binding to the whole pattern by backtracking.
//
// The backtracking can try very many candidates on a large, dense figure, so
// the matcher counts its attempts (one per candidate edge examined) and gives
// up, answering no match, once the budget is spent: a stuck solve must never
// freeze the program.
class pattern_matcher
{
public:
    explicit pattern_matcher(int64_t budget) : budget(budget) {}

    // Drops every binding; the count of attempts goes on.
    void clear_bindings();
    // Drops every binding and starts a fresh count of attempts.
    void clear();
    void bind(gobject* pattern, gobject* graph);
    void unbind(gobject* pattern);
    // The graph object bound to the pattern object, or null.
    gobject* graph_of(const gobject* pattern) const;
    bool is_bound_in_graph(const gobject* graph) const { return to_pattern.count(graph) != 0; }

    // Extends the binding to every edge of the pattern, choosing graph edges
    // from the incident lists of bound objects (from the whole list when
    // nothing of the edge is bound yet). On failure the binding is as before.
    bool match(const std::vector<gobject*>& pattern, const gob_list& graph);

    // Whether the asking object accepts the other as its kind: equal kind
    // codes, any line-like object for a line-like one, either circle class
    // for a circle.
    static bool accepts(const gobject& asking, const gobject& other);

    int64_t attempts() const { return spent; }
    bool exhausted() const { return spent >= budget; }

private:
    edge* next_pattern_edge(const std::vector<gobject*>& pattern) const;
    std::vector<gobject*> candidates(const edge& wanted, const gob_list& graph) const;
    // Binds the candidate and the wanted pattern edge's unbound ends; on
    // failure nothing stays bound. The ends it bound are appended.
    bool try_candidate(edge* wanted, edge* candidate, std::vector<gobject*>& bound_ends);
    bool bind_end(gobject* pattern_end, edge* candidate);

    int64_t budget;
    int64_t spent = 0;
    std::unordered_map<const gobject*, gobject*> to_graph;
    std::unordered_map<const gobject*, gobject*> to_pattern;
};
