#include "document/items/tqLineLineAngleAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLine.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Tiny = 1e-8;
// The distance a label keeps from the vertex outside constant-clearance
// mode, so that it never sits on the vertex itself.
constexpr double VertexGap = 1e-4;

ZRReal Normalized(ZRReal angle)
{
    angle.NormalizeAngle();
    return angle;
}

double PolarAngle(const s_vector& v)
{
    return std::atan2(v.y.Value(), v.x.Value());
}
} // namespace

tqLineLineAngleAttachment::tqLineLineAngleAttachment(const bzAngleQuadrant& quadrant) : quadrant(quadrant) {}

std::shared_ptr<tqAttachedItemBehavior> tqLineLineAngleAttachment::Clone() const
{
    return std::make_shared<tqLineLineAngleAttachment>(*this);
}

void tqLineLineAngleAttachment::Move(tqAttachedItem& item, const s_vector& displacement)
{
    tqAttachedItemBehavior::Move(item, displacement);
    clamp = false;
}

void tqLineLineAngleAttachment::OnNotify(tqAttachedItem&)
{
    clamp = true;
}

void tqLineLineAngleAttachment::ClampRadius()
{
    if (clamp && radius.Value() < 0)
        radius = ZRReal(0);
}

s_point tqLineLineAngleAttachment::PointAt(const AngleFrame& frame, ZRReal direction, ZRReal distance)
{
    const double angle = direction.Value();
    return s_point(frame.vertex.x + distance * ZRReal(std::cos(angle)),
                   frame.vertex.y + distance * ZRReal(std::sin(angle)));
}

ZRReal tqLineLineAngleAttachment::ExtraDistance(const tqAttachedItem& item, const AngleFrame& frame,
                                                int which, bool setting, ZRReal distance) const
{
    if (which == 0 && item.GetAttachMode() == tqAttachedItem::ConstantClearance)
        return AngleClearance(clearance, angleOffset, item.GetLabelExtent(), frame);
    if (setting && distance.Value() < VertexGap)
        return ZRReal(0);
    return ZRReal(VertexGap);
}

s_point tqLineLineAngleAttachment::GetAttachPoint(const tqAttachedItem& item, int which)
{
    AngleFrame frame;
    if (!GetAngleFrame(item, frame))
        return s_point(0, 0);
    ClampRadius();
    const ZRReal extra = ExtraDistance(item, frame, which, false, ZRReal(0));
    return PointAt(frame, frame.bisectorAngle + angleOffset, extraRadius + (extra + radius));
}

void tqLineLineAngleAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which)
{
    AngleFrame frame;
    if (!GetAngleFrame(item, frame))
        return;
    extraRadius = ZRReal(0);
    const s_vector w = s_vector_sub(point, frame.vertex);
    const ZRReal distance(std::hypot(w.x.Value(), w.y.Value()));
    angleOffset = Normalized(ZRReal(PolarAngle(w)) - frame.bisectorAngle);
    radius = distance - ExtraDistance(item, frame, which, true, distance);
}

void tqLineLineAngleAttachment::Scale(ZRReal factor)
{
    radius = radius * factor;
    clearance = clearance * factor;
}

void tqLineLineAngleAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* angle = dynamic_cast<const tqLineLineAngleAttachment*>(other.get()))
    {
        angleOffset = angle->angleOffset;
        radius = angle->radius;
        quadrant = angle->quadrant;
    }
}

bool tqLineLineAngleAttachment::GetAngleFrame(const tqAttachedItem& item, AngleFrame& frame) const
{
    return GetAngleFrameFor(item, quadrant, frame);
}

bool tqLineLineAngleAttachment::GetAngleFrameFor(const tqAttachedItem& item, const bzAngleQuadrant& other,
                                                 AngleFrame& frame) const
{
    const tqItemPtr first = item.GetParent(0).lock();
    const tqItemPtr second = item.GetParent(1).lock();
    const auto* line0 = dynamic_cast<const tqLine*>(first.get());
    const auto* line1 = dynamic_cast<const tqLine*>(second.get());
    if (line0 == nullptr || line1 == nullptr)
        return false;
    frame.line0 = line0->GetNumericLine();
    frame.line1 = line1->GetNumericLine();
    other.OrderedRays(frame.line0, frame.line1, frame.ray1, frame.ray2);
    s_vector bisector = s_vector_add(frame.ray1, frame.ray2);
    if (s_vector_dot(frame.ray1, frame.ray2).Value() < 0)
        bisector = s_vector(frame.ray2.y - frame.ray1.y, frame.ray1.x - frame.ray2.x);
    if (!inner)
        bisector = bisector.negated();
    frame.bisectorAngle = Normalized(ZRReal(PolarAngle(bisector)));
    return line0->IntersectWith(*line1, frame.vertex);
}

void tqLineLineAngleAttachment::SetQuadrant(const s_line& first, const s_line& second,
                                            const bzAngleQuadrant& newQuadrant, bool keepPlace)
{
    if (keepPlace)
        angleOffset =
            angleOffset - (newQuadrant.AngleOffset(first, second) - quadrant.AngleOffset(first, second));
    quadrant = newQuadrant;
}

ZRReal AngleClearance(ZRReal clearance, ZRReal angleOffset, const s_vector& extent,
                      const tqLineLineAngleAttachment::AngleFrame& frame)
{
    const double c = clearance.Value();
    const double hx = extent.x.Value() * 0.5;
    const double hy = extent.y.Value() * 0.5;
    const double alpha1 = std::atan2(hy + c, hx);
    const double alpha2 = std::atan2(hy, hx + c);
    const double direction = Normalized(frame.bisectorAngle + angleOffset).Value();
    double phi = std::fabs(direction);
    if (phi > M_PI / 2)
        phi = M_PI - phi;
    if (IsAngleBetween(ZRReal(phi), ZRReal(alpha2), ZRReal(alpha1)))
    {
        // The box's corner nearest the vertex lies on the circle of radius C
        // about it.
        const double half = std::hypot(hx, hy);
        const double delta = std::fabs(Normalized(ZRReal(std::atan2(hy, hx) - phi)).Value());
        const double q = half * std::sin(delta);
        const double rest = c * c - q * q;
        return ZRReal(rest > 0 ? half * std::cos(delta) + std::sqrt(rest) : half * std::cos(delta));
    }
    // From the centre of the box grown by C to its border along the label's
    // direction.
    const double boxX = hx + c;
    const double boxY = hy + c;
    if (boxX <= Tiny || boxY <= Tiny)
        return ZRReal(0);
    const double dx = std::fabs(std::cos(direction));
    const double dy = std::fabs(std::sin(direction));
    double distance = HUGE_VAL;
    if (dx > Tiny)
        distance = boxX / dx;
    if (dy > Tiny)
        distance = std::min(distance, boxY / dy);
    return ZRReal(distance == HUGE_VAL ? 0 : distance);
}
