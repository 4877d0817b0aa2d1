#include "geometry/constructions/conic_construction.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"

conic_construction::conic_construction(gobject* target, std::initializer_list<edge*> links, int32_t dof_left)
    : target_object(target), far_ends(links.size(), nullptr), dof_left(dof_left)
{
    for (edge* each : links)
        this->links.emplace_back(each);
}

bool conic_construction::ready() const
{
    for (const gobject* end : far_ends)
        if (!end || !end->is_defined())
            return false;
    return true;
}

void conic_construction::carry_pending()
{
    target()->clear_flag(gobject::DefinedFlag);
    target()->clear_status(gobject::EvaluatedStatus);
    construction::carry_pending();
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

void conic_construction::reset()
{
    for (std::size_t i = 0; i < links.size(); ++i)
        far_ends[i] = link(i)->OtherEnd(target());
    flagged = false;
}

s_ellipse conic_construction::current() const
{
    return target()->get_conic();
}

edge* conic_construction::link(std::size_t i) const
{
    return static_cast<edge*>(links[i].Get());
}

s_point conic_construction::far_point(std::size_t i) const
{
    return far_ends[i]->get_point();
}

ZRReal minor_semi_axis(const s_ellipse& conic)
{
    const ZRReal a = s_point_distance(conic.centre, conic.axisPoint);
    const ZRReal b = s_point_distance(conic.centre, conic.secondAxisPoint);
    if (conic.conicType == s_ellipse::hyperbola)
        return b;
    return b < a ? b : a;
}
