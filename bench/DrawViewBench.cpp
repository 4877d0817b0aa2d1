// The draw view at work on large figures, as the user meets it: a full
// repaint through the view's own two passes and highlights, picking under
// the pointer after a paint, one step of a drag through a constrained
// figure with its re-solve and the canvas's repaint of what the step
// changed, and the opening of a saved figure up to its first paint on the
// screen. The view lives in a real frame with a host, its figures are
// built through the document's operations, and but for the drag step it
// paints into a 1280 x 1024 memory bitmap through the anti-aliasing context
// the canvas uses. Needs a display (Xvfb). Goals: a full repaint of 1,000
// items with 20 selected under 16 ms, a pick among them under 0.2 ms and
// among ten times as many under 1 ms, the opening of a 1,000-item figure
// up to its first paint under 200 ms and of a 10,000-item one under 2 s.

#include "algebra/parser/AlgebraParser.h"
#include "bench/BenchToolkit.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqCircle.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tqDocIO.h"
#include "render/context/bzDC.h"
#include "render/formula/wxGCDCEx.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/ViewLibrary.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/tests/ViewTestHost.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
constexpr int Width = 1280;
constexpr int Height = 1024;
using Clock = std::chrono::steady_clock;

void Settle()
{
    for (int round = 0; round < 5; ++round)
    {
        wxYield();
        wxMilliSleep(10);
    }
}

// Counts the items of a walk.
class ItemCounter : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr&) override { ++count; }
    int count = 0;
};

// A draw view of a new document in the host's frame, its canvas sized to
// the bitmap it paints into.
class ViewBench
{
public:
    ViewBench() : manager(std::make_unique<wxDocManager>())
    {
        InitCategoryDefaults(32);
        new wxDocTemplate(manager.get(), "Figure", "*.qrn", "", "qrn", "Figure", "Figure View", CLASSINFO(tqDoc),
                          CLASSINFO(tqDrawView));
        host.frame->SetSize(Width + 200, Height + 200);
        Settle();
        document = manager->CreateDocument("", wxDOC_NEW);
        view = document ? dynamic_cast<tqDrawView*>(document->GetFirstView()) : nullptr;
        if (!view)
            std::abort();
        Settle();
        // The frame's decorations and the notebook's tabs take their share:
        // the canvas is made exactly the bitmap's size.
        const wxSize client = view->GetCanvas()->GetClientSize();
        const wxSize frame = host.frame->GetSize();
        host.frame->SetSize(frame.x + Width - client.x, frame.y + Height - client.y);
        Settle();
        bitmap.Create(Width, Height);
        memory.SelectObject(bitmap);
        smooth = std::make_unique<wxGCDCEx>(memory);
        // The first paint places the model origin; the figure is laid out
        // over the canvas after it.
        Repaint();
    }

    ~ViewBench()
    {
        smooth.reset();
        memory.SelectObject(wxNullBitmap);
        document->Modify(false);
        manager->CloseDocuments(true);
        manager.reset();
        Settle();
        FreeDefaultTable();
    }

    // The canvas's repaint: a cleared bitmap, both passes, the highlights
    // of the selected items and the mode's overlay.
    void Repaint()
    {
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        const std::shared_ptr<bzDC> dc = view->GetCanvas()->MakeDrawingContext(smooth.get(), true, true);
        tqZoom& zoom = Zoom();
        const s_region& visible = zoom.GetVisibleRegion();
        dc->visibleRect =
            wxRect(zoom.ModelToDevicePixel(visible.top_left()), zoom.ModelToDevicePixel(visible.bottom_right()));
        view->Draw(*dc);
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }

    // The model point of the device pixel.
    s_point At(double x, double y) { return Zoom().DevicePixelToModel(wxPoint(int(x), int(y))); }
    tqItemPtr PointAt(double x, double y) { return Doc().AddPoint(At(x, y), ZRReal(0)).lock(); }

    int ItemCount()
    {
        ItemCounter counter;
        Doc().VisitItems(counter, tqDoc::DrawOrder);
        return counter.count;
    }

    // Runs the background evaluations of the measures to their end.
    void FinishResults()
    {
        {
            tqDocUpdateBatch batch(&Doc());
            Doc().RequestSymbolicRefresh();
        }
        RunEventLoopUntilWorkersEnd();
        wxTheApp->ProcessPendingEvents();
    }

