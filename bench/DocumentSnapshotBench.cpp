// Writing, compressing and restoring the undo snapshot of a figure of
// points joined by segments: the work every edit step and every undo does.

#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocXmlCommand.h"
#include "fileformat/tqDocIO.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// A chain of points on a spiral, each joined to the one before.
std::unique_ptr<tqDoc> Chain(int count)
{
    auto document = std::make_unique<tqDoc>();
    tqItemWeakPtr previous;
    for (int i = 0; i < count; ++i)
    {
        const double angle = 0.3 * i;
        const tqItemWeakPtr point =
            document->AddPoint(s_point(ZRReal(i * std::cos(angle)), ZRReal(i * std::sin(angle))), ZRReal(0));
        if (!previous.expired())
            document->AddLineSegment(previous, point);
        previous = point;
    }
    return document;
}

void WriteAndCompressSnapshot(benchmark::State& state)
{
    StartToolkit();
    std::unique_ptr<tqDoc> document = Chain(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        tqDocXmlCommand command(document.get(), "step");
        benchmark::DoNotOptimize(tqDocIO::WriteSnapshot(*document, command));
    }
    document->Modify(false);
}

void RestoreSnapshot(benchmark::State& state)
{
    StartToolkit();
    std::unique_ptr<tqDoc> document = Chain(static_cast<int>(state.range(0)));
    tqDocXmlCommand command(document.get(), "step");
    tqDocIO::WriteSnapshot(*document, command);
    for (auto _ : state)
    {
        document->ClearContents();
        benchmark::DoNotOptimize(tqDocIO::RestoreSnapshot(*document, command));
    }
    document->Modify(false);
}
} // namespace

BENCHMARK(WriteAndCompressSnapshot)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreSnapshot)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
