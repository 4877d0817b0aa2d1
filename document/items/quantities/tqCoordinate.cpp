#include "document/items/quantities/tqCoordinate.h"

#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymPoint.h"

#include <wx/intl.h>

tqCoordinate::tqCoordinate(const tqItemWeakPtr& point)
{
    SetParent(point, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
}

void tqCoordinate::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantity::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS);
    kept &= ~(PropertySelector(DP_LINE_COLOUR) | PropertySelector(DP_LINE_STYLE) |
              PropertySelector(DP_LINE_WIDTH));
}

wxString tqCoordinate::GetTypeName() const
{
    return wxGetTranslation("coordinate");
}

std::shared_ptr<tqPoint> tqCoordinate::GetPointParent() const
{
    return std::dynamic_pointer_cast<tqPoint>(GetParent(0).lock());
}

RefCountPtr tqCoordinate::GetPointEngineObject() const
{
    const tqItemPtr point = GetParent(0).lock();
    return point ? point->GetEngineObject() : RefCountPtr();
}

bool tqCoordinate::JoinsPoint(const RefCountPtr& point) const
{
    const RefCountPtr own = GetPointEngineObject();
    return own && own.Get() == point.Get();
}

ZRReal tqCoordinate::GetPointSize() const
{
    const std::shared_ptr<tqPoint> point = GetPointParent();
    if (!point)
        return ZRReal(0);
    return ZRReal(point->GetDisplayProperties().GetPointSize(point->GetCategory()));
}

tqCoordinateConstraint::tqCoordinateConstraint(const RefCountPtr& edge, const tqItemWeakPtr& point,
                                               const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, point)
{
}

void tqCoordinateConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

tqCoordinateMeasure::tqCoordinateMeasure(const tqQuantityMeasureRecord& record)
    : tqQuantityMeasure(record, record.first)
{
}

void tqCoordinateMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

tqResult tqCoordinateMeasure::GetResult()
{
    if (GetCalculationMode() != 1)
        return tqQuantityMeasure::GetResult();
    // A point that is gone has no coordinates: a complete (0, 0) would be
    // shown as if it were measured.
    const std::shared_ptr<tqPoint> point = GetPointParent();
    tqResult result;
    if (point)
    {
        const s_point position = point->Position();
        const SymPoint exact(SymScalar(position.x), SymScalar(position.y));
        result = tqResult(tqValueObjectPtr(SymExpression(exact), 0), ResultComplete);
    }
    result.name = SymbolicResult().GetName();
    result.SetDisplayOptions(SymbolicResult().GetDisplayOptions(true));
    return result;
}

bool tqCoordinateMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const RefCountPtr point = GetPointEngineObject();
    if (!point)
        return false;
    SymScalar x;
    SymScalar y;
    facade.MeasureCoordinates(point, x, y);
    value = tqValueObjectPtr(SymExpression(SymPoint(x, y)), 0);
    return true;
}

tqCoordinateAnnotation::tqCoordinateAnnotation(const tqItemWeakPtr& point, const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, point)
{
}

void tqCoordinateAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}
