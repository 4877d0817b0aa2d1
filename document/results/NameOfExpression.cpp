#include "document/results/NameOfExpression.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVVariable.h"
#include "geometry/values/SymVector.h"

#include <string>

namespace
{
const RVVariable* VariableOf(const SymScalar& scalar)
{
    const RValue* node = scalar.Node();
    return node && node->TypeCode() == VariableTypeCode ? static_cast<const RVVariable*>(node) : nullptr;
}

// Splits a coordinate variable's name B[S c] into its base B and the part S
// of its subscript before the closing letter c.
bool SplitCoordinateName(const RVVariable* variable, wchar_t letter, std::wstring& base, std::wstring& stem)
{
    if (!variable)
        return false;
    std::wstring subscript;
    if (!ZRName::SplitSubscript(variable->GetName().Text(), base, subscript) || subscript.empty() ||
        subscript.back() != letter)
        return false;
    stem = subscript.substr(0, subscript.size() - 1);
    return true;
}
} // namespace

void NameOfExpression(ZRName& name, const SymExpression& expression)
{
    if (expression.IsEmpty())
        return;
    const SymExpressionObject* object = expression.Object();
    const int32_t kind = object->TypeCode();
    if (kind == ScalarExpressionKind)
    {
        if (const RVVariable* variable = VariableOf(*static_cast<const SymScalar*>(object)))
            name = variable->GetName();
        return;
    }
    if (kind != VectorExpressionKind && kind != PointExpressionKind)
        return;
    const auto* vector = static_cast<const SymVector*>(object);
    std::wstring xBase, xStem, yBase, yStem;
    if (!SplitCoordinateName(VariableOf(vector->X()), L'x', xBase, xStem) ||
        !SplitCoordinateName(VariableOf(vector->Y()), L'y', yBase, yStem) || xBase != yBase || xStem != yStem)
        return;
    name = xStem.empty() ? ZRName::FromText(xBase) : ZRName::FromParts(xBase, xStem);
}
