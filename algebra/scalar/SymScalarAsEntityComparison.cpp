#include "algebra/scalar/SymScalarAsEntityComparison.h"

#include "algebra/scalar/SymScalar.h"

int SymScalarAsEntityComparison::Compare(void* first, void* second) const
{
    return static_cast<const SymScalar*>(first)->CompareWith(*static_cast<const SymScalar*>(second),
                                                             *comparison);
}
