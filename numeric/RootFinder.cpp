#include "numeric/RootFinder.h"

#include "numeric/BisectionSearch.h"
#include "numeric/GoldenSectionSearch.h"
#include "numeric/VariableStepWalker.h"

namespace
{

constexpr double kPi = 3.141592653589793;

// Modes of the unknown-domain search.
constexpr int kNonNegative = 1;
constexpr int kNonPositive = 2;
constexpr int kZeroToPi = 3;

} // namespace

RootFinder::RootFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal tolerance, ZRReal valueTolerance)
    : function(&function), tolerance(tolerance), valueTolerance(valueTolerance), range(lo, hi)
{
}

void RootFinder::SetSearch(ZRRealPair interval, ZRReal xTolerance, ZRReal fTolerance)
{
    range = interval;
    tolerance = xTolerance;
    valueTolerance = fTolerance;
}

int BisectionRootFinder::FindRootIn(ZRReal lo, ZRReal hi, ZRReal& root)
{
    RootEvaluator judge(tolerance, valueTolerance);
    BisectionSearch search(lo, hi, *function, judge);
    const int verdict = search.Run();
    if (verdict == kSearchFound)
        root = search.x1;
    return verdict;
}

int BisectionRootFinder::FindBracket(ZRRealPair& bracket)
{
    const ZRRealPair defined = function->DefinedSubinterval(range, tolerance);
    const ZRReal step = (defined.second - defined.first) * 0.02;
    RootBracketFinder walker(*function, defined.first, defined.second, step, 0.01, 0.1, tolerance);
    while (walker.Next())
    {
        if (BracketOf(walker, bracket))
            return kSearchFound;
    }
    return kSearchFailed;
}

int BisectionRootFinder::Solve(ZRReal& root)
{
    ZRRealPair bracket(0.0, 0.0);
    if (FindBracket(bracket) != kSearchFound)
        return kSearchFailed;
    return FindRootIn(bracket.first, bracket.second, root);
}

bool BisectionRootFinder::BracketOf(const RootBracketFinder& window, ZRRealPair& bracket) const
{
    const ZRReal t0 = window.Sample(0);
    const ZRReal t1 = window.Sample(1);
    const ZRReal t2 = window.Sample(2);
    const ZRReal f0 = window.Value(0);
    const ZRReal f1 = window.Value(1);
    const ZRReal f2 = window.Value(2);
    const bool startsPositive = f0 > 0.0;
    const auto crosses = [startsPositive](ZRReal f) { return startsPositive ? f < 0.0 : f > 0.0; };
    if (crosses(f1))
    {
        bracket = ZRRealPair(t0, t1);
        return true;
    }
    if (crosses(f2))
    {
        bracket = ZRRealPair(t1, t2);
        return true;
    }

    // Without a sign change, a middle value nearest zero may hide a root where the function only touches
    // zero: positive values need a strict minimum, non-positive ones admit a value slightly below.
    const bool touching =
        startsPositive ? f1 < f0 - 1e-12 && f1 < f2 - 1e-12 : f1 > f0 - 1e-8 && f1 > f2 - 1e-8;
    if (!touching)
        return false;
    SignChangeEvaluator judge(window.SearchTolerance(), startsPositive ? -1 : 1);
    GoldenSectionSearch search(t0, t2, *function, judge);
    if (search.Run() != kSearchFound)
        return false;
    bracket = ZRRealPair(t0, search.x1);
    return true;
}

UnknownDomainRootFinder::UnknownDomainRootFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal tolerance,
                                                 ZRReal valueTolerance, int attempts, ZRReal widenFactor,
                                                 int mode)
    : function(&function), tolerance(tolerance), valueTolerance(valueTolerance), range(lo, hi),
      attempts(attempts), widenFactor(widenFactor), mode(mode)
{
}

int UnknownDomainRootFinder::FindRoot(ZRReal& root)
{
    if (mode == kZeroToPi)
        return FindRootWithin(0.0, kPi, tolerance, valueTolerance, root);
    if (attempts < 1)
        return kSearchFailed;
    ZRRealPair interval = range;
    ZRReal xTolerance = tolerance;
    ZRReal fTolerance = valueTolerance;
    int verdict = kSearchFailed;
    for (int attempt = 0; attempt < attempts && verdict != kSearchFound; ++attempt)
    {
        NextBracket(interval);
        verdict = FindRootWithin(interval.first, interval.second, xTolerance, fTolerance, root);
        interval = ScaledAboutCentre(interval, widenFactor);
        xTolerance = xTolerance * widenFactor;
        fTolerance = fTolerance * widenFactor;
    }
    return verdict;
}

void UnknownDomainRootFinder::NextBracket(ZRRealPair& interval) const
{
    const ZRReal width = interval.second - interval.first;
    if (mode == kNonNegative && interval.first < 0.0)
    {
        interval.first = 0.0;
        if (interval.second < width * 0.5)
            interval.second = width * 0.5;
    }
    else if (mode == kNonPositive && interval.second > 0.0)
    {
        interval.second = 0.0;
        if (interval.first > width * -0.5)
            interval.first = width * -0.5;
    }
}

UnknownDomainBisectionRootFinder::UnknownDomainBisectionRootFinder(ZRFunction& function, ZRReal lo, ZRReal hi,
                                                                   ZRReal tolerance, ZRReal valueTolerance,
                                                                   int attempts, ZRReal widenFactor, int mode)
    : UnknownDomainRootFinder(function, lo, hi, tolerance, valueTolerance, attempts, widenFactor, mode),
      bisection(function, lo, hi, tolerance, valueTolerance)
{
}

int UnknownDomainBisectionRootFinder::FindRootWithin(ZRReal lo, ZRReal hi, ZRReal xTolerance,
                                                     ZRReal fTolerance, ZRReal& root)
{
    bisection.SetSearch(ZRRealPair(lo, hi), xTolerance, fTolerance);
    return bisection.Solve(root);
}
