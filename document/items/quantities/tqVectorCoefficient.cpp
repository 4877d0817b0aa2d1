#include "document/items/quantities/tqVectorCoefficient.h"

#include "algebra/expr/SymExpressionObject.h"
#include "document/items/tqLineAngleAttachment.h"
#include "document/items/tqVector.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

namespace
{
// The exact vector (x, y) as an expression.
SymExpression VectorOf(const SymScalar& x, const SymScalar& y)
{
    return SymExpression(SymExpressionObject::CreateKind(VectorExpressionKind, x, y));
}
} // namespace

tqVectorCoefficient::tqVectorCoefficient(const tqItemWeakPtr& vector)
{
    SetParent(vector, 0);
    SetBehavior(std::make_shared<tqLineAngleAttachment>(0));
}

void tqVectorCoefficient::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantity::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS);
    kept &= ~(PropertySelector(DP_LINE_COLOUR) | PropertySelector(DP_LINE_STYLE) |
              PropertySelector(DP_LINE_WIDTH));
}

wxString tqVectorCoefficient::GetTypeName() const
{
    return wxGetTranslation("coefficient");
}

std::shared_ptr<tqVector> tqVectorCoefficient::GetVector() const
{
    return std::dynamic_pointer_cast<tqVector>(GetParent(0).lock());
}

bool tqVectorCoefficient::HasVectorObject(const RefCountPtr& vector) const
{
    const std::shared_ptr<tqVector> own = GetVector();
    return own && own->GetEngineObject() && own->GetEngineObject().Get() == vector.Get();
}

wxString tqVectorCoefficient::GetValueText()
{
    const SymExpression expression = GetResult().value.GetExpression(0);
    return expression.IsEmpty() ? wxString() : wxString(expression.Print(15));
}

tqVectorCoefficientConstraint::tqVectorCoefficientConstraint(const RefCountPtr& edge,
                                                             const tqItemWeakPtr& vector,
                                                             const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, vector)
{
}

void tqVectorCoefficientConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

tqVectorCoefficientMeasure::tqVectorCoefficientMeasure(const tqQuantityMeasureRecord& record)
    : tqQuantityMeasure(record, record.first)
{
}

void tqVectorCoefficientMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqVectorCoefficientMeasure::GetTypeName() const
{
    return wxGetTranslation("Coefficient measure");
}

tqResult tqVectorCoefficientMeasure::GetResult()
{
    if (GetCalculationMode() != 1)
        return tqQuantityMeasure::GetResult();
    // A vector that is gone has no components: a complete (0, 0) would be
    // shown as if it were measured.
    tqResult result;
    if (const std::shared_ptr<tqVector> vector = GetVector())
    {
        s_point first(0, 0);
        s_point second(0, 0);
        if (!vector->GetFirstPointCoordinates(first))
            first = s_point(0, 0);
        if (!vector->GetSecondPointCoordinates(second))
            second = s_point(0, 0);
        const s_vector components = s_vector_sub(second, first);
        result = tqResult(tqValueObjectPtr(VectorOf(SymScalar(components.x), SymScalar(components.y)), 0),
                          ResultComplete);
    }
    tqResultDisplayOptions options = SymbolicResult().GetDisplayOptions(true);
    options.Set(tqResultDisplayOptions::Symbolic, false);
    result.name = SymbolicResult().GetName();
    result.SetDisplayOptions(options);
    return result;
}

bool tqVectorCoefficientMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const std::shared_ptr<tqVector> vector = GetVector();
    if (!vector || !vector->GetEngineObject())
        return false;
    SymScalar x;
    SymScalar y;
    facade.MeasureCoordinates(vector->GetEngineObject(), x, y);
    value = tqValueObjectPtr(VectorOf(x, y), 0);
    return true;
}

tqVectorCoefficientAnnotation::tqVectorCoefficientAnnotation(const tqItemWeakPtr& vector,
                                                             const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, vector)
{
}

void tqVectorCoefficientAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}
