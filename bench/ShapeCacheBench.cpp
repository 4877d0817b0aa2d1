// Picking and rubber-band selection over the shapes a full figure recorded:
// every query runs on the cached integer shapes with the bounds pre-test, so
// that picking over all items needs no redrawing.

#include "document/tests/DocumentTestSupport.h"
#include "render/context/tqShapeCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// A figure of items on a grid, each with a segment, a circle, an arc and a
// filled polygon under three targets.
struct Figure
{
    explicit Figure(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int x = (i % 64) * 40;
            const int y = (i / 64) * 40;
            const wxPoint corners[] = {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}};
            bzShapeSet shapes;
            shapes.StartRecording(0);
            shapes.AddSegment(x, y, x + 30, y + 10, 2);
            shapes.SetTarget(1);
            shapes.AddCircle(x + 15, y + 15, 10, 1);
            shapes.AddArc(x + 25, y + 15, x + 5, y + 15, x + 15, y + 15, 1);
            shapes.SetTarget(2);
            shapes.AddSolidPolygon(4, corners, 0, 0, 1);
            shapes.StopRecording();
            items.push_back(std::make_shared<TestItem>());
            cache.StoreItemShapes(items.back(), shapes);
        }
    }

    std::vector<tqItemPtr> items;
    tqShapeCache cache;
};

void PickOnePixel(benchmark::State& state)
{
    const Figure figure(static_cast<int>(state.range(0)));
    std::vector<tqShapeCache::ItemTarget> pairs;
    int i = 0;
    for (auto _ : state)
    {
        figure.cache.GetTargetsTouchingRect(pairs, wxRect((i * 37) % 2560, (i * 53) % 1280, 5, 5));
        benchmark::DoNotOptimize(pairs.data());
        ++i;
    }
}
BENCHMARK(PickOnePixel)->Arg(256)->Arg(2048);

void RubberBandHalfTheFigure(benchmark::State& state)
{
    const Figure figure(static_cast<int>(state.range(0)));
    std::vector<tqShapeCache::ItemTarget> pairs;
    for (auto _ : state)
    {
        figure.cache.GetTargetsInsideRect(pairs, wxRect(0, 0, 1280, 1280));
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(RubberBandHalfTheFigure)->Arg(256)->Arg(2048);

// The items near a pick of 5 pixels with a margin of 4, as a view's pick
// asks before it tests any item's shapes.
void ItemsNearPick(benchmark::State& state)
{
    const Figure figure(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state)
    {
        std::vector<const tqItem*> nearby = figure.cache.ItemsNear(wxRect((i * 37) % 2560, (i * 53) % 1280, 5, 5), 4);
        benchmark::DoNotOptimize(nearby.data());
        ++i;
    }
}
BENCHMARK(ItemsNearPick)->Arg(256)->Arg(2048);
} // namespace
