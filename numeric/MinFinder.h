#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"
#include "numeric/ZRRealPair.h"

// Finds the smallest value of a function on an interval (sign -1; sign +1 looks for the largest in the
// interior): a walk brackets each local optimum, a subclass refines it, and the interval's ends compete
// with the best one found.
class MinFinder
{
public:
    MinFinder(ZRFunction& function, ZRReal lo, ZRReal hi, int sign, ZRReal tolerance);
    virtual ~MinFinder() = default;

    // Found when an interior optimum was found, failed when only the ends were compared; x and fx receive
    // the best point and its value.
    int FindMin(ZRReal& x, ZRReal& fx);

protected:
    // Refines the optimum bracketed by t0 < t1 < t2; on a found verdict x and fx receive it.
    virtual int Minimise(ZRReal t0, ZRReal t1, ZRReal t2, ZRReal& x, ZRReal& fx) = 0;

    ZRFunction* function;
    ZRReal tolerance;
    ZRRealPair range;
    int sign;
};

// Refines each bracketed optimum by a golden-section search.
class GoldenSectionMinFinder : public MinFinder
{
public:
    using MinFinder::MinFinder;

protected:
    int Minimise(ZRReal t0, ZRReal t1, ZRReal t2, ZRReal& x, ZRReal& fx) override;
};
