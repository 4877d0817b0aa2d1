#pragma once

#include "algebra/simplify/ExpressionMorpher.h"
#include "algebra/simplify/SymScalarFunctional.h"

// The rules that bring constants with square roots, and the signs and
// trigonometric values around them, into the form a person writes. Bottom-up
// at every node:
// - |x| is x when x is known never to be negative and -x when x is a
//   negative constant;
// - a negative power of a binomial surd is rationalised:
//   1/(5 - sqrt 5) = (5 + sqrt 5)/20, 1/(sqrt 3 + sqrt 2) = sqrt 3 - sqrt 2;
// - the square roots of non-negative constants in one product are one square
//   root: sqrt 2 · sqrt 3 = sqrt 6, sqrt(10 - 2 sqrt 5) · sqrt(2/(5 - sqrt 5))
//   = 2;
// - sqrt(a ± b sqrt c) is denested where a rational denesting exists:
//   sqrt(3 + 2 sqrt 2) = 1 + sqrt 2, while sqrt(1 + sqrt 2) stays;
// - where the product becomes simpler by it, non-negative constant factors
//   leave the square root of a product with a variable part, and constant
//   factors of the surd's own field enter the product's one constant square
//   root: (5 + sqrt 5) · sqrt(10 + 2 sqrt 5)/16 = sqrt(25 + 10 sqrt 5)/4;
// - the sine or cosine of a rational multiple of pi is written on the first
//   quadrant through the simpler of the angle and its complement
//   (cos(23 pi/14) = sin(pi/7)); in a product, sin 2a is 2 sin a cos a beside
//   a power of sin a below the fraction bar, and sin a over cos a of one such
//   angle is tan a.
// Applied where results are shown (the staged simplifier and the equality of
// expressions), never where values are performed or stored.
class RadicalRewritingFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// A resolved copy walked by RadicalRewritingFunctional and carried out.
class RadicalSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};
