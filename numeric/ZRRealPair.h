#pragma once

#include "algebra/numbers/ZRReal.h"

// The closed interval [first, second] of two extended reals that the numeric
// searches pass around; first <= second is expected but not enforced.
struct ZRRealPair
{
    // The unit interval, where every interval starts before it is assigned.
    ZRRealPair() { SetUnitInterval(); }
    ZRRealPair(ZRReal first, ZRReal second) : first(first), second(second) {}

    // [0, 1], both ends finite.
    void SetUnitInterval()
    {
        first = ZRReal(0);
        second = ZRReal(1);
    }

    ZRReal first;
    ZRReal second;
};
