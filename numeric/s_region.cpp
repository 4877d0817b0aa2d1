#include "numeric/s_region.h"

#include "numeric/quadratic_form.h"
#include "numeric/s_circle.h"
#include "numeric/s_ellipse.h"
#include "numeric/s_line.h"
#include "numeric/s_segment.h"
#include "numeric/transform.h"

namespace
{
// How far outside a bound a point may lie and still count as inside.
const double outsideTolerance = 1e-12;

// The value of the conic's equation at p, its sign chosen so that the convex
// side of an ellipse (the side of its centre) or of a parabola (the side of
// its focus) is negative, whichever sign the coefficients were given with.
class OrientedConicValue
{
public:
    explicit OrientedConicValue(const s_ellipse& conic)
    {
        conic.get_quadratic_form(form);
        if (conic.conicType == s_ellipse::ellipse && form.evaluate(conic.centre) > ZRReal(0))
            flipped = true;
        if (conic.conicType == s_ellipse::parabola && form.evaluate(conic.axisPoint) > ZRReal(0))
            flipped = true;
    }

    bool is_negative(const s_point& p) const
    {
        const ZRReal value = form.evaluate(p);
        return flipped ? ZRReal(0) < value : value < ZRReal(0);
    }

    quadratic_form form;

private:
    bool flipped = false;
};
} // namespace

s_region s_region::from_bounds(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax)
{
    s_region r;
    r.xmin = xmin;
    r.xmax = xmax;
    r.ymax = ymax;
    r.ymin = ymin;
    r.valid = 1;
    return r;
}

s_region s_region::from_points(const s_point& p, const s_point& q)
{
    s_region r;
    if (p.x <= q.x)
    {
        r.xmin = p.x;
        r.xmax = q.x;
    }
    else
    {
        r.xmin = q.x;
        r.xmax = p.x;
    }
    if (p.y >= q.y)
    {
        r.ymax = p.y;
        r.ymin = q.y;
    }
    else
    {
        r.ymax = q.y;
        r.ymin = p.y;
    }
    r.valid = 1;
    return r;
}

s_region s_region::from_ranges(const ZRRealPair& xRange, const ZRRealPair& yRange)
{
    return from_bounds(xRange.first, yRange.first, xRange.second, yRange.second);
}

bool s_region::contains(const s_point& p) const
{
    return !(p.x < xmin || p.x > xmax || p.y > ymax || p.y < ymin);
}

void s_region::extend(s_point p)
{
    if (valid == 0)
    {
        xmin = xmax = p.x;
        ymin = ymax = p.y;
        valid = 1;
        return;
    }
    if (p.x < xmin)
        xmin = p.x;
    if (p.x > xmax)
        xmax = p.x;
    if (p.y > ymax)
        ymax = p.y;
    if (p.y < ymin)
        ymin = p.y;
}

void s_region::widen_degenerate()
{
    if (fabs(xmax - xmin) < ZRReal(1e-8))
        xmax = xmin + ZRReal(0.1);
    if (fabs(ymax - ymin) < ZRReal(1e-8))
        ymax = ymin + ZRReal(0.1);
}

std::uint16_t s_region::outcode(const ZRReal& x, const ZRReal& y) const
{
    std::uint16_t code = 0;
    if (x < xmin - ZRReal(outsideTolerance))
        code = left;
    if (x > xmax + ZRReal(outsideTolerance))
        code |= right;
    if (y < ymin - ZRReal(outsideTolerance))
        code |= below;
    if (y > ymax + ZRReal(outsideTolerance))
        code |= above;
    return code;
}

s_point s_region::top_left() const
{
    return s_point(xmin, ymax);
}

s_point s_region::top_right() const
{
    return s_point(xmax, ymax);
}

s_point s_region::bottom_left() const
{
    return s_point(xmin, ymin);
}

s_point s_region::bottom_right() const
{
    return s_point(xmax, ymin);
}

ZRRealPair s_region::x_range() const
{
    return ZRRealPair(xmin, xmax);
}

ZRRealPair s_region::y_range() const
{
    return ZRRealPair(ymin, ymax);
}

bool s_region::overlaps(const s_region& other) const
{
    const s_point topLeft = top_left();
    const s_point bottomRight = bottom_right();
    const s_point otherTopLeft = other.top_left();
    const s_point otherBottomRight = other.bottom_right();
    const ZRReal tolerance(outsideTolerance);
    if (topLeft.x > otherBottomRight.x + tolerance)
        return false;
    if (bottomRight.x < otherTopLeft.x - tolerance)
        return false;
    if (topLeft.y < otherBottomRight.y - tolerance)
        return false;
    return !(bottomRight.y > otherTopLeft.y + tolerance);
}

bool s_region::meets_line(const s_line& line) const
{
    // The line misses the region only when all four corners lie strictly on
    // one side of it.
    const int side = sign_tolerant(s_line_evaluate(top_left(), line));
    if (side == 0)
        return true;
    for (const s_point& corner : {bottom_right(), top_right(), bottom_left()})
    {
        if (sign_tolerant(s_line_evaluate(corner, line)) != side)
            return true;
    }
    return false;
}

bool s_region::touches_segment(const s_point& p, const s_point& q) const
{
    if (contains(p) || contains(q))
        return true;
    const s_point edges[4][2] = {{top_left(), top_right()},
                                 {top_right(), bottom_right()},
                                 {bottom_right(), bottom_left()},
                                 {bottom_left(), top_left()}};
    for (const auto& edge : edges)
    {
        if (s_segment_intersect_test(p, q, edge[0], edge[1]) != 0)
            return true;
    }
    return false;
}

