#pragma once

#include "algebra/calculus/NumericServices.h"

// The numeric services of the algebra engine, carried out by this library's
// root finders over SymScalarFunction. InitializeNumericLibrary installs an
// instance, together with ApproximateFirstDerivative as the numeric value of
// pending derivatives.
class AlgebraNumericServices : public NumericServices
{
public:
    // An UnknownDomainBisectionRootFinder with the search's settings.
    int FindRoot(const SymScalar& expression, const SymScalar& variable, const RootSearch& search,
                 ZRReal& root) const override;
};

// The first derivative at x of the expression as a function of the variable,
// by a ZRApproximateDerivative of order 1. Indeterminate or infinite where it
// cannot be computed.
ZRReal ApproximateFirstDerivative(const SymScalar& expression, const SymScalar& variable, const ZRReal& x);
