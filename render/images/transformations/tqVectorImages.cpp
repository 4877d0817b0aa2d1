#include "render/images/transformations/tqVectorImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqVector.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/values/SymVector.h"
#include "render/context/bzDC.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
// Both end points of the vector item; false without them.
bool VectorEnds(const tqVector& vector, s_point& first, s_point& second)
{
    return vector.GetFirstPointCoordinates(first) && vector.GetSecondPointCoordinates(second);
}

template <class Request>
std::shared_ptr<Request> MakeRequest(const tqItemWeakPtr& item, const wxRect* bounds, const wxString& text)
{
    auto request = std::make_shared<Request>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(text);
    return request;
}
} // namespace

void tqVectorImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqVector> vector(item);
    if (!dc || !dc->GetDC() || !zoom || !vector)
        return;
    dc->shapes.SetTarget(1);
    s_point first(0, 0);
    s_point second(0, 0);
    if (VectorEnds(*vector.Get(), first, second))
        DrawVectorArrow(dc, zoom, *vector.Get(), first, second);
}

void tqVectorImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                         tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const tqItemLockOf<tqVector> vector(item);
    if (!dc || !dc->GetDC() || !zoom || !vector)
        return;
    dc->shapes.SetTarget(1);
    s_point first(0, 0);
    s_point second(0, 0);
    const gsegment* engine = gobject_ptr_as_segment_or_vector(vector->GetEngineObject());
    if (engine && VectorEnds(*vector.Get(), first, second) &&
        SymGSegment::EvaluateEndsAtVariable(*engine, variable, value, first, second))
        DrawVectorArrow(dc, zoom, *vector.Get(), first, second);
}

void tqVectorImage::DrawVectorArrow(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& start,
                                    const s_point& end)
{
    const tqDCStateScope state(dc);
    const s_point a = zoom->ModelToDevice(start);
    const s_point b = zoom->ModelToDevice(end);
    const tqDisplayProperties& props = item.GetDisplayProperties();
    const int category = item.GetCategory();
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    dc->SetBrush(wxBrush(props.GetLineColour(category), wxBRUSHSTYLE_SOLID));
    dc->DrawSegment(a, b);
    const int unit = GetItemCharWidth(dc, zoom, &item);
    // Draws nothing for an arrow shorter than its head.
    dc->DrawArrowLine(a, b, 1, static_cast<int>(HeadHalfWidth * unit), static_cast<int>(HeadLength * unit));
    dc->SetPen(*wxTRANSPARENT_PEN);
}

void tqVectorCoefficientMeasureImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqVectorCoefficient> coefficient(item);
    if (!dc || !dc->GetDC() || !zoom || !coefficient)
        return;
    const tqDCStateScope state(dc);
    const tqResult result = coefficient->GetResult();
    DrawAttributes attributes = MakeTextStyle(coefficient.Get(), zoom);
    attributes.mode = 0;
    dc->shapes.SetTarget(1);
    const s_point anchor = coefficient->GetAttachPoint(0);
    const int flags = GetLabelFlags();
    wxRect box = label.GetLabelRect(dc, result, zoom->ModelToDevicePixel(anchor), attributes, flags);
    LayoutIcon(dc, coefficient.Get(), &box);
    label.DrawLabelAt(dc, result, zoom->ModelToDevice(anchor), attributes, flags);
}

std::shared_ptr<tqItemTarget> tqVectorCoefficientMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                            const wxRect* bounds, int)
{
    return tqItemLockOf<tqVectorCoefficientMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

std::shared_ptr<tqItemTarget> tqVectorCoefficientConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                               const wxRect* bounds, int)
{
    const tqItemLockOf<tqVectorCoefficientConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    return std::make_shared<tqVectorCoefficientConstraintTarget>(
        item, -1, MakeRequest<tqEditRequestSymbolic>(item, bounds, constraint->GetValueText()));
}

int tqVectorCoefficientConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&,
                                                      const SymExpression& value, bool strict)
{
    IsVectorValidator pair;
    ValidatorManager typed(value);
    typed.Add(&pair);
    if (const int failed = typed.Check(strict))
        return failed;
    // A point is a vector too.
    const auto* vector = dynamic_cast<const SymVector*>(value.Object());
    if (!vector)
        return 0;
    for (const SymScalar& coordinate : {vector->X(), vector->Y()})
    {
        IsANumberValidator number;
        ScaleValidator scale;
        ConstraintContentsValidator contents(doc);
        IsNotEquality notEquation;
        ValidatorManager chain{SymExpression(coordinate)};
        chain.Add(&number);
        chain.Add(&scale);
        chain.Add(&contents);
        chain.Add(&notEquation);
        if (const int failed = chain.Check(strict))
            return failed;
    }
    return 0;
}

void tqVectorCoefficientAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqVectorCoefficientAnnotation> annotation(item);
    if (!dc || !dc->GetDC() || !zoom || !annotation || !annotation->GetLabelObject())
        return;
    const tqDCStateScope state(dc);
    const wxPoint at = zoom->ModelToDevicePixel(annotation->GetAttachPoint(0));
    dc->shapes.SetTarget(1);
    DrawAttributes attributes = MakeTextStyle(annotation.Get(), zoom);
    attributes.mode = 0;
    attributes.precision = 15;
    wxRect box = MeasureFormulaAt(dc, annotation->GetLabelObject(), at, attributes, 0);
    LayoutIcon(dc, annotation.Get(), &box);
    DrawFormulaAt(dc, annotation->GetLabelObject(), at, attributes, 0);
}

std::shared_ptr<tqItemTarget> tqVectorCoefficientAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                               const wxRect* bounds, int)
{
    const tqItemLockOf<tqVectorCoefficientAnnotation> annotation(item);
    if (!annotation)
        return nullptr;
    return std::make_shared<tqVectorCoefficientAnnotationTarget>(
        item, -1, MakeRequest<tqEditRequestAnnotation>(item, bounds, annotation->GetLabelText()));
}
