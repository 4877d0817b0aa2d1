#pragma once

#include "algebra/expr/SymExpression.h"

class SymScalar;

// Building a symbolic point from two coordinates and taking a point or a
// vector apart again, as the edit operations and the readers need it.

// The point (x, y).
SymExpression MakePointExpression(const SymScalar& x, const SymScalar& y);
// The point of two scalar expressions; empty when either is not a scalar.
SymExpression MakePointExpression(const SymExpression& x, const SymExpression& y);
// The coordinates of a vector or a point; false, and x and y untouched, for
// any other value.
bool SplitPointExpression(const SymExpression& expression, SymScalar& x, SymScalar& y);
