#pragma once

#include "algebra/scalar/SymScalar.h"

// A rewriter: maps a scalar to its rewritten form as a new scalar, without
// changing the given one or the nodes it shares. A rewriter is one
// transformation or a strategy running others in a fixed order; it is a value
// object made on the stack for the work at hand.
class ExpressionMorpher
{
public:
    virtual ~ExpressionMorpher() = default;

    // The rewritten form of x.
    virtual SymScalar Morph(const SymScalar& x) const = 0;
    // A cheap pre-test: whether the rewrite may change x at all.
    virtual bool Applies(const SymScalar& x) const;
    // Whether the rewrite multiplies out; nothing decides on it.
    virtual bool Expands() const;
    // The measure by which a rewrite is accepted (ComputeComplexityFunctional).
    virtual int Complexity(const SymScalar& x) const;

    // Replaces x by its rewritten form when that is strictly less complex and
    // answers whether x changed. A choice of two equivalent forms is rebuilt
    // with the first form rewritten or, failing that, the second. An
    // expansion that grows too large leaves x as it was.
    bool TryApply(SymScalar& x) const;
    // Tries the rewrite on every operand outside the polynomial skeleton,
    // innermost first, then on x itself. Always answers false.
    bool ApplyRecursively(SymScalar& x) const;
};
