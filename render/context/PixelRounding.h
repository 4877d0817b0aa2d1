#pragma once

#include "algebra/numbers/ZRReal.h"

// A real coordinate becomes a pixel by clamping to the signed 32-bit range and
// rounding half away from zero; the indeterminate value becomes 0. No double
// reaches an int unclamped, since an out-of-range conversion is undefined.
int RoundToPixel(double v);
// As above for an extended real: plus infinity is the largest int, minus
// infinity the smallest, the indeterminate value 0.
int RoundToPixel(const ZRReal& v);
// Truncation toward zero with the same clamping.
int TruncateToPixel(double v);
// Truncation toward zero of an extended real, its kinds clamped as above.
int TruncateToPixel(const ZRReal& v);
