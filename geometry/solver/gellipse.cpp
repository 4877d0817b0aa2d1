#include "geometry/solver/gellipse.h"

#include "geometry/constructions/construct_ellipse.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/vertex_choice.h"
#include "numeric/s_region.h"

#include <numbers>
#include <utility>

using namespace vertex_choice;

namespace
{
constexpr double Tolerance = 1e-8;
// Conics compare equal when their coefficients agree to this.
constexpr double EqualityTolerance = 0.001;
constexpr double TwoPi = 2 * std::numbers::pi;

ZRReal quotient(const ZRReal& a, const ZRReal& b)
{
    return a * b.Reciprocal();
}

// The two roots of k2*x^2 + 2*k1*x + k0 = 0 as the lower and upper bound;
// false unless there are two distinct ones.
bool two_roots(const ZRReal& k2, const ZRReal& k1, const ZRReal& k0, ZRReal& low, ZRReal& high)
{
    const ZRReal discriminant = k1 * k1 - k2 * k0;
    if (fabs(k2) < ZRReal(Tolerance) || !(discriminant > ZRReal(0)))
        return false;
    const ZRReal root = sqrt(discriminant);
    const ZRReal first = quotient((k1.Negated() - root), k2);
    const ZRReal second = quotient((k1.Negated() + root), k2);
    low = first < second ? first : second;
    high = first < second ? second : first;
    return true;
}

// The coefficients scaled to unit length, the first that is not near zero
// made positive: equations of the same curve then agree.
void unit_coefficients(const s_ellipse& conic, ZRReal (&c)[6])
{
    conic.get_normalized_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    ZRReal squares(0);
    for (const ZRReal& each : c)
        squares += each * each;
    const ZRReal scale = sqrt(squares).Reciprocal();
    for (ZRReal& each : c)
        each = each * scale;
}

// Whether two conics are the same curve: their equations agree up to a
// factor, within the tolerance.
bool same_curve(const s_ellipse& a, const s_ellipse& b)
{
    ZRReal first[6];
    ZRReal second[6];
    unit_coefficients(a, first);
    unit_coefficients(b, second);
    for (int i = 0; i < 6; ++i)
        if (!(fabs(first[i] - second[i]) < ZRReal(EqualityTolerance)))
            return false;
    return true;
}
}

gellipse::gellipse() = default;

gellipse::gellipse(const s_ellipse& conic) : current_value(conic) {}

bool gellipse::is_conic_kind(int32_t kind)
{
    return kind == graph_kind::gellipse || kind == graph_kind::gcentral_conic;
}

void gellipse::set_conic(const s_ellipse& conic)
{
    current_value = conic;
    set_status(EvaluatedStatus);
    set_flag(DefinedFlag);
}

void gellipse::move_by(const s_vector& shift)
{
    current_value.translate(shift);
    current_value = s_ellipse::from_axes(current_value.centre, current_value.axisPoint,
                                         current_value.secondAxisPoint, current_value.conicType);
}

void gellipse::apply_transform(const transform& map)
{
    current_value = map.apply_to_conic(current_value);
}

void gellipse::transform_into(gellipse& target, const transform& map, bool inverse) const
{
    target.set_conic((inverse ? map.inverse() : map).apply_to_conic(current_value));
}

void gellipse::save_state()
{
    saved_value = current_value;
    saved_status = status();
    saved_locks = locks();
}

void gellipse::swap_saved_state()
{
    std::swap(current_value, saved_value);
    swap_status_and_locks(saved_status, saved_locks);
}

bool gellipse::conic_of(const gobject& other, s_ellipse& out)
{
    const int32_t kind = other.kind_code();
    if (is_conic_kind(kind))
    {
        out = other.get_conic();
        return true;
    }
    if (kind == graph_kind::gbasic_circle || kind == graph_kind::gcircle)
    {
        out = other.get_circle().to_conic();
        return true;
    }
    return false;
}

bool gellipse::geometry_equals(const gobject& other) const
{
    s_ellipse theirs;
    return conic_of(other, theirs) && same_curve(current_value, theirs);
}

void gellipse::copy_value_from(const gobject& other)
{
    s_ellipse theirs;
    if (conic_of(other, theirs))
        current_value = theirs;
}

bool gellipse::can_merge_with(const gobject& other) const
{
    s_ellipse unused;
    return conic_of(other, unused);
}

