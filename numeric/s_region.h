#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRRealPair.h"
#include "numeric/s_geometry.h"
#include "numeric/s_segment.h"
#include "numeric/s_vector.h"

#include <cstdint>

class s_circle;
class s_ellipse;
class s_line;
class transform;

// An axis-aligned rectangle of the model: the visible region that drawing
// clips against, the extent a function graph covers, the box around points.
//
// The low bounds are compared kind-aware and the high bounds on the stored
// doubles only, so an infinite or indeterminate coordinate is judged by the
// same rule at every bound of the same side. Regions built from points keep
// xmin <= xmax and ymin <= ymax; regions built from bounds are taken as given.
class s_region : public s_geometry
{
public:
    // Outcode bits of a point outside the region.
    static constexpr std::uint16_t above = 1;
    static constexpr std::uint16_t below = 2;
    static constexpr std::uint16_t right = 4;
    static constexpr std::uint16_t left = 8;

    // The empty region: all bounds 0, not valid.
    s_region() = default;
    s_region(const s_region&) = default;
    s_region& operator=(const s_region&) = default;

    static s_region from_bounds(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax);
    // The bounding box of two points.
    static s_region from_points(const s_point& p, const s_point& q);
    static s_region from_ranges(const ZRRealPair& xRange, const ZRRealPair& yRange);

    // Point tests and growth.
    // Borders included; valid is not consulted, so the empty region holds the origin.
    bool contains(const s_point& p) const;
    // The first point added to an empty region becomes the whole region.
    void extend(s_point p);
    // Gives a zero-width or zero-height region an extent of 0.1, so that a
    // single point or an axis-parallel line still spans a usable rectangle.
    void widen_degenerate();
    // The Cohen-Sutherland code of (x, y): a point up to 1e-12 outside a bound
    // counts as inside it.
    std::uint16_t outcode(const ZRReal& x, const ZRReal& y) const;

    // Corners and extents.
    s_point top_left() const;
    s_point top_right() const;
    s_point bottom_left() const;
    s_point bottom_right() const;
    ZRRealPair x_range() const;
    ZRRealPair y_range() const;

    // Whether other figures show in the region.
    // Regions that share an edge, or lie up to 1e-12 apart, overlap.
    bool overlaps(const s_region& other) const;
    // A line through a corner or along an edge meets the region.
    bool meets_line(const s_line& line) const;
    // Whether the segment pq has a point in the region or on its border.
    bool touches_segment(const s_point& p, const s_point& q) const;
    // Whether the circle line (not the disc) passes through the region.
    bool meets_circle(const s_circle& circle) const;
    // Whether the curve of the conic passes through the region.
    bool meets_conic(const s_ellipse& conic) const;

    // The part of the infinite line inside the region; visible tells whether there is one.
    s_segment clip_line(const s_line& line, bool& visible) const;

    // The bounding box of the image of the rectangle under the transform.
    static s_region image(const s_region& region, const transform& t);
    // A box around the conic, built in the conic's own axes; angle receives
    // the signed angle from the x direction to the conic's first axis.
    static s_region bounding_box_of_conic(s_ellipse conic, ZRReal& angle);

    ZRReal xmin;
    ZRReal xmax;
    ZRReal ymax;
    ZRReal ymin;
    int valid = 0;
};
