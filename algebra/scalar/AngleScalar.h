#pragma once

#include "algebra/scalar/SymScalar.h"

// Angles inside the engine are plain scalars in radians; documents may keep
// them in degrees (FlaggedSymScalar). These are the conversions between the
// two units as expressions.

// pi · x / 180.
SymScalar DegreesToRadians(const SymScalar& x);

// 180 · x / pi. An expression with assumptions keeps them: only its inner
// expression is converted.
SymScalar RadiansToDegrees(const SymScalar& x);
