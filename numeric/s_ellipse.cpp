#include "numeric/s_ellipse.h"

#include "numeric/line_builders.h"
#include "numeric/s_segment.h"

#include <utility>

namespace
{
s_point origin()
{
    return s_point(ZRReal(0), ZRReal(0));
}

// x / y as the product with the extended-real reciprocal.
ZRReal quotient(ZRReal x, ZRReal y)
{
    return x * y.Reciprocal();
}

// Turns the coordinates so that the quadratic part of a parabola's equation
// depends on x alone: the direction (a3, a2) of its non-zero eigenvalue goes
// onto the x axis.
transform parabola_rotation(const ZRReal& a1, const ZRReal& a2, const ZRReal& a3)
{
    if (IsNearlyZero(a3) && IsNearlyZero(a1))
    {
        return transform::from_rows(s_vector(0, 1), s_vector(-1, 0), s_vector(0, 0), s_vector(0, -1),
                                    s_vector(1, 0), s_vector(0, 0));
    }
    if (IsNearlyZero(a3))
        return transform();
    const ZRReal minusTheta = atan(quotient(a2, a3)).Negated();
    return transform::make_rotation_cs(cos(minusTheta), sin(minusTheta));
}

// The canonical equation of each type before it is mapped onto the conic.
quadratic_form canonical_form(std::int32_t type)
{
    quadratic_form form;
    if (type == s_ellipse::hyperbola)
        form.set_coefficients(ZRReal(1), ZRReal(-1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-1));
    else if (type == s_ellipse::parabola)
        form.set_coefficients(ZRReal(1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-0.5), ZRReal(0));
    return form;
}

// Whether X lies on the segment AB.
bool on_segment(const s_point& x, const s_point& a, const s_point& b)
{
    return s_point_between(x, a, b);
}
} // namespace

s_ellipse::s_ellipse()
    : centre(origin()), axisPoint(ZRReal(1), ZRReal(0)), secondAxisPoint(ZRReal(0), ZRReal(1))
{
    update_from_axes();
}

s_ellipse s_ellipse::from_axes(s_point centre, s_point axisPoint, s_point secondAxisPoint, std::int32_t type)
{
    s_ellipse conic;
    conic.centre = centre;
    conic.axisPoint = axisPoint;
    conic.secondAxisPoint = secondAxisPoint;
    conic.conicType = type;
    conic.update_from_axes();
    return conic;
}

s_ellipse s_ellipse::from_axis_and_centre(const s_point& focus, const s_point& vertex)
{
    s_ellipse conic;
    conic.axisPoint = focus;
    conic.centre = vertex;
    conic.secondAxisPoint = origin();
    conic.conicType = parabola;
    conic.update_from_axes();
    return conic;
}

s_ellipse s_ellipse::from_coefficients(ZRReal c1, ZRReal c2, ZRReal c3, ZRReal c4, ZRReal c5, ZRReal c6)
{
    s_ellipse conic;
    conic.centre = origin();
    conic.axisPoint = origin();
    conic.secondAxisPoint = origin();
    if (!conic.classify(c1, c2, c3, c4, c5, c6))
        conic.conicType = no_conic;
    conic.store_coefficients(quadratic_form::from_coefficients(c1, c2, c3, c4, c5, c6));
    conic.geometric = false;
    return conic;
}

s_ellipse s_ellipse::from_quadratic_form(const quadratic_form& form)
{
    return from_coefficients(form.m00, form.m11, form.m01, form.m02, form.m12, form.m22);
}

s_point s_ellipse::get_centre() const
{
    return centre;
}

s_point s_ellipse::get_axis_point1() const
{
    return axisPoint;
}

s_point s_ellipse::get_axis_point2() const
{
    return secondAxisPoint;
}

void s_ellipse::get_axis_and_centre(s_vector& axis, s_vector& centreOut) const
{
    axis = axisPoint;
    centreOut = centre;
}

