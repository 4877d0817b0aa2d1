#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"

// The gradient (f(t) - f(x0)) / (t - x0) of the chord from a fixed anchor x0; indeterminate at the
// anchor itself.
class ZRChordGradient : public ZRFunction
{
public:
    ZRChordGradient(ZRFunction& function, ZRReal anchor);

    ZRReal Evaluate(ZRReal t) override;
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    ZRFunction* function;
    ZRReal anchor;
    ZRReal anchorValue;
};

// The limit of a function at a point, from one side or from both, by extrapolating samples taken ever
// closer to the point.
struct LimitFinder
{
    // From both sides (side 0) or from the given side. Both sides must find finite limits that agree,
    // or the same infinity; a point where they disagree (a kink) has no limit. Status found or failed;
    // a failed limit is indeterminate.
    ZRReal Limit(int& status);
    // Samples at direction * 0.0001, halving the distance up to ten times, and extrapolates them to the
    // point with a polynomial through the newest six at most.
    ZRReal OneSidedLimit(int direction, int& status);

    ZRFunction* function;
    ZRReal point;
    int side;
};

// The numeric derivative of a given order: the limit of the chord gradient of the derivative of one
// order less. Indeterminate where the limit fails: at a pole, a domain end or a kink.
class ZRApproximateDerivative : public ZRFunction
{
public:
    ZRApproximateDerivative(ZRFunction& function, int order);

    ZRReal Evaluate(ZRReal x) override;
    // A derivative of the same order over the same function.
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    ZRFunction* function;
    int order;
};
