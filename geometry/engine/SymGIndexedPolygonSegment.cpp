#include "geometry/engine/SymGIndexedPolygonSegment.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gngon_links.h"

#include <utility>

namespace
{
int32_t IndexOf(const gobject* point, const gobject* owner, int32_t link_kind)
{
    const edge* link = point->find_edge_of_kind_to(link_kind, owner);
    if (!link)
        return SymGIndexedPolygonSegment::UnlinkedEndIndex;
    if (link_kind == graph_kind::gngon_point)
        return static_cast<const gngon_point*>(link)->index();
    return static_cast<const gcurve_approximation_point*>(link)->index();
}
} // namespace

SymGIndexedPolygonSegment::SymGIndexedPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                                     gobject* second_end_point, gobject* owner, int32_t link_kind)
    : SymGPolygonSegment(context, first_end_point, second_end_point), owner(owner),
      first_index(IndexOf(first_end_point, owner, link_kind)), second_index(IndexOf(second_end_point, owner, link_kind))
{
}

bool SymGIndexedPolygonSegment::propagate_delete_mark()
{
    if (SymGPolygonSegment::propagate_delete_mark())
        return true;
    if (has_flag(DeleteMark) || !Owner()->has_flag(DeleteMark))
        return false;
    set_flag(DeleteMark);
    return true;
}

ZRReal SymGIndexedPolygonSegment::area_contribution() const
{
    return AreaContribution().Value().Negated();
}

ZRReal SymGIndexedPolygonSegment::length() const
{
    return PerimeterContribution().Value();
}

void SymGIndexedPolygonSegment::exchange_end_points()
{
    SymGPolygonSegment::exchange_end_points();
    std::swap(first_index, second_index);
}
