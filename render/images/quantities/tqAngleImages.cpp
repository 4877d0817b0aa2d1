#include "render/images/quantities/tqAngleImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqLine.h"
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

// v turned by the angle; in device coordinates, y down, a positive angle
// turns clockwise on the screen.
s_vector Turned(const s_vector& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return s_vector(ZRReal(c * v.x.Value() - s * v.y.Value()), ZRReal(s * v.x.Value() + c * v.y.Value()));
}

s_point TurnedAbout(const s_point& p, const s_point& centre, double angle)
{
    return Plus(centre, Turned(s_vector_sub(p, centre), angle));
}

// Where two lines that do not meet are taken to cross: between the points
// they are defined by.
bool BetweenTheLines(const tqAngle& angle, s_point& point)
{
    const std::shared_ptr<tqLine> first = angle.GetLineParent(0);
    const std::shared_ptr<tqLine> second = angle.GetLineParent(1);
    s_point a(0, 0);
    s_point b(0, 0);
    if (!first || !second || !first->GetFirstPointCoordinates(a) || !second->GetFirstPointCoordinates(b))
        return false;
    point = s_point::midpoint_of(a, b);
    return true;
}

const tqLineLineAngleAttachment* AngleAttachment(const tqAngle& angle)
{
    return dynamic_cast<const tqLineLineAngleAttachment*>(angle.GetBehavior().get());
}

// The item's own selection of the mark and of the text.
tqAngle* SelectableAngle(const tqItemWeakPtr& item, tqItemPtr& keep)
{
    keep = item.lock();
    return dynamic_cast<tqAngle*>(keep.get());
}

// The in-place edit of an angle's text, opened over the drawn text and
// starting from the text shown; what is typed is read as an angle.
template <class Request>
std::shared_ptr<tqEditRequest> MakeAngleRequest(const tqItemWeakPtr& item, const wxRect* bounds,
                                                const wxString& text)
{
    auto request = std::make_shared<Request>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(text);
    request->angleValue = 1;
    return request;
}

wxBrush LineBrush(const tqItem& item)
{
    return wxBrush(item.GetDisplayProperties().GetLineColour(item.GetCategory()), wxBRUSHSTYLE_SOLID);
}
} // namespace

void tqAngleImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawAngle(dc, zoom, item, 4);
}

void tqAngleImage::DrawAngle(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int penCategory)
{
    const tqItemLockOf<tqAngle> angle(item);
    if (!dc || !dc->GetDC() || !zoom || !angle)
        return;
    const tqDCStateScope state(dc);
    const int cw = GetItemCharWidth(dc, zoom, angle.Get());
    const ZRReal radius = GetMarkRadius(dc, zoom, item);
    DrawAttributes attributes = MakeTextStyle(angle.Get(), zoom);
    attributes.mode = angle->GetCalculationMode();
    wxRect text = DrawValueText(dc, zoom, item, attributes);
    LayoutIcon(dc, angle.Get(), &text);

    const tqDisplayProperties& props = angle->GetDisplayProperties();
    if (props.GetHideSymbol(angle->GetCategory()))
        return;
    const wxPen pen = MakeScaledLinePen(props, penCategory, zoom);
    // The turned mark only stands beside the current one while the label
    // is dragged about the vertex.
    const bool turned = angle->HasOffsetAngle();
    const struct
    {
        int subPart;
        int frameMode;
        bool drawn;
    } marks[2] = {{1, turned ? 2 : 0, true}, {0, 1, turned}};
    for (const auto& mark : marks)
    {
        if (!mark.drawn)
            continue;
        dc->shapes.SetTarget(mark.subPart);
        tqAngleMarkGeometry geometry;
        if (!ComputeMarkGeometry(dc, angle.Get(), zoom, radius, geometry, mark.frameMode))
            continue;
        dc->SetPen(pen);
        // Arcs are drawn, and recorded, as outlines.
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        DrawMark(geometry, dc, angle.Get(), zoom, cw);
    }
}

ZRReal tqAngleImage::GetMarkRadius(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemPtr locked = item.lock();
    if (!zoom || !locked)
        return ZRReal(0);
    const tqDisplayProperties& props = locked->GetDisplayProperties();
    const int category = locked->GetCategory();
    const int tics = props.GetTicCount(category);
    const int style = props.GetAngleCongruenceStyle(category);
    const int cw = GetItemCharWidth(dc, zoom, locked.get());
    int pixels = 4 * cw;
    if (tics > 0 && style == 0)
        pixels += tics * cw;
    else if (tics > 0 && style == 1)
        pixels += cw;
    return zoom->PixelsToModelLength(pixels);
}

