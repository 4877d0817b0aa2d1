#include "geometry/solver/gpolygon_segment.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gsegment.h"

#include <utility>

gpolygon_segment::gpolygon_segment(gobject* first_end_point, gobject* second_end_point)
    : first_end(first_end_point), second_end(second_end_point)
{
    set_status(EvaluatedStatus);
}

bool gpolygon_segment::is_evaluated() const
{
    return has_status(EvaluatedStatus) && first_end_point()->is_evaluated() && second_end_point()->is_evaluated();
}

bool gpolygon_segment::propagate_delete_mark()
{
    if (has_flag(DeleteMark) ||
        !(first_end_point()->has_flag(DeleteMark) || second_end_point()->has_flag(DeleteMark)))
        return false;
    set_flag(DeleteMark);
    return true;
}

bool gpolygon_segment::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark))
        return false;
    bool marked = false;
    for (gobject* end : {first_end_point(), second_end_point()})
        if (!end->has_flag(OrphanMark))
        {
            end->set_flag(OrphanMark);
            marked = true;
        }
    return marked;
}

void gpolygon_segment::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    first_end_point()->clear_flag(OrphanMark);
    second_end_point()->clear_flag(OrphanMark);
}

void gpolygon_segment::select_parts()
{
    if (!has_status(SelectedStatus | MovesWithSelectionStatus))
        return;
    first_end_point()->set_status(MovesWithSelectionStatus);
    second_end_point()->set_status(MovesWithSelectionStatus);
}

bool gpolygon_segment::includes(const gobject* object) const
{
    return has_end_point(object) || (object && object == segment_between(first_end_point(), second_end_point()));
}

gobject* segment_between(const gobject* a, const gobject* b)
{
    // Found through the first end's incidences.
    for (edge* incidence : a->live_edges())
    {
        gobject* line = incidence->second();
        if (incidence->kind_code() != graph_kind::gincidence || !line ||
            (line->kind_code() != graph_kind::gsegment && line->kind_code() != graph_kind::gvector))
            continue;
        const auto* segment = static_cast<const gsegment*>(line);
        if ((segment->first_end_point() == a && segment->second_end_point() == b) ||
            (segment->first_end_point() == b && segment->second_end_point() == a))
            return line;
    }
    return nullptr;
}

ZRReal gpolygon_segment::area_contribution() const
{
    const s_point a = first_end_point()->get_point();
    const s_point b = second_end_point()->get_point();
    return ZRReal(0.5) * (a.y + b.y) * (a.x - b.x);
}

ZRReal gpolygon_segment::length() const
{
    return s_point_distance(first_end_point()->get_point(), second_end_point()->get_point());
}

void gpolygon_segment::exchange_end_points()
{
    std::swap(first_end, second_end);
}

bool gpolygon_segment::has_end_point(const gobject* object) const
{
    return object == first_end_point() || object == second_end_point();
}

gobject* gpolygon_segment::common_end_point(const gpolygon_segment& other) const
{
    if (other.has_end_point(first_end_point()))
        return first_end_point();
    if (other.has_end_point(second_end_point()))
        return second_end_point();
    return nullptr;
}

gobject* gpolygon_segment::free_end_point(const gpolygon_segment& other) const
{
    const bool first_shared = other.has_end_point(first_end_point());
    const bool second_shared = other.has_end_point(second_end_point());
    if (first_shared == second_shared)
        return nullptr;
    return first_shared ? second_end_point() : first_end_point();
}

bool gpolygon_segment::same_ends(const gpolygon_segment& other) const
{
    return other.has_end_point(first_end_point()) && other.has_end_point(second_end_point());
}