s_point gellipse::numeric_point_at(const ZRReal& t) const
{
    int32_t flag = 0;
    return current_value.point_at_parameter(t, flag);
}

s_point gellipse::nearest_conic_point(const s_point& p) const
{
    return current_value.project_point(p);
}

s_point gellipse::numeric_nearest_point(const s_point& q, ZRReal& t) const
{
    const s_point out = nearest_conic_point(q);
    t = curve_parameter(out);
    return out;
}

ZRReal gellipse::curve_parameter(const s_point& projection) const
{
    const s_ellipse& e = current_value;
    const s_vector first = s_vector_sub(e.axisPoint, e.centre);
    if (e.conicType == s_ellipse::parabola)
    {
        const ZRReal dd = s_vector_dot(first, first);
        if (fabs(dd) < ZRReal(Tolerance))
            return ZRReal(0);
        return quotient(s_vector_cross(s_vector_sub(projection, e.centre), first), ZRReal(2) * dd);
    }
    const s_vector u1 = first.unit();
    s_vector u2 = s_vector_sub(e.secondAxisPoint, e.centre).unit();
    const ZRReal a = first.length();
    if (e.conicType == s_ellipse::hyperbola)
    {
        if (s_vector_cross(u1, u2) < ZRReal(0))
            u2 = u2.negated();
        const s_vector w = s_vector_sub(projection, e.centre);
        const ZRReal x = s_vector_dot(w, u1);
        const ZRReal y = s_vector_dot(w, u2);
        // The projection lies on the curve, so |x| >= a but for rounding.
        const ZRReal squared = x * x - a * a;
        const ZRReal s = squared > ZRReal(0) ? sqrt(squared) : ZRReal(0);
        if (x > ZRReal(0))
            return y > ZRReal(0) ? atan2(s, a) : atan2(s.Negated(), a);
        return y > ZRReal(0) ? atan2(s.Negated(), a.Negated()) : atan2(s, a.Negated());
    }
    // An ellipse: the eccentric angle of the projection, so that the
    // parameter always gives the projection back.
    u2 = s_vector(u1.y.Negated(), u1.x);
    const ZRReal b = s_point_distance(e.secondAxisPoint, e.centre);
    const s_vector w = s_vector_sub(projection, e.centre);
    ZRReal t = atan2(a * s_vector_dot(w, u2), b * s_vector_dot(w, u1));
    if (t < ZRReal(0))
        t += ZRReal(TwoPi);
    else if (t > ZRReal(TwoPi))
        t -= ZRReal(TwoPi);
    return t;
}

s_line gellipse::tangent_line_at(const s_point& p) const
{
    const s_point q = nearest_conic_point(p);
    ZRReal c1, c2, c3, c4, c5, c6;
    current_value.get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    const s_vector gradient(c1 * q.x + c3 * q.y + c4, c3 * q.x + c2 * q.y + c5);
    return s_line(gradient.unit(), q);
}

s_line gellipse::numeric_tangent_at(const s_point& p, const ZRReal&) const
{
    return tangent_line_at(p);
}

s_circle gellipse::curvature_circle(const s_point& p, int32_t& failure) const
{
    failure = 1;
    const s_ellipse& e = current_value;
    if (e.conicType != s_ellipse::ellipse && e.conicType != s_ellipse::hyperbola &&
        e.conicType != s_ellipse::parabola)
        return s_circle();
    if (s_point_distance(e.axisPoint, e.centre) < ZRReal(Tolerance))
        return s_circle();
    if (e.conicType != s_ellipse::parabola && s_point_distance(e.secondAxisPoint, e.centre) < ZRReal(Tolerance))
        return s_circle();
    // The signed curvature of the implicit curve F = 0 at the conic point:
    // (Fy^2 Fxx - 2 Fx Fy Fxy + Fx^2 Fyy) / |grad F|^3. The centre lies
    // against the gradient by the signed radius, whatever the sign of the
    // equation.
    const s_point q = nearest_conic_point(p);
    ZRReal c1, c2, c3, c4, c5, c6;
    e.get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    const ZRReal fx = c1 * q.x + c3 * q.y + c4;
    const ZRReal fy = c3 * q.x + c2 * q.y + c5;
    const ZRReal g = sqrt(fx * fx + fy * fy);
    if (g < ZRReal(Tolerance))
        return s_circle();
    const ZRReal numerator = (fy * fy) * c1 - ZRReal(2) * (fx * fy) * c3 + (fx * fx) * c2;
    const ZRReal curvature = quotient(numerator, g * g * g);
    if (fabs(curvature) < ZRReal(Tolerance))
        return s_circle();
    const ZRReal signed_radius = ZRReal(1) * curvature.Reciprocal();
    const s_vector normal(quotient(fx, g), quotient(fy, g));
    failure = 0;
    return s_circle(s_vector_sub(q, s_vector_scale_left(signed_radius, normal)), fabs(signed_radius));
}

