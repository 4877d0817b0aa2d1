#include "document/items/quantities/tqDirection.h"

#include "document/items/tqLine.h"
#include "document/items/tqLineAngleAttachment.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

tqDirection::tqDirection(const tqItemWeakPtr& line, int kind) : kind(kind)
{
    SetParent(line, 0);
    // A slope's label sits beside the vertex, a direction's about the angle.
    SetBehavior(std::make_shared<tqLineAngleAttachment>(kind != Direction ? 1 : 0));
    SetValueMode(1);
}

void tqDirection::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqRememberedSelection::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS) | PropertySelector(DP_HIDE_SYMBOL);
}

wxString tqDirection::GetTypeName() const
{
    return kind != Slope ? wxGetTranslation("direction") : wxGetTranslation("slope");
}

void tqDirection::MoveFromTo(const s_point& from, const s_point& to, int count)
{
    if (count != 1)
        return;
    if (GetRawSelection())
    {
        SetUserSelection(false);
        Move(s_vector_sub(to, from), count);
    }
    else if (GetUserSelection())
        if (auto* attachment = dynamic_cast<tqLineAngleAttachment*>(GetBehavior().get()))
            attachment->Move(*this, s_vector_sub(to, from));
}

void tqDirection::OnNotify(int count)
{
    if (count == 1 && GetRawSelection())
        tqRememberedSelection::OnNotify(count);
}

RefCountPtr tqDirection::GetLineEngineObject() const
{
    const tqItemPtr line = GetParent(0).lock();
    return line ? line->GetEngineObject() : RefCountPtr();
}

bool tqDirection::JoinsLine(const RefCountPtr& line) const
{
    const RefCountPtr own = GetLineEngineObject();
    return own && own.Get() == line.Get();
}

ZRReal tqDirection::GetAngleSlide() const
{
    const auto* attachment = dynamic_cast<const tqLineAngleAttachment*>(GetBehavior().get());
    return attachment ? attachment->GetAngleOffset() : ZRReal(0);
}

void tqDirection::SetAngleSlide(ZRReal slide)
{
    if (auto* attachment = dynamic_cast<tqLineAngleAttachment*>(GetBehavior().get()))
        attachment->SetAngleOffset(slide);
}

void tqDirection::MoveLabelTo(const s_point& point)
{
    if (const std::shared_ptr<tqAttachedItemBehavior>& behavior = GetBehavior())
        behavior->Move(*this, s_vector_sub(point, GetAttachPoint(0)));
}

bool tqDirection::GetRayGeometry(s_point& vertex, s_point& first, s_point& second) const
{
    const auto* attachment = dynamic_cast<const tqLineAngleAttachment*>(GetBehavior().get());
    tqLineLineAngleAttachment::AngleFrame frame;
    if (attachment == nullptr || !attachment->GetAngleFrame(*this, frame))
        return false;
    const ZRReal radius = attachment->GetArcRadius();
    vertex = frame.vertex;
    first = s_vector_add(frame.vertex, s_vector_scale(frame.ray1, radius));
    second = s_vector_add(frame.vertex, s_vector_scale(frame.ray2, radius));
    return true;
}

bool tqDirection::GetLineDirectionValue(ZRReal& value) const
{
    const auto line = std::dynamic_pointer_cast<tqLine>(GetParent(0).lock());
    if (!line)
        return false;
    const s_vector direction = line->GetDirection();
    if (kind == Slope)
        value = ZRRealPair_ratio(direction.y, direction.x);
    else if (kind == Direction)
        value = direction.angle();
    return true;
}

tqDirectionConstraint::tqDirectionConstraint(const RefCountPtr& edge, const tqItemWeakPtr& line, int kind,
                                             const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, line, kind)
{
    SetValueMode(0);
}

void tqDirectionConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

tqDirectionMeasure::tqDirectionMeasure(const tqDirectionMeasureRecord& record)
    : tqQuantityMeasure(record, record.first, record.kind)
{
}

void tqDirectionMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

ZRReal tqDirectionMeasure::GetNumericValue() const
{
    ZRReal value(0);
    return GetLineDirectionValue(value) ? value : ZRReal(0);
}

bool tqDirectionMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const RefCountPtr line = GetLineEngineObject();
    if (!line)
        return false;
    if (GetDirectionKind() == Slope)
        value = tqValueObjectPtr(SymExpression(facade.MeasureSlope(line)), 0);
    else if (GetDirectionKind() == Direction)
        value = tqValueObjectPtr(SymExpression(facade.MeasureDirection(line, false)), 0);
    else
        value = tqValueObjectPtr();
    return true;
}

tqDirectionAnnotation::tqDirectionAnnotation(const tqItemWeakPtr& line, int kind,
                                             const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, line, kind)
{
    SetValueMode(0);
}

void tqDirectionAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}
