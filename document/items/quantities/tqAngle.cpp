#include "document/items/quantities/tqAngle.h"

#include "document/items/tqLine.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbisector.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
ZRReal Normalized(ZRReal angle)
{
    angle.NormalizeAngle();
    return angle;
}

double PolarAngle(const s_vector& v)
{
    return std::atan2(v.y.Value(), v.x.Value());
}

s_vector Turned(const s_vector& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return s_vector(ZRReal(c * v.x.Value() - s * v.y.Value()), ZRReal(s * v.x.Value() + c * v.y.Value()));
}

// Whether the line item extends from the vertex in the ray's direction:
// an infinite line always, a segment or vector when the vertex lies
// between its ends or the ray points towards its far end.
bool LineExtendsAlong(const tqLine& line, const s_point& vertex, const s_vector& ray)
{
    s_point first(0, 0);
    s_point second(0, 0);
    if (!line.GetFirstPointCoordinates(first) || !line.GetSecondPointCoordinates(second))
        return true;
    if (line.LocatePointAlong(vertex, 1e-8) == tqLine::BetweenEnds)
        return true;
    const s_vector toFirst = s_vector_sub(first, vertex);
    const s_vector toSecond = s_vector_sub(second, vertex);
    const s_vector far = toFirst.length().Value() > toSecond.length().Value() ? toFirst : toSecond;
    return s_vector_dot(ray, far).Value() > 0;
}

// The style new angle annotations start with in this run.
struct AnnotationStyle
{
    int ticCount = 1;
    int congruenceStyle = 0;
    bool showArrowheads = true;
};

AnnotationStyle& RememberedStyle()
{
    static AnnotationStyle style;
    return style;
}
} // namespace

tqAngle::tqAngle(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    SetParent(first, 0);
    SetParent(second, 1);
    SetBehavior(std::make_shared<tqLineLineAngleAttachment>(quadrant));
}

void tqAngle::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqRememberedSelection::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS) | PropertySelector(DP_HIDE_SYMBOL) |
             PropertySelector(DP_SHOW_ARROWHEADS);
}

wxString tqAngle::GetTypeName() const
{
    return wxGetTranslation("angle");
}

void tqAngle::MoveFromTo(const s_point& from, const s_point& to, int count)
{
    if (count != 1)
        return;
    if (GetRawSelection())
        SetUserSelection(false);
    else if (GetUserSelection())
        DragLabel(from, to);
    else
        return;
    Move(s_vector_sub(to, from), count);
}

void tqAngle::OnNotify(int count)
{
    if (count != 1)
        return;
    if (!GetRawSelection())
    {
        if (!GetUserSelection())
            return;
        CheckQuadrantFromLabel();
        // The drag of the label ends the user's selection, of its text too.
        SetUserSelection(false);
        SetValueSelected(false);
    }
    tqRememberedSelection::OnNotify(count);
}

tqLineLineAngleAttachment* tqAngle::Attachment() const
{
    return dynamic_cast<tqLineLineAngleAttachment*>(GetBehavior().get());
}

bzAngleQuadrant tqAngle::GetQuadrant() const
{
    const tqLineLineAngleAttachment* attachment = Attachment();
    return attachment ? attachment->GetQuadrant() : bzAngleQuadrant();
}

bzAngleQuadrant tqAngle::GetQuadrantFor(const RefCountPtr& p, const RefCountPtr& q) const
{
    bzAngleQuadrant quadrant = GetQuadrant();
    const RefCountPtr first = GetLineEngineObject(0);
    const RefCountPtr second = GetLineEngineObject(1);
    if (second && first && p.Get() == second.Get() && q.Get() == first.Get())
        std::swap(quadrant.firstDirection, quadrant.secondDirection);
    return quadrant;
}

bool tqAngle::JoinsLines(const RefCountPtr& p, const RefCountPtr& q) const
{
    const RefCountPtr first = GetLineEngineObject(0);
    const RefCountPtr second = GetLineEngineObject(1);
    if (!first || !second)
        return false;
    return (first.Get() == p.Get() && second.Get() == q.Get()) ||
           (first.Get() == q.Get() && second.Get() == p.Get());
}

