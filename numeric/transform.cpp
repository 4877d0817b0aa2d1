#include "numeric/transform.h"

#include <utility>

namespace
{
s_vector zero_vector()
{
    return s_vector(ZRReal(0), ZRReal(0));
}

// Fills rows 0 and 1 of a homogeneous matrix and sets row 2 to (0, 0, 1).
void set_rows(ZRReal (&m)[3][3], const s_vector& row0, const s_vector& row1, const s_vector& shift)
{
    m[0][0] = row0.x;
    m[0][1] = row0.y;
    m[0][2] = shift.x;
    m[1][0] = row1.x;
    m[1][1] = row1.y;
    m[1][2] = shift.y;
    m[2][0] = ZRReal(0);
    m[2][1] = ZRReal(0);
    m[2][2] = ZRReal(1);
}

// Entry (i, j) of the product a * b, summed from finite 0 in column order.
ZRReal product_entry(const ZRReal (&a)[3][3], const ZRReal (&b)[3][3], int i, int j)
{
    return ((ZRReal(0) + a[i][0] * b[0][j]) + a[i][1] * b[1][j]) + a[i][2] * b[2][j];
}

// Conjugates a map by a translation: the map applied about the centre.
transform about_point(const transform& map, const s_point& centre)
{
    const transform toOrigin = transform::make_translation(centre.negated());
    return transform_compose(transform_compose(toOrigin.inverse(), map), toOrigin);
}
} // namespace

transform::transform()
{
    const s_vector ex(ZRReal(1), ZRReal(0));
    const s_vector ey(ZRReal(0), ZRReal(1));
    set_rows(matrix, ex, ey, zero_vector());
    set_rows(inverse_matrix, ex, ey, zero_vector());
    update_scale();
}

transform transform::from_rows(const s_vector& row0, const s_vector& row1, const s_vector& shift,
                               const s_vector& invrow0, const s_vector& invrow1, const s_vector& invshift)
{
    transform t;
    set_rows(t.matrix, row0, row1, shift);
    set_rows(t.inverse_matrix, invrow0, invrow1, invshift);
    t.update_scale();
    return t;
}

transform transform::make_rotation(ZRReal angle)
{
    return make_rotation_cs(cos(angle), sin(angle));
}

transform transform::make_rotation_cs(ZRReal c, ZRReal s)
{
    return from_rows(s_vector(c, s.Negated()), s_vector(s, c), zero_vector(), s_vector(c, s),
                     s_vector(s.Negated(), c), zero_vector());
}

transform transform::make_scaling(ZRReal sx, ZRReal sy)
{
    const ZRReal zero(0);
    const ZRReal one(1);
    return from_rows(s_vector(sx, zero), s_vector(zero, sy), zero_vector(),
                     s_vector(one * sx.Reciprocal(), zero), s_vector(zero, one * sy.Reciprocal()),
                     zero_vector());
}

transform transform::make_uniform_scaling(ZRReal s)
{
    return make_scaling(s, s);
}

transform transform::make_translation(const s_vector& v)
{
    const s_vector ex(ZRReal(1), ZRReal(0));
    const s_vector ey(ZRReal(0), ZRReal(1));
    return from_rows(ex, ey, v, ex, ey, v.negated());
}

void transform::update_scale()
{
    determinant = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    const ZRReal magnitude = fabs(determinant);
    if (magnitude > ZRReal(1e-12))
        scale = sqrt(magnitude);
    else
        scale = ZRReal(0);
}

ZRReal transform::get_determinant() const
{
    return determinant;
}

ZRReal transform::get_scale() const
{
    return scale;
}

void transform::invert()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            std::swap(matrix[i][j], inverse_matrix[i][j]);
    update_scale();
}

transform transform::inverse() const
{
    transform t(*this);
    t.invert();
    return t;
}

s_vector transform::apply_to_vector(const s_vector& v) const
{
    return s_vector(matrix[0][0] * v.x + matrix[0][1] * v.y, matrix[1][0] * v.x + matrix[1][1] * v.y);
}

s_point transform::apply_to_point(const s_point& p) const
{
    s_point image = apply_to_vector(p);
    image.add_in_place(s_vector(matrix[0][2], matrix[1][2]));
    return image;
}

s_line transform::apply_to_line(const s_line& line) const
{
    // The image is {q : n . T^-1(q) + c = 0}, read off the stored inverse.
    const ZRReal a = line.normal.x;
    const ZRReal b = line.normal.y;
    const ZRReal(&inv)[3][3] = inverse_matrix;
    s_vector n(inv[0][0] * a + inv[1][0] * b, inv[0][1] * a + inv[1][1] * b);
    ZRReal c = (inv[0][2] * a + inv[1][2] * b) + line.constant;
    const ZRReal l = n.length();
    n.normalize();
    if (fabs(l) > ZRReal(1e-12))
        c = c * l.Reciprocal();
    return s_line(n, c);
}

transform transform_compose(const transform& t1, const transform& t2)
{
    transform t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            t.matrix[i][j] = product_entry(t1.matrix, t2.matrix, i, j);
            t.inverse_matrix[i][j] = product_entry(t2.inverse_matrix, t1.inverse_matrix, i, j);
        }
    t.update_scale();
    return t;
}

transform transform_rotation_between(const s_vector& u, const s_vector& w)
{
    const ZRReal c = u.x * w.x + u.y * w.y;
    const ZRReal s = u.x * w.y - u.y * w.x;
    return transform::from_rows(s_vector(c, s), s_vector(s.Negated(), c), zero_vector(),
                                s_vector(c, s.Negated()), s_vector(s, c), zero_vector());
}

transform transform_reflection_y_axis()
{
    const s_vector row0(ZRReal(-1), ZRReal(0));
    const s_vector row1(ZRReal(0), ZRReal(1));
    return transform::from_rows(row0, row1, zero_vector(), row0, row1, zero_vector());
}

transform transform_reflection_x_axis()
{
    const s_vector row0(ZRReal(1), ZRReal(0));
    const s_vector row1(ZRReal(0), ZRReal(-1));
    return transform::from_rows(row0, row1, zero_vector(), row0, row1, zero_vector());
}

transform transform_rotation_about_point(ZRReal angle, const s_point& centre)
{
    return about_point(transform::make_rotation(angle), centre);
}

transform transform_scaling_about_point(ZRReal s, const s_point& centre)
{
    return about_point(transform::make_uniform_scaling(s), centre);
}

transform transform_line_to_y_axis(const s_line& line)
{
    const s_point nearest = line.point_nearest_origin();
    const transform shift = transform::make_translation(nearest.negated());
    // Rotation by minus the angle of the normal, which turns it onto (1, 0).
    const transform turn = transform::make_rotation_cs(line.normal.x, line.normal.y.Negated());
    return transform_compose(turn, shift);
}

transform transform_reflection_in_line(const s_line& line)
{
    const transform toAxis = transform_line_to_y_axis(line);
    return transform_compose(transform_compose(toAxis.inverse(), transform_reflection_y_axis()), toAxis);
}
