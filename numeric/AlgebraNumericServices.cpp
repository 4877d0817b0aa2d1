#include "numeric/AlgebraNumericServices.h"

#include "numeric/RootFinder.h"
#include "numeric/SymScalarFunction.h"
#include "numeric/ZRApproximateDerivative.h"

int AlgebraNumericServices::FindRoot(const SymScalar& expression, const SymScalar& variable,
                                     const RootSearch& search, ZRReal& root) const
{
    SymScalarFunction function(expression, variable);
    UnknownDomainBisectionRootFinder finder(function, search.lo, search.hi, search.tolerance,
                                            search.valueTolerance, search.attempts, search.widenFactor,
                                            search.mode);
    return finder.FindRoot(root) == kSearchFound ? RootFound : kSearchFailed;
}

ZRReal ApproximateFirstDerivative(const SymScalar& expression, const SymScalar& variable, const ZRReal& x)
{
    SymScalarFunction function(expression, variable);
    ZRApproximateDerivative derivative(function, 1);
    return derivative.Evaluate(x);
}
