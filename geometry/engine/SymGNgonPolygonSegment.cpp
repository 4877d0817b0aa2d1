#include "geometry/engine/SymGNgonPolygonSegment.h"

#include "geometry/engine/SymGNgon.h"
#include "geometry/solver/gngon_links.h"

#include <utility>

namespace
{
int32_t VertexIndexOf(const gobject* point, const gobject* ngon)
{
    const edge* link = point->find_edge_of_kind_to(graph_kind::gngon_point, ngon);
    return link ? static_cast<const gngon_point*>(link)->index() : UnlinkedEndIndex;
}
} // namespace

SymGNgonPolygonSegment::SymGNgonPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                               gobject* second_end_point, SymGNgon* ngon)
    : SymGPolygonSegment(context, first_end_point, second_end_point), ngon(ngon),
      first_index(VertexIndexOf(first_end_point, ngon)), second_index(VertexIndexOf(second_end_point, ngon))
{
}

SymGNgon* SymGNgonPolygonSegment::Ngon() const
{
    return static_cast<SymGNgon*>(as_gobject(ngon));
}

bool SymGNgonPolygonSegment::propagate_delete_mark()
{
    return PropagateDeleteMarkWith(*Ngon());
}

ZRReal SymGNgonPolygonSegment::area_contribution() const
{
    return AreaContribution().Value().Negated();
}

ZRReal SymGNgonPolygonSegment::length() const
{
    return PerimeterContribution().Value();
}

void SymGNgonPolygonSegment::exchange_end_points()
{
    SymGPolygonSegment::exchange_end_points();
    std::swap(first_index, second_index);
}

SymScalar SymGNgonPolygonSegment::AreaContribution() const
{
    if (Ngon()->IsRemainderPair(first_index, second_index))
        return Ngon()->RemainderArea(first_end_point(), second_end_point(), first_index, second_index);
    return StraightArea();
}

SymScalar SymGNgonPolygonSegment::PerimeterContribution() const
{
    if (Ngon()->IsRemainderPair(first_index, second_index))
        return Ngon()->RemainderPerimeter(first_end_point(), second_end_point(), first_index, second_index);
    return Ngon()->SideLength();
}
