#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/MVEvaluator.h"

#include <memory>

// A plain owning array of extended reals: the working vectors of Newton's method.
class ZRRealArray
{
public:
    // count finite zeros; a negative count gives an empty array.
    explicit ZRRealArray(int count);
    // count values copied from the given array.
    ZRRealArray(int count, const ZRReal* values);

    // data[i] = data[i] - other.data[i] for every i below count.
    void SubtractInPlace(const ZRRealArray& other);
    // The sum of the magnitudes of the values.
    ZRReal Norm1() const;
    void CopyTo(ZRReal* destination) const;

    std::unique_ptr<ZRReal[]> data;
    int count;
};

// Newton's method for a system F(x) = target of n equations in n unknowns, with the values and the
// Jacobian of F taken from a multi-variable evaluator.
class NewtonSolver
{
public:
    explicit NewtonSolver(MVEvaluator* system) : system(system) {}

    // Iterates from x at most maxIterations times. Converges when the 1-norm of F(x) - target falls below
    // valueTolerance or the 1-norm of a Newton step falls below stepTolerance; x is then overwritten with
    // the solution and the result is 2. Otherwise, and as soon as a Jacobian is singular, the result is 1
    // and x is left untouched. target and x hold n values.
    int Solve(const ZRReal* target, ZRReal* x, int maxIterations, ZRReal valueTolerance,
              ZRReal stepTolerance);

    // Not owned.
    MVEvaluator* system;
};
