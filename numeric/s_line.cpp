#include "numeric/s_line.h"

s_line::s_line() : normal(ZRReal(1), ZRReal(0)), constant(0) {}

s_line::s_line(ZRReal a, ZRReal b, ZRReal c) : normal(a, b), constant(c) {}

s_line::s_line(s_vector n, s_point p) : normal(n), constant(s_vector_dot(n.negated(), p)) {}

s_line::s_line(const s_vector& n, ZRReal c) : normal(n), constant(c) {}

void s_line::normalize()
{
    const ZRReal l = normal.length();
    if (fabs(l) < ZRReal(1e-8))
        return;
    const ZRReal f = ZRReal(1) * l.Reciprocal();
    constant = constant * f;
    normal = s_vector_scale(normal, f);
}

s_line s_line::negated() const
{
    return s_line(normal.negated(), constant.Negated());
}

s_point s_line::point_nearest_origin() const
{
    return s_vector_scale_left(constant.Negated(), normal);
}

ZRReal s_line_evaluate(const s_point& p, const s_line& line)
{
    return s_vector_dot(p, line.normal) + line.constant;
}

ZRReal s_line_angle(const s_line& line)
{
    return line.normal.angle();
}

ZRReal s_line_angle_between(const s_line& line1, const s_line& line2)
{
    return s_vector_angle_between(line1.normal, line2.normal);
}
