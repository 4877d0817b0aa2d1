// The draw view's modes at work in its canvas, as the user meets them: a
// step of dragging the selection through the select tool, a step of panning,
// a pointer move with a drawing tool and a character typed into the in-place
// editor of a value. A step is the event handed to the view as the canvas
// hands it on, the idle event where the mode waits for one, the events it
// queued, and the paint of the canvas on the screen that the step asked for,
// carried out at once as the event loop would. The view lives in a real
// frame with the test host, its canvas 800 x 600, over a figure of 100 or
// 1,000 items. Needs a display (Xvfb). Goals: a drag step under 8 ms for 100
// items and under 16 ms for 1,000, a pan step of 1,000 items under 8 ms, a
// pointer move with a drawing tool under 2 ms and a typed character under
// 16 ms.
//
// Counters: "paints" is the canvas's paints per step, wherever in the step
// they happen, and "paint ms" their time; "move ms" is the handling of the
// motion and idle events (with any paint forced inside it), "repaint ms" the
// paint that was still pending after it.

#include "bench/BenchToolkit.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqCircle.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/undo/tqDocUndo.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "render/transform/tqZoom.h"
#include "view/ViewLibrary.h"
#include "view/core/ModeFactory.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqEditMode.h"
#include "view/tests/ViewTestHost.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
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

// A figure of points with their name labels, segments and circles, a quarter
// of its items each but for a fifth fewer circles and a fifth more segments,
// over the canvas of a view in the host's frame. The points lie on a grid;
// each is joined to the next, a fifth of them by a chord to the sixth point
// on, and the first four fifths are the centres of circles through the
// second point on. 100 items are 25 points, 30 segments and 20 circles; the
// point in the middle of the grid is dragged, and most of the figure does
// not depend on it.
class Figure
{
public:
    explicit Figure(int items) : manager(std::make_unique<wxDocManager>())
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
        Build(items / 4);
        view->PaintNow();
        Yield();
        // Each paint of the canvas, whoever asks for it, is counted and
        // timed; the canvas's own handler does the painting.
        tqCanvas* canvas = view->GetCanvas();
        canvas->Bind(wxEVT_PAINT, [this, canvas](wxPaintEvent& event) {
            const Clock::time_point start = Clock::now();
            canvas->OnPaint(event);
            painted += Clock::now() - start;
            ++paints;
        });
    }

    ~Figure()
    {
        document->Modify(false);
        manager->CloseDocuments(true);
        manager.reset();
        Yield();
        FreeDefaultTable();
    }

    // A pointer event as the canvas hands it on, with the left button held
    // or not.
    void Mouse(wxEventType type, const wxPoint& at, bool leftDown)
    {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = leftDown;
        event.SetEventObject(view->GetCanvas());
        view->OnMouseEvent(event);
    }

    // A motion of the pointer with the left button held.
    void Motion(const wxPoint& at) { Mouse(wxEVT_MOTION, at, true); }

    void Idle()
    {
        wxIdleEvent idle;
        view->OnIdle(idle);
    }

    void Release(const wxPoint& at) { Mouse(wxEVT_LEFT_UP, at, false); }

    // A character typed on the keyboard as the canvas hands it on.
    void Type(int key)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.m_uniChar = key < 128 ? key : 0;
        event.SetEventObject(view->GetCanvas());
        view->OnChar(event);
    }

    // The events the step queued, then the paint it asked for, as the event
    // loop carries them out.
    void Finish()
    {
        wxTheApp->ProcessPendingEvents();
        view->GetCanvas()->Update();
    }

    // One step of a drag, its parts timed apart: the motion and the idle
    // event, then what is left for the event loop.
    void Step(const wxPoint& at)
    {
        const Clock::time_point start = Clock::now();
        Motion(at);
        Idle();
        const Clock::time_point applied = Clock::now();
        Finish();
        painting += Clock::now() - applied;
        moving += applied - start;
    }

    // Starts the counts of the steps.
    void StartSteps()
    {
        paints = 0;
        painted = {};
        moving = {};
        painting = {};
    }

    void Report(benchmark::State& state)
    {
        const double steps = static_cast<double>(state.iterations());
        state.counters["move ms"] = std::chrono::duration<double, std::milli>(moving).count() / steps;
        state.counters["repaint ms"] = std::chrono::duration<double, std::milli>(painting).count() / steps;
        ReportItems(state);
    }

    void ReportItems(benchmark::State& state)
    {
        const double steps = static_cast<double>(state.iterations());
        state.counters["items"] = ItemCount();
        state.counters["paints"] = static_cast<double>(paints) / steps;
        state.counters["paint ms"] = std::chrono::duration<double, std::milli>(painted).count() / steps;
    }

    int ItemCount()
    {
        Counter counter;
        view->GetDoc()->VisitItems(counter, tqDoc::DrawOrder);
        return counter.count;
    }

    tqDoc& Doc() { return *view->GetDoc(); }

    ViewTestHost host;
    std::unique_ptr<wxDocManager> manager;
    wxDocument* document = nullptr;
    tqDrawView* view = nullptr;
    std::vector<tqItemPtr> points;
    tqItemPtr free;
    wxPoint freePixel;
    Clock::duration moving{};
    Clock::duration painting{};
    int64_t paints = 0;
    Clock::duration painted{};