bool tqAngle::IsEquivalentAngle(const bzAngleQuadrant& quadrant, const RefCountPtr& p,
                                const RefCountPtr& q) const
{
    return GetQuadrantFor(p, q) == quadrant && JoinsLines(p, q);
}

std::shared_ptr<tqLine> tqAngle::GetLineParent(int index) const
{
    return std::dynamic_pointer_cast<tqLine>(GetParent(index).lock());
}

RefCountPtr tqAngle::GetLineEngineObject(int index) const
{
    const std::shared_ptr<tqLine> line = GetLineParent(index);
    return line ? line->GetEngineObject() : RefCountPtr();
}

bool tqAngle::GetOrientation() const
{
    const tqLineLineAngleAttachment* attachment = Attachment();
    return attachment ? attachment->GetOrientation() : true;
}

void tqAngle::SetOrientation(bool orientation)
{
    if (tqLineLineAngleAttachment* attachment = Attachment())
        attachment->SetOrientation(orientation);
}

void tqAngle::SetArcRadius(ZRReal radius)
{
    if (tqLineLineAngleAttachment* attachment = Attachment())
        attachment->SetArcRadius(radius);
}

bool tqAngle::GetLabelPlace(ZRReal& angleOffset, ZRReal& radius) const
{
    const tqLineLineAngleAttachment* attachment = Attachment();
    if (attachment == nullptr)
        return false;
    angleOffset = attachment->GetAngleOffset();
    radius = attachment->GetRadius();
    return true;
}

void tqAngle::SetLabelPlace(ZRReal angleOffset, ZRReal radius)
{
    tqLineLineAngleAttachment* attachment = Attachment();
    if (attachment == nullptr)
        return;
    attachment->SetAngleOffset(angleOffset);
    attachment->SetRadius(radius);
    attachment->SetExtraRadius(ZRReal(0));
}

bzAngleQuadrant tqAngle::NearestQuadrant(const tqLineLineAngleAttachment::AngleFrame& frame, ZRReal& t) const
{
    const bzAngleQuadrant current = GetQuadrant();
    t = Normalized(t);
    if (std::fabs(t.Value()) <= M_PI / 4)
        return current;
    const ZRReal currentOffset = current.AngleOffset(frame.line0, frame.line1);
    const ZRReal target = Normalized(currentOffset + t);
    bzAngleQuadrant chosen = current;
    double best = 2 * M_PI;
    // In this order, the first one wins a tie.
    for (int i = 0; i < 4; ++i)
    {
        const bzAngleQuadrant candidate((i & 1) != 0, (i & 2) != 0);
        const double difference =
            std::fabs(Normalized(candidate.AngleOffset(frame.line0, frame.line1) - target).Value());
        if (difference < best)
        {
            best = difference;
            chosen = candidate;
        }
    }
    t = t - (chosen.AngleOffset(frame.line0, frame.line1) - currentOffset);
    return chosen;
}

bool tqAngle::GetArc(Arc& arc, int mode) const
{
    const tqLineLineAngleAttachment* attachment = Attachment();
    if (attachment == nullptr)
        return false;
    ZRReal labelAngle(0);
    bzAngleQuadrant quadrant = attachment->GetQuadrant();
    if (mode == 1 || mode == 2)
        labelAngle = pendingLabelAngle;
    if (mode == 2)
    {
        tqLineLineAngleAttachment::AngleFrame current;
        if (!attachment->GetAngleFrame(*this, current))
            return false;
        quadrant = NearestQuadrant(current, labelAngle);
        labelAngle = ZRReal(0);
    }
    tqLineLineAngleAttachment::AngleFrame frame;
    if (!attachment->GetAngleFrameFor(*this, quadrant, frame))
        return false;
    arc.vertex = frame.vertex;
    arc.ray1 = frame.ray1;
    arc.ray2 = frame.ray2;
    if (std::fabs(labelAngle.Value()) > 1e-8)
    {
        arc.ray1 = Turned(arc.ray1, labelAngle.Value());
        arc.ray2 = Turned(arc.ray2, labelAngle.Value());
    }
    if (!attachment->GetOrientation())
        std::swap(arc.ray1, arc.ray2);
    return true;
}

