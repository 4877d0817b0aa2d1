#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "algebra/simplify/StagedSimplification.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
const SymScalar X(L"x", ZRReal(0.37));
const SymScalar Y(L"y", ZRReal(-0.83));

SymScalar Linear(int a, int b, int c)
{
    SymScalar sum(0);
    if (a != 0)
        sum = sum + SymScalar(a) * X;
    if (b != 0)
        sum = sum + SymScalar(b) * Y;
    if (c != 0)
        sum = sum + SymScalar(c);
    return sum;
}

SymScalar Power(const SymScalar& base, int exponent)
{
    return pow(base, SymScalar(exponent));
}

// Sums of products of powers of sines and cosines of linear arguments, which
// used to keep the trigonometric simplification busy for minutes.
SymScalar Build(int64_t expression)
{
    SymScalar built;
    switch (expression)
    {
    case 0: // 2·sqrt((2x - y + 2)² + 1) - 2·cos(x + 2y - 2)³·sin(3x + y + 2)² - 2·sin(3x - 1)
        built = SymScalar(2) * sqrt(Power(Linear(2, -1, 2), 2) + SymScalar(1)) -
                SymScalar(2) * Power(cos(Linear(1, 2, -2)), 3) * Power(sin(Linear(3, 1, 2)), 2) -
                SymScalar(2) * sin(Linear(3, 0, -1));
        break;
    case 1: // 3·cos(x - y + 2)³·sin(3x - 2y + 2)³ - sin(3x - 2y + 2)·sin(3x - y - 1)
        built = SymScalar(3) * Power(cos(Linear(1, -1, 2)), 3) * Power(sin(Linear(3, -2, 2)), 3) -
                sin(Linear(3, -2, 2)) * sin(Linear(3, -1, -1));
        break;
    default: // 2·cos(2x + 2y) + 2·sin(x - y + 2)³·cos(3x + 2y - 1)
        built = SymScalar(2) * cos(Linear(2, 2, 0)) +
                SymScalar(2) * Power(sin(Linear(1, -1, 2)), 3) * cos(Linear(3, 2, -1));
        break;
    }
    return built.Node()->Perform();
}

const char* const Names[] = {"root and powers", "cubed product", "cosine and cubed sine"};

void TrigSimplify(benchmark::State& state)
{
    const SymScalar input = Build(state.range(0));
    state.SetLabel(Names[state.range(0)]);
    for (auto _ : state)
    {
        SymScalar copy = input;
        benchmark::DoNotOptimize(TrigSimplifyMorpher().TryApply(copy));
    }
}

// One level of the staged simplifier on the result of the levels before it,
// computed once; every iteration works on an unshared copy.
void TrigStagedLevel(benchmark::State& state)
{
    const bool substituteAll = state.range(1) != 0;
    const auto level = int32_t(state.range(2));
    state.SetLabel(std::string(Names[state.range(0)]) + (substituteAll ? " full" : " partial"));
    SimplifyOptions options = StagedSimplifyOptions(15, substituteAll, true);
    SymExpression prepared(Build(state.range(0)));
    for (int32_t earlier = 0; earlier < level; ++earlier)
    {
        options.level = earlier;
        prepared = prepared.Simplified(options);
    }
    options.level = level;
    const SymScalar input = prepared.Object()->ToScalar();
    for (auto _ : state)
    {
        state.PauseTiming();
        SymScalar copy = input;
        copy.Unshare();
        const SymExpression unshared(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(unshared.Simplified(options));
    }
}
} // namespace

BENCHMARK(TrigSimplify)->DenseRange(0, 2)->ArgName("expression")->Unit(benchmark::kMillisecond);
BENCHMARK(TrigStagedLevel)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1, 2, 3, 4}})
    ->ArgNames({"expression", "all", "level"})
    ->Unit(benchmark::kMillisecond);
