#include "algebra/simplify/RewritingFunctionals.h"

#include "algebra/scalar/SymScalar.h"

void ExpandFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce();
}
