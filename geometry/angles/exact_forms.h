#pragma once

#include "algebra/scalar/SymScalar.h"

class edge;

// The two levels of tidying that the angle chasing and the rewriting rules
// apply before they look at an exact value. Neither changes its argument.

// The value on a node tree of its own with every pending operation carried
// out; no expansion.
SymScalar PerformedForm(const SymScalar& value);
// The performed form expanded; the performed form itself when the expansion
// gives up (an AlgebraException for too many operands), so that a huge
// expression is judged as it stands and the exception never escapes.
SymScalar ExpandedForm(const SymScalar& value);
// Whether the difference of the two values expands to the exact 0.
bool ExactlyEqual(const SymScalar& a, const SymScalar& b);
// The exact value of a constraint edge that carries a value: its exact
// value (an angle in radians) when it has one, else its number. A distance
// without an exact value of its own (a congruence's) gives its number.
SymScalar ExactConstraintValue(const edge& constraint);
