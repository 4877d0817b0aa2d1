#include "render/images/mechanics/tqVelocityImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/mechanics/MechanicsImageSupport.h"
#include "render/transform/tqZoom.h"

using namespace MechanicsImages;

namespace
{
// The parent's label place moved by the item's own offset; false when the
// parent is no attached item.
bool AnchorOnAttachedParent(const tqAttachedItem& item, s_point& anchor)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    const auto* attached = dynamic_cast<const tqAttachedItem*>(parent.get());
    if (!attached)
        return false;
    anchor = s_point(s_vector_add(attached->GetAttachPoint(0), item.GetAttachPoint(0)));
    return true;
}

wxRect Moved(wxRect rect, int dx, int dy)
{
    rect.Offset(dx, dy);
    return rect;
}
} // namespace

wxRect tqVelocityAccelerationImage::DrawArrowLabel(bzDC* dc, const tqResult& result, int arrowMode,
                                                   const wxPoint& at, const wxRect& labelRect,
                                                   const DrawAttributes& attributes, int flags,
                                                   bool framed) const
{
    if (!dc || !dc->GetDC())
        return wxRect();
    const wxString arrow(wchar_t(0x2192));
    const int width = dc->TextExtentOf(arrow).x;
    dc->DrawText(arrow, at.x, at.y);
    if (arrowMode == 1)
        dc->DrawText(arrow, at.x - width / 4, at.y);
    if (framed)
        DrawEditFrame(dc, Moved(labelRect, width, 0), margin);
    return label.DrawLabel(dc, result, wxPoint(at.x + width, at.y), attributes, flags);
}

void tqVelocityAccelerationImage::DrawLines(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                            const tqResult& velocity, const tqResult& acceleration,
                                            int editedSubpart)
{
    DrawAttributes attributes = MakeTextStyle(&item, zoom);
    attributes.mode = 0;
    const int flags = GetLabelFlags();
    const int letterHeight = GetItemLetterSize(dc, zoom, &item).y;
    // The arrows are drawn in the item's font like the values.
    if (attributes.font)
        dc->SetFont(*attributes.font);
    dc->SetTextForeground(attributes.colour);
    const wxPoint first = zoom->ModelToDevicePixel(anchor);
    const wxRect velocityRect = label.GetLabelRect(dc, velocity, wxPoint(0, 0), attributes, flags);
    const wxRect accelerationRect = label.GetLabelRect(dc, acceleration, wxPoint(0, 0), attributes, flags);
    const wxPoint second(first.x, first.y + velocityRect.height + letterHeight / 2);
    const bool selected = item.IsSelected();

    dc->shapes.SetTarget(1);
    DrawArrowLabel(dc, velocity, 0, first, Moved(velocityRect, first.x, first.y), attributes, flags,
                   selected && editedSubpart == 1);
    dc->shapes.SetTarget(2);
    DrawArrowLabel(dc, acceleration, 1, second, Moved(accelerationRect, second.x, second.y), attributes,
                   flags, selected && editedSubpart == 2);
}

void tqVelocityAccelerationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqVelocityAcceleration> motion(item);
    if (!dc || !dc->GetDC() || !zoom || !motion)
        return;
    SymExpression velocity;
    SymExpression acceleration;
    s_point anchor(0, 0);
    if (!motion->GetValues(velocity, acceleration) || !AnchorOnAttachedParent(*motion.Get(), anchor))
        return;
    const tqDCStateScope state(dc);
    DrawLines(dc, zoom, *motion.Get(), anchor, CompleteResult(velocity), CompleteResult(acceleration),
              motion->GetEditedSubpart());
}

std::shared_ptr<tqItemTarget> tqVelocityAccelerationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqVelocityAcceleration> motion(item);
    if (!motion)
        return nullptr;
    motion->SetEditedSubpart(subPart);
    SymExpression velocity;
    SymExpression acceleration;
    wxString text;
    if (motion->GetValues(velocity, acceleration) && (subPart == 1 || subPart == 2))
        text = ValueText(subPart == 1 ? velocity : acceleration);
    return std::make_shared<tqVelocityAccelerationTarget>(item, subPart,
                                                          MakeSymbolicRequest(item, bounds, text, subPart));
}

void tqVelocityAccelerationMeasureImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqVelocityAccelerationMeasure> measure(item);
    if (!dc || !dc->GetDC() || !zoom || !measure)
        return;
    s_point anchor = measure->GetAttachPoint(0);
    const tqItemPtr parent = measure->GetParent(0).lock();
    const bool ownPlace =
        dynamic_cast<const tqPoint*>(parent.get()) || dynamic_cast<const tqLine*>(parent.get());
    if (!ownPlace && !AnchorOnAttachedParent(*measure.Get(), anchor))
        return;
    const tqDCStateScope state(dc);
    tqResult velocity;
    tqResult acceleration;
    measure->GetResults(velocity, acceleration);
    DrawLines(dc, zoom, *measure.Get(), anchor, velocity, acceleration, measure->GetEditedSubpart());
}

std::shared_ptr<tqItemTarget>
tqVelocityAccelerationMeasureImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqVelocityAccelerationMeasure> measure(item);
    if (!measure)
        return nullptr;
    measure->SetEditedSubpart(subPart);
    auto request = std::make_shared<tqEditRequestOutputName>(item);
    if (bounds)
        request->textBox = *bounds;
    request->valueIndex = subPart;
    return std::make_shared<tqVelocityAccelerationMeasureTarget>(item, subPart, request);
}
