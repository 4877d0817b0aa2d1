#include "numeric/MinFinder.h"

#include "numeric/GoldenSectionSearch.h"
#include "numeric/VariableStepWalker.h"

MinFinder::MinFinder(ZRFunction& function, ZRReal lo, ZRReal hi, int sign, ZRReal tolerance)
    : function(&function), tolerance(tolerance), range(lo, hi), sign(sign)
{
}

int MinFinder::FindMin(ZRReal& x, ZRReal& fx)
{
    const ZRRealPair defined = function->DefinedSubinterval(range, tolerance);
    const ZRReal a = defined.first;
    const ZRReal b = defined.second;
    const ZRReal step = (b - a) * 0.01;
    MinBracketFinder walker(*function, a, b, sign, step, step * 0.1, step * 7, tolerance);
    const ZRReal s = sign;
    bool interiorFound = false;
    while (walker.Next())
    {
        if (walker.Brackets() != kSearchFound)
            continue;
        ZRReal point;
        ZRReal value;
        if (Minimise(walker.Sample(0), walker.Sample(1), walker.Sample(2), point, value) != kSearchFound)
            continue;
        if (!interiorFound || s * value > s * fx)
        {
            x = point;
            fx = value;
        }
        interiorFound = true;
    }

    // The ends compete by their plain values, whatever the sign.
    const ZRReal fa = function->Evaluate(a);
    const ZRReal fb = function->Evaluate(b);
    if (!interiorFound)
    {
        x = b;
        fx = fb;
    }
    if (fa < fx)
    {
        x = a;
        fx = fa;
    }
    if (interiorFound && fb < fx)
    {
        x = b;
        fx = fb;
    }
    return interiorFound ? kSearchFound : kSearchFailed;
}

int GoldenSectionMinFinder::Minimise(ZRReal t0, ZRReal t1, ZRReal t2, ZRReal& x, ZRReal& fx)
{
    OptimumEvaluator judge(tolerance, sign);
    GoldenSectionSearch search(t0, t1, t2, *function, judge);
    const int verdict = search.Run();
    if (verdict == kSearchFound)
    {
        x = search.x1;
        fx = search.f1;
    }
    return verdict;
}
