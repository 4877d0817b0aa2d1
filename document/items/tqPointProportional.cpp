#include "document/items/tqPointProportional.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPointProportionalAttachment.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

#include <wx/intl.h>

namespace
{
s_vector UnitNormal(const s_line& line)
{
    s_vector normal = line.normal;
    normal.normalize();
    return normal;
}

int32_t KindOf(const gobject* object)
{
    return object != nullptr ? object->kind_code() : -1;
}
} // namespace

tqPointProportional::tqPointProportional(const RefCountPtr& constraint, const tqItemWeakPtr& parent,
                                         const RefCountPtr& pointObject, const RefCountPtr& pathObject,
                                         const tqValueObjectPtr& value)
    : pointObject(pointObject), pathObject(pathObject)
{
    SetParent(parent, 0);
    SetEngineObject(constraint);
    SetBehavior(std::make_shared<tqPointProportionalAttachment>());
    if (value.HasValue())
        this->value = value;
}

void tqPointProportional::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqPointProportional::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqAttachedItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_HIDE_SYMBOL);
}

bool tqPointProportional::SetEngineObject(const RefCountPtr& handle)
{
    gobject* object = gobject_ptr_object(handle);
    const int32_t kind = KindOf(object);
    if (kind != graph_kind::ganimation && kind != graph_kind::gproportionalpoint)
        return true;
    engineObject = handle;
    // The value becomes the engine's parameter, resp. ratio.
    if (auto* exact = dynamic_cast<QuantitativeSymEdge*>(object))
        value.ResetFromScalar(exact->ExactValue());
    return true;
}

bool tqPointProportional::GetPosition(s_point& position) const
{
    position = GetPointPosition();
    return true;
}

wxString tqPointProportional::GetTypeName() const
{
    return wxGetTranslation("point proportional");
}

tqResult tqPointProportional::GetValueObject() const
{
    return tqResult(value, 3);
}

s_point tqPointProportional::GetPointPosition() const
{
    const gobject* point =
        gobject_ptr_as_gpoint(pointObject) != nullptr ? gobject_ptr_object(pointObject) : nullptr;
    return point != nullptr ? point->get_point() : s_point(0, 0);
}

bool tqPointProportional::IsOn(const RefCountPtr& point, const RefCountPtr& path) const
{
    return point.Get() == pointObject.Get() && path.Get() == pathObject.Get();
}

s_point tqPointProportional::GetPathStart() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
    {
        const auto* circle = static_cast<const gcircle*>(path);
        const s_point centre = circle->centre();
        return s_point(centre.x + circle->radius(), centre.y);
    }
    case graph_kind::gline:
        return path->numeric_point_at(ZRReal(0));
    case graph_kind::gsegment:
    case graph_kind::gvector:
    {
        const gobject* end = static_cast<const gsegment*>(path)->first_end_point();
        return end != nullptr ? end->get_point() : s_point(0, 0);
    }
    case graph_kind::function_graph:
    case graph_kind::gcentral_conic:
        return path->numeric_point_at(ZRReal(0));
    default:
        return s_point(0, 0);
    }
}

s_point tqPointProportional::GetPathEnd() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
        return GetPathStart();
    case graph_kind::gline:
        return path->get_line().point_nearest_origin();
    case graph_kind::gsegment:
    case graph_kind::gvector:
    {
        const gobject* end = static_cast<const gsegment*>(path)->second_end_point();
        return end != nullptr ? end->get_point() : s_point(0, 0);
    }
    default:
        return s_point(0, 0);
    }
}

s_vector tqPointProportional::GetNormalAtPoint() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
    {
        s_vector outward = s_vector_sub(GetPointPosition(), static_cast<const gcircle*>(path)->centre());
        outward.normalize();
        return outward;
    }
    case graph_kind::gline:
    case graph_kind::gsegment:
    case graph_kind::gvector:
        return UnitNormal(path->get_line());
    default:
    {
        s_line tangent;
        if (gobject_ptr_as_curve(pathObject) != nullptr &&
            path->tangent_line_at(GetPointPosition(), ZRReal(0), tangent))
            return UnitNormal(tangent);
        return s_vector(0, 0);
    }
    }
}

s_vector tqPointProportional::GetNormalAtStart() const
{
    const s_point start = GetPathStart();
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
        return s_vector(1, 0);
    case graph_kind::gline:
    case graph_kind::gsegment:
    case graph_kind::gvector:
        return UnitNormal(path->get_line());
    default:
    {
        s_line tangent;
        if (gobject_ptr_as_curve(pathObject) != nullptr && path->tangent_line_at(start, ZRReal(0), tangent))
            return UnitNormal(tangent);
        return s_vector(0, 0);
    }
    }
}

void tqPointProportional::SetAttachmentValue(ZRReal distance)
{
    if (auto* attachment = dynamic_cast<tqPointProportionalAttachment*>(GetBehavior().get()))
        attachment->SetDefaultDistance(distance);
}
