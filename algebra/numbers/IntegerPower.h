#pragma once

#include <optional>

// A double to an integer power by repeated squaring, carried in double-double
// arithmetic (about 106 bits) and rounded once at the end: the correctly
// rounded power, as the library's pow gives it, at a fraction of pow's cost.
//
// Answers nothing where this way is not exact enough or not cheap: an
// exponent that is no integer or exceeds 2^30 in magnitude, a base of 0 or
// not a number, or a step leaving [2^-900, 2^900], where the low half of a
// double-double would lose bits to underflow. The caller then asks pow.
std::optional<double> IntegerPower(double base, double exponent);
