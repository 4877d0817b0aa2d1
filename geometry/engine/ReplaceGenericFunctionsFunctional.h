#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

// Replaces every application of a function by an application of the
// function it stands for (a named function's current definition; any other
// function itself) to the same operand, so that dragging and sampling work
// on the definitions in force.
class ReplaceGenericFunctionsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// The expression resolved, its functions replaced by their definitions and
// its pending operations carried out: the working form of a defining
// expression.
SymScalar WorkingExpression(const SymScalar& expression);
