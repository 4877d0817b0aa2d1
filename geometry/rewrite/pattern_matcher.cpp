#include "geometry/rewrite/pattern_matcher.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/graph_kind.h"

namespace
{
bool is_circle_kind(int32_t kind)
{
    return kind == graph_kind::gbasic_circle || kind == graph_kind::gcircle;
}

int32_t bound_end_count(const pattern_matcher& matcher, const edge& pattern)
{
    int32_t count = 0;
    for (const gobject* end : {pattern.first(), pattern.second()})
        if (end && matcher.graph_of(end))
            ++count;
    return count;
}
} // namespace

void pattern_matcher::clear_bindings()
{
    to_graph.clear();
    to_pattern.clear();
}

void pattern_matcher::clear()
{
    clear_bindings();
    spent = 0;
}

void pattern_matcher::bind(gobject* pattern, gobject* graph)
{
    to_graph[pattern] = graph;
    to_pattern[graph] = pattern;
}

void pattern_matcher::unbind(gobject* pattern)
{
    auto found = to_graph.find(pattern);
    if (found == to_graph.end())
        return;
    to_pattern.erase(found->second);
    to_graph.erase(found);
}

gobject* pattern_matcher::graph_of(const gobject* pattern) const
{
    auto found = to_graph.find(pattern);
    return found == to_graph.end() ? nullptr : found->second;
}

bool pattern_matcher::accepts(const gobject& asking, const gobject& other)
{
    if (asking.ce_type() == graph_ce_type::gline)
        return other.ce_type() == graph_ce_type::gline;
    if (is_circle_kind(asking.kind_code()))
        return is_circle_kind(other.kind_code());
    return asking.kind_code() == other.kind_code();
}

edge* pattern_matcher::next_pattern_edge(const std::vector<gobject*>& pattern) const
{
    edge* best = nullptr;
    int32_t best_bound = -1;
    for (gobject* object : pattern)
    {
        if (!object->is_edge() || graph_of(object))
            continue;
        auto* candidate = static_cast<edge*>(object);
        const int32_t bound = bound_end_count(*this, *candidate);
        if (bound > best_bound)
        {
            best = candidate;
            best_bound = bound;
        }
    }
    return best;
}

std::vector<gobject*> pattern_matcher::candidates(const edge& wanted, const gob_list& graph) const
{
    for (const gobject* end : {wanted.first(), wanted.second()})
        if (gobject* host = end ? graph_of(end) : nullptr)
        {
            const std::vector<edge*> incident = host->live_edges();
            return std::vector<gobject*>(incident.begin(), incident.end());
        }
    return graph.live();
}

bool pattern_matcher::match(const std::vector<gobject*>& pattern, const gob_list& graph)
{
    edge* wanted = next_pattern_edge(pattern);
    if (!wanted)
        return true;
    for (gobject* object : candidates(*wanted, graph))
    {
        if (exhausted())
            return false;
        ++spent;
        if (!object->is_edge())
            continue;
        std::vector<gobject*> bound_ends;
        if (!try_candidate(wanted, static_cast<edge*>(object), bound_ends))
            continue;
        if (match(pattern, graph))
            return true;
        for (gobject* end : bound_ends)
            unbind(end);
        unbind(wanted);
    }
    return false;
}

bool pattern_matcher::try_candidate(edge* wanted, edge* candidate, std::vector<gobject*>& bound_ends)
{
    if (!accepts(*wanted, *candidate) || is_bound_in_graph(candidate) || candidate->is_done())
        return false;
    int32_t unbound_wanted = 0;
    for (gobject* end : {wanted->first(), wanted->second()})
    {
        if (!end)
            continue;
        const gobject* graph_end = graph_of(end);
        if (!graph_end)
            ++unbound_wanted;
        else if (graph_end != candidate->first() && graph_end != candidate->second())
            return false;
    }
    int32_t unbound_candidate = 0;
    for (const gobject* end : {candidate->first(), candidate->second()})
        if (end && !is_bound_in_graph(end))
            ++unbound_candidate;
    if (unbound_candidate < unbound_wanted)
        return false;
    bind(wanted, candidate);
    for (gobject* end : {wanted->first(), wanted->second()})
    {
        if (!end || graph_of(end))
            continue;
        if (!bind_end(end, candidate))
        {
            for (gobject* done : bound_ends)
                unbind(done);
            bound_ends.clear();
            unbind(wanted);
            return false;
        }
        bound_ends.push_back(end);
    }
    return true;
}

bool pattern_matcher::bind_end(gobject* pattern_end, edge* candidate)
{
    for (gobject* graph_end : {candidate->first(), candidate->second()})
        if (graph_end && !is_bound_in_graph(graph_end) && accepts(*graph_end, *pattern_end))
        {
            bind(pattern_end, graph_end);
            return true;
        }
    return false;
}
