#include "render/images/quantities/tqDistanceImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLine.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "numeric/s_segment.h"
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

constexpr double ArrowAngle = 30.0;

// a with each coordinate's sign made that of b's (0 counting as positive).
s_vector s_vector_copy_signs(const s_vector& a, const s_vector& b)
{
    const auto same = [](double x, double y) { return (x >= 0) == (y >= 0) ? x : -x; };
    return s_vector(ZRReal(same(a.x.Value(), b.x.Value())), ZRReal(same(a.y.Value(), b.y.Value())));
}

// The frame of a distance's dimension: the measured ends, the unit
// direction from the first to the second, the unit normal towards the
// label, and the offset of the dimension line from the objects.
struct DimensionFrame
{
    s_point p0{0, 0};
    s_point p1{0, 0};
    s_vector u{1, 0};
    s_vector n{0, 1};
    s_vector off{0, 0};
};

DimensionFrame MakeFrame(const tqDistance& distance, const s_point& anchor)
{
    DimensionFrame frame;
    frame.p0 = distance.GetEndPoint(0);
    frame.p1 = distance.GetEndPoint(1);
    frame.u = s_vector_sub(frame.p1, frame.p0).unit();
    frame.n = frame.u.unit_perpendicular();
    const s_vector towardsLabel = s_vector_sub(anchor, s_point::midpoint_of(frame.p0, frame.p1)).unit();
    if (s_vector_dot(frame.n, towardsLabel).Value() < 0)
        frame.n = frame.n.negated();
    // The distance to the segment, not to its line, so a label beyond an
    // end keeps the dimension line at its distance from that end.
    frame.off = s_vector_scale_left(s_point_segment_distance(anchor, frame.p0, frame.p1), frame.n);
    return frame;
}

// N pixels as a model length.
ZRReal ExtensionLength(tqZoom* zoom, int n)
{
    return zoom->PixelsToModelLength(n);
}

double Length(const s_vector& v)
{
    return std::hypot(v.x.Value(), v.y.Value());
}
} // namespace

void tqDistanceImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawDimension(dc, zoom, item, 4);
}

void tqDistanceImage::DrawDimension(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category)
{
    const tqItemLockOf<tqDistance> distance(item);
    if (!dc || !dc->GetDC() || !zoom || !distance)
        return;
    const tqDCStateScope state(dc);
    DrawAttributes attributes = MakeTextStyle(distance.Get(), zoom);
    attributes.mode = distance->GetCalculationMode();
    wxRect text = DrawValueText(dc, zoom, item, attributes);
    LayoutIcon(dc, distance.Get(), &text);

    const tqDisplayProperties& props = distance->GetDisplayProperties();
    const int own = distance->GetCategory();
    if (props.GetHideSymbol(own))
        return;
    const s_point anchor = distance->GetAttachPoint(0);
    if (attributes.font)
        dc->SetFont(*attributes.font);
    dc->shapes.SetTarget(0);
    dc->SetPen(MakeScaledLinePen(props, own, zoom));
    dc->SetBrush(wxBrush(props.GetLineColour(category), wxBRUSHSTYLE_SOLID));
    if (!DrawInside(dc, zoom, *distance.Get(), anchor, text))
        DrawOutside(dc, zoom, *distance.Get(), anchor, text);
}

void tqDistanceImage::StoreLabelGeometry(tqItem& item, tqZoom* zoom, int arrowSize, const wxSize& label)
{
    auto* distance = dynamic_cast<tqDistance*>(&item);
    if (!distance)
        return;
    distance->SetTwoPointClearance(zoom->PixelsToModelLength(static_cast<int>(0.5 * arrowSize)));
    distance->SetLabelExtent(
        s_vector(zoom->PixelsToModelLength(label.GetWidth()), zoom->PixelsToModelLength(label.GetHeight())));
}

wxRect tqDistanceImage::DrawResultText(bzDC* dc, tqZoom* zoom, tqItem& item, const tqResult& result,
                                       DrawAttributes& attributes)
{
    const int flags = GetLabelFlags();
    const tqResultImage::PreparedLabel prepared = label.PrepareLabel(dc, result, attributes, flags);
    StoreLabelGeometry(item, zoom, GetItemCharWidth(dc, zoom, &item),
                       tqResultImage::PreparedRect(prepared, wxPoint(0, 0)).GetSize());
    dc->shapes.SetTarget(1);
    const auto& attached = dynamic_cast<tqAttachedItem&>(item);
    return label.DrawPreparedAt(dc, result, prepared, zoom->ModelToDevice(attached.GetAttachPoint(0)), flags);
}

wxRect tqDistanceImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                      DrawAttributes& attributes)
{
    const tqItemLockOf<tqDistance> distance(item);
    if (!dc || !zoom || !distance)
        return wxRect();
    return DrawResultText(dc, zoom, *distance.Get(), distance->GetResult(), attributes);
}

