#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"
#include "numeric/ZRRealPair.h"

// Moves a window of three samples t0 < t1 < t2 along an interval with an adaptive step: after each
// advance a subclass judges the window too coarse, too fine or right, and the walker halves or doubles
// its step within limits until the verdict settles.
//
// The next window either slides (starts at t1) or restarts (starts at t2); a walker built with the
// restart flag turns every slide back into a restart. A subclass constructor calls Start() once its own
// samples can be evaluated.
class VariableStepWalker
{
public:
    VariableStepWalker(ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag);
    virtual ~VariableStepWalker() = default;
    VariableStepWalker(const VariableStepWalker&) = delete;
    VariableStepWalker& operator=(const VariableStepWalker&) = delete;

    // Moves to the next window and judges it; false once the walk has passed the end of its interval,
    // or when it ended early.
    bool Next();
    ZRReal Sample(int i) const { return t[i]; }
    // The walk stopped before its end: a window did not advance, or the window count reached its bound.
    bool EndedEarly() const { return endedEarly; }
    void SetMinStep(ZRReal value) { minStep = value; }

protected:
    // Verdicts of Judge.
    static constexpr int kTooCoarse = -1;
    static constexpr int kKeep = 0;
    static constexpr int kTooFine = 1;
    // Where the next window starts: at t1 or at t2.
    static constexpr int kSlide = 1;
    static constexpr int kRestart = 2;

    virtual int Judge() = 0;
    virtual void CopySample(int from, int to);
    virtual void SetSample(int i, ZRReal value);
    // One level of undo for the growth of the step.
    virtual void Save();
    virtual void Restore();

    // Evaluates the samples that the first window starts from: the walk's lower end for a restart, the
    // lower end and one step beyond it for a slide, so that every sample of the first window is real.
    void Start();

    ZRReal step;
    ZRReal minStep;
    ZRReal maxStep;
    int state;
    ZRRealPair range;
    ZRReal t[3];

private:
    void Advance();
    void Refine();
    void Grow();
    void RefineWhileTooCoarse();
    void GrowWhileTooFine();

    bool restartFlag;
    ZRReal savedStep;
    int savedState = kSlide;
    ZRReal savedT[3];
    int windows = 0;
    bool endedEarly = false;
};

// A walker over a function with a fixed step, which also keeps the function's values at its samples.
class FunctionWalker : public VariableStepWalker
{
public:
    FunctionWalker(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag);

    ZRReal Value(int i) const { return f[i]; }

protected:
    int Judge() override { return kKeep; }
    void CopySample(int from, int to) override;
    void SetSample(int i, ZRReal value) override;
    void Save() override;
    void Restore() override;

    ZRFunction* function;
    ZRReal f[3];

private:
    ZRReal savedF[3];
};

// A function walker whose step follows the bend of the window relative to its middle value: it grows
// where the function is nearly straight and refines where it bends. The base of the finder walkers.
class BendJudgingWalker : public FunctionWalker
{
public:
    BendJudgingWalker(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, bool restartFlag,
                      ZRReal growBelow, ZRReal refineAbove, ZRReal searchTolerance);

    ZRReal SearchTolerance() const { return searchTolerance; }

protected:
    int Judge() override;

    ZRReal searchTolerance;
    ZRReal growBelow;
    ZRReal refineAbove;
};

// Walks a function for windows whose middle value is a strict local optimum (sign -1 a minimum, +1 a
// maximum).
class MinBracketFinder : public BendJudgingWalker
{
public:
    MinBracketFinder(ZRFunction& function, ZRReal lo, ZRReal hi, int sign, ZRReal step, ZRReal growBelow,
                     ZRReal refineAbove, ZRReal searchTolerance);

    // Found when sign * f1 exceeds both sign * f0 and sign * f2, else failed.
    int Brackets() const;

private:
    int sign;
};

// Walks a function to collect its approximate value range: the ends of the interval and of each stretch
// where the function is defined count, and so do the samples between them except on steep stretches,
// such as the sides of a pole.
class ApproximateMaxMinFinder : public BendJudgingWalker
{
public:
    ApproximateMaxMinFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, ZRReal growBelow,
                            ZRReal refineAbove, ZRReal searchTolerance);

    // Walks the whole interval; 0 when it did, 1 when the search tolerance is practically zero or the
    // walk ended early. The outputs are set only from counted finite values; a reversed interval counts
    // nothing.
    int FindRange(ZRReal& max, ZRReal& min);

private:
    bool IsGentleSlope() const;
    // The value at the end of the domain between t0 and t1, found on its defined side; indeterminate
    // when that end lies past the interval.
    ZRReal ValueAtDomainEnd();
};

// Walks a function in windows that do not overlap, for brackets of roots.
class RootBracketFinder : public BendJudgingWalker
{
public:
    RootBracketFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal step, ZRReal growBelow,
                      ZRReal refineAbove, ZRReal searchTolerance);
};
