#include "geometry/tests/PointStripFigure.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
std::unique_ptr<point_strip_figure> BuildStrip(int n)
{
    auto s = std::make_unique<point_strip_figure>(n);
    s->facade.ResolveConstraints(false);
    return s;
}

// The exact coordinates of the last point, measured as the document measures
// them; the counter is their printed size.
void StripMeasureLastPoint(benchmark::State& state)
{
    std::unique_ptr<point_strip_figure> s = BuildStrip(static_cast<int>(state.range(0)));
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
    std::unique_ptr<point_strip_figure> s = BuildStrip(static_cast<int>(state.range(0)));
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
