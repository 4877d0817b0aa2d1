#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/StagedSimplification.h"
#include "geometry/engine/EngineFacade.h"

#include <benchmark/benchmark.h>
#include <memory>

// A measurement end to end, as a document does it: a triangle with sides
// a = 3, b = 4, c = 5 built through the facade, resolved, its area measured
// exactly and simplified by the five stages. Each stage is timed alone on
// the result of the stages before it, and the whole once more.
namespace
{
struct triangle
{
    EngineFacade facade;
    RefCountPtr A, B, C;
};

SymScalar Side(const wchar_t* name, double value)
{
    return SymScalar(name, ZRReal(value));
}

std::unique_ptr<triangle> Build()
{
    auto t = std::make_unique<triangle>();
    t->facade.CreatePoint(t->A, SymVector(SymScalar(0), SymScalar(0)), true);
    t->facade.CreatePoint(t->B, SymVector(SymScalar(5), SymScalar(0)), true);
    t->facade.CreatePoint(t->C, SymVector(SymScalar(2), SymScalar(3)), true);
    bool added = false;
    t->facade.AddDistanceConstraint(t->A, t->B, Side(L"c", 5), added);
    t->facade.AddDistanceConstraint(t->B, t->C, Side(L"a", 3), added);
    t->facade.AddDistanceConstraint(t->C, t->A, Side(L"b", 4), added);
    return t;
}

// Half the cross product of the sides from A, from the measured
// coordinates.
SymScalar Area(triangle& t)
{
    SymScalar ax, ay, bx, by, cx, cy;
    t.facade.MeasureCoordinates(t.A, ax, ay);
    t.facade.MeasureCoordinates(t.B, bx, by);
    t.facade.MeasureCoordinates(t.C, cx, cy);
    return fabs(SymScalarDivide((bx - ax) * (cy - ay) - (by - ay) * (cx - ax), SymScalar(2)));
}

SymScalar Simplified(const SymScalar& area)
{
    SymScalar copy = area;
    copy.Unshare();
    return SimplifyInStages(SymExpression(copy), StagedSimplifyOptions(15, false, true)).Object()->ToScalar();
}

void TriangleBuild(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Build());
}

void TriangleResolve(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<triangle> t = Build();
        state.ResumeTiming();
        benchmark::DoNotOptimize(t->facade.ResolveConstraints(false));
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}

void TriangleMeasure(benchmark::State& state)
{
    std::unique_ptr<triangle> t = Build();
    t->facade.ResolveConstraints(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Area(*t));
}

void TriangleSimplify(benchmark::State& state)
{
    std::unique_ptr<triangle> t = Build();
    t->facade.ResolveConstraints(false);
    const SymScalar area = Area(*t);
    int complexity = 0;
    for (auto _ : state)
        complexity = Simplified(area).Complexity();
    state.counters["complexity before"] = area.Complexity();
    state.counters["complexity after"] = complexity;
}

void TriangleWhole(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::unique_ptr<triangle> t = Build();
        t->facade.ResolveConstraints(false);
        benchmark::DoNotOptimize(Simplified(Area(*t)));
    }
}
} // namespace

BENCHMARK(TriangleBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleResolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleMeasure)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleSimplify)->Unit(benchmark::kMillisecond);
BENCHMARK(TriangleWhole)->Unit(benchmark::kMillisecond);
