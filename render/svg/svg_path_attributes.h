#pragma once

#include <agg_color_rgba.h>
#include <agg_math_stroke.h>
#include <agg_trans_affine.h>

namespace agg::svg
{
// The presentation attributes of one path, with the defaults a path has
// when neither it nor a group around it sets them.
struct svg_path_attributes
{
    // The vertex at which the path starts in the shape store.
    unsigned index = 0;
    rgba8 fill_color{0, 0, 0, 255};
    rgba8 stroke_color{0, 0, 0, 255};
    bool fill_flag = true;
    bool stroke_flag = false;
    line_join_e line_join = miter_join;
    line_cap_e line_cap = butt_cap;
    double miter_limit = 4.0;
    double stroke_width = 1.0;
    trans_affine transform;
};
} // namespace agg::svg
