// The cost of one repaint of a plot of an exact expression: the sampler and
// the drawing of the curve into a memory bitmap at the size of a large
// window (goal: one frame, 16.7 ms), and the expression's evaluations alone,
// so that the two costs can be told apart.

#include "algebra/parser/AlgebraParser.h"
#include "bench/BenchToolkit.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/PlotsLibrary.h"
#include "plots/plot/tqPlot.h"
#include "plots/plot/tqVariablePlot.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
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
    const size_t segments = host.curve ? host.curve->GetSegments().size() : 0;
    if (segments < 10000)
    {
        const std::string message = "the sampler yields " + std::to_string(segments) + " segments, fewer than 10000";
        state.SkipWithError(message.c_str());
        return;
    }
    for (auto _ : state)
        host.plot->PlotInRect(dc, wxRect(0, 0, Width, Height), 1, 255);
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(PlotInRectOfLargePlot)->Unit(benchmark::kMillisecond);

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
