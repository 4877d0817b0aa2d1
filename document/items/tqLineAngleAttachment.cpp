#include "document/items/tqLineAngleAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLine.h"

#include <cmath>

namespace
{
ZRReal Normalized(ZRReal angle)
{
    angle.NormalizeAngle();
    return angle;
}
} // namespace

tqLineAngleAttachment::tqLineAngleAttachment(int mode)
    : tqLineLineAngleAttachment(bzAngleQuadrant(true, true)), mode(mode)
{
}

std::shared_ptr<tqAttachedItemBehavior> tqLineAngleAttachment::Clone() const
{
    return std::make_shared<tqLineAngleAttachment>(*this);
}

s_line tqLineAngleAttachment::ParentLine(const tqAttachedItem& item)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    if (const auto* line = dynamic_cast<const tqLine*>(parent.get());
        line != nullptr && line->GetEngineObject())
        return line->GetNumericLine();
    return s_line();
}

bool tqLineAngleAttachment::IsMirrored(const AngleFrame& frame) const
{
    if (mode != 1)
        return false;
    const s_vector d = bzAngleQuadrant::Direction(frame.line0);
    const double x = d.x.Value();
    const double y = d.y.Value();
    return (x < 0 && y >= 0) || (y < 0 && x >= 0);
}

s_point tqLineAngleAttachment::GetAttachPoint(const tqAttachedItem& item, int which)
{
    AngleFrame frame;
    if (!GetAngleFrame(item, frame))
        return s_point(0, 0);
    ClampRadius();
    const ZRReal extra = ExtraDistance(item, frame, which, false, ZRReal(0));
    const ZRReal direction =
        IsMirrored(frame) ? frame.bisectorAngle - angleOffset : frame.bisectorAngle + angleOffset;
    return PointAt(frame, direction, extra + radius);
}

void tqLineAngleAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which)
{
    AngleFrame frame;
    if (!GetAngleFrame(item, frame))
        return;
    const s_vector w = s_vector_sub(point, frame.vertex);
    const ZRReal distance(std::hypot(w.x.Value(), w.y.Value()));
    const ZRReal angle(std::atan2(w.y.Value(), w.x.Value()));
    angleOffset =
        IsMirrored(frame) ? Normalized(frame.bisectorAngle - angle) : Normalized(angle - frame.bisectorAngle);
    radius = distance - ExtraDistance(item, frame, which, true, distance);
}

void tqLineAngleAttachment::Scale(ZRReal factor)
{
    along = along * factor;
    tqLineLineAngleAttachment::Scale(factor);
}

void tqLineAngleAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    const auto* line = dynamic_cast<const tqLineAngleAttachment*>(other.get());
    if (line == nullptr)
        return;
    tqLineLineAngleAttachment::CopyFrom(other);
    inner = line->inner;
    along = line->along;
}

bool tqLineAngleAttachment::GetAngleFrame(const tqAttachedItem& item, AngleFrame& frame) const
{
    const tqItemPtr parent = item.GetParent(0).lock();
    if (!parent)
        return false;
    frame.line0 = ParentLine(item);
    const s_vector d = bzAngleQuadrant::Direction(frame.line0);
    s_point position(0, 0);
    if (parent->GetPosition(position))
        frame.vertex = s_vector_add(position, s_vector_scale(d, along));
    // The horizontal through the vertex.
    frame.line1 = s_line(s_vector(0, 1), frame.vertex);
    frame.ray1 = inner ? s_vector(1, 0) : d;
    frame.ray2 = inner ? d : s_vector(1, 0);
    if (mode == 0)
        frame.bisectorAngle =
            frame.ray1.angle() + ZRReal(0.5) * s_vector_angle_between(frame.ray1, frame.ray2);
    else if (mode == 1)
        frame.bisectorAngle = ZRReal(d.x.Value() >= 0 ? 0 : M_PI);
    else
        frame.bisectorAngle = ZRReal(0);
    return true;
}

void tqLineAngleAttachment::MoveAlong(const tqAttachedItem& item, const s_vector& displacement)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    if (!parent || !parent->GetEngineObject())
        return;
    along = along + s_vector_dot(displacement, bzAngleQuadrant::Direction(ParentLine(item)));
}
