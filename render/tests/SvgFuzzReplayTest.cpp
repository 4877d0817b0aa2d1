// Replays the SVG reader's fuzz seeds and every input that once made it
// fail: each is read or refused with the reader's error, and what is read
// measures and draws.

#include "render/svg/SvgSymbolCache.h"
#include "render/svg/svg_reader.h"
#include "render/tests/RenderTestCanvas.h"

#include <gtest/gtest.h>

#include "fuzz/FuzzFiles.h"

#include <wx/pen.h>

namespace
{
// Reads, measures and draws the bytes; false when the reader refused them.
bool ReadMeasureAndDraw(const std::string& bytes, RenderTestCanvas& canvas)
{
    agg::svg::svg_shape_store store;
    agg::svg::svg_reader reader(store);
    try
    {
        reader.parse_buffer(bytes.data(), bytes.size());
    }
    catch (const agg::svg::exception&)
    {
        return false;
    }
    wxMemoryBuffer data;
    data.AppendData(bytes.data(), bytes.size());
    ComputeSvgSymbolBounds(data);
    store.arrange_orientations();
    canvas.Context().SetPen(*wxBLACK_PEN);
    DrawSvgPaths(store, &canvas.Context(), transform());
    return true;
}

TEST(SvgFuzzReplay, SeedsRead)
{
    RenderTestCanvas canvas(200, 200);
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-svg");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        EXPECT_TRUE(ReadMeasureAndDraw(FuzzFileBytes(seed), canvas));
    }
}

TEST(SvgFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    RenderTestCanvas canvas(200, 200);
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/svg"))
    {
        SCOPED_TRACE(input.filename().string());
        ReadMeasureAndDraw(FuzzFileBytes(input), canvas);
    }
}
} // namespace
