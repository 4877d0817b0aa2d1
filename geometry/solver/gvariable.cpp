#include "geometry/solver/gvariable.h"

#include "algebra/nodes/RVVariable.h"
#include "geometry/solver/construct_gvariable_from_expression.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/null_variable_construction.h"
#include "geometry/solver/variable_expression_dependency.h"

gvariable::gvariable(const SymScalar& variable) : gSymScalar(variable)
{
    if (RVVariable* node = variable_node())
        flag_byte = node->IsFixed() ? 1 : 0;
}

RVVariable* gvariable::variable_node() const
{
    if (!HasType(exact, VariableTypeCode))
        return nullptr;
    return static_cast<RVVariable*>(exact.Node());
}

void gvariable::set_fixed(bool fixed)
{
    flag_byte = fixed ? 1 : 0;
    if (RVVariable* node = variable_node())
        node->SetFixed(fixed);
}

void gvariable::set_numeric_value(ZRReal value)
{
    if (is_fixed())
        return;
    exact.SetValue(value);
    numeric = value;
}

bool gvariable::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
    {
        if (build)
            out = std::make_unique<null_variable_construction>(this);
        return true;
    }
    if (pending_weight() != 1 || is_fixed())
        return false;
    const std::vector<edge*> pending = pending_edges();
    if (pending.empty())
        return false;
    auto* dependency = static_cast<variable_expression_dependency*>(pending.front());
    if (!dependency->can_compute(this))
        return false;
    if (build)
        out = std::make_unique<construct_gvariable_from_expression>(
            this, static_cast<gexpression*>(dependency->OtherEnd(this)), dependency->is_solvable());
    return true;
}
