#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The solver's part of a drag step of the selection, as the document asks
// for it: the selection is translated, then the figure is resolved (the
// dragged graph once for the drawing, the restored graph once for the plan).
// The figure is the one the view's drag benchmark drags, without the view:
// points on a grid, each joined to the next by a segment, a fifth of them
// by a chord to the sixth point on, and the first four fifths the centres
// of circles through the second point on. The argument counts items as the
// document does (a point's label is an item of its own), so a quarter of
// them are points; the point in the middle of the grid is dragged.
namespace
{
struct drag_figure
{
    EngineFacade facade;
    std::vector<RefCountPtr> points;
    RefCountPtr dragged;
};

void build(drag_figure& f, int count)
{
    const int columns = std::max(2, static_cast<int>(std::lround(5 * std::sqrt(count / 25.0))));
    const int rows = std::max(2, (count + columns - 1) / columns);
    const double across = 16.0 / (columns - 1);
    const double down = 11.0 / (rows - 1);
    for (int i = 0; i < count; ++i)
    {
        RefCountPtr point;
        f.facade.CreatePoint(point, SymVector(SymScalar(ZRReal(-8 + (i % columns) * across)),
                                              SymScalar(ZRReal(5.5 - (i / columns) * down))),
                             true);
        f.points.push_back(point);
    }
    for (int i = 0; i < count; ++i)
        f.facade.CreateSegment(f.points[i], f.points[(i + 1) % count], false);
    for (int i = 0; i < count / 5; ++i)
        f.facade.CreateSegment(f.points[i], f.points[(i + 6) % count], false);
    for (int i = 0; i < count * 4 / 5; ++i)
        f.facade.CreateCircle(f.points[i], f.points[(i + 2) % count], false);
    f.dragged = f.points[(rows / 2) * columns + columns / 2];
}

// The pointer swings right and back, one translation and resolve a step.
void FigureDragResolve(benchmark::State& state)
{
    drag_figure f;
    build(f, static_cast<int>(state.range(0)) / 4);
    f.facade.ResolveConstraints(false);
    f.facade.ClearSelection();
    f.facade.Select(f.dragged);
    // The first step of a drag does work of its own; the steps after it are
    // measured.
    double shift = 0.05;
    f.facade.TranslateSelection(ZRReal(shift), ZRReal(0));
    f.facade.ResolveConstraints(false);
    for (auto _ : state)
    {
        shift = -shift;
        f.facade.TranslateSelection(ZRReal(shift), ZRReal(0));
        benchmark::DoNotOptimize(f.facade.ResolveConstraints(false));
    }
    state.counters["objects"] = f.facade.Engine().objects().Count();
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(FigureDragResolve)->Arg(100)->Arg(1000)->Arg(4000)->ArgName("items")->Unit(benchmark::kMillisecond)->Complexity();
