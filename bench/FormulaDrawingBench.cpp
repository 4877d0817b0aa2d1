// Typesetting and drawing the value texts of a figure: formulas typical of
// results built from their expressions, measured and drawn through the
// formula device on an off-screen drawing context, and the same formulas
// repainted from the formula image cache. Needs a display (Xvfb).

#include "algebra/parser/AlgebraParser.h"
#include "bench/BenchToolkit.h"
#include "document/results/tqValueObjectPtr.h"
#include "render/RenderLibrary.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/tqValueBufferSet.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
// The i-th formula: a distance, a fraction of sums, an angle, a power with a
// subscripted base, a piecewise value or a vector, with numbers of its own.
std::wstring FormulaText(int i)
{
    const std::wstring n = std::to_wstring(i % 97 + 2);
    switch (i % 6)
    {
    case 0:
        return L"sqrt((x1-" + n + L")^2+(y1-y2)^2)";
    case 1:
        return L"(a+b+" + n + L")/(c+d)";
    case 2:
        return L"arccos((a*b+c*d)/(" + n + L"*sqrt(a^2+c^2)))";
    case 3:
        return L"r[1]^" + n + L"+1";
    case 4:
        return L"piecewise({x+" + n + L", x > 0}, {-x, otherwise})";
    default:
        return L"(x1-" + n + L",y1-y2)";
    }
}

struct Formulas
{
    explicit Formulas(int count)
    {
        AlgebraParser parser(true);
        for (int i = 0; i < count; ++i)
            values.emplace_back(parser.Parse(FormulaText(i), false), 0);
        font = wxFont(wxFontInfo(10).FaceName("DejaVu Sans"));
        attributes.font = &font;
        memory.SelectObject(bitmap);
        dc = std::make_unique<bzDC>(&memory);
        dc->visibleRect = wxRect(0, 0, 1600, 1200);
    }
    ~Formulas()
    {
        dc.reset();
        memory.SelectObject(wxNullBitmap);
    }
    wxPoint Place(size_t i) const
    {
        return wxPoint(100 + static_cast<int>(i % 8) * 180, 20 + static_cast<int>(i / 8) % 60 * 19);
    }

    // First: the toolkit must run before the bitmap is made.
    bool started = (StartToolkit(InitializeRenderLibrary), true);
    std::vector<tqValueObjectPtr> values;
    wxFont font;
    DrawAttributes attributes;
    wxBitmap bitmap{1600, 1200, 24};
    wxMemoryDC memory;
    std::unique_ptr<bzDC> dc;
};

// Every formula built from its expression, typeset and drawn directly.
void TypesetAndDraw(benchmark::State& state)
{
    Formulas formulas(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (size_t i = 0; i < formulas.values.size(); ++i)
            formulas.dc->DrawFormula(formulas.values[i].GetExpression(0), formulas.Place(i),
                                     formulas.attributes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TypesetAndDraw)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every formula blitted from the cache filled by a first paint.
void RepaintFromCache(benchmark::State& state)
{
    Formulas formulas(static_cast<int>(state.range(0)));
    formulas.dc->valueBuffers = std::make_shared<tqValueBufferSet>(nullptr);
    for (size_t i = 0; i < formulas.values.size(); ++i)
        formulas.dc->DrawFormulaCentred(formulas.values[i], formulas.Place(i), formulas.attributes);
    for (auto _ : state)
        for (size_t i = 0; i < formulas.values.size(); ++i)
            formulas.dc->DrawFormulaCentred(formulas.values[i], formulas.Place(i), formulas.attributes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RepaintFromCache)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