private:
    void Build(int count)
    {
        tqDoc& doc = *view->GetDoc();
        tqZoom& zoom = *view->GetZoom();
        // One step and one batch for the whole figure, so that the set-up
        // does not save the growing document after every item.
        tqDocUndo step(&doc, "Build");
        step.unchanged = false;
        tqDocUpdateBatch batch(&doc);
        const int columns = std::max(2, static_cast<int>(std::lround(5 * std::sqrt(count / 25.0))));
        const int rows = std::max(2, (count + columns - 1) / columns);
        const double across = 640.0 / (columns - 1);
        const double down = 440.0 / (rows - 1);
        for (int i = 0; i < count; ++i)
        {
            const wxPoint at(static_cast<int>(60 + (i % columns) * across), static_cast<int>(60 + (i / columns) * down));
            points.push_back(doc.AddPoint(zoom.DevicePixelToModel(at), ZRReal(0)).lock());
        }
        for (int i = 0; i < count; ++i)
            doc.AddLineSegment(points[i], points[(i + 1) % count]);
        for (int i = 0; i < count / 5; ++i)
            doc.AddLineSegment(points[i], points[(i + 6) % count]);
        for (int i = 0; i < count * 4 / 5; ++i)
            doc.AddCircle(points[i], points[(i + 2) % count]);
        free = points[(rows / 2) * columns + columns / 2];
        freePixel = zoom.ModelToDevicePixel(free->Position());
    }
};

// The pointer swings 3 pixels right and back, one motion per step.
wxPoint Swing(const wxPoint& from, int64_t step)
{
    return from + wxPoint(step % 2 == 0 ? 3 : 0, 0);
}

// The argument is the figure's size in items. The select tool takes the
// press on the point in the middle and, once the pointer has left the click
// tolerance, hands the drag to the drag mode, which moves the point at idle
// time.
void ModeDragSelection(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    Figure figure(static_cast<int>(state.range(0)));
    figure.view->InstallSelectMode();
    figure.Mouse(wxEVT_LEFT_DOWN, figure.freePixel, true);
    const wxPoint from = figure.freePixel + wxPoint(4, 0);
    figure.Motion(from);
    figure.Idle();
    figure.Finish();
    const std::vector<tqItemWeakPtr> selected = figure.Doc().GetSelectedItems();
    if (figure.view->GetCurrentModeKind() != ModeKind::Drag || selected.size() != 1 ||
        selected.front().lock() != figure.free)
    {
        state.SkipWithError("the select tool did not start dragging the point");
        return;
    }
    // The first step of a drag does work of its own; the steps after it are
    // measured.
    figure.Step(Swing(from, 0));
    figure.StartSteps();
    int64_t step = 1;
    for (auto _ : state)
        figure.Step(Swing(from, step++));
    figure.Report(state);
    figure.Release(from);
}
BENCHMARK(ModeDragSelection)->Arg(100)->Arg(1000)->ArgName("items")->Unit(benchmark::kMillisecond);

// The argument is the figure's size in items.
void ModeDragPan(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    Figure figure(static_cast<int>(state.range(0)));
    figure.view->SetMode(std::make_shared<tqDrawView::DragGridMode>(figure.view, true, true));
    const wxPoint from(400, 300);
    figure.Motion(from);
    figure.Finish();
    figure.Step(Swing(from, 1));
    figure.StartSteps();
    int64_t step = 2;
    for (auto _ : state)
        figure.Step(Swing(from, step++));
    figure.Report(state);
    figure.Release(from);
}
BENCHMARK(ModeDragPan)->Arg(100)->Arg(1000)->ArgName("items")->Unit(benchmark::kMillisecond);

