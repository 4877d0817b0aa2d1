#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/PrintLimit.h"
#include "algebra/scalar/SymScalar.h"

#include <benchmark/benchmark.h>

namespace
{
// A variable multiplied by itself over and over, as the command language's
// "Mult" of a value with itself builds it: the factors of one product are
// one shared node, so a graph of a few dozen nodes stands for a tree of up
// to 2^depth leaves.
SymScalar SquaredOver(int depth)
{
    SymScalar power(L"x", ZRReal(1));
    for (int step = 0; step < depth; ++step)
        power = power * power;
    return power;
}

// Printing as "%s" does: the text of the tree while it is within the limit
// (time linear in its size, which is what the text holds), the refusal past
// it (time bounded by the limit, whatever the depth).
void PrintSharedGraph(benchmark::State& state)
{
    const SymScalar power = SquaredOver(int(state.range(0)));
    size_t length = 0;
    for (auto _ : state)
        length = power.AsString(15).size();
    state.counters["tree"] = double(TreeSizeUpTo(power, MaxPrintedTreeSize));
    state.counters["text"] = double(length);
}
} // namespace

BENCHMARK(PrintSharedGraph)->DenseRange(12, 20, 2)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
