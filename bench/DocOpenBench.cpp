// Opening figures of points, and of points joined by segments as the
// program saves them, as a file is opened, and the texts past the
// reader's limits: a figure's opening grows with its size, not with its
// square, and a text of 300 000 points or a pasted name of 16 million
// characters is refused at once instead of working for minutes.

#include "bench/BenchFigures.h"
#include "bench/BenchToolkit.h"
#include "bench/PointNames.h"
#include "document/core/tqDoc.h"
#include "fileformat/tqDocIO.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/mstream.h>

namespace
{
// The UTF-16 bytes of a document text of the elements.
std::vector<uint8_t> TextBytes(const std::wstring& elements)
{
    const std::wstring text =
        L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<tq><document>" + elements + L"</document></tq>";
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * text.size());
    for (const wchar_t unit : text)
    {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
    }
    return bytes;
}

// The text of a saved file of points on a grid, each with its name and
// label, as the writer lays it out. Made as text, since building the figure
// through the edit operations would take longer than opening it.
std::vector<uint8_t> SavedPoints(int count)
{
    std::wstring elements;
    for (int i = 0; i < count; ++i)
        elements += L"<point name=\"" + PointName(i) + L"\" id=\"" + std::to_wstring(i + 1) + L"\" index=\"" +
                    std::to_wstring(count - 1 - i) + L"\" x=\"" + std::to_wstring(i % 100) + L"\" y=\"" +
                    std::to_wstring(i / 100) + L"\" draw_index=\"" + std::to_wstring(2 * i) + L"\"/>";
    for (int i = 0; i < count; ++i)
        elements += L"<label attach_mode=\"constant_clearance\" x=\"" + std::to_wstring(i % 100) + L"\" y=\"" +
                    std::to_wstring(i / 100) + L"\" draw_index=\"" + std::to_wstring(2 * i + 1) +
                    L"\"><parent id=\"" + std::to_wstring(i + 1) + L"\"/></label>";
    return TextBytes(elements + L"<variables/>");
}

// Reads the bytes into a new document as a file is opened; the document's
// teardown is not timed.
bool Open(benchmark::State& state, const std::vector<uint8_t>& bytes, bool compressed)
{
    auto* document = new tqDoc();
    const bool read = tqDocIO::ReadDocumentBytes(*document, bytes, compressed);
    state.PauseTiming();
    document->Modify(false);
    delete document;
    state.ResumeTiming();
    return read;
}

void OpenPoints(benchmark::State& state)
{
    StartToolkit();
    const std::vector<uint8_t> bytes = SavedPoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!Open(state, bytes, false))
            state.SkipWithError("the figure did not open");
    state.SetComplexityN(state.range(0));
}

// A chain of points joined by segments, saved by the program's writer and
// opened again: every segment is checked against the segments already there.
void OpenChain(benchmark::State& state)
{
    StartToolkit();
    std::vector<uint8_t> bytes;
    {
        std::unique_ptr<tqDoc> figure = ChainFigure(static_cast<int>(state.range(0)), true);
        wxMemoryOutputStream saved;
        tqDocIO::SaveDocument(*figure, saved, true);
        bytes.resize(saved.GetSize());
        saved.CopyTo(bytes.data(), bytes.size());
        figure->Modify(false);
    }
    for (auto _ : state)
        if (!Open(state, bytes, true))
            state.SkipWithError("the figure did not open");
    state.SetComplexityN(state.range(0));
}

// 300 000 point elements, 19 MB of text: refused, or opened within seconds.
void OpenHugeText(benchmark::State& state)
{
    StartToolkit();
    std::wstring elements;
    for (int i = 0; i < 300000; ++i)
    {
        const std::wstring n = std::to_wstring(i + 1);
        elements += L"<point name=\"\" id=\"" + n + L"\" index=\"" + std::to_wstring(i) + L"\" x=\"" +
                    std::to_wstring(i % 1000) + L"\" y=\"" + std::to_wstring(i / 1000) + L"\"/>";
    }
    const std::vector<uint8_t> bytes = TextBytes(elements);
    bool read = false;
    for (auto _ : state)
        read = Open(state, bytes, false);
    state.counters["opened"] = read ? 1 : 0;
}

// A point whose name is 16 million characters long, pasted into a figure:
// refused, or pasted within two seconds.
void PasteLongName(benchmark::State& state)
{
    StartToolkit();
    const std::vector<uint8_t> bytes =
        TextBytes(L"<point name=\"" + std::wstring(16 << 20, L'n') + L"\" id=\"1\" index=\"0\" x=\"1\" y=\"2\"/>");
    bool pasted = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* document = new tqDoc();
        document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0));
        state.ResumeTiming();
        pasted = tqDocIO::ReadFragment(*document, bytes.data(), bytes.size(), true);
        state.PauseTiming();
        document->Modify(false);
        delete document;
        state.ResumeTiming();
    }
    state.counters["pasted"] = pasted ? 1 : 0;
}
} // namespace

BENCHMARK(OpenPoints)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenChain)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenHugeText)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteLongName)->Iterations(1)->Unit(benchmark::kMillisecond);
