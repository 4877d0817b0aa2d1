#include "geometry/constructions/conic_construction.h"

#include "geometry/solver/gellipse.h"

conic_construction::conic_construction(gobject* target, std::initializer_list<edge*> links, int32_t dof_left)
    : linked_construction(target, links), dof_left(dof_left)
{
}

void conic_construction::evaluate()
{
    s_ellipse result;
    if (!compute(result))
    {
        carry_pending();
        return;
    }
    static_cast<gellipse*>(target())->set_conic(result);
    record_defined();
}

bool conic_construction::trial()
{
    s_ellipse scratch;
    return compute(scratch);
}

void conic_construction::after_plan()
{
    target()->set_dof(dof_left);
}

s_ellipse conic_construction::current() const
{
    return target()->get_conic();
}

ZRReal minor_semi_axis(const s_ellipse& conic)
{
    const ZRReal a = s_point_distance(conic.centre, conic.axisPoint);
    const ZRReal b = s_point_distance(conic.centre, conic.secondAxisPoint);
    if (conic.conicType == s_ellipse::hyperbola)
        return b;
    return b < a ? b : a;
}
