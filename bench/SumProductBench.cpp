#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalar.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace
{
// A sum of n terms in shuffled order: multiples of n/2 distinct variables,
// each variable twice, and a few numbers, so that performing sorts, folds the
// numbers and merges like terms.
SymScalar ShuffledSum(int terms)
{
    std::vector<SymScalar> variables;
    for (int index = 0; index < terms / 2; ++index)
        variables.emplace_back(L"v" + std::to_wstring(index), ZRReal(index));
    std::vector<SymScalar> operands;
    for (int index = 0; index < terms; ++index)
    {
        if (index % 50 == 0)
            operands.emplace_back(index);
        else
            operands.push_back(SymScalar(index % 7 + 1) * variables[static_cast<size_t>(index / 2)]);
    }
    std::shuffle(operands.begin(), operands.end(), std::mt19937(1));
    SymScalarList list;
    for (const SymScalar& operand : operands)
        list.AppendCopy(operand);
    return SymScalar(new SumRValue(list));
}

void PerformSum(benchmark::State& state)
{
    const int terms = int(state.range(0));
    const SymScalar sum = ShuffledSum(terms);
    for (auto _ : state)
        benchmark::DoNotOptimize(sum.Node()->Perform());
    state.SetComplexityN(terms);
    state.SetItemsProcessed(state.iterations() * terms);
}

// (x + y + z + 1) to the power k, multiplied out one factor at a time. For
// k = 48 the last step multiplies out a sum of 19600 terms, the largest power
// within the 20000-term limit, into 20825 terms.
void ExpandPower(benchmark::State& state)
{
    const int power = int(state.range(0));
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar y(L"y", ZRReal(2));
    const SymScalar z(L"z", ZRReal(3));
    SymScalarList terms;
    for (const SymScalar& term : {x, y, z, SymScalar(1)})
        terms.AppendCopy(term);
    const SymScalar factor = SymScalar(new SumRValue(terms)).Node()->Perform();
    int32_t resultTerms = 0;
    for (auto _ : state)
    {
        SymScalar expanded = factor;
        for (int step = 1; step < power; ++step)
            expanded = expanded.Node()->MultiplyAndExpand(factor);
        resultTerms = expanded.Node()->OperandCount();
    }
    state.counters["terms"] = resultTerms;
}
} // namespace

BENCHMARK(PerformSum)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ExpandPower)->Arg(8)->Arg(16)->Arg(24)->Arg(32)->Arg(40)->Arg(48)->Unit(benchmark::kMillisecond);
