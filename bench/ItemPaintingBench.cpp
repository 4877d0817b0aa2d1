// One full repaint of a figure of 1000 items as the view does it: a
// recording pass that fills the shape cache without painting, then the
// painting pass, on an 800 x 600 memory bitmap whose drawing context keeps
// the canvas's value buffers. The figure is built through the document's
// operations; a warm-up paint fills the shape cache, the curves' line caches
// and the value buffers first. Needs a display (Xvfb).

#include "bench/BenchToolkit.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "render/RenderLibrary.h"
#include "render/context/bzDC.h"
#include "render/context/tqShapeCache.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/transform/tqZoom.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
constexpr int Width = 800;
constexpr int Height = 600;

// Records every item of a walk.
class ItemCollector : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override { items.push_back(self.lock()); }
    std::vector<tqItemPtr> items;
};

// The figure: 300 points with their name labels, 300 segments, 150 circles,
// 100 distance and coordinate measures with finished symbolic results, 50
// infinite lines and 100 further labels, spread over the view.
class Figure
{
public:
    Figure()
    {
        InitCategoryDefaults(32);
        zoom.Pan(s_vector(ZRReal(Width / 2.0), ZRReal(Height / 2.0)));
        zoom.SetVisibleDeviceRect(wxRect(0, 0, Width, Height));
        bitmap.Create(Width, Height);
        memory.SelectObject(bitmap);
        dc.SetDC(&memory);
        dc.visibleRect = wxRect(0, 0, Width, Height);
        dc.valueBuffers = std::make_shared<tqValueBufferSet>(&zoom);
        Build();
        ItemCollector collector;
        document->VisitItems(collector, tqDoc::DrawOrder);
        for (const tqItemPtr& item : collector.items)
            if (item->IsShown(0, false))
                if (tqItemImage* image = images.Find(item))
                    shown.emplace_back(item, image);
    }

    ~Figure() { memory.SelectObject(wxNullBitmap); }

    // The view's repaint: the recording pass, then the painting pass.
    void Repaint()
    {
        const std::shared_ptr<tqItem::ItemLookup> lookup = document->MakeItemLookup();
        cache.Clear();
        dc.drawEnabled = false;
        for (const auto& [item, image] : shown)
        {
            dc.BeginRecording(0);
            image->DrawWithLookup(&dc, &zoom, item, lookup.get());
            if (dc.EndRecording() == 0)
                cache.StoreItemShapes(item, dc.shapes);
        }
        dc.drawEnabled = true;
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        for (const auto& [item, image] : shown)
            image->DrawWithLookup(&dc, &zoom, item, lookup.get());
    }

    size_t ShownCount() const { return shown.size(); }

private:
    // A model point of the grid cell i of n over the visible area.
    static s_point Spot(int i, int n, double shift)
    {
        const int columns = static_cast<int>(std::ceil(std::sqrt(n * 4.0 / 3.0)));
        const int rows = (n + columns - 1) / columns;
        const double x = -9.5 + 19.0 * ((i % columns) + shift) / columns;
        const double y = -7.0 + 14.0 * ((i / columns) + shift) / rows;
        return s_point(ZRReal(x), ZRReal(y));
    }

    void Build()
    {
        std::vector<tqItemPtr> points;
        for (int i = 0; i < 300; ++i)
            points.push_back(document->AddPoint(Spot(i, 300, 0.3), ZRReal(0)).lock());
        for (int i = 0; i < 300; ++i)
            document->AddLineSegment(points[i], points[(i + 1) % 300]);
        for (int i = 0; i < 150; ++i)
            document->AddCircle(points[2 * i], points[2 * i + 1]);
        for (int i = 0; i < 100; ++i)
        {
            if (i % 2 == 0)
                document->AddDistanceMeasure(points[3 * i], points[3 * i + 2], 0, nullptr, nullptr, true);
            else
                document->AddCoordinateMeasure(points[3 * i], 0, nullptr, nullptr, true);
        }
        for (int i = 0; i < 50; ++i)
        {
            const s_point at = Spot(i, 50, 0.5);
            const double angle = i * 0.37;
            document->AddLineInfinite(s_line(s_vector(ZRReal(std::cos(angle)), ZRReal(std::sin(angle))), at),
                                      {});
        }
        for (int i = 0; i < 100; ++i)
        {
            const auto label = std::make_shared<tqLabel>();
            label->SetParent(points[3 * i + 1], 0);
            document->AddItem(label);
        }
        {
            tqDocUpdateBatch batch(document.Get());
            document->RequestSymbolicRefresh();
        }
        RunEventLoopUntilWorkersEnd();
        wxTheApp->ProcessPendingEvents();
    }

    MarkerStorageScope storage;
    TestDocument document;
    tqZoom zoom;
    wxBitmap bitmap;
    wxMemoryDC memory;
    bzDC dc;
    tqItemImageTable images;
    tqShapeCache cache;
    std::vector<std::pair<tqItemPtr, tqItemImage*>> shown;
};

void RepaintFigure(benchmark::State& state)
{
    StartToolkit(InitializeRenderLibrary);
    Figure figure;
    figure.Repaint();
    for (auto _ : state)
        figure.Repaint();
    state.counters["painted items"] = static_cast<double>(figure.ShownCount());
}
BENCHMARK(RepaintFigure)->Unit(benchmark::kMillisecond);
} // namespace
