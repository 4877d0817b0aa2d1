#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"

class GoldenSectionSearch;

// The judge of a golden-section search: on the current four points it gives a verdict and, to go on,
// the part of the bracket to keep.
class GoldenSectionEvaluator
{
public:
    virtual ~GoldenSectionEvaluator() = default;
    // Returns a search verdict; with kSearchGoOn it sets side to 0 to keep [x0, x2] or 1 to keep [x1, x3].
    virtual int Judge(const GoldenSectionSearch& search, int& side) = 0;
};

// A search that keeps four points x0 < x1 < x2 < x3 and shrinks the bracket by the golden ratio at each
// step; the result of a found search is x1, with its value f1.
class GoldenSectionSearch
{
public:
    // From the two ends; the two interior points are placed by the golden ratio.
    GoldenSectionSearch(ZRReal a, ZRReal b, ZRFunction& function, GoldenSectionEvaluator& evaluator);
    // From three points; the fourth is placed by the golden ratio between m and b.
    GoldenSectionSearch(ZRReal a, ZRReal m, ZRReal b, ZRFunction& function,
                        GoldenSectionEvaluator& evaluator);
    // From three points with their values; only the fourth point is evaluated.
    GoldenSectionSearch(ZRReal a, ZRReal m, ZRReal b, ZRReal fa, ZRReal fm, ZRReal fb, ZRFunction& function,
                        GoldenSectionEvaluator& evaluator);

    // Asks the evaluator on the current points and, to go on, drops one end and places a new point.
    int Step();
    // Steps until a verdict other than kSearchGoOn; a search that has not ended after a fixed number of
    // steps (a tolerance that is not positive, a value that is not a number) has failed.
    int Run();

    ZRReal x0;
    ZRReal x1;
    ZRReal x2;
    ZRReal x3;
    ZRReal f0;
    ZRReal f1;
    ZRReal f2;
    ZRReal f3;

private:
    ZRFunction* function;
    GoldenSectionEvaluator* evaluator;
};

// Maximises sign * f towards a pole where both sides run to the same infinity; fails as soon as the bend
// of the function across the bracket stops growing, which shows a finite peak instead of a pole.
class OneSidedAsymptoteEvaluator : public GoldenSectionEvaluator
{
public:
    OneSidedAsymptoteEvaluator(ZRReal curvature, ZRReal tolerance, int sign)
        : tolerance(tolerance), curvature(curvature), sign(sign)
    {
    }
    int Judge(const GoldenSectionSearch& search, int& side) override;

private:
    ZRReal tolerance;
    ZRReal curvature;
    ZRReal sign;
};

// Maximises sign * f: sign +1 finds a maximum, -1 a minimum. Never fails.
class OptimumEvaluator : public GoldenSectionEvaluator
{
public:
    OptimumEvaluator(ZRReal tolerance, int sign) : tolerance(tolerance), sign(sign) {}
    int Judge(const GoldenSectionSearch& search, int& side) override;

private:
    ZRReal tolerance;
    ZRReal sign;
};

// Moves towards larger sign * f until it exceeds -1e-8: with sign -1 it finds where f drops below 1e-8,
// with sign +1 where f rises above -1e-8. Fails when the bracket is narrower than the tolerance first.
class SignChangeEvaluator : public GoldenSectionEvaluator
{
public:
    SignChangeEvaluator(ZRReal tolerance, int sign) : tolerance(tolerance), sign(sign) {}
    int Judge(const GoldenSectionSearch& search, int& side) override;

private:
    ZRReal tolerance;
    ZRReal sign;
};