bool tqAngle::GetNumericAngle(ZRReal& value) const
{
    Arc arc;
    if (!GetArc(arc, 0))
        return false;
    ZRReal angle(PolarAngle(arc.ray2) - PolarAngle(arc.ray1));
    angle.NormalizeAngle2Pi();
    if (angle.Value() >= 2 * M_PI)
        angle = ZRReal(0);
    value = angle;
    return true;
}

bool tqAngle::GetLinesIntersection(s_point& point) const
{
    const std::shared_ptr<tqLine> first = GetLineParent(0);
    const std::shared_ptr<tqLine> second = GetLineParent(1);
    return first && second && first->IntersectWith(*second, point);
}

bool tqAngle::GetPendingQuadrant(bzAngleQuadrant& quadrant) const
{
    if (pendingSet)
        quadrant = pendingQuadrant;
    return pendingSet;
}

void tqAngle::SetPendingQuadrant(const bzAngleQuadrant& quadrant)
{
    pendingQuadrant = quadrant;
    pendingSet = true;
}

bool tqAngle::ApplyPendingQuadrant(bool apply)
{
    if (apply && pendingSet)
        if (tqLineLineAngleAttachment* attachment = Attachment())
            attachment->SetQuadrant(s_line(), s_line(), pendingQuadrant, false);
    pendingSet = false;
    return apply ? InvalidateResult() : false;
}

void tqAngle::CheckQuadrantFromLabel()
{
    ZRReal t = pendingLabelAngle;
    pendingLabelAngle = ZRReal(0);
    const tqLineLineAngleAttachment* attachment = Attachment();
    tqLineLineAngleAttachment::AngleFrame frame;
    if (attachment == nullptr || !attachment->GetAngleFrame(*this, frame))
        return;
    const bzAngleQuadrant nearest = NearestQuadrant(frame, t);
    if (!(nearest == GetQuadrant()))
        SetPendingQuadrant(nearest);
}

void tqAngle::DragLabel(const s_point& from, const s_point& to)
{
    Arc arc;
    GetArc(arc, 0);
    SetLabelDistance(s_vector_sub(to, arc.vertex).length());
    const tqLineLineAngleAttachment* attachment = Attachment();
    tqLineLineAngleAttachment::AngleFrame frame;
    if (attachment == nullptr || !attachment->GetAngleFrame(*this, frame))
        return;
    const ZRReal turn(PolarAngle(s_vector_sub(to, arc.vertex)) - PolarAngle(s_vector_sub(from, arc.vertex)));
    pendingLabelAngle = pendingLabelAngle + Normalized(turn);
}

void tqAngle::SetLabelDistance(ZRReal distance)
{
    labelDistance = distance;
    labelDistanceSet = true;
}

void tqAngle::SetQuadrant(const bzAngleQuadrant& quadrant)
{
    tqLineLineAngleAttachment* attachment = Attachment();
    tqLineLineAngleAttachment::AngleFrame frame;
    if (attachment == nullptr || !attachment->GetAngleFrame(*this, frame))
        return;
    attachment->SetQuadrant(frame.line0, frame.line1, quadrant, true);
}

bool tqAngle::QuadrantFitsLines(const tqLine& first, const tqLine& second, const s_point& vertex,
                                const bzAngleQuadrant& quadrant)
{
    int firstSign = 1;
    int secondSign = 1;
    quadrant.GetSigns(firstSign, secondSign);
    const s_vector firstRay =
        s_vector_scale(bzAngleQuadrant::Direction(first.GetNumericLine()), ZRReal(firstSign));
    const s_vector secondRay =
        s_vector_scale(bzAngleQuadrant::Direction(second.GetNumericLine()), ZRReal(secondSign));
    return LineExtendsAlong(first, vertex, firstRay) && LineExtendsAlong(second, vertex, secondRay);
}

void tqAngle::AngularDistanceToQuadrant(ZRReal& value, const tqLine& first, const tqLine& second,
                                        const bzAngleQuadrant& quadrant, const s_point& point) const
{
    const tqLineLineAngleAttachment* attachment = Attachment();
    tqLineLineAngleAttachment::AngleFrame frame;
    if (attachment == nullptr || !attachment->GetAngleFrameFor(*this, quadrant, frame))
    {
        value = ZRReal(2 * M_PI);
        return;
    }
    const ZRReal towards(PolarAngle(s_vector_sub(point, frame.vertex)));
    double distance = std::fabs(Normalized(towards - frame.bisectorAngle).Value());
    if (!QuadrantFitsLines(first, second, frame.vertex, quadrant))
        distance += M_PI;
    value = ZRReal(distance);
}

