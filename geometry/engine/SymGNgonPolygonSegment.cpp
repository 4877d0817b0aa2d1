#include "geometry/engine/SymGNgonPolygonSegment.h"

#include "geometry/engine/SymGNgon.h"

SymGNgonPolygonSegment::SymGNgonPolygonSegment(SymGeometryFormulas* context, gobject* first_end_point,
                                               gobject* second_end_point, SymGNgon* ngon)
    : SymGIndexedPolygonSegment(context, first_end_point, second_end_point, ngon, graph_kind::gngon_point)
{
}

SymGNgon* SymGNgonPolygonSegment::Ngon() const
{
    return static_cast<SymGNgon*>(Owner());
}

SymScalar SymGNgonPolygonSegment::AreaContribution() const
{
    if (Ngon()->IsRemainderPair(FirstIndex(), SecondIndex()))
        return Ngon()->RemainderArea(first_end_point(), second_end_point(), FirstIndex(), SecondIndex());
    return StraightArea();
}

SymScalar SymGNgonPolygonSegment::PerimeterContribution() const
{
    if (Ngon()->IsRemainderPair(FirstIndex(), SecondIndex()))
        return Ngon()->RemainderPerimeter(first_end_point(), second_end_point(), FirstIndex(), SecondIndex());
    return Ngon()->SideLength();
}
