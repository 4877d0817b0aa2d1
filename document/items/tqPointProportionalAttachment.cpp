#include "document/items/tqPointProportionalAttachment.h"

#include "document/items/tqAttachedItem.h"

#include <cmath>

std::shared_ptr<tqAttachedItemBehavior> tqPointProportionalAttachment::Clone() const
{
    return std::make_shared<tqPointProportionalAttachment>(*this);
}

void tqPointProportionalAttachment::Frame(s_vector& direction, bool& mirrored) const
{
    direction = s_vector_sub(second[3], second[0]).unit();
    mirrored = s_vector_angle_between(direction, s_vector_sub(second[1], second[0])).Value() > M_PI;
}

s_point tqPointProportionalAttachment::GetAttachPoint(const tqAttachedItem& item, int)
{
    s_point position(0, 0);
    if (!item.GetPosition(position))
        return s_point(0, 0);
    s_vector direction(0, 0);
    bool mirrored = false;
    Frame(direction, mirrored);
    const double turn = mirrored ? -angle.Value() : angle.Value();
    const s_vector turned(
        ZRReal(std::cos(turn) * direction.x.Value() - std::sin(turn) * direction.y.Value()),
        ZRReal(std::sin(turn) * direction.x.Value() + std::cos(turn) * direction.y.Value()));
    // The first placement takes the painter's default distance.
    if (firstUse != 0 && distance.Value() == 0)
    {
        distance = defaultDistance;
        firstUse = 0;
    }
    return s_vector_add(position, s_vector_scale(turned, distance));
}

void tqPointProportionalAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int)
{
    s_point position(0, 0);
    if (!item.GetPosition(position))
        return;
    s_vector direction(0, 0);
    bool mirrored = false;
    Frame(direction, mirrored);
    const s_vector offset = s_vector_sub(point, position);
    distance = offset.length();
    ZRReal turn = s_vector_angle_between(direction, offset);
    turn.NormalizeAngle();
    angle = mirrored ? turn.Negated() : turn;
}

void tqPointProportionalAttachment::Scale(ZRReal factor)
{
    distance = distance * factor;
}

void tqPointProportionalAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* proportional = dynamic_cast<const tqPointProportionalAttachment*>(other.get()))
    {
        angle = proportional->angle;
        distance = proportional->distance;
    }
}
