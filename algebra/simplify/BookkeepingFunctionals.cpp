#include "algebra/simplify/BookkeepingFunctionals.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/scalar/SymScalar.h"

bool ClearDependenciesFunctional::EntersDefinitions() const
{
    return true;
}

void ClearDependenciesFunctional::Visit(SymScalar& handle)
{
    handle.Node()->SetDependenceState(DependenceNotComputed);
}

void ClearDependenciesAndCorrespondinIVFunctional::Visit(SymScalar& handle)
{
    ClearDependenciesFunctional::Visit(handle);
    if (handle.Node()->TypeCode() == IntermediateVariableTypeCode)
        static_cast<RVIntermediateVariable&>(*handle.Node()).ClearSubstituted();
}

bool ZeroIndexesFunctional::EntersDefinitions() const
{
    return true;
}

void ZeroIndexesFunctional::Visit(SymScalar& handle)
{
    RValue* node = handle.Node();
    node->SetSequenceNumber(0);
    // An applied function's expressions are written with the application.
    if (node->TypeCode() == FunctionApplicationTypeCode)
        static_cast<FunctionApplication&>(*node).ZeroIndexes();
}

bool ZRRealReevaluateFunctional::EntersDefinitions() const
{
    return true;
}

void ZRRealReevaluateFunctional::Visit(SymScalar& handle)
{
    handle.SetValue(handle.Node()->Evaluate());
}

void ZRRealReevaluateFunctional::AlreadySeen(SymScalar& handle)
{
    Visit(handle);
}
