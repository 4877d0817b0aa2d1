// Dragging in the draw view as the user meets it: one step is a motion event
// handed to the view, which routes it to the current mode, the idle event
// that applies the movement, and the repaint of the canvas on the screen.
// The view lives in a real frame with the test host, its canvas 800 x 600,
// over a figure of about 100 items. Needs a display (Xvfb). Goal: under
// 16 ms per step, so that the figure keeps up with the pointer.

#include "bench/BenchToolkit.h"
#include "document/items/tqCircle.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "render/transform/tqZoom.h"
#include "view/ViewLibrary.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqDragModes.h"
#include "view/tests/ViewTestHost.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>
#include <wx/docview.h>
#include <wx/utils.h>

namespace
{
constexpr int CanvasWidth = 800;
constexpr int CanvasHeight = 600;
using Clock = std::chrono::steady_clock;

void Yield()
{
    for (int round = 0; round < 5; ++round)
    {
        wxYield();
        wxMilliSleep(10);
    }
}

class Counter : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr&) override { ++count; }
    int count = 0;
};

// A figure of 25 points with their name labels, 30 segments and 20 circles
// over the canvas of a view in the host's frame.
class DragFigure
{
public:
    DragFigure() : manager(std::make_unique<wxDocManager>())
    {
        InitCategoryDefaults(32);
        new wxDocTemplate(manager.get(), "Figure", "*.qrn", "", "qrn", "Figure", "Figure View", CLASSINFO(tqDoc),
                          CLASSINFO(tqDrawView));
        host.frame->SetSize(CanvasWidth + 200, CanvasHeight + 200);
        Yield();
        document = manager->CreateDocument("", wxDOC_NEW);
        view = document ? dynamic_cast<tqDrawView*>(document->GetFirstView()) : nullptr;
        if (!view)
            std::abort();
        Yield();
        const wxSize client = view->GetCanvas()->GetClientSize();
        const wxSize frame = host.frame->GetSize();
        host.frame->SetSize(frame.x + CanvasWidth - client.x, frame.y + CanvasHeight - client.y);
        Yield();
        view->PaintNow();
        Build();
        view->PaintNow();
        Yield();
    }

    ~DragFigure()
    {
        document->Modify(false);
        manager->CloseDocuments(true);
        manager.reset();
        Yield();
        FreeDefaultTable();
    }

    // A motion of the pointer with the left button held, as the canvas hands it on.
    void Motion(const wxPoint& at)
    {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = at.x;
        motion.m_y = at.y;
        motion.m_leftDown = true;
        motion.SetEventObject(view->GetCanvas());
        view->OnMouseEvent(motion);
    }

    void Idle()
    {
        wxIdleEvent idle;
        view->OnIdle(idle);
    }

    void Release(const wxPoint& at)
    {
        wxMouseEvent release(wxEVT_LEFT_UP);
        release.m_x = at.x;
        release.m_y = at.y;
        release.SetEventObject(view->GetCanvas());
        view->OnMouseEvent(release);
    }

    // One step of the drag, its parts timed apart.
    void Step(const wxPoint& at)
    {
        const Clock::time_point start = Clock::now();
        Motion(at);
        Idle();
        const Clock::time_point applied = Clock::now();
        view->PaintNow();
        painting += Clock::now() - applied;
        moving += applied - start;
    }

    void Report(benchmark::State& state)
    {
        const double steps = static_cast<double>(state.iterations());
        state.counters["move ms"] = std::chrono::duration<double, std::milli>(moving).count() / steps;
        state.counters["repaint ms"] = std::chrono::duration<double, std::milli>(painting).count() / steps;
        state.counters["items"] = ItemCount();
    }

    int ItemCount()
    {
        Counter counter;
        view->GetDoc()->VisitItems(counter, tqDoc::DrawOrder);
        return counter.count;
    }

    ViewTestHost host;
    std::unique_ptr<wxDocManager> manager;
    wxDocument* document = nullptr;
    tqDrawView* view = nullptr;
    tqItemPtr free;
    wxPoint freePixel;
    Clock::duration moving{};
    Clock::duration painting{};

private:
    void Build()
    {
        tqDoc& doc = *view->GetDoc();
        tqZoom& zoom = *view->GetZoom();
        std::vector<tqItemPtr> points;
        for (int i = 0; i < 25; ++i)
        {
            const wxPoint at(60 + (i % 5) * 160, 60 + (i / 5) * 110);
            points.push_back(doc.AddPoint(zoom.DevicePixelToModel(at), ZRReal(0)).lock());
        }
        // Each point to the next, and five longer chords.
        for (int i = 0; i < 30; ++i)
            doc.AddLineSegment(points[i % 25], points[(i % 25 + 1 + (i / 25) * 5) % 25]);
        for (int i = 0; i < 20; ++i)
            doc.AddCircle(points[i], points[(i + 2) % 25]);
        free = points[12];
        freePixel = zoom.ModelToDevicePixel(free->Position());
    }
};

// The pointer swings 3 pixels right and back, one motion per step.
wxPoint Swing(const wxPoint& from, int64_t step)
{
    return from + wxPoint(step % 2 == 0 ? 3 : 0, 0);
}

void ModeDragSelection(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    DragFigure figure;
    tqDoc& doc = *figure.view->GetDoc();
    doc.SetItemsSelected({figure.free}, true, true);
    doc.SelectionChanged();
    figure.view->PushMode(std::make_shared<tqDrawView::DragMode>(figure.view, figure.freePixel));
    int64_t step = 0;
    for (auto _ : state)
        figure.Step(Swing(figure.freePixel, step++));
    figure.Release(figure.freePixel);
    figure.Report(state);
}
BENCHMARK(ModeDragSelection)->Unit(benchmark::kMillisecond);

void ModeDragPan(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    DragFigure figure;
    figure.view->SetMode(std::make_shared<tqDrawView::DragGridMode>(figure.view, true, true));
    const wxPoint from(400, 300);
    figure.Motion(from);
    int64_t step = 1;
    for (auto _ : state)
        figure.Step(Swing(from, step++));
    figure.Release(from);
    figure.Report(state);
}
BENCHMARK(ModeDragPan)->Unit(benchmark::kMillisecond);
} // namespace
