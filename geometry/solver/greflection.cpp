#include "geometry/solver/greflection.h"

#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/vertex_choice.h"

#include <utility>

using namespace vertex_choice;

greflection::greflection(const s_line& axis) : axis(axis), saved_axis(axis)
{
    compute_transform();
}

bool greflection::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return gtransform::try_construct(out, build);
    const pending_triple pending(*this);
    edge* p = pending.p;
    if (pending_weight() == 2 && category_of(p) == TransformDefinitionCategory)
        return offer(out, build, [this, p] { return make_axis_construction(p->second()); });
    if (pending_weight() == 4)
        return construct_from_images(out, build, p, pending.q);
    return false;
}

bool greflection::construct_from_images(std::unique_ptr<construction>& out, bool build, edge* p, edge* q)
{
    if (category_of(p) != ImageCategory || category_of(q) != ImageCategory)
        return false;
    gobject* p_end = p->second();
    gobject* q_end = q->second();
    if (!p_end || !q_end || p_end->kind_code() != graph_kind::gpoint || q_end->kind_code() != graph_kind::gpoint)
        return false;
    // The source first, whichever of the two edges comes first in the list.
    const bool p_is_source = static_cast<const gimage*>(p)->is_source();
    gobject* source = p_is_source ? p_end : q_end;
    gobject* image = p_is_source ? q_end : p_end;
    return offer(out, build, [this, source, image] { return make_point_pair_construction(source, image); });
}

std::unique_ptr<construction> greflection::make_axis_construction(gobject* line)
{
    return std::make_unique<construct_reflection_l>(line, this);
}

std::unique_ptr<construction> greflection::make_point_pair_construction(gobject* source, gobject* image)
{
    return std::make_unique<construct_reflection_p_p>(source, image, this);
}

void greflection::save_state()
{
    gtransform::save_state();
    saved_axis = axis;
}

void greflection::swap_saved_state()
{
    gtransform::swap_saved_state();
    std::swap(axis, saved_axis);
}

void greflection::compute_transform()
{
    s_line unit_axis = axis;
    unit_axis.normalize();
    set_transform(transform_reflection_in_line(unit_axis));
}
