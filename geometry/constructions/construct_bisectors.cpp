#include "geometry/constructions/construct_bisectors.h"

#include "numeric/line_builders.h"

using object_shape::unit_line;

construct_perpendicular_bisector::construct_perpendicular_bisector(gobject* a, gobject* b, gobject* target)
    : gline_construction(target, 0), a_object(a), b_object(b)
{
}

bool construct_perpendicular_bisector::ready() const
{
    return as_gobject(a_object)->is_defined() && as_gobject(b_object)->is_defined();
}

void construct_perpendicular_bisector::evaluate()
{
    store(s_line_perpendicular_bisector(as_gobject(a_object)->get_point(), as_gobject(b_object)->get_point(),
                                        current_line()));
}

construct_angle_bisector_mid_line::construct_angle_bisector_mid_line(gobject* first, gobject* second,
                                                                     int32_t first_selector,
                                                                     int32_t second_selector, gobject* target)
    : gline_construction(target, 0), first_line(first), second_line(second), first_selector(first_selector),
      second_selector(second_selector)
{
    orientation = s_vector_dot(target->get_line().normal, bisector().normal) > ZRReal(0) ? 1 : -1;
}

s_line construct_angle_bisector_mid_line::bisector() const
{
    return s_line_angle_bisector(unit_line(*as_gobject(first_line)), first_selector,
                                 unit_line(*as_gobject(second_line)), second_selector);
}

bool construct_angle_bisector_mid_line::ready() const
{
    return as_gobject(first_line)->is_defined() && as_gobject(second_line)->is_defined();
}

void construct_angle_bisector_mid_line::evaluate()
{
    // Parallel lines have no angle to bisect.
    const ZRReal d = s_vector_dot(unit_line(*as_gobject(second_line)).normal,
                                  unit_line(*as_gobject(first_line)).normal);
    if (fabs(d + ZRReal(1)) < ZRReal(1e-8) || fabs(d - ZRReal(1)) < ZRReal(1e-8))
    {
        carry_pending();
        return;
    }
    const s_line line = bisector();
    store(orientation < 0 ? line.negated() : line);
}
