#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gpoint.h"

#include <benchmark/benchmark.h>

#include <numbers>

// The re-solve of a drag through images: a point and its images under a
// rotation, each the image of the one before, follow the dragged source.
namespace
{
void ImageChainResolve(benchmark::State& state)
{
    constraint_engine engine;
    auto* centre = new gpoint(s_point(0, 0));
    centre->clear_lock(gobject::DrawnPositionLock);
    centre->set_lock(gobject::HardFixLock);
    engine.add_object(centre);
    auto* rotation = new grotation(centre->get_point(), std::numbers::pi / 7);
    engine.add_object(rotation);
    engine.add_object(new gtransform_definition(rotation, centre));
    auto* source = new gpoint(s_point(1, 0));
    source->clear_lock(gobject::DrawnPositionLock);
    source->set_lock(gobject::HardFixLock);
    engine.add_object(source);
    gobject* last = source;
    for (int64_t i = 0; i < state.range(0); ++i)
        last = engine.make_image(rotation, last, nullptr, true);
    engine.update();
    double shift = 0.01;
    for (auto _ : state)
    {
        source->MoveTo(s_vector_add(source->get_point(), s_vector(shift, 0)));
        shift = -shift;
        engine.set_dirty();
        benchmark::DoNotOptimize(engine.update());
    }
    state.SetComplexityN(state.range(0));
}
}

BENCHMARK(ImageChainResolve)->RangeMultiplier(4)->Range(4, 256)->Complexity();
