#include "document/items/quantities/tqArcDistance.h"

#include "document/items/tqArc.h"
#include "document/items/tqCurveAttachment.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

tqArcDistance::tqArcDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                             const tqItemWeakPtr& arc)
    : tqDistance(first, second), arc(arc)
{
    const auto arcItem = std::dynamic_pointer_cast<tqArc>(arc.lock());
    if (!arcItem)
        return;
    const tqItemPtr curve = arcItem->GetCurve().lock();
    const gobject* carrier = curve ? gobject_ptr_object(curve->GetEngineObject()) : nullptr;
    if (carrier != nullptr && carrier->kind_code() == graph_kind::gcircle)
    {
        ClearParents();
        SetParent(arc, 0);
        SetBehavior(std::make_shared<tqCurveAttachment>());
    }
    else
        SetParent(arc, 2);
}

wxString tqArcDistance::GetTypeName() const
{
    return wxGetTranslation("arc measure");
}

s_point tqArcDistance::GetEndPoint(int index) const
{
    s_point end(0, 0);
    const auto arcItem = std::dynamic_pointer_cast<tqArc>(arc.lock());
    const bool found = arcItem && ((index == 0 && arcItem->GetPoint1Coordinates(end)) ||
                                   (index == 1 && arcItem->GetPoint2Coordinates(end)));
    return found ? end : s_point(0, 0);
}

RefCountPtr tqArcDistance::GetArcEngineObject() const
{
    const tqItemPtr arcItem = arc.lock();
    return arcItem ? arcItem->GetEngineObject() : RefCountPtr();
}

tqArcDistanceMeasure::tqArcDistanceMeasure(const Record& record)
    : tqQuantityMeasure(record, record.first, record.second, record.arc)
{
}

void tqArcDistanceMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqArcDistanceMeasure::UpdateSymbolicResult(EngineFacade& facade)
{
    const RefCountPtr object = GetArcEngineObject();
    if (!object)
        return false;
    numericLength = facade.ArcLengthValue(object);
    if (GetCalculationMode() == 0)
        return tqQuantityMeasure::UpdateSymbolicResult(facade);
    // A real measure keeps no input, so every update renews its number.
    SymbolicResult().SetCompleteResult(tqValueObjectPtr(SymExpression(SymScalar(numericLength)), 0));
    return true;
}

bool tqArcDistanceMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const RefCountPtr object = GetArcEngineObject();
    if (!object)
        return false;
    value = tqValueObjectPtr(SymExpression(facade.MeasureArcLength(object)), 0);
    return true;
}

tqArcDistanceAnnotation::tqArcDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                                 const tqItemWeakPtr& arc, const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, first, second, arc)
{
}

void tqArcDistanceAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqArcDistanceAnnotation::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqArcDistance::GetPropertyMasks(added, kept);
}
