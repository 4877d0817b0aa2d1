// Feeds arbitrary bytes to the SVG reader of the symbol pictures: every input
// must either be read or raise the reader's error, without crashing, hanging
// or exhausting memory, and what was read must measure. Built only by
// scripts/fuzz-svg.

#include "render/svg/svg_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    agg::svg::svg_shape_store store;
    agg::svg::svg_reader reader(store);
    try
    {
        reader.parse_buffer(reinterpret_cast<const char*>(data), size);
    }
    catch (const agg::svg::exception&)
    {
        return 0;
    }
    store.arrange_orientations();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    store.bounding_rect(&x1, &y1, &x2, &y2);
    return 0;
}