ZRReal gellipse::signed_offset(const s_point& p, ZRReal& parameter) const
{
    s_point projection(0, 0);
    project_point(p, projection, parameter);
    const ZRReal offset = s_vector_dot(s_vector_sub(p, projection), tangent_line_at(p).normal);
    return kind_code() == graph_kind::gcentral_conic ? offset.Negated() : offset;
}

bool gellipse::bounding_region(s_region& region) const
{
    ZRReal c1, c2, c3, c4, c5, c6;
    current_value.get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    // Only an ellipse is bounded; a hyperbola may have both vertical and
    // horizontal tangents and still run off to infinity.
    const ZRReal determinant = c1 * c2 - c3 * c3;
    if (!(determinant > ZRReal(0)))
        return false;
    // Where the tangent is vertical dF/dy = 0, which leaves a quadratic in
    // x; the same for y.
    ZRReal xmin, xmax, ymin, ymax;
    if (!two_roots(determinant, c4 * c2 - c3 * c5, c6 * c2 - c5 * c5, xmin, xmax) ||
        !two_roots(determinant, c5 * c1 - c3 * c4, c6 * c1 - c4 * c4, ymin, ymax))
        return false;
    region = s_region::from_bounds(xmin, ymin, xmax, ymax);
    return true;
}

gobject* gellipse::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    return engine.make_image(transformation, this, listener, true);
}

gobject* gellipse::new_image_object(const transform& map) const
{
    auto* image = new gellipse(map.apply_to_conic(current_value));
    image->set_status(EvaluatedStatus);
    image->set_flag(DefinedFlag);
    return image;
}

bool gellipse::try_construct(std::unique_ptr<construction>& out, bool build)
{
    switch (pending_weight())
    {
    case 0:
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case 1:
        return construct_with_one(out, build);
    case 2:
        return construct_with_two(out, build);
    case 3:
        return construct_with_three(out, build);
    case 4:
        return construct_with_four(out, build);
    default:
        return false;
    }
}

bool gellipse::construct_with_one(std::unique_ptr<construction>& out, bool build)
{
    if (has_lock(HardFixLock | DrawnPositionLock))
        return false;
    const pending_triple e(*this);
    return category_of(e.p) == AxisCategory &&
           offer(out, build, [&] { return std::make_unique<construct_ellipse_ax>(this, e.p); });
}

bool gellipse::construct_with_two(std::unique_ptr<construction>& out, bool build)
{
    if (has_lock(HardFixLock | DrawnPositionLock))
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    const pending_triple e(*this);
    switch (category_of(e.p))
    {
    case CentreCategory:
        return offer(out, build, [&] { return std::make_unique<construct_ellipse_c>(this, e.p); });
    case AxisCategory:
        return category_of(e.q) == AxisCategory &&
               offer(out, build, [&] { return std::make_unique<construct_ellipse_ax_ax>(this, e.p, e.q); });
    case DependencyCategory:
        return !e.q && e.p->second() == this &&
               offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case ImageCategory:
        return !e.q && offer(out, build, [&] { return make_transformation_image(*this, *e.p); });
    default:
        return false;
    }
}

bool gellipse::construct_with_three(std::unique_ptr<construction>& out, bool build)
{
    if (has_lock(HardFixLock | DrawnPositionLock))
        return false;
    const pending_triple e(*this);
    return category_of(e.p) == CentreCategory && category_of(e.q) == AxisCategory &&
           offer(out, build, [&] { return std::make_unique<construct_ellipse_c_ax>(this, e.p, e.q); });
}

bool gellipse::construct_with_four(std::unique_ptr<construction>& out, bool build)
{
    if (has_lock(HardFixLock | DrawnPositionLock))
        return false;
    const pending_triple e(*this);
    return category_of(e.p) == CentreCategory && category_of(e.q) == AxisCategory &&
           category_of(e.r) == AxisCategory &&
           offer(out, build, [&] { return std::make_unique<construct_ellipse_c_ax_ax>(this, e.p, e.q, e.r); });
}
