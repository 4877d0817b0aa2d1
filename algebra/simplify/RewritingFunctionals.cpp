#include "algebra/simplify/RewritingFunctionals.h"

#include "algebra/scalar/SymScalar.h"

void ExpandFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce();
}

DistributeFunctional::DistributeFunctional(const SymScalar& factor) : factor(factor) {}

void DistributeFunctional::Visit(SymScalar& handle)
{
    handle = factor.Node()->MultiplyAndExpand(handle);
}
