#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

#include <cstdint>

class SymExpression;

// Counts the size of an expression: each node weighs by its kind (sums,
// products and powers nothing, leaves and function applications 1 to 5), and
// an intermediate variable weighs 6 where it is first met, its definition being
// walked once, and 1 at every later occurrence. The size decides whether a
// result is too big to show on the diagram.
class SizeNumberFunctional : public SymScalarFunctional
{
public:
    // Definitions are entered (once per intermediate variable).
    bool EntersDefinitions() const override { return true; }
    bool EntersNames() const override { return true; }

    // The node, then (for an intermediate variable met for the first time)
    // its definition, else its operands.
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    int32_t Count() const { return count; }

    // The weight of a node of the given expression type code.
    static int32_t NodeWeight(int32_t typeCode);

private:
    NodeSet counted;
    int32_t count = 0;
};

// The size of the scalar's expression.
int32_t SizeNumber(const SymScalar& scalar);

// 0 for an empty holder or a kind without size; a scalar's size; the sum of
// the components' sizes for a vector or a point.
int32_t SizeOfExpression(const SymExpression& expression);