    ViewTestHost host;
    std::unique_ptr<wxDocManager> manager;
    wxDocument* document = nullptr;
    tqDrawView* view = nullptr;
    wxBitmap bitmap;
    wxMemoryDC memory;
    std::unique_ptr<wxGCDCEx> smooth;
};

// The cell i of n of a grid over the canvas, in device pixels, shifted
// inside its cell by the fraction.
wxPoint Cell(int i, int n, double shift)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(n * double(Width) / Height)));
    const int rows = (n + columns - 1) / columns;
    const double x = 20 + (Width - 40) * ((i % columns) + shift) / columns;
    const double y = 20 + (Height - 40) * ((i / columns) + shift) / rows;
    return wxPoint(int(x), int(y));
}

// 400 points, 300 segments between neighbours, 150 circles, 100 distance
// and coordinate measures with finished results and 50 labels, spread over
// the canvas; 20 segments and circles selected. The points keep the name
// labels the document gives every new point. A scale above 1 makes that
// many times every kind of item.
class LargeFigure : public ViewBench
{
public:
    explicit LargeFigure(int scale = 1) : scale(scale)
    {
        std::vector<tqItemWeakPtr> selected = Build();
        FinishResults();
        Doc().SetItemsSelected(selected, true, true);
        Doc().SelectionChanged();
        Repaint();
    }

private:
    // The items in one step and one update batch, so that the set-up does
    // not save the growing document after every item; the items to select.
    std::vector<tqItemWeakPtr> Build()
    {
        tqDocUndo step(&Doc(), "Build");
        step.unchanged = false;
        tqDocUpdateBatch batch(&Doc());
        std::vector<tqItemPtr> points;
        for (int i = 0; i < 400 * scale; ++i)
        {
            const wxPoint at = Cell(i, 400 * scale, 0.3);
            points.push_back(PointAt(at.x, at.y));
        }
        std::vector<tqItemWeakPtr> selected;
        for (int i = 0; i < 300 * scale; ++i)
        {
            const tqItemWeakPtr segment = Doc().AddLineSegment(points[i], points[i + 1]);
            if (i % (30 * scale) == 0)
                selected.push_back(segment);
        }
        for (int i = 0; i < 150 * scale; ++i)
        {
            const tqItemWeakPtr circle = Doc().AddCircle(points[2 * i + 100], points[2 * i + 101]);
            if (i % (15 * scale) == 7)
                selected.push_back(circle);
        }
        for (int i = 0; i < 100 * scale; ++i)
        {
            if (i % 2 == 0)
                Doc().AddDistanceMeasure(points[3 * i], points[3 * i + 2], 0, nullptr, nullptr, true);
            else
                Doc().AddCoordinateMeasure(points[3 * i], 0, nullptr, nullptr, true);
        }
        for (int i = 0; i < 50 * scale; ++i)
        {
            const auto label = std::make_shared<tqLabel>();
            label->SetParent(points[8 * i + 3], 0);
            Doc().AddItem(label);
        }
        return selected;
    }

    const int scale;
};

// Notes the paint events of the canvases but the one given, as the toolkit
// dispatches them; a paint seen has been carried out once the dispatch
// returns.
class CanvasPaintWatch : public wxEventFilter
{
public:
    explicit CanvasPaintWatch(const tqCanvas* other) : other(other) { wxEvtHandler::AddFilter(this); }
    ~CanvasPaintWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            if (auto* canvas = dynamic_cast<tqCanvas*>(event.GetEventObject()); canvas && canvas != other)
                ++paints;
        return Event_Skip;
    }

    int paints = 0;

private:
    const tqCanvas* other;
};

void ViewRepaint1000(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    LargeFigure figure;
    for (auto _ : state)
        figure.Repaint();
    state.counters["items"] = figure.ItemCount();
    state.counters["selected"] = static_cast<double>(figure.Doc().GetSelectedItems().size());
}
BENCHMARK(ViewRepaint1000)->Unit(benchmark::kMillisecond);

// The same repaint on the screen: the view's canvas, 1280 x 1024, invalidated
// and painted at once through the toolkit's paint cycle, as the program
// paints it.
void ViewRepaintCanvas1000(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    LargeFigure figure;
    figure.view->PaintNow();
    CanvasPaintWatch watch(nullptr);
    for (auto _ : state)
        figure.view->PaintNow();
    state.counters["items"] = figure.ItemCount();
    state.counters["selected"] = static_cast<double>(figure.Doc().GetSelectedItems().size());
    state.counters["paints"] = static_cast<double>(watch.paints) / static_cast<double>(state.iterations());
}
BENCHMARK(ViewRepaintCanvas1000)->Unit(benchmark::kMillisecond);