bool tqDistanceImage::DrawInside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                 const wxRect& label)
{
    const auto& distance = dynamic_cast<const tqDistance&>(item);
    const int n = GetItemCharWidth(dc, zoom, &item);
    const int n15 = static_cast<int>(1.5 * n);
    const DimensionFrame f = MakeFrame(distance, anchor);
    const s_point q0 = Plus(f.p0, f.off);
    const s_point q1 = Plus(f.p1, f.off);
    const s_point d0 = zoom->ModelToDevice(q0);
    const s_point d1 = zoom->ModelToDevice(q1);
    if (d0.x.Value() == d1.x.Value() && d0.y.Value() == d1.y.Value())
        return false;

    const s_vector gap = LabelGapVector(item, d0, d1, label, n);
    const s_point middle = s_point::midpoint_of(d0, d1);
    const s_vector v = s_vector_sub(d0, d1);
    const double length = Length(v);
    const s_vector e = v.unit();
    const s_vector p =
        s_vector_scale_left(s_vector_dot(s_vector_sub(zoom->ModelToDevice(anchor), middle), e), e);
    const s_point foot = Plus(middle, p);
    if (Length(p) + Length(gap) + n15 > length / 2)
        return false;
    dc->DrawSegment(d0, Plus(foot, gap));
    dc->DrawSegment(d1, Plus(foot, gap.negated()));

    const ZRReal ext = ExtensionLength(zoom, n);
    const s_vector beyond = s_vector_scale_left(ext, f.n);
    const s_point ends[2] = {f.p0, f.p1};
    const s_point dimensionEnds[2] = {q0, q1};
    for (int i = 0; i < 2; ++i)
    {
        if (const tqLine* line = GetParentLine(item, i))
            DrawLineExtension(dc, zoom, *line, dimensionEnds[i], ext);
        else
            dc->DrawSegment(zoom->ModelToDevice(Plus(ends[i], beyond)),
                            zoom->ModelToDevice(Plus(dimensionEnds[i], beyond)));
    }
    const s_vector ud = zoom->ModelVectorToDevice(f.u).unit();
    dc->DrawArrowHead(d0, ud.negated(), ArrowAngle, n, 1);
    dc->DrawArrowHead(d1, ud, ArrowAngle, n, 1);
    return true;
}

void tqDistanceImage::DrawOutside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const wxRect&)
{
    const auto& distance = dynamic_cast<const tqDistance&>(item);
    const int n = GetItemCharWidth(dc, zoom, &item);
    const DimensionFrame f = MakeFrame(distance, anchor);
    if (Length(zoom->ModelVectorToDevice(f.off)) <= 2 * n)
        return;
    const ZRReal ext = ExtensionLength(zoom, n);
    const s_vector e = s_vector_scale_left(ext, f.n);
    const s_vector toArrows = s_vector_sub(f.off, Times(2, e));
    const s_point ends[2] = {f.p0, f.p1};
    const s_point arrowEnds[2] = {Plus(f.p0, toArrows), Plus(f.p1, toArrows)};
    for (int i = 0; i < 2; ++i)
    {
        if (const tqLine* line = GetParentLine(item, i))
            DrawLineExtension(dc, zoom, *line, arrowEnds[i], ext);
        else
            dc->DrawSegment(zoom->ModelToDevice(Plus(ends[i], e)),
                            zoom->ModelToDevice(Plus(ends[i], s_vector_sub(f.off, e))));
    }
    const s_vector ud = zoom->ModelVectorToDevice(f.u).unit();
    const s_vector leader = Times(2.0 * n, ud);
    const s_point b0 = zoom->ModelToDevice(arrowEnds[0]);
    const s_point b1 = zoom->ModelToDevice(arrowEnds[1]);
    dc->DrawSegment(Plus(b0, leader.negated()), b0);
    dc->DrawArrowHead(b0, ud, ArrowAngle, n, 1);
    dc->DrawSegment(b1, Plus(b1, leader));
    dc->DrawArrowHead(b1, ud.negated(), ArrowAngle, n, 1);
}

