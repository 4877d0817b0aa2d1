#include "document/items/tqTwoPointAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"

std::shared_ptr<tqAttachedItemBehavior> tqTwoPointAttachment::Clone() const
{
    return std::make_shared<tqTwoPointAttachment>(*this);
}

void tqTwoPointAttachment::Move(tqAttachedItem& item, const s_vector& displacement)
{
    // Saved at the first step only: later steps would save the flag the
    // previous step cleared.
    if (!dragging)
        savedClamp = clamp;
    dragging = true;
    tqAttachedItemBehavior::Move(item, displacement);
    clamp = false;
}

void tqTwoPointAttachment::OnNotify(tqAttachedItem&)
{
    clamp = savedClamp;
    dragging = false;
}

bool tqTwoPointAttachment::GetPointParentPosition(const tqAttachedItem& item, int index, s_point& point)
{
    const tqItemPtr parent = item.GetParent(index).lock();
    if (dynamic_cast<tqPoint*>(parent.get()) == nullptr)
        return false;
    point = parent->Position();
    return true;
}

s_point tqTwoPointAttachment::ProjectOntoLine(const s_point& point, const tqItem& line)
{
    s_line numeric = static_cast<const tqLine&>(line).GetNumericLine();
    numeric.normalize();
    const s_vector direction = numeric.normal.unit_perpendicular();
    s_point foot = numeric.point_nearest_origin();
    foot.add_in_place(s_vector_scale(direction, s_vector_dot(point, direction)));
    return foot;
}

bool tqTwoPointAttachment::GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const
{
    return GetPointParentPosition(item, index, point);
}

bool tqTwoPointAttachment::GetFrame(const tqAttachedItem& item, Frame& frame) const
{
    s_point first(0, 0);
    s_point second(0, 0);
    if (!GetReferencePoint(item, first, 0) || !GetReferencePoint(item, second, 1))
        return false;
    frame.origin = s_point::midpoint_of(first, second);
    frame.u = s_vector_sub(second, first);
    frame.u.normalize();
    frame.v = s_vector(frame.u.y.Negated(), frame.u.x);
    return true;
}

ZRReal tqTwoPointAttachment::ExtraDistance(const tqAttachedItem& item, const Frame& frame, int which) const
{
    if (which != 0 || item.GetAttachMode() != tqAttachedItem::ConstantClearance)
        return ZRReal(0);
    const s_vector half = s_vector_scale(item.GetLabelExtent(), ZRReal(0.5));
    const s_vector across(fabs(frame.v.x), fabs(frame.v.y));
    ZRReal theta = across.angle() - half.angle();
    theta.NormalizeAngle();
    return clearance + cos(fabs(theta)) * half.length();
}

s_point tqTwoPointAttachment::GetAttachPoint(const tqAttachedItem& item, int which)
{
    Frame frame;
    if (!GetFrame(item, frame))
        return s_point(0, 0);
    if (clamp && offset < ZRReal(0))
        offset = ZRReal(0);
    ZRReal distance = offset + ExtraDistance(item, frame, which);
    if (!side)
        distance = distance.Negated();
    s_point point = frame.origin;
    point.add_in_place(s_vector_scale(frame.u, along));
    point.add_in_place(s_vector_scale(frame.v, distance));
    return point;
}

void tqTwoPointAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which)
{
    Frame frame;
    if (!GetFrame(item, frame))
        return;
    const s_vector w = s_vector_sub(point, frame.origin);
    ZRReal across = s_vector_dot(w, frame.v);
    side = !(across < ZRReal(0));
    if (!side)
        across = across.Negated();
    offset = across - ExtraDistance(item, frame, which);
    along = s_vector_dot(w, frame.u);
}

void tqTwoPointAttachment::Scale(ZRReal factor)
{
    offset = offset * factor;
    along = along * factor;
    clearance = clearance * factor;
}

void tqTwoPointAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* source = dynamic_cast<const tqTwoPointAttachment*>(other.get()))
    {
        side = source->side;
        offset = source->offset;
        along = source->along;
    }
}
