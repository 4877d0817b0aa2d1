#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"

class BisectionSearch;

// The judge of a bisection search: after each new midpoint it gives a verdict and, to go on, the half
// of the bracket to keep.
class BisectionEvaluator
{
public:
    virtual ~BisectionEvaluator() = default;
    // Returns a search verdict; with kSearchGoOn it sets side to 0 to keep [x0, x1] or 1 to keep [x1, x2].
    virtual int Judge(const BisectionSearch& search, int& side) = 0;
};

// A search that halves a bracket [x0, x2] until its evaluator is satisfied; the result of a found
// search is the midpoint x1 of its last step, with its value f1.
class BisectionSearch
{
public:
    // The end values are given by the caller; nothing is evaluated.
    BisectionSearch(ZRReal a, ZRReal b, ZRReal fa, ZRReal fb, ZRFunction& function,
                    BisectionEvaluator& evaluator);
    // The end values are evaluated.
    BisectionSearch(ZRReal a, ZRReal b, ZRFunction& function, BisectionEvaluator& evaluator);

    // Evaluates the midpoint, asks the evaluator and, to go on, keeps one half.
    int Step();
    // Steps until a verdict other than kSearchGoOn; a search that has not ended after a fixed number of
    // steps (a tolerance that is not positive, a value that is not a number) has failed.
    int Run();

    ZRReal x0;
    ZRReal x1;
    ZRReal x2;
    ZRReal f0;
    ZRReal f1;
    ZRReal f2;

private:
    ZRFunction* function;
    BisectionEvaluator* evaluator;
};

// Finds the boundary of the domain in a bracket with one defined and one undefined end; never fails.
class DomainBoundaryEvaluator : public BisectionEvaluator
{
public:
    explicit DomainBoundaryEvaluator(ZRReal tolerance) : tolerance(tolerance) {}
    int Judge(const BisectionSearch& search, int& side) override;

private:
    ZRReal tolerance;
};

// Finds a root in a bracket whose ends have values of opposite signs.
//
// A midpoint is accepted only where its value is finite and below the value tolerance in magnitude, so
// that a pole with a sign change, a jump or a bracket without a sign change is never reported as a root.
// Narrowing past the tolerance in x goes on while the kept half still changes sign.
class RootEvaluator : public BisectionEvaluator
{
public:
    RootEvaluator(ZRReal tolerance, ZRReal valueTolerance)
        : tolerance(tolerance), valueTolerance(valueTolerance)
    {
    }
    int Judge(const BisectionSearch& search, int& side) override;

private:
    ZRReal tolerance;
    ZRReal valueTolerance;
};

// Finds a pole across which the values jump in the given direction (+1 rising, -1 falling): the jump
// across the kept half must keep growing.
class TwoSidedAsymptoteEvaluator : public BisectionEvaluator
{
public:
    TwoSidedAsymptoteEvaluator(ZRReal jump, ZRReal tolerance, int direction)
        : jump(jump), tolerance(tolerance), direction(direction)
    {
    }
    int Judge(const BisectionSearch& search, int& side) override;

private:
    ZRReal jump;
    ZRReal tolerance;
    ZRReal direction;
};
