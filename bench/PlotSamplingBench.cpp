// The cost of one repaint of a plot of an exact expression: the sampler and
// the drawing of the curve into a memory bitmap at the size of a large
// window (goal: one frame, 16.7 ms), and the expression's evaluations alone,
// so that the two costs can be told apart.

#include "algebra/parser/AlgebraParser.h"
#include "bench/BenchToolkit.h"
#include "document/items/tqVisualOutputData.h"
#include "numeric/Graph.h"
#include "plots/PlotsLibrary.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlotTarget.h"
#include "plots/plot/tqPlot.h"
#include "plots/plot/tqVariablePlot.h"

#include <benchmark/benchmark.h>
#include <list>
#include <memory>
#include <string>
#include <vector>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace
{

constexpr int Width = 1600;
constexpr int Height = 1200;
// A fast oscillation under a growing envelope, with a pole at a = 1.
const wchar_t* const Expression = L"sin(20*a)*a^2+1/(a-1)";

SymExpression Parsed(const std::wstring& text)
{
    AlgebraParser parser(true);
    return parser.Parse(text, false);
}

std::shared_ptr<tqPlotData> Record()
{
    auto data = std::make_shared<tqPlotData>();
    const SymExpression a = Parsed(L"a");
    data->SetVariable(tqVariable(ZRName::FromText(L"a"), *static_cast<const SymScalar*>(a.Object()), false));
    data->SetRange(-10, 10);
    tqResult result(tqValueObjectPtr(Parsed(Expression), 0), ResultComplete);
    result.name = ZRName::FromText(L"f");
    data->AddResult(result);
    data->SetViewRect(wxRect2DDouble(-10, -120, 20, 240), Width, Height);
    return data;
}

// A hidden frame holding the plot window, as a plot box keeps one.
struct PlotHost
{
    PlotHost() : frame(new wxFrame(nullptr, wxID_ANY, "plot")), plot(new tqPlot(frame, Record()))
    {
        for (const auto& layer : plot->GetLayers())
            if (auto* found = dynamic_cast<tqVariablePlot*>(layer.get()))
                curve = found;
    }
    ~PlotHost() { frame->Destroy(); }

    wxFrame* frame;
    tqPlot* plot;
    tqVariablePlot* curve = nullptr;
};

void PlotInRectOfLargePlot(benchmark::State& state)
{
    StartToolkit(InitializePlotsLibrary);
    PlotHost host;
    wxBitmap bitmap(Width, Height);
    wxMemoryDC dc(bitmap);
    host.plot->PlotInRect(dc, wxRect(0, 0, Width, Height), 1, 255);
    // A curve that follows the oscillation needs more pieces than the
    // plot's width in pixels; far fewer mean a flat curve.
    const size_t segments = host.curve ? host.curve->GetSegments().size() : 0;
    if (segments < static_cast<size_t>(Width))
    {
        const std::string message = "the sampler yields " + std::to_string(segments) + " segments, fewer than " +
                                    std::to_string(Width);
        state.SkipWithError(message.c_str());
        return;
    }
    for (auto _ : state)
        host.plot->PlotInRect(dc, wxRect(0, 0, Width, Height), 1, 255);
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(PlotInRectOfLargePlot)->Unit(benchmark::kMillisecond);

// The sampler alone on sin(20a)·a² over [-10, 10] at 1600 by 1200 pixels,
// with the curve's whole height in view: the walk and the following of the
// curve to within a pixel, without drawing.
void SampleFastOscillation(benchmark::State& state)
{
    StartToolkit(InitializePlotsLibrary);
    const SymExpression parsed = Parsed(L"sin(20*a)*a^2");
    const SymScalar curve = *static_cast<const SymScalar*>(parsed.Object());
    const std::vector<SymScalar> variables = FindNamedVariables(curve, L"a");
    size_t segments = 0;
    for (auto _ : state)
    {
        SimpleGraph graph(std::make_unique<NamedVariableFunction>(curve, variables));
        tqPlotTarget target(nullptr, wxRect(0, 0, Width, Height), s_point(0, 0), Width / 20.0, Height / 220.0);
        graph.PlotIn(target);
        std::list<GraphSegment> pieces;
        target.Segments(pieces);
        segments = pieces.size();
    }
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(SampleFastOscillation)->Unit(benchmark::kMillisecond);

void EvaluateAtTenThousandPoints(benchmark::State& state)
{
    StartToolkit(InitializePlotsLibrary);
    PlotHost host;
    if (!host.curve)
    {
        state.SkipWithError("no curve layer");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(host.curve->EvaluateAt(-10 + i * 0.002));
    state.counters["evaluations"] = 10000;
}
BENCHMARK(EvaluateAtTenThousandPoints)->Unit(benchmark::kMillisecond);

} // namespace
