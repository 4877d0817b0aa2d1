#include "numeric/ZRApproximateDerivative.h"

#include "numeric/ZRInterpolatingFunction.h"

#include <algorithm>
#include <span>

namespace
{

constexpr double kFirstDistance = 0.0001;
constexpr int kHalvings = 10;
// The extrapolation uses at most this many samples beyond the newest one.
constexpr int kMaxExtrapolationDegree = 5;
// Stopping tests of the one-sided limit, on the extrapolation's error and on successive samples.
constexpr double kConverged = 1e-5;
// Two one-sided limits that differ by more than this, relative to their size (at least 1), belong to a
// kink; the bound is loose because each limit is only good to about its stopping tolerance, which the
// chord gradients of a higher derivative amplify.
constexpr double kSidesAgree = 1e-3;

ZRReal Failed(int& status)
{
    status = kSearchFailed;
    return ZRReal(ZRReal::Indeterminate);
}

ZRReal Found(int& status, ZRReal value)
{
    status = kSearchFound;
    return value;
}

bool SidesAgree(ZRReal left, ZRReal right)
{
    ZRReal scale = 1.0;
    if (fabs(left) > scale)
        scale = fabs(left);
    if (fabs(right) > scale)
        scale = fabs(right);
    return fabs(left - right) <= scale * kSidesAgree;
}

// The first derivative: the limit of the chord gradient from both sides.
ZRReal DerivativeAt(ZRFunction& function, ZRReal x)
{
    ZRChordGradient gradient(function, x);
    int status = kSearchFailed;
    return LimitFinder{&gradient, x, 0}.Limit(status);
}

} // namespace

ZRChordGradient::ZRChordGradient(ZRFunction& function, ZRReal anchor)
    : function(&function), anchor(anchor), anchorValue(function.Evaluate(anchor))
{
}

ZRReal ZRChordGradient::Evaluate(ZRReal t)
{
    return (function->Evaluate(t) - anchorValue) * (t - anchor).Reciprocal();
}

std::unique_ptr<ZRFunction> ZRChordGradient::Clone() const
{
    return std::make_unique<ZRChordGradient>(*function, anchor);
}

ZRReal LimitFinder::Limit(int& status)
{
    // The function may be defined at the point itself; a chord gradient at its anchor is not.
    const ZRReal atPoint = function->Evaluate(point);
    if (atPoint.IsFinite())
        return Found(status, atPoint);
    if (side != 0)
        return OneSidedLimit(side, status);

    int leftStatus = kSearchFailed;
    int rightStatus = kSearchFailed;
    const ZRReal left = OneSidedLimit(-1, leftStatus);
    const ZRReal right = OneSidedLimit(1, rightStatus);
    if (leftStatus != kSearchFound || rightStatus != kSearchFound || left.GetKind() != right.GetKind())
        return Failed(status);
    if (left.IsInfinite())
        return Found(status, left);
    if (left.IsFinite() && SidesAgree(left, right))
        return Found(status, (left + right) * 0.5);
    return Failed(status);
}

ZRReal LimitFinder::OneSidedLimit(int direction, int& status)
{
    ZRReal distances[kHalvings + 1];
    ZRReal samples[kHalvings + 1];
    distances[0] = ZRReal(direction) * kFirstDistance;
    samples[0] = function->Evaluate(point + distances[0]);
    if (!samples[0].IsFinite())
        return Failed(status);
    for (int i = 1; i <= kHalvings; ++i)
    {
        distances[i] = distances[i - 1] * 0.5;
        samples[i] = function->Evaluate(point + distances[i]);
        if (!samples[i].IsFinite())
            return Failed(status);
        const int k = std::min(i, kMaxExtrapolationDegree);
        ZRLagrange extrapolation(std::span<const ZRReal>(distances + i - k, k + 1),
                                 std::span<const ZRReal>(samples + i - k, k + 1));
        const ZRReal limit = extrapolation.Evaluate(0.0);
        if (fabs(extrapolation.ErrorEstimate()) < kConverged)
            return Found(status, limit);
        if (fabs(samples[i] - samples[i - 1]) < kConverged)
            return Found(status, samples[i]);
    }
    return Failed(status);
}

ZRApproximateDerivative::ZRApproximateDerivative(ZRFunction& function, int order)
    : function(&function), order(order)
{
}

ZRReal ZRApproximateDerivative::Evaluate(ZRReal x)
{
    if (order <= 1)
        return DerivativeAt(*function, x);
    ZRApproximateDerivative lower(*function, order - 1);
    return DerivativeAt(lower, x);
}

std::unique_ptr<ZRFunction> ZRApproximateDerivative::Clone() const
{
    return std::make_unique<ZRApproximateDerivative>(*function, order);
}
