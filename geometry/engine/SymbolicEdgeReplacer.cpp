#include "geometry/engine/SymbolicEdgeReplacer.h"

#include "geometry/rewrite/replacement_rules.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"

SymbolicEdgeReplacer::SymbolicEdgeReplacer()
{
    rules.push_back(std::make_unique<sym_replace_dist_between_center_and_circumference_point>());
    rules.push_back(std::make_unique<c_concentric_incidentl_rule>());
    rules.push_back(std::make_unique<p_dp_dp_online_replacement_rule>());
    rules.push_back(std::make_unique<line_angle_angle_replacement_rule>());
    rules.push_back(std::make_unique<rectangle_side_length_replacement_rule>());
    rules.push_back(std::make_unique<l_through_two_ngon_points_rule>());
    rules.push_back(std::make_unique<angle_to_same_line_replacement_rule>());
}

SymbolicEdgeReplacer::~SymbolicEdgeReplacer() = default;

bool SymbolicEdgeReplacer::replace(constraint_engine& engine)
{
    return replace_edges(engine);
}

bool SymbolicEdgeReplacer::replace_edges(constraint_engine& engine)
{
    spent = 0;
    for (gobject* object : engine.objects().live())
    {
        if (!object->is_edge() || object->is_done())
            continue;
        if (try_rules(engine, static_cast<edge*>(object)))
            return true;
        if (spent >= MaxAttemptsPerPass)
            return false;
    }
    return false;
}

bool SymbolicEdgeReplacer::try_rules(constraint_engine& engine, edge* candidate)
{
    for (const std::unique_ptr<edge_replacement_rule>& rule : rules)
    {
        const bool rewritten = rule->match_and_apply(engine, candidate);
        spent += rule->attempts();
        if (rewritten)
            return true;
    }
    return false;
}