bool tqAngleImage::ComputeMarkGeometry(bzDC* dc, tqAngle* item, tqZoom* zoom, ZRReal radius,
                                       tqAngleMarkGeometry& geometry, int frameMode)
{
    if (!zoom || !item)
        return false;
    s_point p(0, 0);
    s_vector u1(1, 0);
    s_vector u2(1, 0);
    s_point meeting(0, 0);
    tqAngle::Arc arc;
    if (item->GetLinesIntersection(meeting) && item->GetArc(arc, frameMode))
    {
        p = arc.vertex;
        u1 = arc.ray1.unit();
        u2 = arc.ray2.unit();
    }
    else
    {
        // Lines that do not meet show their mark between them.
        const std::shared_ptr<tqLine> first = item->GetLineParent(0);
        const std::shared_ptr<tqLine> second = item->GetLineParent(1);
        if (!first || !second || !BetweenTheLines(*item, p))
            return false;
        u1 = first->GetDirection().unit();
        u2 = second->GetDirection().unit();
    }
    const bool reversed = !item->GetOrientation();
    const int cw = GetItemCharWidth(dc, zoom, item);
    const ZRReal legs = zoom->PixelsToModelLength(4 * cw);
    const double r0 = (legs + GetGapLength(zoom)).Value();
    double r = radius.Value();
    if (const tqLineLineAngleAttachment* attachment = AngleAttachment(*item))
        r = r0 + attachment->GetArcRadius().Value();
    r = std::max(r, r0);

    geometry.vertex = zoom->ModelToDevice(p);
    const double legLength = r + legs.Value();
    const s_point e1 = Plus(p, Times(legLength, u1));
    const s_point e2 = Plus(p, Times(legLength, u2));
    const double chord = s_point_distance(e1, e2).Value();
    geometry.leg1End = zoom->ModelToDevice(e1);
    geometry.leg2End = zoom->ModelToDevice(e2);

    const double a1 =
        zoom->DeviceVectorToModel(s_vector_sub(geometry.leg1End, geometry.vertex)).angle().Value();
    const double a2 =
        zoom->DeviceVectorToModel(s_vector_sub(geometry.leg2End, geometry.vertex)).angle().Value();
    ZRReal sweep(a2 - a1);
    sweep.NormalizeAngle();
    const double theta = sweep.Value();
    const s_vector w1 = Polar(a1);
    const s_vector w2 = Polar(a2);

    const double l = zoom->PixelsToModelLength(static_cast<int>(1.5 * cw)).Value();
    // Leg ends closer than a pixel give no direction to choose the arcs
    // by: the inside arc is drawn and the last choice is kept.
    const bool degenerate = chord < zoom->PixelsToModelLength(1).Value();
    const double delta = degenerate ? 0.0 : theta * l / chord;
    if (!degenerate)
    {
        if (reversed)
            item->SetImageFlag(false);
        else if (s_vector_dot(u1, u2).Value() < 0)
            item->SetImageFlag(false);
        else if (item->GetImageFlag() && 4 * l < chord)
            item->SetImageFlag(false);
        else if (!item->GetImageFlag() && 4 * l > chord)
            item->SetImageFlag(true);
        if (item->GetDisplayProperties().GetTicCount(item->GetCategory()) > 0)
            item->SetImageFlag(false);
    }
    if (reversed)
        r *= 0.87;

    const auto onCircle = [&](double angle) { return zoom->ModelToDevice(Plus(p, Times(r, Polar(angle)))); };
    geometry.split = item->GetImageFlag() && !degenerate;
    if (geometry.split)
    {
        // Each stub spans the angle whose arc is five character widths on
        // the screen.
        double stub = 0;
        if (r > 0)
            stub = zoom->PixelsToModelLength(5 * cw).Value() / r;
        else
        {
            r *= 1.125;
            stub = (M_PI / 2 - theta) / 2;
        }
        geometry.arcStart = onCircle(a1 - stub);
        geometry.arcEnd = onCircle(a1);
        geometry.arc2Start = onCircle(a2);
        geometry.arc2End = onCircle(a2 + stub);
        geometry.arrowRef1 = onCircle(a1 - delta);
        geometry.arrowRef2 = onCircle(a2 + delta);
    }
    else
    {
        geometry.arcStart = zoom->ModelToDevice(Plus(p, Times(r, w1)));
        geometry.arcEnd = zoom->ModelToDevice(Plus(p, Times(r, w2)));
        const double inward = theta >= 0 ? delta : -delta;
        geometry.arrowRef1 = onCircle(a1 + inward);
        geometry.arrowRef2 = onCircle(a2 - inward);
    }
    return true;
}

