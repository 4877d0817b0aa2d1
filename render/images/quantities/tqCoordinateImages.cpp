#include "render/images/quantities/tqCoordinateImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "geometry/values/SymVector.h"
#include "render/context/bzDC.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"

#include <vector>

namespace
{
// A pair must be typed; then each coordinate runs the chain of its own
// validators, x first. Answers the first failure's code, else 0.
int CheckCoordinates(const SymExpression& value, const std::vector<Validator*>& perCoordinate, bool strict)
{
    IsCoordinateValidator pair;
    ValidatorManager typed(value);
    typed.Add(&pair);
    if (const int failed = typed.Check(strict))
        return failed;
    const auto* vector = dynamic_cast<const SymVector*>(value.Object());
    if (!vector)
        return 0;
    for (const SymScalar& coordinate : {vector->X(), vector->Y()})
    {
        ValidatorManager chain{SymExpression(coordinate)};
        for (Validator* validator : perCoordinate)
            chain.Add(validator);
        if (const int failed = chain.Check(strict))
            return failed;
    }
    return 0;
}

template <class Request>
std::shared_ptr<Request> MakeRequest(const tqItemWeakPtr& item, const wxRect* bounds, const wxString& text)
{
    auto request = std::make_shared<Request>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(text);
    // The pair is read as a vector.
    request->vectorValue = 1;
    return request;
}
} // namespace

void tqCoordinateImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawCoordinate(dc, zoom, item);
}

void tqCoordinateImage::DrawCoordinate(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqCoordinate> coordinate(item);
    if (!dc || !dc->GetDC() || !zoom || !coordinate)
        return;
    const tqDCStateScope state(dc);
    const tqResult result = coordinate->GetResult();
    DrawAttributes attributes = MakeTextStyle(coordinate.Get(), zoom);
    attributes.mode = coordinate->GetCalculationMode();
    dc->shapes.SetTarget(1);
    const s_point anchor = coordinate->GetAttachPoint(0);
    const int flags = GetLabelFlags();
    const tqResultImage::PreparedLabel prepared = label.PrepareLabel(dc, result, attributes, flags);
    wxRect box = tqResultImage::PreparedRect(prepared, zoom->ModelToDevicePixel(anchor));
    LayoutIcon(dc, coordinate.Get(), &box);
    label.DrawPreparedAt(dc, result, prepared, zoom->ModelToDevice(anchor), flags);
}

std::shared_ptr<tqItemTarget> tqCoordinateMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                     const wxRect* bounds, int)
{
    return tqItemLockOf<tqCoordinateMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

std::shared_ptr<tqItemTarget> tqCoordinateConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int)
{
    const tqItemLockOf<tqCoordinateConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    return std::make_shared<tqCoordinateConstraintTarget>(
        item, MakeRequest<tqEditRequestSymbolic>(item, bounds, constraint->GetValueText()));
}

int tqCoordinateConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                               bool strict)
{
    ScaleValidator scale;
    IsANumberValidator number;
    ConstraintContentsValidator contents(doc);
    IsNotEquality notEquation;
    return CheckCoordinates(value, {&scale, &number, &contents, &notEquation}, strict);
}

void tqCoordinateAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawAnnotation(dc, zoom, item);
}

void tqCoordinateAnnotationImage::DrawAnnotation(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqCoordinateAnnotation> annotation(item);
    if (!dc || !dc->GetDC() || !zoom || !annotation || !annotation->GetLabelObject())
        return;
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const wxPoint at = zoom->ModelToDevicePixel(annotation->GetAttachPoint(0));
    DrawAttributes attributes = MakeTextStyle(annotation.Get(), zoom);
    const int flags = GetLabelFlags();
    wxRect box = MeasureFormulaAt(dc, annotation->GetLabelObject(), at, attributes, flags);
    LayoutIcon(dc, annotation.Get(), &box);
    DrawFormulaAt(dc, annotation->GetLabelObject(), at, attributes, flags);
}

std::shared_ptr<tqItemTarget> tqCoordinateAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int)
{
    const tqItemLockOf<tqCoordinateAnnotation> annotation(item);
    if (!annotation)
        return nullptr;
    return std::make_shared<tqCoordinateAnnotationTarget>(
        item, MakeRequest<tqEditRequestAnnotation>(item, bounds, annotation->GetLabelText()));
}

int tqCoordinateAnnotationImage::ValidateValue(tqDoc*, const tqItemWeakPtr&, const SymExpression& value,
                                               bool strict)
{
    ScaleValidator scale;
    IsANumberValidator number;
    return CheckCoordinates(value, {&scale, &number}, strict);
}
