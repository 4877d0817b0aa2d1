#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// The re-solve of a drag: one free point moves, the graph is replanned and
// the plan evaluated, as on every mouse move.
namespace
{
struct figure
{
    constraint_engine engine;
    std::vector<gpoint*> points;
};

gpoint* add_point(figure& f, double x, double y)
{
    auto* p = new gpoint(s_point(x, y));
    f.engine.add_object(p);
    f.points.push_back(p);
    return p;
}

// Points 0 .. n-1 in a row, each at distance 1 from the one before.
void build_chain(figure& f, int n)
{
    for (int i = 0; i < n; ++i)
    {
        gpoint* p = add_point(f, i, 0.1 * (i % 2));
        if (i > 0)
            f.engine.add_object(new gdistance(p, f.points[i - 1], ZRReal(1)));
    }
}

// A fan of triangles about a hub: each rim point at distance 1 from the hub
// and from the rim point before.
void build_fan(figure& f, int n)
{
    gpoint* hub = add_point(f, 0, 0);
    for (int i = 1; i < n; ++i)
    {
        const double angle = 0.5 * i;
        gpoint* p = add_point(f, std::cos(angle), std::sin(angle));
        f.engine.add_object(new gdistance(p, hub, ZRReal(1)));
        if (i > 1)
            f.engine.add_object(new gdistance(p, f.points[i - 1], ZRReal(1)));
    }
}

// Moves the first point back and forth and updates the engine after each
// move: with replan, the engine is marked dirty so it plans anew, as a drag
// does; without, the existing plan is only evaluated again.
void update_after_move(benchmark::State& state, void (*build)(figure&, int), bool replan)
{
    figure f;
    build(f, static_cast<int>(state.range(0)));
    f.engine.update();
    gpoint* moved = f.points.front();
    double shift = 0.01;
    for (auto _ : state)
    {
        moved->MoveTo(s_vector_add(moved->get_point(), s_vector(shift, 0)));
        shift = -shift;
        if (replan)
            f.engine.set_dirty();
        benchmark::DoNotOptimize(f.engine.update());
    }
    state.SetComplexityN(state.range(0));
}

void ChainResolve(benchmark::State& state)
{
    update_after_move(state, build_chain, true);
}

void FanResolve(benchmark::State& state)
{
    update_after_move(state, build_fan, true);
}

// The plan evaluation alone, without replanning.
void ChainEvaluate(benchmark::State& state)
{
    update_after_move(state, build_chain, false);
}
}

BENCHMARK(ChainResolve)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
BENCHMARK(FanResolve)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
BENCHMARK(ChainEvaluate)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
