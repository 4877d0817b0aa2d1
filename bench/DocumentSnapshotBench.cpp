// Writing, compressing and restoring the undo snapshot of a figure of
// points joined by segments: the work every edit step and every undo does,
// which grows with the figure, not with its square.

#include "bench/BenchFigures.h"
#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "document/undo/tqDocXmlCommandProcessor.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
void WriteAndCompressSnapshot(benchmark::State& state)
{
    StartToolkit();
    std::unique_ptr<tqDoc> document = ChainFigure(static_cast<int>(state.range(0)), true);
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
    std::unique_ptr<tqDoc> document = ChainFigure(static_cast<int>(state.range(0)), true);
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

// The argument is the number of points of the chain.
BENCHMARK(WriteAndCompressSnapshot)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreSnapshot)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Building a figure one operation at a time, each its own undo step, as a
// user builds it with the tools.
static void BuildChainStepByStep(benchmark::State& state)
{
    StartToolkit();
    for (auto _ : state)
    {
        std::unique_ptr<tqDoc> document = ChainFigure(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(document.get());
        document->Modify(false);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BuildChainStepByStep)->Arg(100)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// One edit of a figure, a point added as the point tool adds it, and its
// Undo: the steps a user takes in a big figure.
static void EditAndUndo(benchmark::State& state)
{
    StartToolkit();
    std::unique_ptr<tqDoc> document = ChainFigure(static_cast<int>(state.range(0)), true);
    document->SetCommandProcessor(document->OnCreateCommandProcessor());
    // The history starts here, as after opening the figure: its one step
    // holds the figure as read, so the first edit writes no starting state
    // (a step that changes nothing only takes that state).
    document->ClearUndoHistory();
    {
        tqDocUndo opening(document.get(), "Load File");
    }
    // A figure read or built whole leaves its exact values to be made when
    // first asked; the first edit makes them once. The steps measured are
    // those that follow.
    document->GetEngine()->EnsureExactValues();
    wxCommandProcessor& history = *document->GetCommandProcessor();
    for (auto _ : state)
    {
        bool added = false;
        {
            tqDocUndo step(document.get(), "Add Point");
            added = !document->AddPoint(s_point(ZRReal(-7.5), ZRReal(3.25)), ZRReal(0)).expired();
            step.unchanged = !added;
        }
        if (!added)
            state.SkipWithError("the point was not added");
        else if (!history.Undo())
            state.SkipWithError("the point was not taken back");
    }
    document->Modify(false);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EditAndUndo)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
