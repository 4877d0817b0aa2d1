#include "geometry/constructions/circle_construction_terms.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"
#include "numeric/intersections.h"

using object_shape::is_circle_like;
using object_shape::is_line_like;
using object_shape::unit_line;

namespace
{
int32_t negative_side(ZRReal value)
{
    return value < ZRReal(0) ? 1 : -1;
}

ZRReal centre_distance(const edge& constraint, const gobject& q, const gobject& r, int32_t side)
{
    const ZRReal rq = q.radius();
    const ZRReal rr = r.radius();
    switch (constraint.kind_code())
    {
    case graph_kind::gincidence:
        return q.display_kind() == object_shape::Circle ? rq : rr;
    case graph_kind::gtangency:
        return side > 0 ? fabs(rq - rr) : fabs(rq + rr);
    case graph_kind::gdistance:
        return side > 0 ? fabs(rq - rr) - constraint.value() : fabs(rq + rr) + constraint.value();
    default:
        return ZRReal(0);
    }
}

ZRReal circle_line_offset(const edge& constraint, const gobject& circle, int32_t side)
{
    ZRReal offset;
    switch (constraint.kind_code())
    {
    case graph_kind::gtangency:
        offset = circle.radius();
        break;
    case graph_kind::gdistance:
        offset = constraint.value() + circle.radius();
        break;
    default:
        return constraint.value();
    }
    return side > 0 ? offset.Negated() : offset;
}
}

int32_t edge_side(const edge& constraint)
{
    const gobject& q = *constraint.first();
    const gobject* r = constraint.second();
    if (!r)
        return -1;
    if (is_circle_like(q) && is_line_like(*r))
        return negative_side(s_line_evaluate(q.get_point(), r->get_line()));
    if (is_circle_like(q) && is_circle_like(*r))
        return circles_apart(q.get_circle(), r->get_circle()) ? -1 : 1;
    if (is_line_like(q) && is_circle_like(*r))
        return negative_side(s_line_evaluate(r->get_point(), q.get_line()));
    if (is_line_like(q) && is_line_like(*r))
        return negative_side(s_line_distance(q.get_line(), r->get_line()));
    return -1;
}

ZRReal edge_target_distance(const edge& constraint, int32_t side)
{
    const gobject& q = *constraint.first();
    const gobject* r = constraint.second();
    if (!r)
        return ZRReal(0);
    if (is_circle_like(q) && is_circle_like(*r))
        return centre_distance(constraint, q, *r, side);
    if (is_circle_like(q) && is_line_like(*r))
        return circle_line_offset(constraint, q, side);
    if (is_line_like(q) && is_circle_like(*r))
        return circle_line_offset(constraint, *r, side);
    if (is_line_like(q) && is_line_like(*r))
        return constraint.value().Negated();
    return ZRReal(0);
}

bool is_incidence(const edge& constraint)
{
    return constraint.kind_code() == graph_kind::gincidence;
}

bool radius_counts(const edge& constraint, const gobject& circle)
{
    if (circle.kind_code() != graph_kind::gcircle)
        return false;
    if (!is_incidence(constraint))
        return true;
    const gobject* other = constraint.OtherEnd(&circle);
    const int32_t kind = other ? other->kind_code() : 0;
    return kind != graph_kind::gcircle && kind != graph_kind::gline && kind != graph_kind::gsegment &&
           kind != graph_kind::gvector;
}

int32_t radius_coefficient(const edge& constraint, const gobject& target, int32_t side)
{
    const gobject* neighbour = constraint.OtherEnd(&target);
    if (neighbour && neighbour->display_kind() == object_shape::Circle)
    {
        if (!radius_counts(constraint, *neighbour))
            return 0;
        return side < 1 ? 1 : -1;
    }
    return radius_counts(constraint, target) ? 1 : 0;
}

ZRReal constraint_offset(const edge& constraint, const gobject&, const gobject& neighbour, int32_t side)
{
    ZRReal v = constraint.value();
    if (is_circle_like(neighbour))
    {
        if (radius_counts(constraint, neighbour))
            v = (side >= 0 ? v.Negated() : v) + neighbour.radius();
        return v;
    }
    if (is_line_like(neighbour))
        return v;
    return ZRReal(0);
}

bool circles_apart(const s_circle& a, const s_circle& b)
{
    const ZRReal d = s_point_distance(a.centre, b.centre);
    return !(d < a.radius) && !(d < b.radius);
}
