#include "geometry/solver/gdistance.h"

#include "geometry/solver/object_shape.h"

namespace
{
constexpr int32_t PointCircleCategory = 12;
constexpr int32_t LineLikeCeType = 11;

bool is_point(const gobject& object)
{
    return object.display_kind() == object_shape::Point;
}

bool is_circle_shape(const gobject& object)
{
    const int32_t shape = object.display_kind();
    return shape == 1 || shape == object_shape::Circle;
}

ZRReal circle_circle_defect(const s_circle& first, const s_circle& second)
{
    const ZRReal d = s_point_distance(first.centre, second.centre);
    const ZRReal r1 = first.radius;
    const ZRReal r2 = second.radius;
    const ZRReal e(1e-12);
    if (d > r1 + r2 + e)
        return r1 + r2 - d;
    if (r1 > d + r2 - e)
        return d + r2 - r1;
    if (r2 > d + r1 - e)
        return d + r1 - r2;
    return r1 + r2 - d;
}
}

ZRReal measured_distance(const gobject& first, const gobject& second)
{
    using object_shape::is_line_like;
    using object_shape::unit_line;
    if (is_point(first) && is_point(second))
        return s_point_distance(first.get_point(), second.get_point());
    if (is_point(first) && is_line_like(second))
        return fabs(s_line_evaluate(first.get_point(), unit_line(second)));
    if (is_line_like(first) && is_point(second))
        return fabs(s_line_evaluate(second.get_point(), unit_line(first)));
    if (is_line_like(first) && is_line_like(second))
    {
        const ZRReal m1 = fabs(s_line_evaluate(first.reference_point(), unit_line(second)));
        const ZRReal m2 = fabs(s_line_evaluate(second.reference_point(), unit_line(first)));
        return (m1 + m2) * ZRReal(0.5);
    }
    return ZRReal(0);
}

ZRReal tangency_defect(const gobject& first, const gobject& second)
{
    using object_shape::is_line_like;
    if (is_circle_shape(first) && is_circle_shape(second))
        return circle_circle_defect(first.get_circle(), second.get_circle());
    if (is_circle_shape(first) && is_line_like(second))
        return s_line_circle_gap(object_shape::unit_line(second), first.get_circle());
    if (is_line_like(first) && is_circle_shape(second))
        return s_line_circle_gap(object_shape::unit_line(first), second.get_circle());
    return ZRReal(0);
}

gdistance::gdistance(gobject* first, gobject* second, ZRReal value) : edge(first, second)
{
    if (first->ce_type() == LineLikeCeType && second && second->ce_type() == LineLikeCeType)
        set_dof(2);
    set_numeric_value(value);
}

bool gdistance::is_evaluated() const
{
    return first()->is_evaluated() && second()->is_evaluated();
}

bool gdistance::has_numeric_value() const
{
    return fabs(value()) >= ZRReal(1e-8);
}

bool gdistance::is_valid() const
{
    if (!object_shape::is_line_like_kind(*first()) || !object_shape::is_line_like_kind(*second()))
        return true;
    for (edge* incidence : first()->live_edges())
    {
        if (incidence->kind_code() != graph_kind::gincidence)
            continue;
        const gobject* point = incidence->OtherEnd(first());
        if (point && point->is_joined_by(graph_kind::gincidence, second()))
            return false;
    }
    return true;
}

void gdistance::set_numeric_value(ZRReal given)
{
    set_value(given);
    set_flag(DefinedFlag);
    if (given < ZRReal(0) && first()->construction_category() == PointCircleCategory &&
        second()->construction_category() == PointCircleCategory)
        clear_flag(DefinedFlag);
}

bool gdistance::is_satisfied(double tolerance) const
{
    return fabs(value() - measured_value()) < ZRReal(tolerance);
}

ZRReal gdistance::measured_value() const
{
    return measured_distance(*first(), *second());
}

bool gincidence::is_satisfied(double tolerance) const
{
    return measured_distance(*first(), *second()) < ZRReal(tolerance);
}

bool gtangency::is_satisfied(double tolerance) const
{
    return fabs(tangency_defect(*first(), *second())) < ZRReal(tolerance);
}
