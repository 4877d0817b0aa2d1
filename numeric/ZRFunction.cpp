#include "numeric/ZRFunction.h"

#include "numeric/BisectionSearch.h"
#include "numeric/Graph.h"

namespace
{

// The value range scan takes its samples by index and never more than this many, so a step that does
// not advance the sample (zero, negative, or lost in rounding) cannot keep it going.
constexpr int kMaxRangeSamples = 100000;

// Interior points scanned for a defined value when both ends of an interval are undefined.
constexpr int kDefinedScanPoints = 50;

} // namespace

ZRRealPair ScaledAboutCentre(const ZRRealPair& interval, ZRReal factor)
{
    const ZRReal half = (interval.second - interval.first) * 0.5 * factor;
    const ZRReal mid = (interval.first + interval.second) * 0.5;
    return ZRRealPair(mid - half, mid + half);
}

ZRRealPair Intersection(const ZRRealPair& interval, const ZRRealPair& other)
{
    ZRReal lo = interval.first;
    if (other.first > lo)
        lo = other.first;
    ZRReal hi = interval.second;
    if (other.second < hi)
        hi = other.second;
    if (hi < lo)
        hi = lo;
    return ZRRealPair(lo, hi);
}

ZRReal ZRFunction::PassThrough(ZRReal a, ZRReal) const
{
    return a;
}

ZRRealPair ZRFunction::Range(ZRRealPair interval, ZRReal h)
{
    if (fabs(h) < 1e-8)
        h = (interval.second - interval.first) * 0.025;
    const ZRReal end = interval.second + 1e-8;
    bool anyFinite = false;
    ZRRealPair result(0.0, 0.0);
    for (int i = 0; i < kMaxRangeSamples; ++i)
    {
        const ZRReal t = interval.first + h * i;
        if (!(t <= end))
            break;
        const ZRReal v = Evaluate(t);
        if (v.IsFinite())
        {
            if (!anyFinite)
                result = ZRRealPair(v, v);
            else if (v > result.second)
                result.second = v;
            else if (v < result.first)
                result.first = v;
            anyFinite = true;
        }
        // A step that is not positive would sample the same end for ever.
        if (!(h > 0.0))
            break;
    }
    return result;
}

ZRReal ZRFunction::FirstDefined(ZRRealPair interval, int n, int& status)
{
    const ZRReal dt = (interval.second - interval.first) * ZRReal(n + 1).Reciprocal();
    ZRReal t = interval.first;
    for (int i = 0; i < n; ++i)
    {
        t += dt;
        // Infinite values count as defined: the function exists there, it is only large.
        if (!Evaluate(t).IsIndeterminate())
        {
            status = kSearchFound;
            return t;
        }
    }
    status = kSearchFailed;
    return t;
}

ZRRealPair ZRFunction::DefinedSubinterval(ZRRealPair interval, ZRReal tolerance)
{
    const ZRReal lo = interval.first;
    const ZRReal hi = interval.second;
    const bool loUndefined = Evaluate(lo).IsIndeterminate();
    const bool hiUndefined = Evaluate(hi).IsIndeterminate();
    if (loUndefined && hiUndefined)
    {
        int status = kSearchFailed;
        const ZRReal inside = FirstDefined(interval, kDefinedScanPoints, status);
        if (status != kSearchFound)
            return interval;
        return ZRRealPair(DefinedSubinterval(ZRRealPair(lo, inside), tolerance).first,
                          DefinedSubinterval(ZRRealPair(inside, hi), tolerance).second);
    }
    if (!loUndefined && !hiUndefined)
        return interval;

    // Every step keeps the boundary inside the bracket, so the final bracket is used whatever the verdict.
    DomainBoundaryEvaluator judge(tolerance);
    BisectionSearch search(lo, hi, *this, judge);
    search.Run();
    const bool middleDefined = !search.f1.IsIndeterminate();
    if (loUndefined)
        return ZRRealPair(middleDefined ? search.x1 : search.x2, hi);
    return ZRRealPair(lo, middleDefined ? search.x1 : search.x0);
}

ZRReal ZRGraphX::Evaluate(ZRReal t)
{
    return graph->X(t);
}

std::unique_ptr<ZRFunction> ZRGraphX::Clone() const
{
    return std::make_unique<ZRGraphX>(*graph);
}

ZRReal ZRGraphY::Evaluate(ZRReal t)
{
    return graph->Y(t);
}

std::unique_ptr<ZRFunction> ZRGraphY::Clone() const
{
    return std::make_unique<ZRGraphY>(*graph);
}
