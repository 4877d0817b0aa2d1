#include "algebra/simplify/BookkeepingFunctionals.h"

#include "algebra/scalar/SymScalar.h"

bool ClearDependenciesFunctional::EntersDefinitions() const
{
    return true;
}

void ClearDependenciesFunctional::Visit(SymScalar& handle)
{
    handle.Node()->SetDependenceState(DependenceNotComputed);
}

bool ZeroIndexesFunctional::EntersDefinitions() const
{
    return true;
}

void ZeroIndexesFunctional::Visit(SymScalar& handle)
{
    handle.Node()->SetSequenceNumber(0);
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
