#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

#include <cstdint>
#include <vector>

// The factors of a product node, in order.
std::vector<SymScalar> FactorsOf(const SymScalar& product);

// Walkers that carry algebraic rewriting rules: each replaces the node in the
// handle it visits by an equal expression and carries out that expression's
// pending operations. Callers run them on an owned, resolved copy; a node
// without the shape a rule asks for is left as it is.

// Combines an even number of square roots of negative quantities in a
// product: each is i times the root of the negated radicand, and the powers
// of i multiply to a sign.
class CombineNegativeRootsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Gathers the absolute values of a product, and the reciprocals of absolute
// values, under one absolute value.
class CombineAbsoluteValuesFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Gathers the even roots of a product under one square root of the expanded
// radicand.
class CombineSqrtFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Removes the integer powers of one function (sine, cosine, hyperbolic sine or
// hyperbolic cosine, by type code) along the polynomial skeleton, through
// sin² = 1 - cos², cos² = 1 - sin², sinh² = cosh² - 1 and cosh² = 1 + sinh².
class SinSquaredRemovalFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    explicit SinSquaredRemovalFunctional(int32_t typeCode) : typeCode(typeCode) {}

    void Visit(SymScalar& handle) override;

private:
    // The replacement of f(x)² for the held function.
    SymScalar SquareReplacement(const RValue& function) const;

    int32_t typeCode;
};

// Writes the sines and cosines (and their hyperbolic kin) of arguments that
// contain the held angle as rational functions of the tangent of half the
// argument.
class SpecificAngleTanHalfAngleSubstitutionFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit SpecificAngleTanHalfAngleSubstitutionFunctional(const SymScalar& angle) : angle(angle) {}

    void Visit(SymScalar& handle) override;

private:
    SymScalar angle;
};

// Splits a power of a sum with a fractional exponent above 1 into the
// expanded integral power times the remaining fractional power:
// (a+b)^(3/2) becomes a·(a+b)^(1/2) + b·(a+b)^(1/2).
class ExpandFractionalPowersFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};
