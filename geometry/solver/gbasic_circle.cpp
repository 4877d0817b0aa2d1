#include "geometry/solver/gbasic_circle.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gtransform.h"

#include <numbers>

gbasic_circle::gbasic_circle() : gbasic_circle(s_circle()) {}

gbasic_circle::gbasic_circle(const s_circle& circle)
{
    value_record().set_circle(circle);
}

int32_t gbasic_circle::display_kind() const
{
    return has_status(SegmentShapeStatus) ? graph_kind::gsegment : graph_kind::gcircle;
}

void gbasic_circle::set_circle(const s_circle& circle)
{
    keep_previous();
    value_record().set_circle(circle);
    mark_evaluated();
}

gobject* gbasic_circle::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    if (!is_transformation(transformation))
        return nullptr;
    const auto* map = static_cast<const gtransform*>(transformation);
    if (!map->keeps_circles())
        return nullptr;
    return engine.register_image(transformation, this, new_image_object(map->current_transform()), listener, true);
}

gobject* gbasic_circle::new_image_object(const transform& map) const
{
    return new gbasic_circle(map.apply_to_circle(get_circle()));
}

bool gbasic_circle::project_point(const s_point& p, s_point& out, ZRReal& parameter) const
{
    const s_circle circle = get_circle();
    const s_vector towards = s_vector_sub(p, circle.centre).unit();
    out = s_point(s_vector_add(circle.centre, s_vector_scale_left(circle.radius, towards)));
    parameter = atan2(towards.y, towards.x);
    if (parameter < ZRReal(0))
        parameter += ZRReal(2 * std::numbers::pi);
    else if (parameter >= ZRReal(2 * std::numbers::pi))
        parameter -= ZRReal(2 * std::numbers::pi);
    return true;
}

s_point gbasic_circle::numeric_point_at(const ZRReal& t) const
{
    const s_circle circle = get_circle();
    return s_point(circle.centre.x + circle.radius * cos(t), circle.centre.y + circle.radius * sin(t));
}