bool tqAngle::ComputeLineSigns(int& first, int& second) const
{
    const std::shared_ptr<tqLine> a = GetLineParent(0);
    const std::shared_ptr<tqLine> b = GetLineParent(1);
    if (!a || !b || !a->GetEngineObject() || !b->GetEngineObject())
        return false;
    GetQuadrant().GetLineSides(a->GetNumericLine(), b->GetNumericLine(), first, second);
    first = first < 1 ? -1 : 1;
    second = second < 1 ? -1 : 1;
    return true;
}

tqAngleConstraint::tqAngleConstraint(const bzAngleQuadrant& quadrant, const RefCountPtr& edge,
                                     const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                     const tqValueObjectPtr& value)
    : tqQuantityConstraint(edge, value, quadrant, first, second)
{
}

void tqAngleConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqAngleConstraint::SetRawSelection(bool on)
{
    tqItem::SetSelected(on);
}

bool tqAngleConstraint::GetRawSelection() const
{
    return tqItem::IsSelected();
}

bool tqAngleConstraint::EdgeOrientationFor(const bzAngleQuadrant& quadrant, bool& halfTurn,
                                           bool& counterclockwise) const
{
    const auto* angle = dynamic_cast<const gangle*>(gobject_ptr_object(GetEngineObject()));
    if (angle == nullptr || gobject_ptr_as_linear(RefCountPtr(angle->first())) == nullptr ||
        gobject_ptr_as_linear(RefCountPtr(angle->second())) == nullptr)
        return false;
    const s_line first = angle->first()->get_line();
    const s_line second = angle->second()->get_line();
    if (std::fabs(s_vector_cross(first.normal, second.normal).Value()) < 1e-8)
        return false;
    // The bits the engine gives an angle edge that opens on these sides.
    int firstSide = 1;
    int secondSide = 1;
    quadrant.GetLineSides(first, second, firstSide, secondSide);
    halfTurn = firstSide * secondSide > 0;
    counterclockwise =
        s_vector_cross(angle->first()->get_vector(), angle->second()->get_vector()).Value() > 0;
    if (halfTurn)
        counterclockwise = !counterclockwise;
    return true;
}

bool tqAngleConstraint::MatchesEdgeOrientation() const
{
    bool halfTurn = false;
    bool counterclockwise = false;
    if (!EdgeOrientationFor(GetQuadrant(), halfTurn, counterclockwise))
        return false;
    const uint8_t bits = dynamic_cast<const gangle*>(gobject_ptr_object(GetEngineObject()))->orientation();
    return ((bits & gangle::HalfTurnBit) != 0) == halfTurn &&
           ((bits & gangle::CounterclockwiseBit) != 0) == counterclockwise;
}

bool tqAngleConstraint::OrientEdge(const bzAngleQuadrant& quadrant)
{
    bool halfTurn = false;
    bool counterclockwise = false;
    if (!EdgeOrientationFor(quadrant, halfTurn, counterclockwise))
        return false;
    dynamic_cast<gangle*>(gobject_ptr_object(GetEngineObject()))->set_orientation(halfTurn, counterclockwise);
    return true;
}

tqAngleMeasure::tqAngleMeasure(const tqAngleMeasureRecord& record)
    : tqQuantityMeasure(record, record.quadrant, record.first, record.second)
{
}

void tqAngleMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqAngleMeasure::InvalidateResult()
{
    SetRestartRequested(true);
    return true;
}

ZRReal tqAngleMeasure::GetNumericValue() const
{
    ZRReal value(0);
    return GetNumericAngle(value) ? value : ZRReal(0);
}

bool tqAngleMeasure::NeedsEvaluation()
{
    return tqQuantityMeasure::NeedsEvaluation() || LineSignsChanged();
}

bool tqAngleMeasure::LineSignsChanged() const
{
    int first = 0;
    int second = 0;
    if (GetCalculationMode() != 0 || !ComputeLineSigns(first, second))
        return false;
    return (firstSign != 0 && firstSign != first) || (secondSign != 0 && secondSign != second);
}