s_segment s_region::clip_line(const s_line& line, bool& visible) const
{
    const ZRReal a = line.normal.x;
    const ZRReal b = line.normal.y;
    const ZRReal c = line.constant;
    // Cut the line at the pair of opposite edges it crosses more steeply, so
    // that the division is by the larger coefficient.
    if (fabs(a) > fabs(b))
    {
        const ZRReal xTop = (b * ymax + c).Negated() * a.Reciprocal();
        const ZRReal xBottom = (b * ymin + c).Negated() * a.Reciprocal();
        return s_segment(xTop, ymax, xBottom, ymin).clip(*this, visible);
    }
    const ZRReal yLeft = (a * xmin + c).Negated() * b.Reciprocal();
    const ZRReal yRight = (a * xmax + c).Negated() * b.Reciprocal();
    return s_segment(xmin, yLeft, xmax, yRight).clip(*this, visible);
}

s_region s_region::image(const s_region& region, const transform& t)
{
    const s_point first = t.apply_to_point(region.top_left());
    s_region r = from_bounds(first.x, first.y, first.x, first.y);
    r.extend(t.apply_to_point(region.top_right()));
    r.extend(t.apply_to_point(region.bottom_left()));
    r.extend(t.apply_to_point(region.bottom_right()));
    return r;
}

bool s_region::meets_circle(const s_circle& circle) const
{
    const ZRReal r = circle.radius;
    const s_point corners[4] = {top_left(), top_right(), bottom_right(), bottom_left()};
    ZRReal distances[4];
    for (int i = 0; i < 4; ++i)
        distances[i] = s_point_distance(corners[i], circle.centre);
    // With the centre inside, the circle shows unless it encloses every corner.
    if (contains(circle.centre))
    {
        for (const ZRReal& d : distances)
        {
            if (d >= r)
                return true;
        }
        return false;
    }
    int outside = 0;
    for (const ZRReal& d : distances)
    {
        if (d >= r)
            ++outside;
    }
    if (outside > 0 && outside < 4)
        return true;
    if (outside == 0)
        return false;
    // Every corner outside the disc: the circle still shows when it reaches an edge.
    ZRReal farthest = distances[0];
    for (const ZRReal& d : distances)
    {
        if (d > farthest)
            farthest = d;
    }
    const s_point edges[4][2] = {{top_right(), top_left()},
                                 {bottom_right(), top_right()},
                                 {bottom_left(), bottom_right()},
                                 {top_left(), bottom_left()}};
    ZRReal nearest = s_point_segment_distance(circle.centre, edges[0][0], edges[0][1]);
    for (const auto& edge : edges)
    {
        const ZRReal e = s_point_segment_distance(circle.centre, edge[0], edge[1]);
        if (e < nearest)
            nearest = e;
    }
    return farthest >= r && nearest <= r;
}

bool s_region::meets_conic(const s_ellipse& conic) const
{
    const OrientedConicValue value(conic);
    const s_point corners[4] = {top_left(), top_right(), bottom_right(), bottom_left()};
    int negativeCorners = 0;
    for (const s_point& corner : corners)
    {
        if (value.is_negative(corner))
            ++negativeCorners;
    }
    if (negativeCorners > 0 && negativeCorners < 4)
        return true;
    // All corners on the convex side: the rectangle lies within it. For a
    // hyperbola the negative side is not convex, so nothing follows.
    const bool convexSide = conic.conicType == s_ellipse::ellipse || conic.conicType == s_ellipse::parabola;
    if (negativeCorners == 4 && convexSide)
        return false;
    // An ellipse whose inside reaches into a rectangle with its corners
    // outside crosses the rectangle or lies within it.
    if (conic.conicType == s_ellipse::ellipse)
    {
        const s_vector twiceCentre = s_vector_scale_left(ZRReal(2), conic.centre);
        const s_point farEnd1 = s_vector_sub(twiceCentre, conic.axisPoint);
        const s_point farEnd2 = s_vector_sub(twiceCentre, conic.secondAxisPoint);
        if (touches_segment(conic.axisPoint, farEnd1) || touches_segment(conic.secondAxisPoint, farEnd2))
            return true;
    }
    for (int i = 0; i < 4; ++i)
    {
        s_point out1 = corners[i];
        s_point out2 = corners[i];
        if (s_segment_intersect_conic(corners[i], corners[(i + 1) % 4], value.form, out1, out2) > 0)
            return true;
    }
    return false;
}

s_region s_region::bounding_box_of_conic(s_ellipse conic, ZRReal& angle)
{
    std::int32_t flag = 0;
    const s_point c = conic.get_centre();
    const s_point a = conic.point_at_parameter(ZRReal(0), flag);
    // The signed angle of the first axis, so that turning by its negative
    // lays that axis along +x whichever side of the centre it points to.
    angle = s_point_angle_at(s_vector_add(c, s_vector(1, 0)), c, a);
    if (a.y < c.y)
        angle = angle.Negated();
    // The conic turned about its centre: its axes now run along x and y, the
    // first one towards +x and the second towards +y.
    const transform turn = transform_rotation_about_point(angle.Negated(), c);
    const s_point right = turn.apply_to_point(conic.point_at_parameter(ZRReal(0), flag));
    const s_point top = turn.apply_to_point(conic.point_at_parameter(ZRReal(1.5707963267948966), flag));
    const s_point bottom = turn.apply_to_point(conic.point_at_parameter(ZRReal(4.71238898038469), flag));
    const s_point left = turn.apply_to_point(conic.point_at_parameter(ZRReal(3.141592653589793), flag));
    const s_region box = from_points(s_point(left.x, top.y), s_point(right.x, bottom.y));
    return image(box, transform_rotation_about_point(angle, c));
}
