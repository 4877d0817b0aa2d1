#include "geometry/solver/construct_gvariable_from_expression.h"

#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"
#include "numeric/RootFinder.h"
#include "numeric/SymScalarFunction.h"

#include <cmath>

namespace
{
// Differences below this count as zero.
constexpr double Tolerance = 1e-8;

// The expression minus its target, as a function of one variable.
class OffsetFunction : public ZRFunction
{
public:
    OffsetFunction(const SymScalar& expression, const SymScalar& variable, const ZRReal& goal)
        : inner(expression, variable), goal(goal)
    {
    }
    ZRReal Evaluate(ZRReal x) override { return inner.Evaluate(x) - goal; }
    std::unique_ptr<ZRFunction> Clone() const override
    {
        return std::make_unique<OffsetFunction>(*this);
    }

private:
    SymScalarFunction inner;
    ZRReal goal;
};
} // namespace

construct_gvariable_from_expression::construct_gvariable_from_expression(gvariable* target, gexpression* source,
                                                                         bool solvable)
    : target_object(target), source_object(source), solvable(solvable)
{
}

gobject* construct_gvariable_from_expression::target() const
{
    return as_gobject(target_object);
}

bool construct_gvariable_from_expression::solve_linear(const ZRReal& goal, ZRReal& solution) const
{
    const auto* variable = static_cast<const gvariable*>(target());
    const auto* source = static_cast<const gexpression*>(as_gobject(source_object));
    const ZRReal e0 = source->exact_value().EvaluateAt(variable->exact_value(), ZRReal(0));
    const ZRReal e1 = source->exact_value().EvaluateAt(variable->exact_value(), ZRReal(1));
    const ZRReal slope = e1 - e0;
    if (!slope.IsBoundedFinite() || !e0.IsBoundedFinite() || std::fabs(slope.Value()) < Tolerance)
        return false;
    solution = ZRReal((goal - e0).Value() / slope.Value());
    return true;
}

bool construct_gvariable_from_expression::solve_by_search(const ZRReal& goal, ZRReal& solution) const
{
    const auto* variable = static_cast<const gvariable*>(target());
    const auto* source = static_cast<const gexpression*>(as_gobject(source_object));
    OffsetFunction offset(source->exact_value(), variable->exact_value(), goal);
    UnknownDomainBisectionRootFinder finder(offset, ZRReal(0), ZRReal(100), ZRReal(0.0001), ZRReal(0.0001), 3,
                                            ZRReal(100), 0);
    return finder.FindRoot(solution) == kSearchFound;
}

void construct_gvariable_from_expression::evaluate()
{
    auto* variable = static_cast<gvariable*>(target());
    auto* source = static_cast<gexpression*>(as_gobject(source_object));
    record_defined();
    if (variable->is_fixed())
        return;
    const ZRReal current = variable->exact_value().Value();
    const ZRReal goal = source->numeric_value();
    const ZRReal reached = source->exact_value().EvaluateAt(variable->exact_value(), current);
    if (std::fabs((goal - reached).Value()) < Tolerance)
        return;
    ZRReal solution = current;
    const bool found = solvable ? solve_linear(goal, solution) : solve_by_search(goal, solution);
    if (!found)
        return;
    variable->exact_value().SetValue(solution);
    variable->set_numeric_value(solution);
    source->exact_value().Reevaluate();
}