void s_ellipse::get_semi_axes(s_vector& first, s_vector& second) const
{
    first = s_vector_sub(axisPoint, centre);
    second = s_vector_sub(secondAxisPoint, centre);
}

void s_ellipse::get_semi_axis_lengths(ZRReal& a, ZRReal& b) const
{
    a = s_point_distance(centre, axisPoint);
    b = s_point_distance(centre, secondAxisPoint);
    if (conicType == hyperbola)
        b = b.Negated();
}

ZRReal s_ellipse::semi_major() const
{
    ZRReal major;
    ZRReal minor;
    ordered_semi_axes(major, minor);
    return major;
}

ZRReal s_ellipse::semi_minor() const
{
    ZRReal major;
    ZRReal minor;
    ordered_semi_axes(major, minor);
    return minor;
}

ZRReal s_ellipse::canonical_trace() const
{
    ZRReal a;
    ZRReal b;
    get_semi_axis_lengths(a, b);
    const ZRReal one(1);
    const ZRReal first = IsNearlyZero(a) ? a : one * (a * a).Reciprocal();
    ZRReal second = b;
    if (!IsNearlyZero(b))
        second = (b > ZRReal(0) ? one : ZRReal(-1)) * (b * b).Reciprocal();
    return first + second;
}

transform s_ellipse::frame_transform() const
{
    const s_vector axis = s_vector_sub(axisPoint, centre);
    const s_vector u = axis.unit();
    const transform shift = transform::make_translation(centre);
    if (conicType == parabola)
    {
        // The canonical y = x^2 has its focus at (0, 1/4).
        const ZRReal d = axis.length();
        return transform_compose(transform_compose(shift, transform_rotation_between(u, s_vector(0, 1))),
                                 transform::make_uniform_scaling(ZRReal(4) * d));
    }
    const ZRReal a = axis.length();
    const ZRReal b = s_vector_sub(secondAxisPoint, centre).length();
    return transform_compose(transform_compose(shift, transform_rotation_between(u, s_vector(1, 0))),
                             transform::make_scaling(a, b));
}

void s_ellipse::foci(s_point& f1, s_point& f2) const
{
    if (conicType == parabola)
    {
        f1 = centre;
        f2 = axisPoint;
        return;
    }
    ZRReal a = s_point_distance(axisPoint, centre);
    ZRReal b = s_point_distance(secondAxisPoint, centre);
    s_vector u = s_vector_sub(axisPoint, centre).unit();
    ZRReal c(0);
    if (conicType == ellipse)
    {
        // The foci lie on the longer axis.
        if (b > a)
        {
            std::swap(a, b);
            u = u.unit_perpendicular();
        }
        c = sqrt(a * a - b * b);
    }
    else if (conicType == hyperbola)
    {
        c = sqrt(a * a + b * b);
    }
    f1 = s_vector_sub(centre, s_vector_scale_left(c, u));
    f2 = s_vector_add(centre, s_vector_scale_left(c, u));
}

void s_ellipse::get_conic_coefficients(ZRReal& c1, ZRReal& c2, ZRReal& c3, ZRReal& c4, ZRReal& c5,
                                       ZRReal& c6) const
{
    c1 = a1;
    c2 = a2;
    c3 = a3;
    c4 = a4;
    c5 = a5;
    c6 = a6;
}

ZRReal s_ellipse::coefficient(int i) const
{
    switch (i)
    {
    case 0:
        return a1;
    case 1:
        return a2;
    case 2:
        return a3;
    case 3:
        return a4;
    case 4:
        return a5;
    case 5:
        return a6;
    default:
        return ZRReal(0);
    }
}

ZRReal s_ellipse::leading_coefficient() const
{
    for (int i = 0; i < 5; ++i)
    {
        if (!(fabs(coefficient(i)) < ZRReal(1e-8)))
            return coefficient(i);
    }
    return a6;
}

