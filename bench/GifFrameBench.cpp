// Writing animation frames as GIF: the per-frame reduction to 256 colours,
// which walks the colour tree once per pixel and merges its branches as it
// grows, and a whole frame added to a file, reduction and compression
// together. A frame of noise keeps the tree merging; a smooth gradient is
// what a figure's shading gives.

#include "export/animation/ColourReduction.h"
#include "export/animation/wxAnimationEncoder.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <random>

namespace
{
wxImage Noise(int width, int height)
{
    wxImage image(width, height, false);
    std::mt19937 random(11);
    for (int n = 0; n < width * height * 3; ++n)
        image.GetData()[n] = static_cast<unsigned char>(random());
    return image;
}

wxImage Gradient(int width, int height)
{
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 255 / width), static_cast<unsigned char>(y * 255 / height),
                         static_cast<unsigned char>((x + y) * 127 / (width + height)));
    return image;
}

void ReduceNoise(benchmark::State& state)
{
    const wxImage frame = Noise(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 3 / 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReduceColours(frame).colourCount);
    state.SetItemsProcessed(state.iterations() * frame.GetWidth() * frame.GetHeight());
}
BENCHMARK(ReduceNoise)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void ReduceGradient(benchmark::State& state)
{
    const wxImage frame = Gradient(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 3 / 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReduceColours(frame).colourCount);
    state.SetItemsProcessed(state.iterations() * frame.GetWidth() * frame.GetHeight());
}
BENCHMARK(ReduceGradient)->Arg(800)->Unit(benchmark::kMillisecond);

void AddGradientFrame(benchmark::State& state)
{
    const wxImage frame = Gradient(800, 600);
    const wxString path = wxFileName::CreateTempFileName("gif-bench");
    {
        wxAnimationGIFEncoder encoder(path);
        for (auto _ : state)
            benchmark::DoNotOptimize(encoder.AddFrame(frame));
    }
    wxRemoveFile(path);
}
BENCHMARK(AddGradientFrame)->Unit(benchmark::kMillisecond);
} // namespace
