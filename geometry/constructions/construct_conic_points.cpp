#include "geometry/constructions/construct_conic_points.h"

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gconic_focus.h"

namespace
{
gbasic_geomobj& point_of(gobject* target)
{
    return *static_cast<gbasic_geomobj*>(target);
}

bool is_central(int32_t type)
{
    return type == s_ellipse::ellipse || type == s_ellipse::hyperbola;
}
}

construct_c_ellipse_special_point::construct_c_ellipse_special_point(gobject* target, edge* link, int32_t centre)
    : linked_construction(target, {link}), special_point_mode(centre == 1 ? 0 : 1)
{
}

void construct_c_ellipse_special_point::after_plan()
{
    target()->set_dof(0);
}

void construct_c_ellipse_special_point::reset()
{
    linked_construction::reset();
    if (special_point_mode == 0 || !far_end(0))
        return;
    const s_ellipse e = far_end(0)->get_conic();
    const s_vector w = s_vector_sub(target()->get_point(), e.centre);
    const ZRReal along_first = s_vector_dot(w, s_vector_sub(e.axisPoint, e.centre));
    const ZRReal along_second = s_vector_dot(w, s_vector_sub(e.secondAxisPoint, e.centre));
    special_point_mode = fabs(along_first) > fabs(along_second) ? 1 : 2;
    const ZRReal chosen = special_point_mode == 1 ? along_first : along_second;
    vertex_sign = chosen > ZRReal(0) ? 1 : -1;
}

void construct_c_ellipse_special_point::evaluate()
{
    const s_ellipse e = far_end(0)->get_conic();
    s_point result = e.centre;
    if (special_point_mode != 0)
    {
        const s_point end = special_point_mode == 1 ? e.axisPoint : e.secondAxisPoint;
        result = vertex_sign == 1 ? end : s_point(s_vector_sub(s_vector_scale_left(ZRReal(2), e.centre), end));
    }
    point_of(target()).MoveTo(result);
    record_defined();
}

construct_c_conic_focus::construct_c_conic_focus(gobject* target, edge* focus_link)
    : linked_construction(target, {focus_link}),
      chosen_focus(static_cast<gconic_focus*>(focus_link)->focus_index()), recorded_offset(0, 0)
{
    const s_ellipse e = focus_link->OtherEnd(target)->get_conic();
    if (is_central(e.conicType))
        recorded_offset = s_vector_sub(target->get_point(), e.centre);
}

void construct_c_conic_focus::after_plan()
{
    target()->set_dof(0);
}

void construct_c_conic_focus::evaluate()
{
    const s_ellipse e = far_end(0)->get_conic();
    s_point f1(0, 0);
    s_point f2(0, 0);
    e.foci(f1, f2);
    if (is_central(e.conicType))
    {
        const ZRReal s = s_vector_dot(s_vector_sub(f2, f1), recorded_offset);
        if (fabs(s) >= ZRReal(1e-8))
            chosen_focus = s > ZRReal(0) ? 1 : 0;
    }
    else if (e.conicType != s_ellipse::parabola)
        return;
    if (chosen_focus == 0)
        point_of(target()).MoveTo(f1);
    else if (chosen_focus == 1)
        point_of(target()).MoveTo(f2);
    record_defined();
}