void s_ellipse::get_normalized_coefficients(ZRReal& c1, ZRReal& c2, ZRReal& c3, ZRReal& c4, ZRReal& c5,
                                            ZRReal& c6) const
{
    get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    if (!(leading_coefficient() < ZRReal(0)))
        return;
    for (ZRReal* c : {&c1, &c2, &c3, &c4, &c5, &c6})
        *c = c->Negated();
}

void s_ellipse::get_quadratic_form(quadratic_form& form) const
{
    form.set_coefficients(a1, a2, a3, a4, a5, a6);
}

ZRReal s_ellipse::coefficient_ratio(const s_ellipse& other) const
{
    // The geometric mean of the ratios of the coefficients that both have.
    ZRReal product(1);
    int n = 0;
    bool negative = false;
    for (int i = 0; i < 6; ++i)
    {
        if (IsNearlyZero(other.coefficient(i)) || IsNearlyZero(coefficient(i)))
            continue;
        const ZRReal r = quotient(coefficient(i), other.coefficient(i));
        if (r < ZRReal(0) && i < 3)
            negative = true;
        product = r * product;
        ++n;
    }
    if (n == 0 || IsNearlyZero(product))
        return product;
    const ZRReal root = pow(fabs(product), ZRReal(1.0 / n));
    return negative ? root.Negated() : root;
}

s_point s_ellipse::point_at_parameter(const ZRReal& t, std::int32_t& flag) const
{
    flag = 0;
    s_point canonical = origin();
    if (conicType == ellipse)
        canonical = s_point(cos(t), sin(t));
    else if (conicType == hyperbola)
        canonical = s_point(ZRReal(1) * cos(t).Reciprocal(), tan(t));
    else if (conicType == parabola)
        canonical = s_point(t * ZRReal(0.5), (t * t) * ZRReal(0.25));
    return frame_transform().apply_to_point(canonical);
}

s_point s_ellipse::project_point(s_point p) const
{
    if (conicType == ellipse)
    {
        quadratic_form form;
        get_quadratic_form(form);
        const s_vector u = s_vector_sub(p, centre).unit();
        const ZRReal k =
            ((form.m00 * u.x) * u.x + (form.m11 * u.y) * u.y) + ((ZRReal(2) * form.m01) * u.x) * u.y;
        if (IsNearlyZero(k))
            return p;
        const ZRReal valueAtCentre = form.m22 + (form.m02 * centre.x + form.m12 * centre.y);
        const ZRReal tSquared = quotient(valueAtCentre.Negated(), k);
        if (tSquared > ZRReal(0))
            return s_vector_add(centre, s_vector_scale_left(sqrt(tSquared), u));
        return p;
    }
    if (conicType == hyperbola)
    {
        const transform frame = frame_transform();
        const s_point q = frame.inverse().apply_to_point(p);
        ZRReal x = sqrt(ZRReal(1) + q.y * q.y);
        if (q.x < ZRReal(0))
            x = x.Negated();
        return frame.apply_to_point(s_point(x, q.y));
    }
    if (conicType == parabola)
    {
        const transform frame = frame_transform();
        const s_point q = frame.inverse().apply_to_point(p);
        return frame.apply_to_point(s_point(q.x, q.x * q.x));
    }
    return p;
}

s_line s_ellipse::diameter_through(const s_point& p) const
{
    if (conicType != parabola)
        return s_line_through_points(p, centre, s_line());
    const s_line axis = s_line_through_points(centre, axisPoint, s_line());
    return s_line(axis.normal, p);
}

bool s_ellipse::equals(const s_ellipse& other, ZRReal tolerance) const
{
    quadratic_form mine;
    quadratic_form theirs;
    get_quadratic_form(mine);
    other.get_quadratic_form(theirs);
    return mine.equals(theirs, tolerance);
}

void s_ellipse::update_from_axes()
{
    if (conicType == line_pair)
    {
        s_line_pair_coefficients(line1, line2, a1, a2, a3, a4, a5, a6);
        return;
    }
    quadratic_form form = canonical_form(conicType);
    form.transform_by(frame_transform());
    store_coefficients(form);
}

