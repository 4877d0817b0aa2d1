#include "geometry/engine/SymbolicEdgeReplacer.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymIncidence.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>
#include <vector>

// The rewriting step of a stuck solve on a figure where the rules find many
// partial matches and no rewrite: a grid of points on row and column lines,
// with right angles between rows and columns given only as decimal numbers
// (so no quadrilateral counts as a rectangle) and a distance in each row.
namespace
{
constexpr int Columns = 3;

void add_row(constraint_engine& engine, std::vector<gline*>& columns, int row)
{
    auto* line = new gline(s_line(0, 1, -row));
    engine.add_object(line);
    std::vector<gpoint*> points;
    for (int j = 0; j < Columns; ++j)
    {
        auto* p = new gpoint(s_point(j, row));
        engine.add_object(p);
        engine.add_object(new SymIncidence(p, line));
        engine.add_object(new SymIncidence(p, columns[j]));
        engine.add_object(
            new SymAngle(line, columns[j], FlaggedSymScalar(SymScalar(ZRReal(std::numbers::pi / 2)), 0)));
        points.push_back(p);
    }
    engine.add_object(new gdistance(points[0], points[1], ZRReal(1)));
}

// Rows are added until the figure holds at least the given number of
// objects (vertices and edges).
void build_grid(constraint_engine& engine, int objects)
{
    std::vector<gline*> columns;
    for (int j = 0; j < Columns; ++j)
    {
        columns.push_back(new gline(s_line(1, 0, -j)));
        engine.add_object(columns.back());
    }
    for (int row = 0; engine.objects().Count() < objects; ++row)
        add_row(engine, columns, row);
}

// One pass of the replacer over the whole graph, as the stuck hook runs it.
void ReplacerPass(benchmark::State& state)
{
    constraint_engine engine;
    build_grid(engine, static_cast<int>(state.range(0)));
    engine.reset(false);
    SymbolicEdgeReplacer replacer;
    int64_t rewritten = 0;
    for (auto _ : state)
    {
        if (replacer.replace(engine))
        {
            ++rewritten;
            engine.reset(false);
        }
    }
    state.counters["objects"] = engine.objects().Count();
    state.counters["attempts"] = static_cast<double>(replacer.last_pass_attempts());
    state.counters["rewritten"] = static_cast<double>(rewritten);
}

// A whole solve of the figure with the replacer installed: the peeling,
// every fallback, and the rewriting step each time the solve stalls.
void StuckSolve(benchmark::State& state)
{
    constraint_engine engine;
    engine.set_replacer(std::make_unique<SymbolicEdgeReplacer>());
    build_grid(engine, static_cast<int>(state.range(0)));
    int32_t unsolved = 0;
    for (auto _ : state)
    {
        engine.set_dirty();
        unsolved = engine.update();
        benchmark::DoNotOptimize(unsolved);
    }
    state.counters["objects"] = engine.objects().Count();
    state.counters["unsolved"] = unsolved;
}
} // namespace

BENCHMARK(ReplacerPass)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(StuckSolve)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