void tqAngleImage::DrawMark(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom* zoom,
                            int charWidth)
{
    if (!dc || !item)
        return;
    dc->DrawSegment(geometry.vertex, geometry.leg1End);
    dc->DrawSegment(geometry.vertex, geometry.leg2End);
    dc->DrawArc(geometry.arcStart, geometry.arcEnd, geometry.vertex);
    s_point tip1 = geometry.arcStart;
    s_point tip2 = geometry.arcEnd;
    if (geometry.split)
    {
        dc->DrawArc(geometry.arc2Start, geometry.arc2End, geometry.vertex);
        tip1 = geometry.arcEnd;
        tip2 = geometry.arc2Start;
    }
    const tqDisplayProperties& props = item->GetDisplayProperties();
    const int category = item->GetCategory();
    dc->SetBrush(LineBrush(*item));
    if (props.GetShowArrowheads(category))
    {
        const int length = static_cast<int>(1.5 * charWidth);
        dc->DrawArrowHead(tip1, Direction(geometry.arrowRef1, tip1), ArrowAngle, length, 1);
        dc->DrawArrowHead(tip2, Direction(geometry.arrowRef2, tip2), ArrowAngle, length, 1);
    }
    const int tics = props.GetTicCount(category);
    if (geometry.split || tics < 1)
        return;
    const int style = props.GetAngleCongruenceStyle(category);
    if (style == 0)
        DrawCongruenceArcs(geometry, dc, item, zoom, charWidth, tics);
    else if (style == 1)
        DrawCongruenceTicks(geometry, dc, item, zoom, charWidth, tics);
}

void tqAngleImage::DrawCongruenceArcs(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom*,
                                      int charWidth, int count)
{
    if (!dc || !item)
        return;
    const s_vector f = Times(charWidth, Direction(geometry.vertex, geometry.leg1End));
    const s_vector g = Times(charWidth, Direction(geometry.vertex, geometry.leg2End));
    const s_vector d1 = Direction(geometry.arrowRef1, geometry.arcStart);
    const s_vector d2 = Direction(geometry.arrowRef2, geometry.arcEnd);
    const bool arrows = item->GetDisplayProperties().GetShowArrowheads(item->GetCategory());
    const int length = static_cast<int>(1.5 * charWidth);
    s_point ends[2][2] = {{geometry.arcStart, geometry.arcEnd}, {geometry.arcStart, geometry.arcEnd}};
    int side = 0;
    for (int i = 1; i < count; ++i)
    {
        // Inside first, then outside, each pair moving on from its last arc.
        const double sign = side == 0 ? -1.0 : 1.0;
        s_point& start = ends[side][0];
        s_point& end = ends[side][1];
        start = Plus(start, Times(sign, f));
        end = Plus(end, Times(sign, g));
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawArc(start, end, geometry.vertex);
        if (arrows)
        {
            dc->SetBrush(LineBrush(*item));
            dc->DrawArrowHead(start, d1, ArrowAngle, length, 1);
            dc->DrawArrowHead(end, d2, ArrowAngle, length, 1);
        }
        side = 1 - side;
    }
}

void tqAngleImage::DrawCongruenceTicks(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom*,
                                       int charWidth, int count)
{
    if (!dc || !item || count < 1)
        return;
    const double spread = s_point_angle_at(geometry.leg1End, geometry.vertex, geometry.leg2End).Value();
    double step = spread / (count + 1);
    s_point tick(0, 0);
    if (step > 0.2)
    {
        // Strokes a fixed angle apart, the group centred in the arc.
        tick = TurnedAbout(geometry.arcEnd, geometry.vertex, (spread - 0.2 * (count - 1)) / 2);
        step = 0.2;
    }
    else
        tick = TurnedAbout(geometry.arcEnd, geometry.vertex, step);
    for (int i = 0; i < count; ++i)
    {
        const s_vector n = Times(charWidth, Direction(geometry.vertex, tick));
        dc->DrawSegment(Plus(tick, n.negated()), Plus(tick, n));
        tick = TurnedAbout(tick, geometry.vertex, step);
    }
}

