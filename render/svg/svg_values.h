#pragma once

#include <agg_color_rgba.h>

namespace agg::svg
{
// The values of SVG attributes that are read without the shape store.

// A colour: "#" and hexadecimal digits ("#rgb" as "#rrggbb", each digit
// doubled), or one of the colour keywords (exact, case-sensitive). Leading
// blanks are skipped; an unknown or overlong name raises the reader's error.
rgba8 parse_color(const char* text);
// The number at the start of the text after blanks, units after it ignored;
// 0 when there is none.
double parse_double(const char* text);
// Whether the colour table is sorted by byte order of its names, which its
// bisection relies on.
bool colour_table_is_sorted();
} // namespace agg::svg