// 100 pointer positions over the figure of the scale: on grid points,
// between them and off every item.
std::vector<wxPoint> PointerPositions(int scale)
{
    const int points = 400 * scale;
    std::vector<wxPoint> positions;
    for (int i = 0; i < 100; ++i)
        positions.push_back(Cell((i * 37 * scale) % points, points, i % 3 == 0 ? 0.3 : i % 3 == 1 ? 0.8 : 0.55));
    return positions;
}

// One iteration is one query at the next of the positions over the figure
// of the scale: the argument 0 measures GetTargetAt, 1 GetTargetsAt; found
// is the share of the queries that found something.
void Pick(benchmark::State& state, int scale)
{
    StartToolkit(InitializeViewLibrary);
    LargeFigure figure(scale);
    const std::vector<wxPoint> positions = PointerPositions(scale);
    const bool all = state.range(0) == 1;
    size_t next = 0;
    int64_t found = 0;
    for (auto _ : state)
    {
        const wxPoint& at = positions[next];
        next = (next + 1) % positions.size();
        if (all)
            found += figure.view->GetTargetsAt(at, 10).empty() ? 0 : 1;
        else
            found += figure.view->GetTargetAt(at, 2, 0) ? 1 : 0;
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["items"] = figure.ItemCount();
}

void ViewPick1000(benchmark::State& state)
{
    Pick(state, 1);
}
BENCHMARK(ViewPick1000)->Arg(0)->Arg(1)->ArgName("all")->Unit(benchmark::kMicrosecond);

// The same over ten times the figure, 14,000 items; goal under 1 ms.
void ViewPick10000(benchmark::State& state)
{
    Pick(state, 10);
}
BENCHMARK(ViewPick10000)->Arg(0)->Arg(1)->ArgName("all")->Unit(benchmark::kMicrosecond);

SymExpression Parsed(const std::wstring& text)
{
    AlgebraParser parser(true);
    return parser.Parse(text, false);
}

// A strip of 25 triangles along the canvas, 200 objects: each triangle's
// three vertices (shared with its neighbours) and a point on its upper
// right side, its three sides, the length of its left side and the angle
// at its left vertex. The last vertex is free but for its sides.
class ConstrainedFigure : public ViewBench
{
public:
    static constexpr int Triangles = 25;

    ConstrainedFigure()
    {
        const double step = (Width - 100.0) / (2 * Triangles);
        auto vertex = [&](int i) { return PointAt(50 + step * i, 600 - (i % 2) * step); };
        std::vector<tqItemPtr> vertices{vertex(0)};
        for (int k = 0; k < Triangles; ++k)
        {
            const tqItemPtr left = vertices.back();
            const tqItemPtr top = vertex(2 * k + 1);
            const tqItemPtr right = vertex(2 * k + 2);
            vertices.push_back(top);
            vertices.push_back(right);
            const tqItemPtr rising = Doc().AddLineSegment(left, top).lock();
            const tqItemPtr falling = Doc().AddLineSegment(top, right).lock();
            const tqItemPtr base = Doc().AddLineSegment(left, right).lock();
            Doc().AddPointOnObjects(At(50 + step * (2 * k + 1.5), 600 - step / 2), falling->GetEngineObject(),
                                    RefCountPtr(), ZRReal(0));
            Doc().AddDistanceConstraint(left, top, tqValueObjectPtr(Parsed(L"sqrt(2)*" + Length()), 0));
            Doc().AddAngleConstraint(bzAngleQuadrant(true, true), base, rising, tqValueObjectPtr(Parsed(L"pi/4"), 0));
            Doc().SetPendingConstraintStep(nullptr);
        }
        dragged = vertices.back();
        FinishResults();
        Doc().SetItemsSelected({dragged}, true, true);
        Doc().SelectionChanged();
        Repaint();
    }

    // One step of the pointer, 2 pixels right, then back, as the drag mode
    // takes it: the move inside the view's bracket of a figure step, which
    // asks for a repaint of what followed the moved point.
    void Drag()
    {
        const s_point from = At(pointer, 600);
        const s_point to = At(pointer + shift, 600);
        view->BeginFigureStep();
        Doc().DragSelection(from, to, s_point(0, 0), s_point(0, 0));
        view->EndDragStep();
        pointer += shift;
        shift = -shift;
    }

    // The paint the step asked for, on the canvas, carried out at once as
    // the event loop would.
    void ShowStep()
    {
        wxTheApp->ProcessPendingEvents();
        view->GetCanvas()->Update();
    }

    tqItemPtr dragged;
    // The side's model length as the document's expression text.
    std::wstring Length()
    {
        const double step = (Width - 100.0) / (2 * Triangles);
        const double model = std::abs(At(step, 0).x.Value() - At(0, 0).x.Value());
        return std::to_wstring(model);
    }

private:
    double pointer = 500;
    double shift = 2;
};

void ViewDragStep(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    ConstrainedFigure figure;
    // The whole drag is one entry of the history, as the drag tool makes it.
    tqDocUndo drag(&figure.Doc(), "Drag");
    // The canvas shows the whole figure once; the steps repaint their parts.
    figure.view->PaintNow();
    Settle();
    // The first step of a drag does work of its own; the steps after it are
    // measured.
    figure.Drag();
    figure.ShowStep();
    Clock::duration solving{};
    Clock::duration painting{};
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        figure.Drag();
        const Clock::time_point solved = Clock::now();
        figure.ShowStep();
        painting += Clock::now() - solved;
        solving += solved - start;
    }
    drag.unchanged = false;
    const double steps = static_cast<double>(state.iterations());
    state.counters["re-solve ms"] = std::chrono::duration<double, std::milli>(solving).count() / steps;
    state.counters["repaint ms"] = std::chrono::duration<double, std::milli>(painting).count() / steps;
    state.counters["items"] = figure.ItemCount();
}
BENCHMARK(ViewDragStep)->Unit(benchmark::kMillisecond);

