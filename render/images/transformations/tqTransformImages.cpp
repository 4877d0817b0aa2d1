#include "render/images/transformations/tqTransformImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "geometry/solver/gvector.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/relations/tqMemberMarkImage.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
s_point Along(const s_point& from, ZRReal distance, const s_vector& direction)
{
    return s_point(s_vector_add(from, s_vector_scale_left(distance, direction)));
}

// Selects the item's line pen and the solid brush its heads are filled with.
void SelectHeadPenAndBrush(bzDC* dc, tqZoom* zoom, const tqItem& item)
{
    const tqDisplayProperties& props = item.GetDisplayProperties();
    dc->SetPen(MakeScaledLinePen(props, item.GetCategory(), zoom));
    dc->SetBrush(wxBrush(props.GetLineColour(3), wxBRUSHSTYLE_SOLID));
}
} // namespace

void tqReflectionImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqReflection> reflection(item);
    if (!dc || !dc->GetDC() || !zoom || !reflection)
        return;
    const tqItemPtr mirror = reflection->GetParent(0).lock();
    s_point centre(0, 0);
    s_vector along(0, 0);
    if (!mirror || !GetLineMarkFrame(mirror->GetEngineObject(), LineMarkPlace::ReferencePoint, centre, along))
        return;
    along.normalize();
    const s_vector across = along.unit_perpendicular();
    const ZRReal half =
        zoom->PixelsToModelLength(static_cast<int>(2.0 * GetItemCharWidth(dc, zoom, reflection.Get())));
    const s_point v1 = zoom->ModelToDevice(Along(centre, ZRReal(0) - half, along));
    const s_point v2 = zoom->ModelToDevice(Along(centre, half, along));
    const s_point v3 = zoom->ModelToDevice(Along(centre, ZRReal(0) - half, across));
    const s_point v4 = zoom->ModelToDevice(Along(centre, half, across));
    dc->shapes.SetTarget(0);
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(reflection->GetDisplayProperties(), reflection->GetCategory(), zoom));
    dc->DrawSegment(v1, v3);
    dc->DrawSegment(v3, v2);
    dc->DrawSegment(v1, v4);
    dc->DrawSegment(v4, v2);
}

void tqTranslationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqTranslation> translation(item);
    if (!dc || !dc->GetDC() || !zoom || !translation)
        return;
    const tqItemPtr vectorItem = translation->GetParent(0).lock();
    const gsegment* vector = vectorItem ? gobject_ptr_as_gvector(vectorItem->GetEngineObject()) : nullptr;
    if (!vector)
        return;
    const s_vector d = vector->direction_vector().unit();
    const s_point middle = Along(vector->numeric_midpoint(), ZRReal(Offset), d.unit_perpendicular());
    const ZRReal length = ZRReal(LengthShare) * vector->direction_vector().length();
    const s_point head = Along(middle, length * ZRReal(0.5), d);
    s_point tail = Along(middle, ZRReal(0) - length * ZRReal(0.5), d);
    const int unit = GetItemCharWidth(dc, zoom, translation.Get());
    const int headLength = static_cast<int>(3.2 * unit);
    const int halfWidth = static_cast<int>(0.8 * unit);
    const ZRReal modelHead = zoom->PixelsToModelLength(headLength);
    if (length <= modelHead)
        tail = Along(head, ZRReal(0) - (modelHead + ZRReal(ShortStem)), d);
    dc->shapes.SetTarget(0);
    const tqDCStateScope state(dc);
    SelectHeadPenAndBrush(dc, zoom, *translation.Get());
    dc->DrawArrowLine(zoom->ModelToDevice(tail), zoom->ModelToDevice(head), 1, halfWidth, headLength);
}

int tqAmountTransformImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                          bool strict)
{
    return ValidateScalarAmount(doc, value, strict);
}

void tqAmountTransformImage::DrawAmount(bzDC* dc, tqZoom* zoom, tqItem& item, const tqResult& amount,
                                        double drop)
{
    DrawAttributes attributes = MakeTextStyle(&item, zoom);
    attributes.mode = item.GetCalculationMode();
    dc->shapes.SetTarget(1);
    const auto* attached = dynamic_cast<const tqAttachedItem*>(&item);
    s_point anchor = zoom->ModelToDevice(attached ? attached->GetAttachPoint(0) : item.Position());
    anchor.y = anchor.y - ZRReal(dc->GetCharHeight()) + ZRReal(drop);
    label.DrawLabelAt(dc, amount, anchor, attributes, GetLabelFlags());
}

