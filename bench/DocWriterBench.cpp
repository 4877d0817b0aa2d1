// Writing the items of a figure of labelled points, all selected, as the
// clipboard does: every selected point brings its label, which the writer
// finds in a table built once per writing, so that the time grows with the
// number of items and not with its square.

#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <benchmark/benchmark.h>
#include <memory>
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
} // namespace
