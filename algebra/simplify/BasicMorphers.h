#pragma once

#include "algebra/simplify/ExpressionMorpher.h"

#include <cstdint>

class SymScalarFunctional;

// The rewriters that carry out one transformation each. Most of them walk a
// resolved copy of the scalar with one rewriting walker and carry out the
// pending operations afterwards (WalkAndPerform); none changes its input.

// A resolved copy of x walked by the walker (which may rewrite it in place).
SymScalar WalkedCopy(const SymScalar& x, SymScalarFunctional&& walker);

// The same, then carried out.
SymScalar WalkAndPerform(const SymScalar& x, SymScalarFunctional&& walker);

// x expanded on a resolved copy. Throws AlgebraException past 20000 operands.
SymScalar ExpandedCopy(const SymScalar& x);

// Leaves the scalar as it is.
class NullMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// The base of the rewriters of trigonometric functions.
class TrigExpressionMorpher : public ExpressionMorpher
{
};

// Removes the integer powers of one function (sine, cosine, hyperbolic sine
// or cosine, by type code) along the polynomial skeleton.
class SinSquaredRemovalMorpher : public TrigExpressionMorpher
{
public:
    explicit SinSquaredRemovalMorpher(int32_t typeCode) : typeCode(typeCode) {}

    SymScalar Morph(const SymScalar& x) const override;
    // The scalar contains the function.
    bool Applies(const SymScalar& x) const override;

private:
    int32_t typeCode;
};

// Expands numerators and denominators, removes the even powers of two
// functions (by type code) that the scalar contains, splits fractional
// powers of sums and expands the result. Throws AlgebraException past 20000
// operands.
class ExpandAndSinSquaredRemovalMorpher : public ExpressionMorpher
{
public:
    ExpandAndSinSquaredRemovalMorpher(int32_t firstTypeCode, int32_t secondTypeCode)
        : firstTypeCode(firstTypeCode), secondTypeCode(secondTypeCode)
    {
    }

    SymScalar Morph(const SymScalar& x) const override;
    bool Expands() const override;

private:
    int32_t firstTypeCode;
    int32_t secondTypeCode;
};

// Expands the sines and cosines of sums and multiples, multiplies out and
// combines the products of sines and cosines again. An expression whose
// expansion is estimated past the operand limit fails at once
// (AlgebraException), as a too large expansion does.
class TrigSimplifyMorpher : public TrigExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // The scalar holds a sine or cosine.
    bool Applies(const SymScalar& x) const override;
};

// Combines products and powers of exponentials throughout.
class ExpCombineMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // The scalar holds an exponential.
    bool Applies(const SymScalar& x) const override;
};

// Brings the whole scalar to its normal form as one fraction.
class RationalSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// Brings every node of the scalar to its normal form, bottom-up.
class RecursiveRationalSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// Replaces every sum by its light square-free factorisation.
class FactorLiteMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// Gathers the even roots of every product under one square root.
class CombineSqrtMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// The exact form of the root node (the quadrant-corrected form of a
// two-argument arc tangent, the head of a function definition).
class DoSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// Turns an equation f = 0 whose left side factors into a product into the
// product of its non-constant factors = 0.
class SimplifyEquationMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // The scalar is an equation.
    bool Applies(const SymScalar& x) const override;
};

// Substitutes intermediate variables into expressions too simple to stand
// alone (an intermediate variable among fewer nodes than the limit): the
// whole scalar first, then the definition of each variable once, each
// rewritten by the owner after the substitution.
class SubstituteIntoMorpher : public ExpressionMorpher
{
public:
    SubstituteIntoMorpher(const ExpressionMorpher& owner, int32_t sizeLimit)
        : owner(owner), sizeLimit(sizeLimit)
    {
    }

    SymScalar Morph(const SymScalar& x) const override;

private:
    const ExpressionMorpher& owner;
    int32_t sizeLimit;
};
