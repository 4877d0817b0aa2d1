#include "render/images/quantities/tqDirectionImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/properties/CategoryDefaults.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "render/context/bzDC.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/quantities/ModelVectorSteps.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
using ModelVectorSteps::Plus;
using ModelVectorSteps::Times;
using ModelVectorSteps::Polar;
using ModelVectorSteps::Direction;

constexpr double ArrowAngle = 15.0;

tqDirection* SelectableDirection(const tqItemWeakPtr& item, tqItemPtr& keep)
{
    keep = item.lock();
    return dynamic_cast<tqDirection*>(keep.get());
}

// The in-place edit of a direction's text, opened over the drawn text and
// starting from the text shown; a direction is typed as an angle, a slope
// as a plain number.
template <class Request>
std::shared_ptr<tqEditRequest> MakeDirectionRequest(const tqItemWeakPtr& item, const tqDirection& direction,
                                                    const wxRect* bounds, const wxString& text)
{
    auto request = std::make_shared<Request>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(text);
    request->angleValue = direction.HasAngleValue() ? 1 : 0;
    return request;
}
} // namespace

void tqDirectionImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawDirection(dc, zoom, item);
}

void tqDirectionImage::DrawDirection(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqDirection> direction(item);
    if (!dc || !dc->GetDC() || !zoom || !direction)
        return;
    const tqDCStateScope state(dc);
    const ZRReal arm = GetArmLength(dc, zoom, item);
    DrawAttributes attributes = MakeTextStyle(direction.Get(), zoom);
    attributes.mode = direction->GetCalculationMode();
    wxRect text = DrawValueText(dc, zoom, item, attributes);
    LayoutIcon(dc, direction.Get(), &text);

    const tqDisplayProperties& props = direction->GetDisplayProperties();
    const int category = direction->GetCategory();
    if (props.GetHideSymbol(category))
        return;
    dc->shapes.SetTarget(1);
    tqDirectionSymbol symbol;
    ComputeSymbol(direction.Get(), dc, zoom, arm, symbol);
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    DrawSymbol(symbol, dc, direction.Get(), GetItemCharWidth(dc, zoom, direction.Get()));
}

ZRReal tqDirectionImage::GetArmLength(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemPtr locked = item.lock();
    if (!zoom || !locked)
        return ZRReal(0);
    return zoom->PixelsToModelLength(5 * GetItemCharWidth(dc, zoom, locked.get()));
}

