#include "algebra/scalar/SymScalar.h"

#include <benchmark/benchmark.h>
#include <random>

namespace
{
// A random expression tree in x and y with about `nodes` nodes, the same for
// every run (seeded). Leaves are x, y and small integers; inner nodes are
// sums, products, small integer powers (2 to 5, and -1 and -2 as quotients
// do) and the elementary functions sin, cos, atan and exp of a cosine.
// The operators build the tree as a parser would, unperformed: every node is
// evaluated on every pass.
class RandomExpression
{
public:
    RandomExpression(const SymScalar& x, const SymScalar& y) : x(x), y(y) {}

    SymScalar Build(int nodes)
    {
        if (nodes <= 1)
            return Leaf();
        const int kind = nodes == 2 ? Pick(6, 8) : Pick(0, 9);
        if (kind < 3)
        {
            const int left = Pick(1, nodes - 2);
            const SymScalar a = Build(left);
            const SymScalar b = Build(nodes - 1 - left);
            return kind == 0 ? a * b : a + b;
        }
        if (kind < 6)
        {
            static const int exponents[] = {2, 3, 4, 5, -1, -2, 2, 3};
            return pow(Build(nodes - 2), SymScalar(exponents[Pick(0, 7)]));
        }
        if (kind == 9)
            return exp(cos(Build(nodes - 2)));
        const SymScalar argument = Build(nodes - 1);
        return kind == 6 ? sin(argument) : kind == 7 ? cos(argument) : atan(argument);
    }

private:
    SymScalar Leaf()
    {
        const int kind = Pick(0, 4);
        if (kind == 0)
            return x;
        if (kind == 1)
            return y;
        return SymScalar(Pick(2, 9));
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); }

    SymScalar x;
    SymScalar y;
    std::mt19937 generator{22};
};

// The expression above with 1000 nodes evaluated at 100000 points (x, y) of
// the square [-1, 1]^2 on a regular 400 by 250 grid, one evaluation pass per
// point.
void EvaluateAtPoints(benchmark::State& state)
{
    const SymScalar variables[] = {SymScalar(L"x", ZRReal(0.5)), SymScalar(L"y", ZRReal(0.25))};
    const SymScalar expression = RandomExpression(variables[0], variables[1]).Build(1000);
    constexpr int rows = 400;
    constexpr int columns = 250;
    double checksum = 0;
    for (auto _ : state)
    {
        checksum = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
            {
                const ZRReal values[] = {ZRReal(-1 + 2.0 * row / rows), ZRReal(-1 + 2.0 * column / columns)};
                checksum += expression.EvaluateAtValues(variables, values, 2).Value();
            }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * rows * columns);
}
} // namespace

BENCHMARK(EvaluateAtPoints)->Unit(benchmark::kMillisecond);
