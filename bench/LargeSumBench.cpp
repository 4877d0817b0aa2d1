#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/StagedSimplification.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
const SymScalar x(L"x", ZRReal(0.5));

// A sum of n terms, alternately a variable of its own name and x times an
// integer, as a long typed or generated result holds them.
SymScalar AlternatingSum(int terms)
{
    SymScalarList list;
    for (int index = 0; index < terms; ++index)
    {
        if (index % 2 == 0)
            list.AppendCopy(SymScalar(L"v" + std::to_wstring(index), ZRReal(index)));
        else
            list.AppendCopy(x * SymScalar(index));
    }
    return SymScalar(new SumRValue(list));
}

void PrintSum(benchmark::State& state)
{
    const SymScalar sum = AlternatingSum(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sum.AsString(15));
    state.SetComplexityN(state.range(0));
}

void DifferentiateSum(benchmark::State& state)
{
    const SymScalar sum = AlternatingSum(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sum.Derivative(x));
    state.SetComplexityN(state.range(0));
}

// The five passes of a shown result, each on the previous pass's result.
void SimplifySumInStages(benchmark::State& state)
{
    const SymExpression sum(AlternatingSum(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimplifyInStages(sum, StagedSimplifyOptions(15, false, true)));
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(PrintSum)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(DifferentiateSum)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
// The three sizes show whether the time grows with the number of terms alone.
BENCHMARK(SimplifySumInStages)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
