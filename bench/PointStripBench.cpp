#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/EngineFacade.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// A strip of triangles built through the facade as a document builds it:
// the first point free, the second 1 from it, and every later point 1 from
// each of the two before it. Each point refers to the two before it, so an
// exact value that repeated its inputs in place of naming them would double
// with every point.
namespace
{
struct strip
{
    EngineFacade facade;
    std::vector<RefCountPtr> points;
};

std::unique_ptr<strip> BuildStrip(int n)
{
    auto s = std::make_unique<strip>();
    for (int i = 0; i < n; ++i)
    {
        RefCountPtr p;
        // Drawn near the solution, zigzagging so that each point is on the
        // side of the two before it where the strip goes on.
        const SymVector at(SymScalar(ZRReal(0.5 * i + 0.01)), SymScalar(ZRReal(i % 2 == 0 ? 0.02 : 0.85)));
        s->facade.CreatePoint(p, i == 0 ? SymVector(SymScalar(0), SymScalar(0)) : at, true);
        s->points.push_back(p);
        bool added = false;
        for (int back = 1; back <= 2 && back <= i; ++back)
            s->facade.AddDistanceConstraint(s->points[i - back], p, SymScalar(1), added);
    }
    s->facade.ResolveConstraints(false);
    return s;
}

// The nodes of the expression and those of each named intermediate's
// definition, once: the size of the value as printed with its definitions.
int PrintedSize(const SymScalar& x)
{
    int size = x.NodeCount();
    SymScalarList named;
    x.CollectIntermediateVariables(named);
    named.ForEach([&size](const SymScalar& v) { size += v.Node()->Operand2().NodeCount(); });
    return size;
}

// The exact coordinates of the last point, measured as the document measures
// them; the counter is their printed size.
void StripMeasureLastPoint(benchmark::State& state)
{
    std::unique_ptr<strip> s = BuildStrip(static_cast<int>(state.range(0)));
    SymScalar x, y;
    for (auto _ : state)
    {
        s->facade.MeasureCoordinates(s->points.back(), x, y);
        benchmark::DoNotOptimize(x);
    }
    state.counters["nodes"] = PrintedSize(x) + PrintedSize(y);
}

// One step of a drag of the free point: select it, move it, resolve.
void StripDragStep(benchmark::State& state)
{
    std::unique_ptr<strip> s = BuildStrip(static_cast<int>(state.range(0)));
    double shift = 0.01;
    for (auto _ : state)
    {
        s->facade.Select(s->points.front());
        s->facade.TranslateSelection(ZRReal(shift), ZRReal(0));
        benchmark::DoNotOptimize(s->facade.ResolveConstraints(false));
        shift = -shift;
    }
}
} // namespace

BENCHMARK(StripMeasureLastPoint)->Arg(8)->Arg(16)->Arg(34)->Arg(64)->Unit(benchmark::kMillisecond);
// 34 points and 65 distances: the figure of about 100 objects.
BENCHMARK(StripDragStep)->Arg(34)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