bool s_ellipse::classify(const ZRReal& c1, const ZRReal& c2, const ZRReal& c3, const ZRReal& c4,
                         const ZRReal& c5, const ZRReal& c6)
{
    const ZRReal d = c1 * c2 - c3 * c3;
    if (IsNearlyZero(d))
    {
        conicType = parabola;
        return classify_parabola(c1, c2, c3, c4, c5, c6);
    }
    conicType = d < ZRReal(0) ? hyperbola : ellipse;
    const ZRReal x0 = quotient(c3 * c5 - c2 * c4, d);
    const ZRReal y0 = quotient(c3 * c4 - c1 * c5, d);
    centre = s_point(x0, y0);

    // Eigenvalues of the quadratic part and the eigenvector v of the first;
    // squaredGap is the square of their difference.
    const ZRReal squaredGap = ((c1 * c1 + c2 * c2) + (ZRReal(4) * c3) * c3) - (ZRReal(2) * c1) * c2;
    const ZRReal gap = IsNearlyZero(squaredGap) ? ZRReal(0) : sqrt(squaredGap);
    s_vector v(1, 0);
    ZRReal lambda1 = c1;
    ZRReal lambda2 = c2;
    if (!IsNearlyZero(c3))
    {
        v = s_vector(quotient(((c1 - c2) + gap) * ZRReal(0.5), c3), ZRReal(1)).unit();
        lambda1 = ZRReal(0.5) * ((c1 + c2) + gap);
        lambda2 = ZRReal(0.5) * ((c1 + c2) - gap);
    }
    if (IsNearlyZero(lambda1) || IsNearlyZero(lambda2))
        return false;

    const ZRReal valueAtCentre = (c6 + c4 * x0) + c5 * y0;
    if (IsNearlyZero(valueAtCentre))
    {
        conicType = line_pair;
        quadratic_form::from_coefficients(c1, c2, c3, c4, c5, c6).split_into_lines(line1, line2);
        return true;
    }
    // Signed squares of the semi-axes along v and across it; both negative
    // means an equation without real points.
    const ZRReal r1 = quotient(valueAtCentre.Negated(), lambda1);
    const ZRReal r2 = quotient(valueAtCentre.Negated(), lambda2);
    if (r1 < ZRReal(0) && r2 < ZRReal(0))
        return false;
    set_axis_points(v, r1, r2);
    return true;
}

bool s_ellipse::flip_axis_side()
{
    if (geometric)
        return true;
    otherSide = !otherSide;
    if (classify(a1, a2, a3, a4, a5, a6))
        return true;
    conicType = no_conic;
    return false;
}

void s_ellipse::apply_transform(const transform& t)
{
    quadratic_form form;
    get_quadratic_form(form);
    form.transform_by(t);
    if (!classify(form.m00, form.m11, form.m01, form.m02, form.m12, form.m22))
        conicType = no_conic;
}

void s_ellipse::translate(s_vector v)
{
    centre.add_in_place(v);
    axisPoint.add_in_place(v);
    secondAxisPoint.add_in_place(v);
}

void s_ellipse::scale_coefficients(ZRReal factor)
{
    for (ZRReal* c : {&a1, &a2, &a3, &a4, &a5, &a6})
        *c = *c * factor;
}