void tqDirectionImage::ComputeSymbol(tqDirection* item, bzDC* dc, tqZoom* zoom, ZRReal armLength,
                                     tqDirectionSymbol& symbol)
{
    if (!item || !zoom)
        return;
    tqLineLineAngleAttachment::AngleFrame frame;
    const auto* attachment = dynamic_cast<const tqLineLineAngleAttachment*>(item->GetBehavior().get());
    if (!attachment || !attachment->GetAngleFrame(*item, frame))
        frame = tqLineLineAngleAttachment::AngleFrame();
    const s_point c = frame.vertex;
    const s_vector a = frame.ray1;
    const s_vector b = frame.ray2;
    symbol.p[0] = zoom->ModelToDevice(c);
    const int kind = item->GetDirectionKind();
    if (kind == tqDirection::Slope)
    {
        // The hypotenuse along the line is one and a half arms long.
        const s_vector w = Times(1.5 * armLength.Value(), b);
        symbol.p[1] = zoom->ModelToDevice(Plus(c, s_vector(w.x, ZRReal(0))));
        symbol.p[2] = zoom->ModelToDevice(Plus(c, w));
        return;
    }
    if (kind != tqDirection::Direction)
        return;
    const int cw = GetItemCharWidth(dc, zoom, item);
    const double r0 = (GetGapLength(zoom) + zoom->PixelsToModelLength(static_cast<int>(5 * cw))).Value();
    double r = armLength.Value();
    if (attachment)
        r = attachment->GetArcRadius().Value() + r0;
    r = std::max(r, r0);

    const double armEnd = r + zoom->PixelsToModelLength(4 * cw).Value();
    const s_point e1 = Plus(c, Times(armEnd, a));
    const s_point e2 = Plus(c, Times(armEnd, b));
    const double chord = s_point_distance(e1, e2).Value();
    symbol.p[1] = zoom->ModelToDevice(e1);
    symbol.p[2] = zoom->ModelToDevice(e2);
    const double t1 = zoom->DeviceVectorToModel(s_vector_sub(symbol.p[1], symbol.p[0])).angle().Value();
    const double t2 = zoom->DeviceVectorToModel(s_vector_sub(symbol.p[2], symbol.p[0])).angle().Value();
    ZRReal sweepValue(t2 - t1);
    sweepValue.NormalizeAngle();
    const double sweep = sweepValue.Value();

    const double h15 = zoom->PixelsToModelLength(static_cast<int>(1.5 * cw)).Value();
    // Arm ends closer than a pixel give no direction to choose the arcs by:
    // the arrows stay on the arc and the last choice is kept.
    const bool degenerate = chord < zoom->PixelsToModelLength(1).Value();
    const double delta = degenerate ? 0.0 : sweep * h15 / chord;
    if (!degenerate)
    {
        if (!item->GetImageFlag() && 4 * h15 > chord)
            item->SetImageFlag(true);
        else if (item->GetImageFlag() && 4 * h15 < chord)
            item->SetImageFlag(false);
    }
    const auto onCircle = [&](double angle) { return zoom->ModelToDevice(Plus(c, Times(r, Polar(angle)))); };
    symbol.outsideArcs = item->GetImageFlag() && !degenerate;
    if (!symbol.outsideArcs)
    {
        symbol.p[3] = onCircle(t1);
        symbol.p[4] = onCircle(t2);
        const double inward = sweep >= 0 ? delta : -delta;
        symbol.p[7] = onCircle(t1 + inward);
        symbol.p[8] = onCircle(t2 - inward);
        return;
    }
    // Each stub spans the angle whose arc is five character widths on the
    // screen.
    double stub = 0;
    if (r > 0)
        stub = zoom->PixelsToModelLength(5 * cw).Value() / r;
    else
    {
        r *= 1.125;
        stub = (M_PI / 2 - sweep) / 2;
    }
    symbol.p[3] = onCircle(t1 - stub);
    symbol.p[4] = onCircle(t1);
    symbol.p[5] = onCircle(t2);
    symbol.p[6] = onCircle(t2 + stub);
    symbol.p[7] = onCircle(t1 - delta);
    symbol.p[8] = onCircle(t2 + delta);
}

void tqDirectionImage::DrawSymbol(const tqDirectionSymbol& symbol, bzDC* dc, tqDirection* item, int charWidth)
{
    if (!dc || !item)
        return;
    const s_point* p = symbol.p;
    const int kind = item->GetDirectionKind();
    if (kind == tqDirection::Slope)
    {
        dc->DrawArrowLine(p[0], p[1], 0);
        dc->DrawArrowLine(p[1], p[2], 0);
        return;
    }
    if (kind != tqDirection::Direction)
        return;
    dc->DrawSegment(p[0], p[1]);
    dc->DrawSegment(p[0], p[2]);
    dc->DrawArc(p[3], p[4], p[0]);
    if (symbol.outsideArcs)
        dc->DrawArc(p[5], p[6], p[0]);
    dc->SetBrush(wxBrush(item->GetDisplayProperties().GetLineColour(item->GetCategory()), wxBRUSHSTYLE_SOLID));
    const int length = static_cast<int>(1.5 * charWidth);
    const s_point tip1 = symbol.outsideArcs ? p[4] : p[3];
    const s_point tip2 = symbol.outsideArcs ? p[5] : p[4];
    dc->DrawArrowHead(tip1, Direction(p[7], tip1), ArrowAngle, length, 1);
    dc->DrawArrowHead(tip2, Direction(p[8], tip2), ArrowAngle, length, 1);
}

