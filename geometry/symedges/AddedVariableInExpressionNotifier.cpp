#include "geometry/symedges/AddedVariableInExpressionNotifier.h"

#include "algebra/nodes/RValue.h"

bool AddedVariableInExpressionNotifier::IsRelevant(const SymScalar& value)
{
    if (HasType(value, VariableTypeCode))
        return watched.Contains(value);
    OrderedSymScalarSet found;
    value.CollectVariables(found);
    return !HasType(found.FirstCommon(watched), ErrorTypeCode);
}