bool s_ellipse::classify_parabola(const ZRReal& c1, const ZRReal& c2, const ZRReal& c3, const ZRReal& c4,
                                  const ZRReal& c5, const ZRReal& c6)
{
    transform rotation = parabola_rotation(c1, c2, c3);
    quadratic_form form = quadratic_form::from_coefficients(c1, c2, c3, c4, c5, c6);
    form.transform_by(rotation);
    // Now x^2 + 2p*x + 2q*y + r = 0 after division by the x^2 coefficient.
    if (IsNearlyZero(form.m00))
        return false;
    const ZRReal p = quotient(form.m02, form.m00);
    const ZRReal q = quotient(form.m12, form.m00);
    const ZRReal r = quotient(form.m22, form.m00);
    rotation.invert();
    if (IsNearlyZero(q))
    {
        // No y term: (x + p)^2 = p^2 - r, two parallel lines, one double
        // line, or nothing real.
        const ZRReal discriminant = p * p - r;
        if (!IsNearlyZero(discriminant) && discriminant < ZRReal(0))
            return false;
        const ZRReal root = IsNearlyZero(discriminant) ? ZRReal(0) : sqrt(discriminant);
        conicType = line_pair;
        line1 = rotation.apply_to_line(s_line(ZRReal(1), ZRReal(0), p - root));
        line2 = rotation.apply_to_line(s_line(ZRReal(1), ZRReal(0), p + root));
        return true;
    }
    const ZRReal vertexY = quotient(p * p - r, ZRReal(2) * q);
    const s_point vertex(p.Negated(), vertexY);
    const s_point focus(p.Negated(), vertexY - q * ZRReal(0.5));
    axisPoint = rotation.apply_to_point(focus);
    centre = rotation.apply_to_point(vertex);
    return true;
}

void s_ellipse::set_axis_points(const s_vector& direction, ZRReal r1, ZRReal r2)
{
    const ZRReal alongV = sqrt(fabs(r1));
    const ZRReal acrossV = sqrt(fabs(r2));
    s_vector v = direction;
    s_vector w(v.y.Negated(), v.x);
    if (otherSide)
    {
        v = v.negated();
        w = w.negated();
    }
    // The first axis is the major axis of an ellipse and the transverse axis
    // of a hyperbola.
    if (r1 < ZRReal(0))
    {
        axisPoint = s_vector_add(centre, s_vector_scale_left(acrossV, w));
        secondAxisPoint = s_vector_add(centre, s_vector_scale_left(alongV, v));
    }
    else if (r2 > r1)
    {
        axisPoint = s_vector_add(centre, s_vector_scale_left(acrossV, w));
        secondAxisPoint = s_vector_sub(centre, s_vector_scale_left(alongV, v));
    }
    else
    {
        axisPoint = s_vector_add(centre, s_vector_scale_left(alongV, v));
        secondAxisPoint = s_vector_add(centre, s_vector_scale_left(acrossV, w));
    }
}

void s_ellipse::ordered_semi_axes(ZRReal& major, ZRReal& minor) const
{
    get_semi_axis_lengths(major, minor);
    // A hyperbola keeps its transverse axis first and its negative second one.
    if (conicType != hyperbola && minor > major)
        std::swap(major, minor);
}

void s_ellipse::store_coefficients(const quadratic_form& form)
{
    a1 = form.m00;
    a2 = form.m11;
    a3 = form.m01;
    a4 = form.m02;
    a5 = form.m12;
    a6 = form.m22;
}

std::int32_t s_segment_intersect_conic(s_point A, s_point B, const quadratic_form& form, s_point& out1,
                                       s_point& out2)
{
    const s_line line = s_line_through_points(A, B, s_line());
    std::int32_t flag = 0;
    const std::int32_t n = form.intersect_line(line.normal.x, line.normal.y, line.constant, out1, out2, flag);
    if (flag != 0)
        return 0;
    if (n == 2)
    {
        const bool firstOn = on_segment(out1, A, B);
        if (!on_segment(out2, A, B))
            return firstOn ? 1 : 0;
        if (firstOn)
            return 2;
        out1 = out2;
        return 1;
    }
    if (n == 1)
        return on_segment(out1, A, B) ? 1 : 0;
    return n;
}

s_ellipse transform::apply_to_conic(const s_ellipse& conic) const
{
    quadratic_form form;
    conic.get_quadratic_form(form);
    form.transform_by(*this);
    return s_ellipse::from_quadratic_form(form);
}
