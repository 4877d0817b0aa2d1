#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_geometry.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

#include <cstdint>

class s_ellipse;

// A numeric circle: a centre and a radius. Nothing is enforced, so the
// radius may be zero, negative, infinite or indeterminate; the constructions
// and the drawing read and test it.
class s_circle : public s_geometry
{
public:
    // The unit circle about the origin.
    s_circle();
    s_circle(s_point centre, ZRReal radius);
    s_circle(const s_circle&) = default;
    s_circle& operator=(const s_circle&) = default;

    static s_circle init_center_xy_radius(ZRReal x, ZRReal y, ZRReal radius);
    static s_circle init_copy(const s_circle& other);
    void assign(const s_circle& other);

    s_point get_centre() const;
    // (cx, cy, cx^2 + cy^2 - r^2): the centre and the power of the origin,
    // the form the numeric constructions compute with.
    s_vector3D to_vector3D() const;
    // The circle as a conic with primary coefficients.
    s_ellipse to_conic() const;

    s_point centre;
    ZRReal radius;
};

// |line(centre)| - radius: for a unit normal the distance between line and
// circle, 0 when tangent and negative when the line cuts the circle.
ZRReal s_line_circle_gap(s_line line, s_circle circle);
// The distance between two circles that lie apart or one inside the other,
// 0 when they touch, negative when they cross.
ZRReal s_circle_circle_gap(s_circle circle1, s_circle circle2);
// The number of points (0, 1 or 2) where the segment pq meets the circle,
// written to out1 and then out2 in the order from p to q; a tangent segment
// gives its touching point.
std::int32_t s_segment_circle_intersect(const s_point& p, const s_point& q, const s_circle& circle,
                                        s_point& out1, s_point& out2);
