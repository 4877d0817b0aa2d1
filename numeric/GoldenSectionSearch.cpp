#include "numeric/GoldenSectionSearch.h"

namespace
{

// The golden-ratio weights, as written (their sum is exactly 1).
constexpr double kNear = 0.61803;
constexpr double kFar = 0.38197;

// Each step keeps 0.61803 of the bracket; 300 steps shrink it by about 2^-208, far below any positive
// tolerance that a caller can pass.
constexpr int kMaxGoldenSectionSteps = 300;

// The side, the kept width and the better of the two interior points, as every judge sees them.
struct InteriorChoice
{
    int side;
    ZRReal width;
    ZRReal point;
    ZRReal value;
};

// The part of the bracket around the interior point where sign * f is larger.
InteriorChoice ChooseInterior(const GoldenSectionSearch& search, ZRReal sign)
{
    if (sign * search.f1 > sign * search.f2)
        return {0, search.x2 - search.x0, search.x1, search.f1};
    return {1, search.x3 - search.x1, search.x2, search.f2};
}

} // namespace

GoldenSectionSearch::GoldenSectionSearch(ZRReal a, ZRReal b, ZRFunction& function,
                                         GoldenSectionEvaluator& evaluator)
    : GoldenSectionSearch(a, a * kNear + b * kFar, b, function, evaluator)
{
}

GoldenSectionSearch::GoldenSectionSearch(ZRReal a, ZRReal m, ZRReal b, ZRFunction& function,
                                         GoldenSectionEvaluator& evaluator)
    : x0(a), x1(m), x2(m * kNear + b * kFar), x3(b), f0(function.Evaluate(x0)), f1(function.Evaluate(x1)),
      f2(function.Evaluate(x2)), f3(function.Evaluate(x3)), function(&function), evaluator(&evaluator)
{
}

GoldenSectionSearch::GoldenSectionSearch(ZRReal a, ZRReal m, ZRReal b, ZRReal fa, ZRReal fm, ZRReal fb,
                                         ZRFunction& function, GoldenSectionEvaluator& evaluator)
    : x0(a), x1(m), x2(m * kNear + b * kFar), x3(b), f0(fa), f1(fm), f2(function.Evaluate(x2)), f3(fb),
      function(&function), evaluator(&evaluator)
{
}

int GoldenSectionSearch::Step()
{
    int side = 0;
    const int verdict = evaluator->Judge(*this, side);
    if (verdict != kSearchGoOn)
        return verdict;
    if (side == 0)
    {
        x3 = x2;
        f3 = f2;
        x2 = x1;
        f2 = f1;
        x1 = x2 * kFar + x0 * kNear;
        f1 = function->Evaluate(x1);
    }
    else
    {
        x0 = x1;
        f0 = f1;
        x1 = x2;
        f1 = f2;
        x2 = x3 * kFar + x1 * kNear;
        f2 = function->Evaluate(x2);
    }
    return kSearchGoOn;
}

int GoldenSectionSearch::Run()
{
    for (int step = 0; step < kMaxGoldenSectionSteps; ++step)
    {
        const int verdict = Step();
        if (verdict != kSearchGoOn)
            return verdict;
    }
    return kSearchFailed;
}

int OneSidedAsymptoteEvaluator::Judge(const GoldenSectionSearch& search, int& side)
{
    const InteriorChoice better = ChooseInterior(search, sign);
    side = better.side;
    if (better.value.IsInfinite())
        return kSearchFound;
    const int done = better.width < tolerance ? kSearchFound : kSearchGoOn;
    const ZRReal slopeBefore = (better.value - search.f0) * (better.point - search.x0).Reciprocal();
    const ZRReal slopeAfter = (search.f3 - better.value) * (search.x3 - better.point).Reciprocal();
    const ZRReal bend = (slopeBefore - slopeAfter) * 0.5 * sign * (search.x3 - search.x0).Reciprocal();
    if (bend < curvature)
        return kSearchFailed;
    curvature = bend;
    return done;
}

int OptimumEvaluator::Judge(const GoldenSectionSearch& search, int& side)
{
    const InteriorChoice better = ChooseInterior(search, sign);
    side = better.side;
    if (better.value.IsInfinite() || better.width < tolerance)
        return kSearchFound;
    return kSearchGoOn;
}

int SignChangeEvaluator::Judge(const GoldenSectionSearch& search, int& side)
{
    const InteriorChoice better = ChooseInterior(search, sign);
    side = better.side;
    if (sign * better.value > -1e-8)
        return kSearchFound;
    return better.width < tolerance ? kSearchFailed : kSearchGoOn;
}
