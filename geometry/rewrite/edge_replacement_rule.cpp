#include "geometry/rewrite/edge_replacement_rule.h"

#include "geometry/constructions/construction.h"
#include "geometry/rewrite/pattern_objects.h"
#include "geometry/solver/constraint_engine.h"

#include <memory>
#include <utility>

edge_replacement_rule::edge_replacement_rule() = default;

edge_replacement_rule::~edge_replacement_rule() = default;

gobject* edge_replacement_rule::add_vertex(int32_t kind, int32_t ce)
{
    auto* made = new pattern_vertex(kind, ce);
    pattern_objects.prepend(made);
    pattern_order.insert(pattern_order.begin(), made);
    return made;
}

edge* edge_replacement_rule::add_link(gobject* first, gobject* second, int32_t kind)
{
    auto* made = new pattern_link(first, second, kind);
    pattern_objects.prepend(made);
    pattern_order.insert(pattern_order.begin(), made);
    return made;
}

void edge_replacement_rule::set_pattern(edge* replaced, gobject* first, gobject* second)
{
    pattern_edge = RefCountPtr(replaced);
    first_special = RefCountPtr(first);
    second_special = RefCountPtr(second);
}

edge* edge_replacement_rule::bound_edge(const gobject* pattern) const
{
    gobject* graph = bound(pattern);
    return graph && graph->is_edge() ? static_cast<edge*>(graph) : nullptr;
}

void edge_replacement_rule::set_replacement(edge* made)
{
    replacement_edge = RefCountPtr(made);
}

edge* edge_replacement_rule::replacement() const
{
    return static_cast<edge*>(as_gobject(replacement_edge));
}

bool edge_replacement_rule::match_and_apply(constraint_engine& engine, edge* graph_edge)
{
    auto* wanted = static_cast<edge*>(as_gobject(pattern_edge));
    matcher.clear();
    if (!graph_edge || !pattern_matcher::accepts(*wanted, *graph_edge) || !graph_edge->second())
        return false;
    gobject* a = graph_edge->first();
    gobject* b = graph_edge->second();
    if (!bind_endpoints(engine, graph_edge, wanted->first(), wanted->second(), a, b)
        && !bind_endpoints(engine, graph_edge, wanted->first(), wanted->second(), b, a))
        return false;
    if (commit(engine))
        return true;
    undo(engine);
    return false;
}

bool edge_replacement_rule::bind_endpoints(constraint_engine& engine, edge* graph_edge, gobject* pattern_first,
                                           gobject* pattern_second, gobject* graph_first, gobject* graph_second)
{
    if (!pattern_matcher::accepts(*pattern_first, *graph_first)
        || !pattern_matcher::accepts(*pattern_second, *graph_second))
        return false;
    // The two orders of one match share one budget.
    matcher.clear_bindings();
    matcher.bind(as_gobject(pattern_edge), graph_edge);
    matcher.bind(pattern_first, graph_first);
    matcher.bind(pattern_second, graph_second);
    if (!matcher.match(pattern_order, engine.objects()) || !check())
        return false;
    matched = graph_edge;
    apply(engine);
    if (verify(engine))
        return true;
    undo(engine);
    return false;
}

bool edge_replacement_rule::is_special(const gobject* graph_object) const
{
    for (const RefCountPtr& special : {first_special, second_special})
        if (special && bound(as_gobject(special)) == graph_object)
            return true;
    return false;
}

void edge_replacement_rule::apply(constraint_engine&)
{
    matched->set_flag(gobject::DoneFlag);
    for (gobject* end : {matched->first(), matched->second()})
        if (end)
            end->add_pending_weight(-matched->dof());
    apply_hook();
}

bool edge_replacement_rule::verify(constraint_engine&)
{
    const bool first = try_endpoint(matched->first(), first_unlocked);
    const bool second = try_endpoint(matched->second(), second_unlocked);
    return first || second;
}

bool edge_replacement_rule::try_endpoint(gobject* end, bool& unlocked)
{
    unlocked = false;
    if (!end || is_special(end))
        return false;
    if (end->has_lock(gobject::DrawnPositionLock))
    {
        end->clear_lock(gobject::DrawnPositionLock);
        end->add_pending_weight(-gobject::LockWeight);
        unlocked = true;
    }
    std::unique_ptr<construction> unused;
    if (end->try_construct(unused, false))
        return true;
    if (unlocked)
    {
        end->set_lock(gobject::DrawnPositionLock);
        end->add_pending_weight(gobject::LockWeight);
        unlocked = false;
    }
    return false;
}

void edge_replacement_rule::undo(constraint_engine&)
{
    if (!matched)
        return;
    matched->clear_flag(gobject::DoneFlag);
    for (gobject* end : {matched->first(), matched->second()})
        if (end)
            end->add_pending_weight(matched->dof());
    const std::pair<gobject*, bool*> ends[] = {{matched->first(), &first_unlocked},
                                               {matched->second(), &second_unlocked}};
    for (const auto& [end, unlocked] : ends)
        if (*unlocked)
        {
            end->set_lock(gobject::DrawnPositionLock);
            end->add_pending_weight(gobject::LockWeight);
            *unlocked = false;
        }
    matched = nullptr;
}

bool edge_replacement_rule::commit(constraint_engine& engine)
{
    if (!build_replacement())
        return false;
    edge* made = replacement();
    // An equal edge that is already registered is not added again; its
    // degrees of freedom are counted at its ends already, so only a new
    // edge adds its own.
    if (made && engine.add_object_if_new(made, true))
    {
        made->set_derived(true);
        made->first()->add_pending_weight(made->dof());
        if (made->second())
            made->second()->add_pending_weight(made->dof());
    }
    return true;
}

bool edge_replacement_rule::check() const
{
    if (!first_special || !second_special)
        return true;
    const gobject* first = bound(as_gobject(first_special));
    const gobject* second = bound(as_gobject(second_special));
    return first && second && !first->is_done() && !second->is_done() && !first->find_edge_to(second);
}