bool tqAngleMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    int first = 0;
    int second = 0;
    if (!ComputeLineSigns(first, second))
        return false;
    value = tqValueObjectPtr(SymExpression(facade.MeasureAngle(GetLineEngineObject(0), GetLineEngineObject(1),
                                                               first, second, false)),
                             0);
    firstSign = first;
    secondSign = second;
    return true;
}

tqAngleAnnotation::tqAngleAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, const RefCountPtr& labelObject)
    : tqQuantityAnnotation(labelObject, quadrant, first, second)
{
    tqDisplayProperties properties = GetDisplayProperties();
    const AnnotationStyle& style = RememberedStyle();
    properties.SetTicCount(style.ticCount);
    properties.SetAngleCongruenceStyle(style.congruenceStyle);
    properties.SetShowArrowheads(style.showArrowheads);
    SetDisplayProperties(properties);
}

void tqAngleAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqAngleAnnotation::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantityAnnotation::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_TIC_COUNT) | PropertySelector(DP_ANGLE_CONGRUENCE_STYLE);
}

void tqAngleAnnotation::RememberStyle(const tqDisplayProperties& properties)
{
    AnnotationStyle& style = RememberedStyle();
    style.ticCount = properties.GetTicCount(GetCategory());
    style.congruenceStyle = properties.GetAngleCongruenceStyle(GetCategory());
    style.showArrowheads = properties.GetShowArrowheads(GetCategory());
}

void tqAngleAnnotation::ForgetRememberedStyle()
{
    RememberedStyle() = AnnotationStyle();
}

tqAngleBisectorConstraint::tqAngleBisectorConstraint(const RefCountPtr& engineObject)
    : engineObject(engineObject)
{
}

void tqAngleBisectorConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqAngleBisectorConstraint::GetTypeName() const
{
    return wxGetTranslation("angle bisector");
}

RefCountPtr tqAngleBisectorConstraint::Member(int index) const
{
    const auto* bisector = dynamic_cast<const gangle_bisector*>(gobject_ptr_object(engineObject));
    return bisector ? RefCountPtr(bisector->member(index)) : RefCountPtr();
}

RefCountPtr tqAngleBisectorConstraint::GetSideLine1() const
{
    return Member(0);
}

RefCountPtr tqAngleBisectorConstraint::GetSideLine2() const
{
    return Member(1);
}

RefCountPtr tqAngleBisectorConstraint::GetBisectorLine() const
{
    return Member(2);
}

bzAngleQuadrant tqAngleBisectorConstraint::GetQuadrant() const
{
    bzAngleQuadrant quadrant;
    const auto* bisector = dynamic_cast<const gangle_bisector*>(gobject_ptr_object(engineObject));
    if (bisector != nullptr)
        quadrant.SetFromLineSides(bisector->member(0)->get_line(), bisector->member(1)->get_line(),
                                  bisector->first_sign(), bisector->second_sign());
    return quadrant;
}

bool tqAngleBisectorConstraint::JoinsLines(const RefCountPtr& p, const RefCountPtr& q,
                                           const RefCountPtr& r) const
{
    const RefCountPtr first = GetSideLine1();
    const RefCountPtr second = GetSideLine2();
    if (!first || !p || !q)
        return false;
    if (r && r.Get() != GetBisectorLine().Get())
        return false;
    return (first.Get() == p.Get() && second.Get() == q.Get()) ||
           (first.Get() == q.Get() && second.Get() == p.Get());
}

bool tqAngleBisectorConstraint::IsEquivalentBisector(const RefCountPtr& p, const RefCountPtr& q,
                                                     const bzAngleQuadrant& quadrant,
                                                     const RefCountPtr& r) const
{
    const bzAngleQuadrant own = GetQuadrant();
    const bzAngleQuadrant opposite(!quadrant.firstDirection, !quadrant.secondDirection);
    return (own == quadrant || own == opposite) && JoinsLines(p, q, r);
}

void tqAngleBisectorConstraint::GetParentItems(std::vector<tqItemWeakPtr>& parents,
                                               tqItem::ItemLookup& lookup) const
{
    parents.clear();
    parents.push_back(lookup.Find(GetSideLine1()));
    parents.push_back(lookup.Find(GetSideLine2()));
}
