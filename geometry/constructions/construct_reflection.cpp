#include "geometry/constructions/construct_reflection.h"

#include "geometry/solver/object_shape.h"
#include "numeric/intersections.h"

using object_shape::unit_line;

construct_reflection::construct_reflection(gobject* source, gobject* mirror, gobject* target)
    : gcirc_construction(target, 0), mirror_object(mirror), source_object(source)
{
}

bool construct_reflection::ready() const
{
    return as_gobject(source_object)->is_defined() && as_gobject(mirror_object)->is_defined();
}

s_line construct_reflection::reflected_line() const
{
    return transform_reflection_in_line(unit_line(*as_gobject(mirror_object)))
        .apply_to_line(as_gobject(source_object)->get_line());
}

void construct_reflection::reset()
{
    if (object_shape::is_line_like(*as_gobject(source_object)))
        orientation = s_vector_dot(target()->get_line().normal, reflected_line().normal) > ZRReal(0) ? 1 : -1;
    flagged = false;
}

void construct_reflection::evaluate()
{
    const gobject* source = as_gobject(source_object);
    if (source->display_kind() == object_shape::Point)
    {
        record_defined();
        geometry().set_point(s_point_reflect_in_line(source->get_point(), unit_line(*as_gobject(mirror_object))));
        return;
    }
    if (object_shape::is_line_like(*source))
    {
        const s_line image = reflected_line();
        record_defined();
        geometry().set_geometry(orientation == -1 ? image.negated() : image);
        return;
    }
    // Nothing else has a mirror image here: the target is left undefined
    // rather than reported defined with no value stored.
    carry_pending();
}
