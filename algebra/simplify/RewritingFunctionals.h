#pragma once

#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/SymScalarFunctional.h"

// Walkers that rewrite an expression in place, node by node. Callers run them
// on private copies and carry out the pending operations afterwards.

// Expands the polynomial skeleton once at every node (RValue::ExpandOnce);
// the arguments of functions are not entered.
class ExpandFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Multiplies a factor into each handle it is given (RValue::MultiplyAndExpand):
// a sum hands it its terms to distribute the factor over them.
class DistributeFunctional : public SymScalarFunctional
{
public:
    explicit DistributeFunctional(const SymScalar& factor);

    void Visit(SymScalar& handle) override;

private:
    SymScalar factor;
};
