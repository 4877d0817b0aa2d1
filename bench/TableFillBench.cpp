// The table grid: filling 1000 rows of three exact outputs, the grid's batch
// included (goal: under 50 ms), and rendering a 400 x 300 table box from a
// 1000-row grid (goal: one frame, 16.7 ms). Needs a display (Xvfb).

#include "bench/BenchToolkit.h"
#include "plots/PlotsLibrary.h"
#include "plots/table/tqTable.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace
{
std::shared_ptr<tqTableData> ThousandRows()
{
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(tqVariable(ZRName::FromText(L"x"), SymScalar(ZRName::FromText(L"x"), ZRReal(0)), false));
    data->SetRange(-10, 10);
    data->SetRows(1000);
    for (const auto& [name, text] : {std::pair{L"y", L"x^2-3*x+1/2"}, std::pair{L"z", L"1/(x^2+1)"},
                                     std::pair{L"w", L"(2*x+1)/3"}})
    {
        tqResult result(tqValueObjectPtr(std::wstring(text), 0), ResultComplete);
        result.name = ZRName::FromText(name);
        data->AddResult(result);
    }
    return data;
}

void FillThousandRows(benchmark::State& state)
{
    StartToolkit(InitializePlotsLibrary);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(ThousandRows(), frame);
    for (auto _ : state)
        table->FillCells();
    frame->Destroy();
}
BENCHMARK(FillThousandRows)->Unit(benchmark::kMillisecond);

void RenderTableBox(benchmark::State& state)
{
    StartToolkit(InitializePlotsLibrary);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(ThousandRows(), frame);
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        table->Render(dc, 0, 0, 400, 300);
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
}
BENCHMARK(RenderTableBox)->Unit(benchmark::kMillisecond);
} // namespace
