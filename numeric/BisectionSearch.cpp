#include "numeric/BisectionSearch.h"

namespace
{

// Halving a bracket 200 times shrinks it by 2^200, far below any positive tolerance that a caller can
// pass; a search still going on by then cannot end.
constexpr int kMaxBisectionSteps = 200;

} // namespace

BisectionSearch::BisectionSearch(ZRReal a, ZRReal b, ZRReal fa, ZRReal fb, ZRFunction& function,
                                 BisectionEvaluator& evaluator)
    : x0(a), x1(0.0), x2(b), f0(fa), f1(0.0), f2(fb), function(&function), evaluator(&evaluator)
{
}

BisectionSearch::BisectionSearch(ZRReal a, ZRReal b, ZRFunction& function, BisectionEvaluator& evaluator)
    : BisectionSearch(a, b, function.Evaluate(a), function.Evaluate(b), function, evaluator)
{
}

int BisectionSearch::Step()
{
    x1 = (x0 + x2) * 0.5;
    f1 = function->Evaluate(x1);
    int side = 0;
    const int verdict = evaluator->Judge(*this, side);
    if (verdict != kSearchGoOn)
        return verdict;
    if (side == 0)
    {
        x2 = x1;
        f2 = f1;
    }
    else
    {
        x0 = x1;
        f0 = f1;
    }
    return kSearchGoOn;
}

int BisectionSearch::Run()
{
    for (int step = 0; step < kMaxBisectionSteps; ++step)
    {
        const int verdict = Step();
        if (verdict != kSearchGoOn)
            return verdict;
    }
    return kSearchFailed;
}

int DomainBoundaryEvaluator::Judge(const BisectionSearch& search, int& side)
{
    // The boundary lies in the half whose ends differ in being defined.
    side = search.f0.IsIndeterminate() == search.f1.IsIndeterminate() ? 1 : 0;
    return search.x1 - search.x0 < tolerance ? kSearchFound : kSearchGoOn;
}

int RootEvaluator::Judge(const BisectionSearch& search, int& side)
{
    if (!search.f1.IsFinite())
        return kSearchFailed;
    if (fabs(search.f1) < valueTolerance)
        return kSearchFound;
    side = search.f0 * search.f1 <= 0.0 ? 0 : 1;
    const bool keptHalfChangesSign = side == 0 || !(search.f1 * search.f2 > 0.0);
    if (search.x1 - search.x0 < tolerance && !keptHalfChangesSign)
        return kSearchFailed;
    return kSearchGoOn;
}

int TwoSidedAsymptoteEvaluator::Judge(const BisectionSearch& search, int& side)
{
    if (search.f1.IsInfinite())
        return kSearchFound;
    if (search.f1.IsIndeterminate())
        return kSearchFailed;
    const ZRReal risingLeft = (search.f1 - search.f0) * direction;
    const ZRReal risingRight = (search.f2 - search.f1) * direction;
    ZRReal keptJump;
    if (risingLeft > 0.0)
    {
        // Both halves move in the overall direction: the function is monotone here, there is no jump.
        if (risingRight > 0.0)
            return kSearchFailed;
        keptJump = search.f1 - search.f0;
        side = 0;
    }
    else
    {
        keptJump = search.f2 - search.f1;
        side = 1;
    }
    // Across a pole the jump grows as the bracket shrinks; a smaller one means a steep but finite stretch.
    if (keptJump * direction < jump * direction)
        return kSearchFailed;
    jump = keptJump;
    return search.x1 - search.x0 < tolerance ? kSearchFound : kSearchGoOn;
}
