#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_geometry.h"
#include "numeric/s_vector.h"

// The infinite line a*x + b*y + c = 0, kept as its normal (a, b) and its
// constant c. The normal need not have unit length; with a unit normal the
// left side of the equation is the signed distance from the line, positive on
// the side into which the normal points.
class s_line : public s_geometry
{
public:
    // The line x = 0.
    s_line();
    s_line(ZRReal a, ZRReal b, ZRReal c);
    // The line with normal n through p; n is kept as given.
    s_line(s_vector n, s_point p);
    s_line(const s_vector& n, ZRReal c);
    s_line(const s_line&) = default;
    s_line& operator=(const s_line&) = default;

    // Scales the equation to a unit normal; leaves a line whose normal has
    // length 0 unchanged.
    void normalize();
    // The same point set with the opposite normal.
    s_line negated() const;
    // -c * normal: the point of the line nearest the origin for a unit normal.
    s_point point_nearest_origin() const;

    s_vector normal;
    ZRReal constant;
};

// (p . normal) + constant.
ZRReal s_line_evaluate(const s_point& p, const s_line& line);
// The polar angle of the normal, in [0, 2*pi).
ZRReal s_line_angle(const s_line& line);
// The counter-clockwise angle from the first normal to the second, in [0, 2*pi).
ZRReal s_line_angle_between(const s_line& line1, const s_line& line2);
