#include "geometry/angles/exact_forms.h"

#include "algebra/base/AlgebraCancel.h"
#include "geometry/solver/edge.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymEdge.h"

SymScalar PerformedForm(const SymScalar& value)
{
    if (!value.Node())
        return value;
    SymScalar copy = value;
    copy.ResolveNode();
    return copy.Node()->Perform();
}

SymScalar ExpandedForm(const SymScalar& value)
{
    const SymScalar performed = PerformedForm(value);
    try
    {
        SymScalar copy = performed;
        copy.ResolveNode();
        return copy.Expanded();
    }
    catch (const AlgebraException&)
    {
        return performed;
    }
}

bool ExactlyEqual(const SymScalar& a, const SymScalar& b)
{
    return ExpandedForm(a - b).IsZero();
}

SymScalar ExactConstraintValue(const edge& constraint)
{
    const auto* distance = dynamic_cast<const SymDistance*>(&constraint);
    if (distance && !distance->has_exact_value())
        return SymScalar(constraint.value());
    if (const auto* exact = dynamic_cast<const SymEdge*>(&constraint))
        return exact->ScalarValue();
    return SymScalar(constraint.value());
}
