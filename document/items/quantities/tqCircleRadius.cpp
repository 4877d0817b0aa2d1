#include "document/items/quantities/tqCircleRadius.h"

#include "document/items/tqThreePointAttachment.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

tqCircleRadius::tqCircleRadius(const tqItemWeakPtr& circle)
{
    SetParent(circle, 0);
    SetBehavior(std::make_shared<tqCircleCenterRadiusAttachment>());
}

void tqCircleRadius::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantity::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS) | PropertySelector(DP_HIDE_SYMBOL);
}

wxString tqCircleRadius::GetTypeName() const
{
    return wxGetTranslation("circle radius");
}

void tqCircleRadius::PlaceAttached()
{
    s_point radiusPoint(0, 0);
    const auto* behavior = dynamic_cast<const tqCircleCenterRadiusAttachment*>(GetBehavior().get());
    if (behavior != nullptr && behavior->GetRadiusEnd(*this, radiusPoint, 1))
        SetAttachPoint(radiusPoint, 0);
    ResetPlacement();
}

s_point tqCircleRadius::GetRadiusPoint(int index) const
{
    s_point point(0, 0);
    const auto* behavior = dynamic_cast<const tqCircleCenterRadiusAttachment*>(GetBehavior().get());
    if (behavior == nullptr || !behavior->GetRadiusEnd(*this, point, index))
        return s_point(0, 0);
    return point;
}

RefCountPtr tqCircleRadius::GetCircleEngineObject() const
{
    const tqItemPtr circle = GetParent(0).lock();
    return circle ? circle->GetEngineObject() : RefCountPtr();
}

bool tqCircleRadius::JoinsCircle(const RefCountPtr& circle) const
{
    const RefCountPtr own = GetCircleEngineObject();
    return own && own.Get() == circle.Get();
}

tqCircleRadiusConstraint::tqCircleRadiusConstraint(const RefCountPtr& edge, const tqItemWeakPtr& circle,
                                                   const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, circle)
{
}

void tqCircleRadiusConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

tqCircleRadiusMeasure::tqCircleRadiusMeasure(const tqQuantityMeasureRecord& record)
    : tqQuantityMeasure(record, record.first)
{
}

void tqCircleRadiusMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

ZRReal tqCircleRadiusMeasure::GetNumericValue() const
{
    return s_vector_sub(GetRadiusPoint(1), GetRadiusPoint(0)).length();
}

bool tqCircleRadiusMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const RefCountPtr circle = GetCircleEngineObject();
    if (!circle)
        return false;
    value = tqValueObjectPtr(SymExpression(facade.MeasureRadius(circle)), 0);
    return true;
}

tqCircleRadiusAnnotation::tqCircleRadiusAnnotation(const tqItemWeakPtr& circle,
                                                   const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, circle)
{
}

void tqCircleRadiusAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}
