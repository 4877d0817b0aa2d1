#include "document/items/tqThreePointAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"

#include <cmath>

namespace
{
// The coordinate of w along the axis; 0 for a degenerate axis.
ZRReal AxisCoordinate(const s_vector& w, const s_vector& axis)
{
    const ZRReal squared = s_vector_dot(axis, axis);
    if (std::fabs(squared.Value()) < 1e-8)
        return ZRReal(0);
    return ZRReal(s_vector_dot(w, axis).Value() / squared.Value());
}
} // namespace

std::shared_ptr<tqAttachedItemBehavior> tqThreePointAttachment::Clone() const
{
    return std::make_shared<tqThreePointAttachment>(*this);
}

s_point tqThreePointAttachment::GetAttachPoint(const tqAttachedItem& item, int)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    s_point centre(0, 0);
    s_vector first(0, 0);
    s_vector second(0, 0);
    if (!parent || !parent->GetEllipseFrame(centre, first, second))
        return s_point(0, 0);
    return s_vector_add(centre, s_vector_add(s_vector_scale(first, s), s_vector_scale(second, t)));
}

void tqThreePointAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    s_point centre(0, 0);
    s_vector first(0, 0);
    s_vector second(0, 0);
    if (!parent || !parent->GetEllipseFrame(centre, first, second))
        return;
    const s_vector w = s_vector_sub(point, centre);
    s = AxisCoordinate(w, first);
    t = AxisCoordinate(w, second);
}

void tqThreePointAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* threePoint = dynamic_cast<const tqThreePointAttachment*>(other.get()))
    {
        s = threePoint->s;
        t = threePoint->t;
    }
}

std::shared_ptr<tqAttachedItemBehavior> tqCircleCenterRadiusAttachment::Clone() const
{
    return std::make_shared<tqCircleCenterRadiusAttachment>(*this);
}

void tqCircleCenterRadiusAttachment::Reset()
{
    s = s * ZRReal(0.5);
    t = t * ZRReal(0.5);
}

bool tqCircleCenterRadiusAttachment::GetRadiusEnd(const tqAttachedItem& item, s_point& point, int index) const
{
    const tqItemPtr parent = item.GetParent(0).lock();
    const auto* circle = dynamic_cast<const tqCircle*>(parent.get());
    if (circle == nullptr || index < 0 || index > 1)
        return false;
    point = index == 0 ? circle->GetCenterCoordinates() : circle->GetRadiusPointCoordinates();
    return true;
}
