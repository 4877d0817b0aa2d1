#include "numeric/NewtonSolver.h"

#include "numeric/LinearSolve.h"

#include <algorithm>

ZRRealArray::ZRRealArray(int count) : data(new ZRReal[std::max(count, 0)]), count(std::max(count, 0)) {}

ZRRealArray::ZRRealArray(int count, const ZRReal* values) : ZRRealArray(count)
{
    std::copy(values, values + this->count, data.get());
}

void ZRRealArray::SubtractInPlace(const ZRRealArray& other)
{
    for (int i = 0; i < count; ++i)
        data[i] = data[i] - other.data[i];
}

ZRReal ZRRealArray::Norm1() const
{
    ZRReal sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum = sum + fabs(data[i]);
    return sum;
}

void ZRRealArray::CopyTo(ZRReal* destination) const
{
    std::copy(data.get(), data.get() + count, destination);
}

int NewtonSolver::Solve(const ZRReal* target, ZRReal* x, int maxIterations, ZRReal valueTolerance,
                        ZRReal stepTolerance)
{
    const int n = system->Dimension();
    ZRRealArray jacobian(n * n);
    ZRRealArray values(n);
    ZRRealArray step(n);
    ZRRealArray current(n, x);
    const ZRRealArray goal(n, target);
    for (int iteration = 0; iteration < maxIterations; ++iteration)
    {
        system->Evaluate(current.data.get(), values.data.get(), jacobian.data.get());
        values.SubtractInPlace(goal);
        if (values.Norm1() < valueTolerance)
        {
            current.CopyTo(x);
            return 2;
        }
        // A singular Jacobian gives no step; going on would repeat a stale step or stop at once on a zero
        // one and report the unchanged point as a solution.
        int singular = 0;
        SolveLinearSystem(n, jacobian.data.get(), values.data.get(), step.data.get(), singular, n);
        if (singular != 0)
            return 1;
        const ZRReal stepNorm = step.Norm1();
        current.SubtractInPlace(step);
        if (stepNorm < stepTolerance)
        {
            current.CopyTo(x);
            return 2;
        }
    }
    return 1;
}
