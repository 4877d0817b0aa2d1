#include "document/variables/tqFunctionVariable.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"
#include "document/core/tqDoc.h"
#include "geometry/engine/EngineFacade.h"

namespace
{
// The parameter of every document function's body.
SymScalar NewParameter()
{
    return SymScalar(ZRName::FromText(L"X"), ZRReal(0));
}
} // namespace

SymFunction tqFunctionVariable::GetFunction() const
{
    const SymScalar& value = GetValue();
    if (!HasType(value, FunctionApplicationTypeCode))
        return SymFunction();
    return static_cast<const FunctionApplication&>(*value.Node()).Function();
}

std::wstring tqFunctionVariable::GetValueText() const
{
    const SymFunction function = GetFunction();
    if (!function.Get())
        return std::wstring();
    const SymFunction definition = function->Definition();
    if (!definition.Get())
        return std::wstring();
    return definition->Apply(NewParameter()).AsString(GetDecimalDigits());
}

void tqFunctionVariable::SetDefinition(const SymScalar& expression, tqDoc* document)
{
    if (HasType(expression, FunctionApplicationTypeCode))
    {
        SetValue(expression);
        return;
    }
    if (!document)
        return;
    const SymScalar lower(ZRName::FromText(L"x"), ZRReal(0));
    const SymScalar parameter = NewParameter();
    SymScalar body = expression.Substitute(lower, parameter, 0);
    document->GetEngine()->ConsolidateNames(body);
    const SymFunction definition(new SymFunctionBody(body, parameter));
    const SymFunction function(new SymGenericFunction(GetName(), definition, true));
    SetValue(function->Apply(parameter));
}
