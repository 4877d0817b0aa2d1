#include "render/images/quantities/tqCircleRadiusImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/tqCircle.h"
#include "render/context/bzDC.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/quantities/ModelVectorSteps.h"
#include "render/images/quantities/tqDistanceImages.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
using ModelVectorSteps::Plus;

constexpr double ArrowAngle = 15.0;

double Length(const s_vector& v)
{
    return std::hypot(v.x.Value(), v.y.Value());
}

// The text's size in model units, which the placement keeps the label by.
void StoreLabelSize(tqZoom* zoom, tqQuantity& item, const wxSize& size)
{
    const s_vector extent = zoom->DeviceOffsetToModel(size);
    item.SetLabelExtent(s_vector(ZRReal(std::fabs(extent.x.Value())), ZRReal(std::fabs(extent.y.Value()))));
}
} // namespace

void tqCircleRadiusImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawRadius(dc, zoom, item, 4);
}

void tqCircleRadiusImage::DrawRadius(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category)
{
    const tqItemLockOf<tqCircleRadius> radius(item);
    if (!dc || !dc->GetDC() || !zoom || !radius)
        return;
    const tqDCStateScope state(dc);
    DrawAttributes attributes = MakeTextStyle(radius.Get(), zoom);
    attributes.mode = radius->GetCalculationMode();
    wxRect text = DrawValueText(dc, zoom, item, attributes);
    LayoutIcon(dc, radius.Get(), &text);

    const tqDisplayProperties& props = radius->GetDisplayProperties();
    const int own = radius->GetCategory();
    if (props.GetHideSymbol(own))
        return;
    const s_point anchor = radius->GetAttachPoint(0);
    dc->shapes.SetTarget(0);
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    dc->SetBrush(wxBrush(props.GetLineColour(own), wxBRUSHSTYLE_SOLID));
    if (!DrawInside(dc, zoom, *radius.Get(), anchor, text))
        DrawOutside(dc, zoom, *radius.Get(), anchor, text);
    dc->SetPen(*wxTRANSPARENT_PEN);
}

bool tqCircleRadiusImage::DrawInside(bzDC* dc, tqZoom* zoom, tqCircleRadius& item, const s_point& label,
                                     const wxRect& text)
{
    const int w = GetItemCharWidth(dc, zoom, &item);
    const int headLength = static_cast<int>(2.5 * w);
    const int margin = static_cast<int>(1.5 * w);
    const s_point c = item.GetRadiusPoint(0);
    const s_point q = item.GetRadiusPoint(1);
    // The radius turned to point at the label.
    const s_vector u = s_vector_sub(label, c).unit();
    const s_point turned = Plus(c, s_vector_scale_left(s_vector_sub(q, c).length(), u));
    const s_point cd = zoom->ModelToDevice(c);
    const s_point qd = zoom->ModelToDevice(turned);
    if (cd.x.Value() == qd.x.Value() && cd.y.Value() == qd.y.Value())
        return false;
    const s_vector gap = tqDistanceImage::LabelGapVector(item, cd, qd, text, w);
    const s_point middle = s_point::midpoint_of(cd, qd);
    const s_vector e = s_vector_sub(cd, qd).unit();
    const s_point pd = zoom->ModelToDevice(item.GetAttachPoint(0));
    const s_point foot = Plus(middle, s_vector_scale_left(s_vector_dot(s_vector_sub(pd, middle), e), e));
    if (Length(s_vector_sub(cd, qd)) < Length(s_vector_sub(foot, cd)) + margin + Length(gap))
        return false;
    dc->DrawSegment(cd, Plus(foot, gap));
    dc->DrawSegment(qd, Plus(foot, gap.negated()));
    dc->DrawArrowHead(qd, zoom->ModelVectorToDevice(u).unit(), ArrowAngle, headLength, 1);
    return true;
}

void tqCircleRadiusImage::DrawOutside(bzDC* dc, tqZoom* zoom, tqCircleRadius& item, const s_point& label,
                                      const wxRect& text)
{
    const auto* attached = static_cast<tqAttachedItem*>(&item);
    if (!std::dynamic_pointer_cast<tqCircle>(attached->GetParent(0).lock()))
        return;
    const s_point c = item.GetRadiusPoint(0);
    const s_point q = item.GetRadiusPoint(1);
    const s_point nearest =
        Plus(c, s_vector_scale_left(s_vector_sub(q, c).length(), s_vector_sub(label, c).unit()));
    const int w = GetItemCharWidth(dc, zoom, &item);
    const s_point pd = zoom->ModelToDevice(label);
    const s_point nd = zoom->ModelToDevice(nearest);
    const s_vector gap = tqDistanceImage::LabelGapVector(item, pd, nd, text, w);
    dc->DrawSegment(nd, Plus(pd, gap.negated()));
    const s_vector inwards = zoom->ModelVectorToDevice(s_vector_sub(c, nearest).unit()).unit();
    dc->DrawArrowHead(zoom->ModelToDevicePixel(nearest), inwards, ArrowAngle, static_cast<int>(2.5 * w), 1);
}

wxRect tqCircleRadiusImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                          DrawAttributes& attributes)
{
    const tqItemLockOf<tqCircleRadius> radius(item);
    if (!dc || !zoom || !radius)
        return wxRect();
    const tqResult result = radius->GetResult();
    const int flags = GetLabelFlags();
    StoreLabelSize(zoom, *radius.Get(), label.GetLabelSize(dc, result, attributes, flags));
    dc->shapes.SetTarget(1);
    return label.DrawLabelAt(dc, result, zoom->ModelToDevice(radius->GetAttachPoint(0)), attributes, flags);
}

void tqCircleRadiusAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawRadius(dc, zoom, item, locked->GetCategory());
}

wxRect tqCircleRadiusAnnotationImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                    DrawAttributes& attributes)
{
    const tqItemLockOf<tqCircleRadiusAnnotation> annotation(item);
    if (!dc || !zoom || !annotation || !annotation->GetLabelObject())
        return wxRect();
    StoreLabelSize(zoom, *annotation.Get(), MeasureFormulaSize(dc, annotation->GetLabelObject(), attributes));
    dc->shapes.SetTarget(1);
    return DrawFormulaAtPoint(dc, annotation->GetLabelObject(),
                              zoom->ModelToDevice(annotation->GetAttachPoint(0)), attributes,
                              GetLabelFlags());
}

std::shared_ptr<tqItemTarget> tqCircleRadiusAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                          const wxRect* bounds, int)
{
    return tqDistanceImage::MakeAnnotationTarget<tqCircleRadiusAnnotation, tqCircleRadiusAnnotationTarget>(
        item, bounds, -1);
}

void tqCircleRadiusConstraintImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawRadius(dc, zoom, item, locked->GetCategory());
}

std::shared_ptr<tqItemTarget> tqCircleRadiusConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                          const wxRect* bounds, int)
{
    const tqItemLockOf<tqCircleRadiusConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, constraint->GetValueText());
    return std::make_shared<tqCircleRadiusConstraintTarget>(item, -1, request);
}

int tqCircleRadiusConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                                 bool strict)
{
    return ValidateLengthValue(doc, value, strict);
}

std::shared_ptr<tqItemTarget> tqCircleRadiusMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                       const wxRect* bounds, int)
{
    return tqItemLockOf<tqCircleRadiusMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}
