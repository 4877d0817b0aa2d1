#pragma once

#include "algebra/numbers/ZRReal.h"

#include <cmath>

// The one tolerance of the engine's zero tests between computed numbers.
//
// Rounding leaves a sum or difference of numbers of the size scale about
// 1e-16 of scale away from its true value, so a finite x within
// RelativeZeroTolerance of |scale| counts as zero. Unlike a fixed threshold,
// the answer does not change when a figure is scaled: lengths of 1e-6 and
// of 1e9 are judged alike.
constexpr double RelativeZeroTolerance = 1e-12;

inline bool IsNegligibleBeside(ZRReal x, ZRReal scale)
{
    if (!x.IsFinite())
        return false;
    const double bound = scale.IsFinite() ? RelativeZeroTolerance * std::fabs(scale.Value()) : 0.0;
    return std::fabs(x.Value()) <= bound;
}
