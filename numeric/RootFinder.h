#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"
#include "numeric/ZRRealPair.h"

class RootBracketFinder;

// Looks for a zero of a function near an interval; a root is reported only where the function's value
// is finite and within the value tolerance.
class RootFinder
{
public:
    RootFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal tolerance, ZRReal valueTolerance);
    virtual ~RootFinder() = default;

    // Looks for a root in [lo, hi]; root is written only with a found verdict.
    virtual int FindRootIn(ZRReal lo, ZRReal hi, ZRReal& root) = 0;

    // Sets the interval searched and the tolerances in x and in f for the next search.
    void SetSearch(ZRRealPair interval, ZRReal xTolerance, ZRReal fTolerance);

protected:
    ZRFunction* function;
    ZRReal tolerance;
    ZRReal valueTolerance;
    ZRRealPair range;
};

// Brackets a root by walking the defined part of its interval, then bisects the bracket.
class BisectionRootFinder : public RootFinder
{
public:
    using RootFinder::RootFinder;

    int FindRootIn(ZRReal lo, ZRReal hi, ZRReal& root) override;
    // Walks the interval for two parameters between which the function changes sign or touches zero.
    int FindBracket(ZRRealPair& bracket);
    // FindBracket, then FindRootIn on the bracket.
    int Solve(ZRReal& root);

private:
    // A bracket in the walker's current window: a sign change, or a local optimum that reaches zero.
    bool BracketOf(const RootBracketFinder& window, ZRRealPair& bracket) const;
};

// Looks for a root of a function whose domain is not known in advance: each failed attempt retries
// with the interval widened about its centre and the tolerances loosened by the same factor. Mode 1
// searches x >= 0 only, mode 2 x <= 0 only, mode 3 [0, pi] once; other modes do not restrict.
class UnknownDomainRootFinder
{
public:
    UnknownDomainRootFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal tolerance,
                            ZRReal valueTolerance, int attempts, ZRReal widenFactor, int mode);
    virtual ~UnknownDomainRootFinder() = default;

    // One attempt on [lo, hi] with the given tolerances; root is written only with a found verdict.
    virtual int FindRootWithin(ZRReal lo, ZRReal hi, ZRReal xTolerance, ZRReal fTolerance, ZRReal& root) = 0;

    // The attempts; the finder's own interval and tolerances stay as constructed, so it can be reused.
    int FindRoot(ZRReal& root);

protected:
    ZRFunction* function;
    ZRReal tolerance;
    ZRReal valueTolerance;
    ZRRealPair range;
    int attempts;
    ZRReal widenFactor;
    int mode;

private:
    // Restricts the interval of the next attempt to the side that the mode asks for.
    void NextBracket(ZRRealPair& interval) const;
};

// The unknown-domain root finder whose attempts are bisection root searches.
class UnknownDomainBisectionRootFinder : public UnknownDomainRootFinder
{
public:
    UnknownDomainBisectionRootFinder(ZRFunction& function, ZRReal lo, ZRReal hi, ZRReal tolerance,
                                     ZRReal valueTolerance, int attempts, ZRReal widenFactor, int mode);

    int FindRootWithin(ZRReal lo, ZRReal hi, ZRReal xTolerance, ZRReal fTolerance, ZRReal& root) override;

private:
    BisectionRootFinder bisection;
};
