#pragma once

#include <array>
#include <climits>
#include <istream>
#include <optional>

// What the EPS writer takes from an Adobe Font Metrics file: the width of
// each character code 0 to 255 in thousandths of the point size, the
// descender and the underline's position and thickness.
struct AfmMetrics
{
    static constexpr int undefined = INT_MIN;
    // undefined for the codes the file does not give.
    std::array<int, 256> widths;
    std::optional<int> descender;
    // The bottom of the character at code 112 ("p" in the standard
    // encoding), from its bounding box, when the file gives it.
    std::optional<int> pBottom;
    // 0 when the file does not give them.
    double underlinePosition = 0;
    double underlineThickness = 0;

    AfmMetrics() { widths.fill(undefined); }
};

// The descender text is measured with: the file's, except that a file giving
// 0 (as the URW fonts' files do, meaning unknown) has that of the letter p,
// which is what the key stands for.
std::optional<int> EffectiveDescender(const AfmMetrics& metrics);

// Reads the file's lines, of any length, from the stream. Lines it does not
// know, "C" lines that are not "C code ; WX width" and codes outside 0 to 255
// are passed over without a message: a metrics file beside the program may
// have been replaced by anything.
AfmMetrics ReadAfmMetrics(std::istream& lines);
