#include "geometry/solver/construct_gexpression.h"

#include "geometry/solver/gexpression.h"

construct_gexpression::construct_gexpression(gexpression* target) : target_object(target) {}

gexpression* construct_gexpression::expression() const
{
    return static_cast<gexpression*>(target_object.Get());
}

gobject* construct_gexpression::target() const
{
    return expression();
}

bool construct_gexpression::queue_at_front() const
{
    return !HasType(expression()->exact_value(), VariableTypeCode);
}

void construct_gexpression::evaluate()
{
    expression()->exact_value().Reevaluate();
    record_defined();
}
