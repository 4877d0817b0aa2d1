// Feeds arbitrary bytes to the reader of the font metrics files beside the
// program, which anyone may replace: every input must be read without
// crashing, hanging or exhausting memory, and what was read must be usable
// as the EPS device uses it. Built only by scripts/fuzz-afm.

#include "export/eps/AfmReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    const AfmMetrics metrics = ReadAfmMetrics(lines);
    // The device sums widths of whole texts at a point size and scales the
    // underline values by it.
    long long sum = 0;
    for (int width : metrics.widths)
        if (width != AfmMetrics::undefined)
            sum += width;
    volatile double scaled = std::trunc(double(sum) * 12 / 1000) + std::trunc(12 * metrics.underlinePosition) +
                             std::trunc(12 * metrics.underlineThickness);
    (void)scaled;
    return 0;
}
