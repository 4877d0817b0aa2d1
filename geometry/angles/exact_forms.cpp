#include "geometry/angles/exact_forms.h"

#include "algebra/base/AlgebraCancel.h"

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