// The large figure saved with the program's writer, opened again as the
// program opens a file given to it: the document and its view made, the
// file read into it, and the toolkit's event loop run until the view's
// first paint on the screen has finished. The measures' exact results
// follow on the workers; they are waited for, and the document closed,
// outside the time.
void DocOpenShow(benchmark::State& state, int scale)
{
    StartToolkit(InitializeViewLibrary);
    LargeFigure figure(scale);
    const wxString stem = wxFileName::CreateTempFileName("quorrin-bench");
    const wxString path = stem + ".qrn";
    if (!tqDocIO::SaveDocumentFile(figure.Doc(), path.ToStdWstring()))
    {
        state.SkipWithError("the figure was not saved");
        return;
    }
    Clock::duration reading{};
    Clock::duration showing{};
    int items = 0;
    for (auto _ : state)
    {
        CanvasPaintWatch watch(figure.view->GetCanvas());
        const Clock::time_point start = Clock::now();
        wxDocument* opened = figure.manager->CreateDocument(path, wxDOC_SILENT);
        const Clock::time_point read = Clock::now();
        auto* view = opened ? dynamic_cast<tqDrawView*>(opened->GetFirstView()) : nullptr;
        {
            // One of the toolkit's sources at a time: a yield runs until the
            // queue drains, and the results the workers post keep it busy
            // with further paints long after the first one.
            wxGUIEventLoop loop;
            wxEventLoopActivator active(&loop);
            while (view && watch.paints == 0 && Clock::now() - read < std::chrono::seconds(10))
                loop.DispatchTimeout(10);
        }
        const Clock::time_point shown = Clock::now();
        state.PauseTiming();
        reading += read - start;
        showing += shown - read;
        if (!view || watch.paints == 0)
        {
            state.SkipWithError("the figure did not open and show");
            state.ResumeTiming();
            break;
        }
        RunEventLoopUntilWorkersEnd();
        ItemCounter counter;
        view->GetDoc()->VisitItems(counter, tqDoc::DrawOrder);
        items = counter.count;
        opened->Modify(false);
        figure.manager->CloseDocument(opened, true);
        Settle();
        state.ResumeTiming();
    }
    wxRemoveFile(path);
    wxRemoveFile(stem);
    const double opens = static_cast<double>(state.iterations());
    state.counters["read ms"] = std::chrono::duration<double, std::milli>(reading).count() / opens;
    state.counters["first paint ms"] = std::chrono::duration<double, std::milli>(showing).count() / opens;
    state.counters["items"] = items;
}
void DocOpenShow1000(benchmark::State& state)
{
    DocOpenShow(state, 1);
}
BENCHMARK(DocOpenShow1000)->Unit(benchmark::kMillisecond);

// The same for ten times the items of every kind.
void DocOpenShow10000(benchmark::State& state)
{
    DocOpenShow(state, 10);
}
BENCHMARK(DocOpenShow10000)->Unit(benchmark::kMillisecond);
} // namespace