// As ModeDragPan, but each step pans by more than half the canvas's width,
// past the picture of the figure the drag keeps, which is drawn again: the
// cost of a pan step that must draw the figure.
void ModeDragPanPastPicture(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    Figure figure(static_cast<int>(state.range(0)));
    figure.view->SetMode(std::make_shared<tqDrawView::DragGridMode>(figure.view, true, true));
    const wxPoint from(0, 300);
    const wxPoint across(CanvasWidth / 2 + 10, 0);
    figure.Motion(from);
    figure.Finish();
    figure.Step(from + across);
    figure.StartSteps();
    int64_t step = 2;
    for (auto _ : state)
        figure.Step(step++ % 2 == 0 ? from : from + across);
    figure.Report(state);
    figure.Release(from);
}
BENCHMARK(ModeDragPanPastPicture)->Arg(1000)->ArgName("items")->Unit(benchmark::kMillisecond);

// The segment tool is current and no button is held: the pointer crosses the
// canvas on a slant, 4 pixels a step, over points, segments, circles and
// empty places. A step is the motion event and whatever repaint the tool
// asked for in it.
void ToolPointerMove(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    Figure figure(static_cast<int>(state.range(0)));
    figure.view->SetMode(ModeFactory::MakeToolMode(ModeKind::DrawLineSegment, figure.view));
    if (figure.view->GetCurrentModeKind() != ModeKind::DrawLineSegment)
    {
        state.SkipWithError("no segment tool");
        return;
    }
    figure.Mouse(wxEVT_MOTION, wxPoint(20, 20), false);
    figure.Finish();
    figure.StartSteps();
    int64_t step = 0;
    for (auto _ : state)
    {
        const int along = static_cast<int>((step++ * 4) % (CanvasWidth - 40));
        figure.Mouse(wxEVT_MOTION, wxPoint(20 + along, 20 + along * (CanvasHeight - 40) / (CanvasWidth - 40)), false);
        figure.Finish();
    }
    figure.ReportItems(state);
}
BENCHMARK(ToolPointerMove)->Arg(1000)->ArgName("items")->Unit(benchmark::kMillisecond);

// The text in the open value editor; empty before its first paint.
std::wstring EditorText(tqDrawView& view)
{
    auto* mode = dynamic_cast<tqDrawView::EditMode*>(view.GetCurrentMode().get());
    const MUIObject* layout = mode && mode->GetEditor() ? AsMUIObject(mode->GetEditor()->root) : nullptr;
    return layout ? layout->ToLinearText() : std::wstring();
}

// A distance constraint between the first two points of the figure, of
// their present distance, has its value open in the in-place editor as the
// view opens it for a new item, the caret after the value. A step is one character
// typed, a digit and a backspace in turn, and the repaint of the canvas
// that carries it out.
void ValueTypingStep(benchmark::State& state)
{
    StartToolkit(InitializeViewLibrary);
    Figure figure(static_cast<int>(state.range(0)));
    const s_point first = figure.points[0]->Position();
    const s_point second = figure.points[1]->Position();
    const double length = std::hypot(second.x.Value() - first.x.Value(), second.y.Value() - first.y.Value());
    const tqItemPtr distance =
        figure.Doc()
            .AddDistanceConstraint(figure.points[0], figure.points[1], tqValueObjectPtr(std::to_wstring(length), 0))
            .lock();
    figure.view->PaintNow();
    Yield();
    if (!distance || !figure.view->BeginEditOfNewItem(distance, nullptr, nullptr, nullptr, false) ||
        figure.view->GetCurrentModeKind() != ModeKind::EditSymbolic)
    {
        state.SkipWithError("the distance's value did not open for editing");
        return;
    }
    figure.view->GetCanvas()->SetFocus();
    figure.view->PaintNow();
    // The caret goes to the value's end, so that the typing adds to it.
    figure.Type(WXK_RIGHT);
    figure.view->PaintNow();
    Yield();
    const std::wstring value = EditorText(*figure.view);
    figure.Type('5');
    figure.Finish();
    if (value.empty() || EditorText(*figure.view) != value + L"5")
    {
        state.SkipWithError("the typed character did not reach the editor");
        return;
    }
    figure.StartSteps();
    int64_t step = 1;
    for (auto _ : state)
    {
        figure.Type(step++ % 2 == 0 ? int('5') : int(WXK_BACK));
        figure.Finish();
    }
    figure.ReportItems(state);
    if (auto* mode = dynamic_cast<tqDrawView::EditMode*>(figure.view->GetCurrentMode().get()))
        mode->Abandon();
}
BENCHMARK(ValueTypingStep)->Arg(100)->ArgName("items")->Unit(benchmark::kMillisecond);
} // namespace