s_point tqAngleImage::LabelAnchor(const tqAngle& angle)
{
    s_point meeting(0, 0);
    s_point between(0, 0);
    if (!angle.GetLinesIntersection(meeting) && BetweenTheLines(angle, between))
        return between;
    return angle.GetAttachPoint(0);
}

void tqAngleImage::StoreLabelGeometry(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqAngle& angle,
                                      const wxSize& size)
{
    angle.SetAngleLabelGap(GetMarkRadius(dc, zoom, item) + GetGapLength(zoom));
    const s_vector extent = zoom->DeviceOffsetToModel(size);
    angle.SetLabelExtent(s_vector(ZRReal(std::fabs(extent.x.Value())), ZRReal(std::fabs(extent.y.Value()))));
}

wxRect tqAngleImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                   DrawAttributes& attributes)
{
    const tqItemLockOf<tqAngle> angle(item);
    if (!dc || !zoom || !angle)
        return wxRect();
    const tqResult result = angle->GetResult();
    const int flags = GetLabelFlags();
    StoreLabelGeometry(dc, zoom, item, *angle.Get(), label.GetLabelSize(dc, result, attributes, flags));
    dc->shapes.SetTarget(2);
    return label.DrawLabelAt(dc, result, zoom->ModelToDevice(LabelAnchor(*angle.Get())), attributes, flags);
}

bool tqAngleImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour)
{
    tqItemPtr keep;
    const tqAngle* angle = SelectableAngle(item, keep);
    if (!angle)
        return false;
    const bool selected =
        (subPart == 1 && angle->IsMarkSelected()) || (subPart == 2 && angle->IsValueSelected());
    return CategoryHighlightStyle(selected ? DC_SELECTION : angle->GetHighlightCategory(), width, colour);
}

std::shared_ptr<tqItemTarget> tqAngleImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*,
                                                         int subPart)
{
    return std::make_shared<tqAngleItemTarget>(item, subPart);
}

void tqAngleAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawAngle(dc, zoom, item, locked->GetCategory());
}

wxRect tqAngleAnnotationImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                             DrawAttributes& attributes)
{
    const tqItemLockOf<tqAngleAnnotation> annotation(item);
    if (!dc || !zoom || !annotation || !annotation->GetLabelObject())
        return wxRect();
    StoreLabelGeometry(dc, zoom, item, *annotation.Get(),
                       MeasureFormulaSize(dc, annotation->GetLabelObject(), attributes));
    dc->shapes.SetTarget(2);
    return DrawFormulaAtPoint(dc, annotation->GetLabelObject(),
                              zoom->ModelToDevice(LabelAnchor(*annotation.Get())), attributes,
                              GetLabelFlags());
}

std::shared_ptr<tqItemTarget> tqAngleAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                   const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqAngleAnnotation> annotation(item);
    if (!annotation)
        return nullptr;
    return std::make_shared<tqAngleAnnotationTarget>(
        item, subPart, MakeAngleRequest<tqEditRequestAnnotation>(item, bounds, annotation->GetLabelText()));
}

void tqAngleConstraintImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawAngle(dc, zoom, item, locked->GetCategory());
}

std::shared_ptr<tqItemTarget> tqAngleConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                   const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqAngleConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    return std::make_shared<tqAngleConstraintTarget>(
        item, subPart, MakeAngleRequest<tqEditRequestSymbolic>(item, bounds, constraint->GetValueText()));
}

int tqAngleConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                          bool strict)
{
    IsScalarValidator scalar;
    IsANumberValidator number;
    ScaleValidator scale;
    ConstraintContentsValidator contents(doc);
    IsNotEquality notEquation;
    ValidatorManager manager(value);
    for (Validator* validator :
         std::initializer_list<Validator*>{&scalar, &number, &scale, &contents, &notEquation})
        manager.Add(validator);
    return manager.Check(strict);
}

std::shared_ptr<tqItemTarget> tqAngleMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                const wxRect* bounds, int subPart)
{
    if (!tqItemLockOf<tqAngleMeasure>(item))
        return nullptr;
    if (subPart == 2)
        return MakeOutputNameTarget(item, bounds);
    return tqAngleImage::CreateTarget(item, bounds, subPart);
}