s_vector tqDistanceImage::LabelGapVector(const tqItem& item, const s_point& d0, const s_point& d1,
                                         const wxRect& label, int n)
{
    const int lineWidth = item.GetDisplayProperties().GetLineWidth(item.GetCategory());
    const double pad = static_cast<int>(0.5 * n + lineWidth);
    const double sx = 0.5 * label.width;
    const double sy = 0.5 * label.height;
    const s_vector e = s_vector_sub(d0, d1).unit();
    const double ex = e.x.Value();
    const double ey = e.y.Value();
    if (std::fabs(ey * sx) > std::fabs(ex * sy))
    {
        const double hy = sy + pad;
        if (std::fabs(ey * sx) > std::fabs(ex * hy))
            return IsNearlyZero(ey) ? s_vector(0, 0)
                                    : s_vector_copy_signs(s_vector(ZRReal(ex * hy / ey), ZRReal(hy)), e);
    }
    else
    {
        const double hx = sx + pad;
        if (std::fabs(ey * hx) < std::fabs(ex * sy))
            return IsNearlyZero(ex) ? s_vector(0, 0)
                                    : s_vector_copy_signs(s_vector(ZRReal(hx), ZRReal(ey * hx / ex)), e);
    }
    const s_vector c = s_vector_copy_signs(s_vector(ZRReal(sx), ZRReal(sy)), e);
    const double d = std::fabs(c.x.Value() * ey - c.y.Value() * ex);
    if (d >= pad)
        return s_vector(0, 0);
    return Times(std::fabs(s_vector_dot(c, e).Value()) + std::sqrt(pad * pad - d * d), e);
}

void tqDistanceImage::DrawLineExtension(bzDC* dc, tqZoom* zoom, const tqLine& line, const s_point& q,
                                        ZRReal ext)
{
    s_point first(0, 0);
    s_point second(0, 0);
    const bool hasFirst = line.GetFirstPointCoordinates(first);
    const bool hasSecond = line.GetSecondPointCoordinates(second);
    if (!hasFirst && !hasSecond)
        return;
    const s_vector d = line.GetDirection();
    const bool fromSecond =
        !hasFirst || (hasSecond && s_point_distance(q, first).Value() > s_point_distance(q, second).Value());
    const s_point start = fromSecond ? second : first;
    const s_vector away = fromSecond ? d : d.negated();
    const s_point end = Plus(q, s_vector_scale_left(ext, away));
    if (s_vector_dot(s_vector_sub(end, start), away).Value() > 0)
        dc->DrawSegment(zoom->ModelToDevice(start), zoom->ModelToDevice(end));
}

const tqLine* tqDistanceImage::GetParentLine(const tqItem& item, int index)
{
    const auto* attached = dynamic_cast<const tqAttachedItem*>(&item);
    if (!attached)
        return nullptr;
    // The document keeps its items alive while they are drawn.
    return dynamic_cast<const tqLine*>(attached->GetParent(index).lock().get());
}

std::shared_ptr<tqItemTarget> tqDistanceMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                   const wxRect* bounds, int)
{
    return tqItemLockOf<tqDistanceMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

void tqDistanceConstraintImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawDimension(dc, zoom, item, locked->GetCategory());
}

std::shared_ptr<tqItemTarget> tqDistanceConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqDistanceConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, constraint->GetValueText());
    return std::make_shared<tqDistanceConstraintTarget>(item, subPart, request);
}

int tqDistanceConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                             bool strict)
{
    return ValidateLengthValue(doc, value, strict);
}

int ValidateLengthValue(tqDoc* doc, const SymExpression& value, bool strict)
{
    IsScalarValidator scalar;
    IsPositiveValidator positive;
    IsANumberValidator number;
    PositiveScaleValidator scale;
    ConstraintContentsValidator contents(doc);
    IsNotEquality notEquation;
    ValidatorManager manager(value);
    for (Validator* validator :
         std::initializer_list<Validator*>{&scalar, &positive, &number, &scale, &contents, &notEquation})
        manager.Add(validator);
    return manager.Check(strict);
}

void tqDistanceAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawDimension(dc, zoom, item, locked->GetCategory());
}

wxRect tqDistanceImage::DrawFormulaText(bzDC* dc, tqZoom* zoom, tqDistance& item, const RefCountPtr& formula)
{
    if (!dc || !zoom || !formula)
        return wxRect();
    DrawAttributes attributes = MakeTextStyle(&item, zoom);
    // Placed like a measured value, so the label keeps clear of the line.
    StoreLabelGeometry(item, zoom, GetItemCharWidth(dc, zoom, &item), MeasureFormulaSize(dc, formula, attributes));
    dc->shapes.SetTarget(1);
    const wxPoint at = zoom->ModelToDevicePixel(item.GetAttachPoint(0));
    return DrawFormulaAt(dc, formula, at, attributes, GetLabelFlags());
}

wxRect tqDistanceAnnotationImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                DrawAttributes&)
{
    const tqItemLockOf<tqDistanceAnnotation> annotation(item);
    return annotation ? DrawFormulaText(dc, zoom, *annotation.Get(), annotation->GetLabelObject()) : wxRect();
}

std::shared_ptr<tqItemTarget> tqDistanceAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect* bounds, int subPart)
{
    return MakeAnnotationTarget<tqDistanceAnnotation, tqDistanceAnnotationTarget>(item, bounds, subPart);
}
