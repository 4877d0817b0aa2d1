#include "numeric/VariableStepWalker.h"

#include "numeric/BisectionSearch.h"

namespace
{

// No walk goes on past this many windows: with a step that is tiny against the samples' magnitude the
// windows would advance by rounding only.
constexpr int kMaxWindows = 100000;

// A step is never halved or doubled more often than this within one window; the step limits normally
// end these loops after a few changes.
constexpr int kMaxStepChanges = 64;

} // namespace

VariableStepWalker::VariableStepWalker(ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag)
    : step(step), minStep(step * 0.1), maxStep(step * 5), state(restartFlag ? kRestart : kSlide),
      range(lo, hi), t{0.0, 0.0, lo}, restartFlag(restartFlag)
{
    // A slide starts from samples 1 and 2, so these sit where the first window begins.
    if (!restartFlag)
    {
        t[1] = lo;
        t[2] = lo + step;
    }
}

void VariableStepWalker::Start()
{
    if (state == kRestart)
        SetSample(2, t[2]);
    else
    {
        SetSample(1, t[1]);
        SetSample(2, t[2]);
    }
}

bool VariableStepWalker::Next()
{
    if (endedEarly)
        return false;
    const ZRReal previousStart = t[0];
    Advance();
    ++windows;
    if ((windows > 1 && !(t[0] > previousStart)) || windows > kMaxWindows)
    {
        endedEarly = true;
        return false;
    }
    const int verdict = Judge();
    if (verdict == kTooCoarse)
        RefineWhileTooCoarse();
    else if (verdict == kTooFine)
        GrowWhileTooFine();
    return !(t[0] > range.second - 1e-8);
}

void VariableStepWalker::RefineWhileTooCoarse()
{
    int verdict = kTooCoarse;
    for (int n = 0; verdict == kTooCoarse && step > minStep && n < kMaxStepChanges; ++n)
    {
        Save();
        Refine();
        verdict = Judge();
    }
}

void VariableStepWalker::GrowWhileTooFine()
{
    for (int n = 0; step < maxStep && t[0] < range.second - step * 2 && n < kMaxStepChanges; ++n)
    {
        Save();
        Grow();
        if (Judge() != kTooFine)
        {
            Restore();
            return;
        }
    }
}

void VariableStepWalker::Advance()
{
    if (state == kRestart)
    {
        CopySample(2, 0);
        SetSample(1, t[0] + step);
        SetSample(2, t[1] + step);
        return;
    }
    CopySample(1, 0);
    CopySample(2, 1);
    SetSample(2, t[1] + step);
    if (restartFlag)
        state = kRestart;
}

void VariableStepWalker::Refine()
{
    // The old middle sample becomes the new last one.
    CopySample(1, 2);
    step = step * 0.5;
    SetSample(1, t[0] + step);
}

void VariableStepWalker::Grow()
{
    // The old last sample becomes the new middle one.
    CopySample(0, 1);
    step = step * 2;
    state = kSlide;
    Advance();
}

void VariableStepWalker::CopySample(int from, int to)
{
    t[to] = t[from];
}

void VariableStepWalker::SetSample(int i, ZRReal value)
{
    t[i] = value;
}

void VariableStepWalker::Save()
{
    for (int i = 0; i < 3; ++i)
        savedT[i] = t[i];
    savedStep = step;
    savedState = state;
}

void VariableStepWalker::Restore()
{
    for (int i = 0; i < 3; ++i)
        t[i] = savedT[i];
    step = savedStep;
    state = savedState;
}

FunctionWalker::FunctionWalker(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag)
    : VariableStepWalker(lo, hi, step, restartFlag), function(&function)
{
    Start();
}

void FunctionWalker::CopySample(int from, int to)
{
    VariableStepWalker::CopySample(from, to);
    f[to] = f[from];
}

void FunctionWalker::SetSample(int i, ZRReal value)
{
    VariableStepWalker::SetSample(i, value);
    f[i] = function->Evaluate(value);
}

void FunctionWalker::Save()
{
    VariableStepWalker::Save();
    for (int i = 0; i < 3; ++i)
        savedF[i] = f[i];
}

