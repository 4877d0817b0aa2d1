#include "geometry/solver/gcurvilinear_polygon.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/vertex_choice.h"

using namespace vertex_choice;

bool gcurvilinear_polygon::is_evaluated() const
{
    if (!has_status(EvaluatedStatus))
        return false;
    for (const RefCountPtr& each : sides)
        if (!as_gobject(each)->is_evaluated())
            return false;
    return true;
}

bool gcurvilinear_polygon::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return pending_weight() == 0 &&
           offer(out, build, [this] { return std::make_unique<null_construction>(this); });
}

bool gcurvilinear_polygon::propagate_delete_mark()
{
    bool any = false;
    for (const RefCountPtr& each : sides)
    {
        gobject* part = as_gobject(each);
        part->propagate_delete_mark();
        any = any || part->has_flag(DeleteMark);
    }
    if (has_flag(DeleteMark) || !any)
        return false;
    set_flag(DeleteMark);
    return true;
}

bool gcurvilinear_polygon::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark))
        return false;
    bool marked = false;
    for (const RefCountPtr& each : sides)
    {
        gobject* part = as_gobject(each);
        if (!part->has_flag(OrphanMark))
        {
            part->set_flag(OrphanMark);
            marked = true;
        }
        marked = part->propagate_delete_mark_from_edges() || marked;
    }
    return marked;
}

void gcurvilinear_polygon::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    for (const RefCountPtr& each : sides)
    {
        as_gobject(each)->clear_flag(OrphanMark);
        as_gobject(each)->release_orphans();
    }
}

void gcurvilinear_polygon::select_parts()
{
    if (!is_selected())
        return;
    for (const RefCountPtr& each : sides)
    {
        auto* part = static_cast<gpolygon_segment*>(as_gobject(each));
        part->set_status(MovesWithSelectionStatus);
        part->select_parts();
    }
}

bool gcurvilinear_polygon::includes(const gobject* object) const
{
    for (const RefCountPtr& each : sides)
        if (static_cast<const gpolygon_segment*>(as_gobject(each))->includes(object))
            return true;
    return false;
}

gpolygon_segment* gcurvilinear_polygon::straight_segment(gobject* first, gobject* second) const
{
    return new gpolygon_segment(first, second);
}

gpolygon_segment* gcurvilinear_polygon::approximation_segment(gobject* first, gobject* second,
                                                              gcurve_approximation*) const
{
    return straight_segment(first, second);
}

gpolygon_segment* gcurvilinear_polygon::ngon_segment(gobject* first, gobject* second, gngon*) const
{
    return straight_segment(first, second);
}

void gcurvilinear_polygon::append(gpolygon_segment* side)
{
    sides.emplace_back(side);
}

gpolygon_segment* gcurvilinear_polygon::side(int32_t i) const
{
    return static_cast<gpolygon_segment*>(as_gobject(sides[static_cast<std::size_t>(i)]));
}

ZRReal gcurvilinear_polygon::area() const
{
    ZRReal sum(0);
    for (int32_t i = 0; i < side_count(); ++i)
        sum += side(i)->area_contribution();
    return fabs(sum);
}

ZRReal gcurvilinear_polygon::perimeter() const
{
    ZRReal sum(0);
    for (int32_t i = 0; i < side_count(); ++i)
        sum += side(i)->length();
    return fabs(sum);
}
