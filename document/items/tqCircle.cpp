#include "document/items/tqCircle.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"

#include <wx/intl.h>

namespace
{
s_point PositionOf(const gobject* object)
{
    return object != nullptr ? object->get_point() : s_point(0, 0);
}

bool IsPointVertex(const RefCountPtr& handle)
{
    return gobject_ptr_as_gpoint(handle) != nullptr;
}
} // namespace

tqCircle::tqCircle(const RefCountPtr& engineObject) : engineObject(engineObject) {}

void tqCircle::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqCircle::GetTypeName() const
{
    return wxGetTranslation("circle");
}

gobject* tqCircle::GetCenterObject() const
{
    const gcircle* circle = gobject_ptr_as_gcircle(engineObject);
    return circle != nullptr ? circle->centre_object() : nullptr;
}

gobject* tqCircle::GetRadiusPointObject() const
{
    const gcircle* circle = gobject_ptr_as_gcircle(engineObject);
    return circle != nullptr ? circle->circumference_point() : nullptr;
}

s_point tqCircle::GetCenterCoordinates() const
{
    return PositionOf(GetCenterObject());
}

s_point tqCircle::GetRadiusPointCoordinates() const
{
    return PositionOf(GetRadiusPointObject());
}

bool tqCircle::GetDefiningPoints(s_point& centre, s_point& radiusPoint) const
{
    if (GetCenterObject() == nullptr || GetRadiusPointObject() == nullptr)
        return false;
    centre = GetCenterCoordinates();
    radiusPoint = GetRadiusPointCoordinates();
    return true;
}

bool tqCircle::GetPosition(s_point& position) const
{
    s_point centre(0, 0);
    s_point radiusPoint(0, 0);
    if (!GetDefiningPoints(centre, radiusPoint))
        return false;
    position = s_vector_sub(s_vector_scale(centre, ZRReal(2)), radiusPoint);
    return true;
}

bool tqCircle::GetEllipseFrame(s_point& centre, s_vector& firstAxis, s_vector& secondAxis) const
{
    s_point middle(0, 0);
    s_point radiusPoint(0, 0);
    if (!GetDefiningPoints(middle, radiusPoint))
        return false;
    const ZRReal radius = s_point_distance(radiusPoint, middle);
    centre = middle;
    firstAxis = s_vector(radius, ZRReal(0));
    secondAxis = s_vector(ZRReal(0), radius);
    return true;
}

bool tqCircle::GetAnchor(s_point& anchor) const
{
    if (IsAnchorSet())
    {
        anchor = GetStoredAnchor();
        return true;
    }
    return GetPosition(anchor);
}

bool tqCircle::IsDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const
{
    const gobject* centre = GetCenterObject();
    const gobject* radiusPoint = GetRadiusPointObject();
    return centre != nullptr && radiusPoint != nullptr && IsPointVertex(p) && IsPointVertex(q) &&
           gobject_ptr_object(p) == centre && gobject_ptr_object(q) == radiusPoint;
}
