#pragma once

#include "algebra/numbers/ZRReal.h"

// The closed interval [first, second] of two extended reals that the numeric
// searches pass around; first <= second is expected but not enforced.
struct ZRRealPair
{
    ZRRealPair(ZRReal first, ZRReal second) : first(first), second(second) {}

    ZRReal first;
    ZRReal second;
};