void FunctionWalker::Restore()
{
    VariableStepWalker::Restore();
    for (int i = 0; i < 3; ++i)
        f[i] = savedF[i];
}

BendJudgingWalker::BendJudgingWalker(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step,
                                     bool restartFlag, ZRReal growBelow, ZRReal refineAbove,
                                     ZRReal searchTolerance)
    : FunctionWalker(function, lo, hi, step, restartFlag), searchTolerance(searchTolerance),
      growBelow(growBelow), refineAbove(refineAbove)
{
}

int BendJudgingWalker::Judge()
{
    const ZRReal bend = fabs(f[1] - (f[0] + f[2]) * 0.5) * fabs(f[1]).Reciprocal();
    if (bend < growBelow)
        return kTooFine;
    if (bend > refineAbove)
        return kTooCoarse;
    return kKeep;
}

MinBracketFinder::MinBracketFinder(ZRFunction& function, ZRReal lo, ZRReal hi, int sign, ZRReal step,
                                   ZRReal growBelow, ZRReal refineAbove, ZRReal searchTolerance)
    : BendJudgingWalker(function, lo, hi, step, false, growBelow, refineAbove, searchTolerance), sign(sign)
{
}

int MinBracketFinder::Brackets() const
{
    const ZRReal s = sign;
    return s * f[1] > s * f[0] && s * f[1] > s * f[2] ? kSearchFound : kSearchFailed;
}

ApproximateMaxMinFinder::ApproximateMaxMinFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step,
                                                 ZRReal growBelow, ZRReal refineAbove, ZRReal searchTolerance)
    : BendJudgingWalker(function, lo, hi, step, false, growBelow, refineAbove, searchTolerance)
{
}

int ApproximateMaxMinFinder::FindRange(ZRReal& max, ZRReal& min)
{
    if (fabs(searchTolerance) < 1e-8)
        return 1;
    bool counted = false;
    const auto count = [&](const ZRReal& value)
    {
        if (!value.IsFinite())
            return;
        if (!counted)
            max = min = value;
        else if (value > max)
            max = value;
        else if (value < min)
            min = value;
        counted = true;
    };
    // A reversed interval holds no curve, so only a forward walk has ends to count.
    const bool forward = range.second > range.first;
    bool first = true;
    while (Next())
    {
        // The windows tile the interval from t0 to t1, so the first one starts at the lower end and each
        // stretch where the function is defined begins or ends between the t0 and t1 of one window.
        if (first && forward)
            count(f[0]);
        first = false;
        if (f[0].IsIndeterminate() != f[1].IsIndeterminate())
            count(ValueAtDomainEnd());
        // The last windows reach past the upper end, where the curve is not drawn.
        if (t[1] > range.second || !IsGentleSlope())
            continue;
        count(f[1]);
    }
    if (forward)
        count(function->Evaluate(range.second));
    return EndedEarly() ? 1 : 0;
}

ZRReal ApproximateMaxMinFinder::ValueAtDomainEnd()
{
    // Every step keeps the boundary inside the bracket, so its last samples are used whatever the verdict.
    DomainBoundaryEvaluator judge((range.second - range.first) * 1e-9);
    BisectionSearch search(t[0], t[1], f[0], f[1], *function, judge);
    search.Run();
    if (search.x1 > range.second)
        return ZRReal(ZRReal::Indeterminate);
    if (!search.f1.IsIndeterminate())
        return search.f1;
    return search.f0.IsIndeterminate() ? search.f2 : search.f0;
}

bool ApproximateMaxMinFinder::IsGentleSlope() const
{
    const ZRReal dt = t[1] - t[0];
    if (fabs(dt) < 1e-8)
        return false;
    return !(fabs((f[1] - f[0]) * dt.Reciprocal()) > 100);
}

RootBracketFinder::RootBracketFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step,
                                     ZRReal growBelow, ZRReal refineAbove, ZRReal searchTolerance)
    : BendJudgingWalker(function, lo, hi, step, true, growBelow, refineAbove, searchTolerance)
{
}
