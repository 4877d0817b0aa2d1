#include "geometry/solver/gexpression.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/solver/construct_gexpression.h"
#include "geometry/solver/gvariable.h"
#include "geometry/solver/variable_expression_dependency.h"

gexpression::gexpression(const SymScalar& expression) : gSymScalar(expression) {}

void gexpression::set_numeric_value(ZRReal value)
{
    exact.SetCachedValue(value);
    numeric = value;
}

std::vector<variable_expression_dependency*> gexpression::pending_dependencies() const
{
    std::vector<variable_expression_dependency*> dependencies;
    for (edge* incident : pending_edges())
        dependencies.push_back(static_cast<variable_expression_dependency*>(incident));
    return dependencies;
}

void gexpression::reset()
{
    gSymScalar::reset();
    flag_byte = 0;
    for (edge* incident : live_edges())
        static_cast<variable_expression_dependency*>(incident)->restore_direction();
}

bool gexpression::is_ready() const
{
    if (is_released() || pending_weight() <= 1)
        return true;
    if (has_lock(HardFixLock | DrawnPositionLock))
        return false;
    int32_t free_neighbours = 0;
    for (variable_expression_dependency* dependency : pending_dependencies())
    {
        const auto* variable = static_cast<const gvariable*>(dependency->OtherEnd(this));
        if (!variable->is_fixed() && variable->pending_weight() <= 1)
            ++free_neighbours;
    }
    return free_neighbours <= 1;
}

bool gexpression::try_construct(std::unique_ptr<construction>& out, bool build)
{
    bool ready = is_ready();
    for (variable_expression_dependency* dependency : pending_dependencies())
    {
        if (!dependency->can_compute(this))
            return false;
        if (!dependency->is_source(this))
            ready = true;
    }
    if (ready)
    {
        if (build)
        {
            if (pending_weight() == 0)
                out = std::make_unique<null_construction>(this);
            else
                out = std::make_unique<construct_gexpression>(this);
        }
        return true;
    }
    // A locked expression with two pending degrees keeps its value, and its
    // variables are solved to match it.
    if (!has_lock(HardFixLock | DrawnPositionLock) || pending_weight() != 2)
        return false;
    if (build)
        out = std::make_unique<null_construction>(this);
    return true;
}

void gexpression::on_edge_removed(edge*, constraint_engine&, bool)
{
    flag_byte = 1;
    for (variable_expression_dependency* dependency : pending_dependencies())
        dependency->set_direction(1);
    if (has_lock(DrawnPositionLock))
    {
        clear_lock(DrawnPositionLock);
        add_pending_weight(-LockWeight);
    }
}
