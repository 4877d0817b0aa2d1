#pragma once

#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <cstdint>

// What the collection of like operands (NaryRValue::CombineLikeWith) asks of
// an operand: how it splits into a coefficient and a common part, and whether
// two operands share their common part. Decomposers are small local objects
// made for one collection.
class TermDecomposer
{
public:
    virtual ~TermDecomposer() = default;

    // p's coefficient; p's common part goes into common.
    virtual SymScalar Split(const SymScalar& p, SymScalar& common) = 0;
    // q's coefficient.
    virtual SymScalar CoefficientOf(const SymScalar& q) = 0;
    // p and q have the same common part.
    virtual bool Alike(const SymScalar& p, const SymScalar& q) = 0;
};

// Like terms of a sum: a numeric coefficient times an expression (3·x and x
// share x).
class NumberTimesExpressionDecomposer : public TermDecomposer
{
public:
    SymScalar Split(const SymScalar& p, SymScalar& common) override;
    SymScalar CoefficientOf(const SymScalar& q) override;
    bool Alike(const SymScalar& p, const SymScalar& q) override;
};

// Like factors of a product: a base to a numeric exponent (x, x^2 and
// x^(-1/2) share x). A power is never alike to an integer, so 2^(1/2) and 2
// stay apart.
class NumericPowerDecomposer : public TermDecomposer
{
public:
    SymScalar Split(const SymScalar& p, SymScalar& common) override;
    SymScalar CoefficientOf(const SymScalar& q) override;
    bool Alike(const SymScalar& p, const SymScalar& q) override;

private:
    // The order of a power p against q by bases where the exponents are
    // numbers.
    int ComparePower(const RValue& p, const RValue& q) const;

    CanonicalComparison canonical;
};

// Terms of a sum collected for an expression x: a coefficient times a power
// of x, the power being the term's last factor. Terms free of x are never
// merged with each other.
class CollectDecomposer : public TermDecomposer
{
public:
    explicit CollectDecomposer(const SymScalar& x);

    SymScalar Split(const SymScalar& p, SymScalar& common) override;
    SymScalar CoefficientOf(const SymScalar& q) override;
    bool Alike(const SymScalar& p, const SymScalar& q) override;

    // The term's coefficient with respect to x, and its degree in x: x alone
    // has degree 1 and coefficient 1; a term whose last factor is not a power
    // of x has degree 0 and is its own coefficient.
    SymScalar CoefficientAndDegree(const SymScalar& term, uint16_t& degree) const;

private:
    SymScalar x;
    CollectComparison comparison;
};
