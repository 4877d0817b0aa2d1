// Writing the items of a figure of labelled points, all selected, as the
// clipboard does: every selected point brings its label, which the writer
// finds in a table built once per writing, so that the time grows with the
// number of items and not with its square. Saving a figure of points joined
// by segments, compressed as a file is, grows the same way.

#include "bench/BenchFigures.h"
#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>
#include <wx/mstream.h>

namespace
{
// A document of labelled points, every point selected.
struct Figure
{
    explicit Figure(int count) : document(new tqDoc())
    {
        for (int i = 0; i < count; ++i)
        {
            RefCountPtr object;
            document->GetEngine()->CreatePoint(object, SymVector(SymScalar(i), SymScalar(i % 7)), true);
            const tqItemPtr point = document->AddItem(std::make_shared<tqPoint>(object));
            auto label = std::make_shared<tqLabel>();
            label->SetParent(point, 0);
            document->AddItem(label);
            point->SetSelected(true);
        }
        document->SelectionChanged();
    }
    ~Figure()
    {
        document->Modify(false);
        delete document;
    }

    tqDoc* document;
};

void WriteSelectedPoints(benchmark::State& state)
{
    StartToolkit();
    const Figure figure(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        wxMemoryOutputStream bytes;
        wxUnicodeOutputStream text(bytes, false);
        wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
        tqDocXmlOutputVisitor writer(figure.document, xml, false, true);
        writer.WriteItems();
        benchmark::DoNotOptimize(bytes.GetSize());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WriteSelectedPoints)->Arg(256)->Arg(1024)->Arg(4096)->Complexity();

// The clipboard's whole copy of the selected labelled points: the items,
// the variables they use, the text's bytes.
void CopySelectedPoints(benchmark::State& state)
{
    StartToolkit();
    const Figure figure(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::vector<uint8_t> bytes;
        if (!tqDocIO::WriteClipboardFragment(*figure.document, bytes))
            state.SkipWithError("nothing was copied");
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(CopySelectedPoints)->Arg(4096)->Unit(benchmark::kMillisecond);

// Saving a chain of the given number of points, compressed, into memory.
void SaveChain(benchmark::State& state)
{
    StartToolkit();
    std::unique_ptr<tqDoc> document = ChainFigure(static_cast<int>(state.range(0)), true);
    for (auto _ : state)
    {
        wxMemoryOutputStream bytes;
        if (!tqDocIO::SaveDocument(*document, bytes, true))
            state.SkipWithError("the figure was not saved");
        benchmark::DoNotOptimize(bytes.GetSize());
    }
    document->Modify(false);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveChain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
} // namespace
