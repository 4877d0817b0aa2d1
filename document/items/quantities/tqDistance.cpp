#include "document/items/quantities/tqDistance.h"

#include "document/items/tqTwoPointAttachment.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/edge.h"

#include <wx/intl.h>

tqDistance::tqDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    SetParent(first, 0);
    SetParent(second, 1);
    SetBehavior(MakeTwoParentBehavior(first, second));
}

void tqDistance::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantity::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS) | PropertySelector(DP_HIDE_SYMBOL);
}

wxString tqDistance::GetTypeName() const
{
    return wxGetTranslation("distance");
}

s_point tqDistance::GetEndPoint(int index) const
{
    s_point end(0, 0);
    if (const auto* twoPoint = dynamic_cast<const tqTwoPointAttachment*>(GetBehavior().get()))
        if (!twoPoint->GetReferencePoint(*this, end, index))
            end = s_point(0, 0);
    return end;
}

bool tqDistance::GetParentObjects(RefCountPtr& first, RefCountPtr& second) const
{
    const tqItemPtr a = GetParent(0).lock();
    const tqItemPtr b = GetParent(1).lock();
    if (!a || !b)
        return false;
    first = a->GetEngineObject();
    second = b->GetEngineObject();
    return first && second;
}

bool tqDistance::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const
{
    RefCountPtr first;
    RefCountPtr second;
    if (!GetParentObjects(first, second))
        return false;
    return (first.Get() == a.Get() && second.Get() == b.Get()) ||
           (first.Get() == b.Get() && second.Get() == a.Get());
}

tqDistanceConstraint::tqDistanceConstraint(const RefCountPtr& edge, const tqItemWeakPtr& first,
                                           const tqItemWeakPtr& second, const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, first, second)
{
}

void tqDistanceConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqDistanceConstraint::CanConvertToMeasurement() const
{
    return !IsBetweenLinearObjects();
}

bool tqDistanceConstraint::IsBetweenLinearObjects() const
{
    const auto* distance = dynamic_cast<const ::edge*>(gobject_ptr_object(GetEngineObject()));
    if (distance == nullptr || distance->kind_code() != graph_kind::gdistance)
        return false;
    return gobject_ptr_as_linear(RefCountPtr(distance->first())) != nullptr &&
           gobject_ptr_as_linear(RefCountPtr(distance->second())) != nullptr;
}

tqDistanceMeasure::tqDistanceMeasure(const tqQuantityMeasureRecord& record)
    : tqQuantityMeasure(record, record.first, record.second)
{
}

void tqDistanceMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

ZRReal tqDistanceMeasure::GetNumericValue() const
{
    return s_vector_sub(GetEndPoint(1), GetEndPoint(0)).length();
}

bool tqDistanceMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    RefCountPtr first;
    RefCountPtr second;
    if (!GetParentObjects(first, second))
        return false;
    value = tqValueObjectPtr(SymExpression(facade.MeasureDistance(first, second)), 0);
    return true;
}

tqDistanceAnnotation::tqDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                           const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, first, second)
{
}

void tqDistanceAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}
