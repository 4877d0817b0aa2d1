#include "geometry/engine/ReplaceGenericFunctionsFunctional.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"

void ReplaceGenericFunctionsFunctional::Visit(SymScalar& handle)
{
    const auto* application = dynamic_cast<const FunctionApplication*>(handle.Node());
    if (!application || !application->Function().Get())
        return;
    const SymFunction resolved = application->Function()->Definition();
    if (!resolved.Get() || resolved.Get() == application->Function().Get())
        return;
    handle = SymScalar(new FunctionApplication(application->Operand1(), resolved));
}

SymScalar WorkingExpression(const SymScalar& expression)
{
    SymScalar working = expression;
    if (!working.Node())
        return working;
    working.ResolveNode();
    ReplaceGenericFunctionsFunctional replace;
    replace.Walk(working);
    return working.Node()->Perform();
}