std::shared_ptr<tqItemTarget> tqAmountTransformImage::MakeAmountTarget(const tqItemWeakPtr& item,
                                                                       const wxRect* bounds,
                                                                       const wxString& text, bool angle)
{
    auto request = MakeSymbolicRequest(item, bounds, text);
    request->angleValue = angle ? 1 : 0;
    if (angle)
        return std::make_shared<tqRotationTarget>(item, -1, request);
    return std::make_shared<tqDilationTarget>(item, -1, request);
}

void tqRotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqRotation> rotation(item);
    if (!dc || !dc->GetDC() || !zoom || !rotation)
        return;
    const tqItemLockOf<tqPoint> centreItem(rotation->GetParent(0));
    if (!centreItem)
        return;
    const s_point centre = centreItem->Position();
    const tqDCStateScope state(dc);
    DrawAmount(dc, zoom, *rotation.Get(), rotation->GetAngleValue(), 0);

    dc->shapes.SetTarget(0);
    dc->SetPen(MakeScaledLinePen(rotation->GetDisplayProperties(), rotation->GetCategory(), zoom));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    const int unit = GetItemCharWidth(dc, zoom, rotation.Get());
    const ZRReal slant = zoom->PixelsToModelLength(static_cast<int>(3.0 * unit)) * ZRReal(std::sqrt(0.5));
    const s_point a = zoom->ModelToDevice(s_point(centre.x - slant, centre.y - slant));
    const s_point b = zoom->ModelToDevice(s_point(centre.x + slant, centre.y - slant));
    // Counter-clockwise on the screen from the lower right over the top.
    dc->DrawArc(b, a, zoom->ModelToDevice(centre));
    SelectHeadPenAndBrush(dc, zoom, *rotation.Get());
    dc->DrawArrowHead(a, s_vector(ZRReal(0.42), ZRReal(1)).unit(), 15, static_cast<int>(1.8 * unit), 1);
}

std::shared_ptr<tqItemTarget> tqRotationImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                            int)
{
    const tqItemLockOf<tqRotation> rotation(item);
    if (!rotation)
        return nullptr;
    return MakeAmountTarget(item, bounds, rotation->GetAngleText(), true);
}

void tqDilationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqDilation> dilation(item);
    if (!dc || !dc->GetDC() || !zoom || !dilation)
        return;
    const tqDCStateScope state(dc);
    const int unit = GetItemCharWidth(dc, zoom, dilation.Get());
    DrawAmount(dc, zoom, *dilation.Get(), dilation->GetFactorValue(), 2.5);
    dc->shapes.SetTarget(0);

    dc->SetPen(MakeScaledLinePen(dilation->GetDisplayProperties(), dilation->GetCategory(), zoom));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    // The item gives no position of its own; it stands at its centre point.
    const tqItemPtr centreItem = dilation->GetParent(0).lock();
    s_point centre = zoom->ModelToDevice(centreItem ? centreItem->Position() : dilation->Position());
    centre.y = centre.y - ZRReal(1);
    const ZRReal reach(2.5 * unit);
    const s_point down(centre.x, centre.y + reach);
    const s_point up(centre.x, centre.y - reach);
    const s_point right(centre.x + reach, centre.y);
    const s_point left(centre.x - reach, centre.y);
    dc->DrawSegment(centre, down);
    dc->DrawSegment(up, centre);
    dc->DrawSegment(left, centre);
    dc->DrawSegment(centre, right);
    dc->SetBrush(wxBrush(dilation->GetDisplayProperties().GetLineColour(3), wxBRUSHSTYLE_SOLID));
    for (const s_point* end : {&down, &up, &left, &right})
        dc->DrawArrowLine(centre, *end, 1, static_cast<int>(0.8 * unit), unit);
}

std::shared_ptr<tqItemTarget> tqDilationImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                            int)
{
    const tqItemLockOf<tqDilation> dilation(item);
    if (!dilation)
        return nullptr;
    return MakeAmountTarget(item, bounds, dilation->GetFactorText(), false);
}