void tqDirectionImage::StoreLabelGeometry(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                          tqDirection& direction, const wxSize& size)
{
    direction.SetAngleLabelGap(GetArmLength(dc, zoom, item) + GetGapLength(zoom));
    const s_vector extent = zoom->DeviceOffsetToModel(size);
    direction.SetLabelExtent(
        s_vector(ZRReal(std::fabs(extent.x.Value())), ZRReal(std::fabs(extent.y.Value()))));
}

wxRect tqDirectionImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                       DrawAttributes& attributes)
{
    const tqItemLockOf<tqDirection> direction(item);
    if (!dc || !zoom || !direction)
        return wxRect();
    const tqResult result = direction->GetResult();
    const int flags = GetLabelFlags();
    StoreLabelGeometry(dc, zoom, item, *direction.Get(), label.GetLabelSize(dc, result, attributes, flags));
    dc->shapes.SetTarget(2);
    return label.DrawLabelAt(dc, result, zoom->ModelToDevice(direction->GetAttachPoint(0)), attributes, flags);
}

bool tqDirectionImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour)
{
    tqItemPtr keep;
    const tqDirection* direction = SelectableDirection(item, keep);
    if (!direction)
        return false;
    const bool selected =
        (subPart == 1 && direction->IsMarkSelected()) || (subPart == 2 && direction->IsValueSelected());
    return CategoryHighlightStyle(selected ? DC_SELECTION : direction->GetHighlightCategory(), width, colour);
}

std::shared_ptr<tqItemTarget> tqDirectionImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*,
                                                             int subPart)
{
    return std::make_shared<tqDirectionItemTarget>(item, subPart);
}

wxRect tqDirectionAnnotationImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                 DrawAttributes& attributes)
{
    const tqItemLockOf<tqDirectionAnnotation> annotation(item);
    if (!dc || !zoom || !annotation || !annotation->GetLabelObject())
        return wxRect();
    StoreLabelGeometry(dc, zoom, item, *annotation.Get(),
                       MeasureFormulaSize(dc, annotation->GetLabelObject(), attributes));
    dc->shapes.SetTarget(2);
    return DrawFormulaAtPoint(dc, annotation->GetLabelObject(), zoom->ModelToDevice(annotation->GetAttachPoint(0)),
                              attributes, GetLabelFlags());
}

std::shared_ptr<tqItemTarget> tqDirectionAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                       const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqDirectionAnnotation> annotation(item);
    if (!annotation)
        return nullptr;
    return std::make_shared<tqDirectionAnnotationTarget>(
        item, subPart,
        MakeDirectionRequest<tqEditRequestAnnotation>(item, *annotation.Get(), bounds, annotation->GetLabelText()));
}

std::shared_ptr<tqItemTarget> tqDirectionConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                       const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqDirectionConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    return std::make_shared<tqDirectionConstraintTarget>(
        item, subPart,
        MakeDirectionRequest<tqEditRequestSymbolic>(item, *constraint.Get(), bounds, constraint->GetValueText()));
}

int tqDirectionConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                              bool strict)
{
    IsScalarValidator scalar;
    IsANumberValidator number;
    ConstraintContentsValidator contents(doc);
    IsNotEquality notEquation;
    ValidatorManager manager(value);
    for (Validator* validator : std::initializer_list<Validator*>{&scalar, &number, &contents, &notEquation})
        manager.Add(validator);
    return manager.Check(strict);
}

std::shared_ptr<tqItemTarget> tqDirectionMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                    const wxRect* bounds, int subPart)
{
    if (!tqItemLockOf<tqDirectionMeasure>(item))
        return nullptr;
    if (subPart == 2)
        return MakeOutputNameTarget(item, bounds);
    return tqDirectionImage::CreateTarget(item, bounds, subPart);
}
