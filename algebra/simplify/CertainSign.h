#pragma once

#include "algebra/scalar/SymScalar.h"

// Signs that a rewrite may rely on. A rule such as |c| = c or
// sqrt(c·x) = sqrt(c)·sqrt(x) is sound only when c is known never to be
// negative; these answer only what they can show, and "unknown" otherwise.

// The sign of x shown by its value: the value computed in floating point
// together with a bound on its rounding error, carried through the numbers,
// sums, products, powers with numeric exponents, absolute values and the
// elementary functions; 1 or -1 when the value lies farther from 0 than the
// bound, 0 when that cannot be shown or x holds anything else. With
// variables allowed, a variable counts as its present value, taken as exact;
// otherwise an expression holding one has no sign shown.
int CertainSignOf(const SymScalar& x, bool withVariables = false);

// x is never negative for any real values of its variables, by its form:
// even integer powers, square roots, absolute values and nodes whose sign
// code says so, and products and sums of such; or a constant whose value
// shows it.
bool IsKnownNonNegative(const SymScalar& x);
