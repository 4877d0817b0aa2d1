#include "document/items/tqRelationItems.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/grelation.h"
#include "numeric/intersections.h"
#include "numeric/s_ellipse.h"

#include <wx/intl.h>

namespace
{
bool IsKind(const gobject* object, int32_t kind)
{
    return object != nullptr && object->kind_code() == kind;
}

bool IsPoint(const gobject* object)
{
    return IsKind(object, graph_kind::gpoint);
}

// The line through p whose normal is the given line's normal turned a
// quarter turn.
s_line NormalLineThrough(const s_line& line, const s_point& p)
{
    return s_line(line.normal.unit_perpendicular(), p);
}

s_vector Unit(const s_vector& v)
{
    s_vector unit = v;
    unit.normalize();
    return unit;
}

bool SameObjects(const gobject* first, const gobject* second, const RefCountPtr& a, const RefCountPtr& b)
{
    const auto* x = gobject_ptr_object(a);
    const auto* y = gobject_ptr_object(b);
    return x != nullptr && y != nullptr && ((first == x && second == y) || (first == y && second == x));
}

const edge* AsEdge(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->is_edge() ? static_cast<const edge*>(object) : nullptr;
}
} // namespace

// ---------------------------------------------------------------- incidence

tqIncidence::tqIncidence(const RefCountPtr& engineIncidence) : engineIncidence(engineIncidence) {}

bool tqIncidence::Ends(gobject*& first, gobject*& second) const
{
    const gobject* object = gobject_ptr_object(engineIncidence);
    if (!IsKind(object, graph_kind::gincidence) && !IsKind(object, graph_kind::gon_curve))
        return false;
    const auto* incidence = static_cast<const edge*>(object);
    first = incidence->first();
    second = incidence->second();
    return first != nullptr && second != nullptr;
}

RefCountPtr tqIncidence::GetPointObject() const
{
    gobject* first = nullptr;
    gobject* second = nullptr;
    if (!Ends(first, second))
        return RefCountPtr();
    if (IsPoint(first))
        return RefCountPtr(first);
    return IsPoint(second) ? RefCountPtr(second) : RefCountPtr();
}

RefCountPtr tqIncidence::GetCurveObject() const
{
    gobject* first = nullptr;
    gobject* second = nullptr;
    if (!Ends(first, second))
        return RefCountPtr();
    if (IsPoint(first))
        return IsPoint(second) ? RefCountPtr() : RefCountPtr(second);
    return RefCountPtr(first);
}

bool tqIncidence::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const
{
    const gobject* object = gobject_ptr_object(engineIncidence);
    if (!IsKind(object, graph_kind::gincidence))
        return false;
    const auto* incidence = static_cast<const edge*>(object);
    return SameObjects(incidence->first(), incidence->second(), a, b);
}

bool tqIncidence::GetPointPosition(s_point& position, ZRReal& parameter) const
{
    const RefCountPtr point = GetPointObject();
    const gobject* object = gobject_ptr_object(point);
    if (object == nullptr)
        return false;
    position = object->get_point();
    // The point's parameter on the curve, found where the curve passes
    // nearest to it.
    parameter = ZRReal(0);
    if (const gobject* curve = gobject_ptr_object(GetCurveObject()))
    {
        s_point nearest = position;
        ZRReal t(0);
        if (curve->project_point(position, nearest, t))
            parameter = t;
    }
    return true;
}

bool tqIncidence::GetTangentLine(s_line& line) const
{
    s_point position(0, 0);
    ZRReal parameter(0);
    if (!GetPointPosition(position, parameter))
        return false;
    const RefCountPtr curveHandle = GetCurveObject();
    const gobject* curve = gobject_ptr_object(curveHandle);
    if (curve == nullptr)
        return false;
    if (gobject_ptr_as_linear(curveHandle) != nullptr)
    {
        line = curve->get_line();
        return true;
    }
    if (const gcircle* circle = gobject_ptr_as_gcircle(curveHandle))
    {
        const gobject* centre = circle->centre_object();
        if (centre == nullptr)
            return false;
        const s_vector difference = s_vector_sub(position, centre->get_point());
        if (difference.length() < ZRReal(1e-8))
            return false;
        s_line tangent(difference, position);
        tangent.normalize();
        line = tangent;
        return true;
    }
    if (gobject_ptr_as_curve(curveHandle) != nullptr || IsKind(curve, graph_kind::gcentral_conic))
    {
        s_line tangent;
        if (!curve->tangent_line_at(position, parameter, tangent))
            return false;
        tangent.normalize();
        line = tangent;
        return true;
    }
    return false;
}

void tqIncidence::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqIncidence::GetTypeName() const
{
    return wxGetTranslation("incidence");
}

void tqIncidence::GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const
{
    parents.clear();
    parents.push_back(lookup.Find(GetPointObject()));
    parents.push_back(lookup.Find(GetCurveObject()));
}

tqTempIncidence::tqTempIncidence(const RefCountPtr& engineIncidence, const s_line& tangent)
    : tqIncidence(engineIncidence), tangent(tangent)
{
}

bool tqTempIncidence::GetTangentLine(s_line& line) const
{
    const RefCountPtr curve = GetCurveObject();
    if (gobject_ptr_as_curve(curve) != nullptr)
    {
        line = tangent;
        return true;
    }
    return tqIncidence::GetTangentLine(line);
}

// ----------------------------------------------------------------- tangency

tqTangency::tqTangency(const RefCountPtr& engineTangency, const tqItemWeakPtr& tangentPoint)
    : engineTangency(engineTangency), tangentPoint(tangentPoint)
{
    DisplayProperties().SetLineStyle(102);
    DisplayProperties().SetLineWidth(1);
}

gobject* tqTangency::GetTangencyObject() const
{
    gobject* object = gobject_ptr_object(engineTangency);
    if (IsKind(object, graph_kind::gtangency) || IsKind(object, graph_kind::gellipse_tangency) ||
        IsKind(object, graph_kind::gcurve_tangent))
        return object;
    return nullptr;
}

RefCountPtr tqTangency::Related(int index) const
{
    gobject* object = GetTangencyObject();
    if (object == nullptr)
        return RefCountPtr();
    if (IsKind(object, graph_kind::gcurve_tangent))
    {
        // Curve, point of contact, line.
        const auto* relation = static_cast<const grelation*>(object);
        return RefCountPtr(relation->member(index));
    }
    const auto* tangency = static_cast<const edge*>(object);
    return RefCountPtr(index == 0 ? tangency->first() : tangency->second());
}

RefCountPtr tqTangency::GetFirstObject() const
{
    return Related(0);
}

RefCountPtr tqTangency::GetSecondObject() const
{
    return IsKind(GetTangencyObject(), graph_kind::gcurve_tangent) ? Related(2) : Related(1);
}

RefCountPtr tqTangency::GetTangentPointObject() const
{
    return IsKind(GetTangencyObject(), graph_kind::gcurve_tangent) ? Related(1) : RefCountPtr();
}

bool tqTangency::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const
{
    if (GetTangencyObject() == nullptr)
        return false;
    const RefCountPtr first = GetFirstObject();
    const RefCountPtr second = GetSecondObject();
    if (!first || !second)
        return false;
    return SameObjects(gobject_ptr_object(first), gobject_ptr_object(second), a, b);
}

void tqTangency::SetPlacement(uint16_t value)
{
    placement[0] = static_cast<uint8_t>(value & 0xff);
    placement[1] = static_cast<uint8_t>(value >> 8);
}

void tqTangency::ComputeSymbolFrame(SymbolFrame& frame) const
{
    if (GetTangencyObject() == nullptr)
        return;
    const RefCountPtr a = GetFirstObject();
    const RefCountPtr b = GetSecondObject();
    const gcircle* circleA = gobject_ptr_as_gcircle(a);
    const gcircle* circleB = gobject_ptr_as_gcircle(b);
    if (circleA != nullptr && circleB != nullptr)
    {
        if (circleA->centre_object() == nullptr || circleB->centre_object() == nullptr)
            return;
        const s_point c1 = circleA->centre_object()->get_point();
        const s_point c2 = circleB->centre_object()->get_point();
        const ZRReal r1 = circleA->radius();
        const ZRReal r2 = circleB->radius();
        // Strictly bigger: on equal radii the second circle counts as the
        // bigger one.
        const bool firstBigger = r1 > r2;
        frame.firstReference = firstBigger ? c1 : c2;
        frame.secondReference = firstBigger ? c2 : c1;
        const ZRReal radius = firstBigger ? r1 : r2;
        const s_vector v = Unit(s_vector_sub(frame.secondReference, frame.firstReference));
        const s_point touching = s_vector_add(frame.firstReference, s_vector_scale_left(radius, v));
        frame.touchingPoint = touching;
        if (s_vector_dot(s_vector_sub(frame.firstReference, touching),
                         s_vector_sub(frame.secondReference, touching)) > ZRReal(0))
            frame.secondReference = touching;
        const s_vector u = firstBigger ? v : s_vector_scale_left(ZRReal(-1), v);
        frame.tangentLine = s_line(u, touching);
        frame.normalLine = NormalLineThrough(frame.tangentLine, touching);
        return;
    }
    const gobject* straightA = gobject_ptr_as_linear(a);
    const gobject* straightB = gobject_ptr_as_linear(b);
    if (circleA != nullptr || circleB != nullptr)
    {
        const gcircle* circle = circleA != nullptr ? circleA : circleB;
        const gobject* straight = circleA != nullptr ? straightB : straightA;
        if (straight == nullptr || circle->centre_object() == nullptr)
            return;
        frame.tangentLine = straight->get_line();
        frame.firstReference = circle->centre_object()->get_point();
        const s_point touching = s_point_project_onto_line(frame.firstReference, frame.tangentLine);
        frame.touchingPoint = touching;
        frame.secondReference = touching;
        frame.normalLine = NormalLineThrough(frame.tangentLine, touching);
        return;
    }
    if (gobject_ptr_as_curve(a) != nullptr || gobject_ptr_as_curve(b) != nullptr)
    {
        // A curve tangent: its line and its point of contact.
        if (const gobject* line = gobject_ptr_object(Related(2)))
            frame.tangentLine = line->get_line();
        if (const gobject* point = gobject_ptr_object(Related(1)))
            frame.touchingPoint = point->get_point();
    }
    else if (IsKind(gobject_ptr_object(a), graph_kind::gcentral_conic) ||
             IsKind(gobject_ptr_object(b), graph_kind::gcentral_conic))
    {
        const bool firstStraight = straightA != nullptr;
        const gobject* straight = firstStraight ? straightA : straightB;
        const gobject* conic = gobject_ptr_object(firstStraight ? b : a);
        if (straight != nullptr)
            frame.tangentLine = straight->get_line();
        const s_ellipse value = conic->get_conic();
        s_point f1(0, 0);
        s_point f2(0, 0);
        value.foci(f1, f2);
        s_line tangent = frame.tangentLine;
        tangent.normalize();
        int parallel = 0;
        if (value.conicType == s_ellipse::ellipse || value.conicType == s_ellipse::hyperbola)
        {
            const s_point reflected = s_point_reflect_in_line(f1, tangent);
            s_vector direction = s_vector_sub(f2, reflected);
            s_line joining = direction.length() == ZRReal(0)
                                 ? s_line(1, 0, 0)
                                 : s_line(direction.unit_perpendicular(), reflected);
            frame.touchingPoint = s_line_intersect(tangent, joining, parallel, frame.touchingPoint);
        }
        else if (value.conicType == s_ellipse::parabola)
        {
            // foci() gives the vertex and the focus of a parabola.
            const s_point reflected = s_point_reflect_in_line(f2, tangent);
            const s_vector axis = s_vector_sub(f2, f1);
            const s_line parallelToAxis(axis.unit_perpendicular(), reflected);
            frame.touchingPoint = s_line_intersect(tangent, parallelToAxis, parallel, frame.touchingPoint);
        }
    }
    const s_point touching = frame.touchingPoint;
    frame.normalLine = NormalLineThrough(frame.tangentLine, touching);
    s_line normal = frame.normalLine;
    normal.normalize();
    const s_point foot = s_point_project_onto_line(frame.firstReference, normal);
    frame.firstReference = s_vector_sub(touching, Unit(s_vector_sub(touching, foot)));
    frame.secondReference = touching;
}

void tqTangency::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqTangency::GetTypeName() const
{
    return wxGetTranslation("tangency");
}

void tqTangency::GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const
{
    parents.clear();
    parents.push_back(lookup.Find(GetFirstObject()));
    parents.push_back(lookup.Find(GetSecondObject()));
}

// ------------------------------------------------------------ perpendicular

tqPerpendicular::tqPerpendicular(const tqItemWeakPtr& firstLine, const tqItemWeakPtr& secondLine)
    : firstLine(firstLine), secondLine(secondLine)
{
    DisplayProperties().SetLineStyle(100);
    DisplayProperties().SetLineWidth(1);
}

std::shared_ptr<tqLine> tqPerpendicular::GetFirstLine() const
{
    return std::dynamic_pointer_cast<tqLine>(firstLine.lock());
}

std::shared_ptr<tqLine> tqPerpendicular::GetSecondLine() const
{
    return std::dynamic_pointer_cast<tqLine>(secondLine.lock());
}

void tqPerpendicular::SetPlacement(uint16_t value)
{
    placement[0] = static_cast<uint8_t>(value & 0xff);
    placement[1] = static_cast<uint8_t>(value >> 8);
}

void tqPerpendicular::GetParentItems(std::vector<tqItemWeakPtr>& parents) const
{
    parents = {firstLine, secondLine};
}

wxString tqPerpendicular::GetTypeName() const
{
    return wxGetTranslation("perpendicular");
}

tqPerpendicularConstraint::tqPerpendicularConstraint(const RefCountPtr& engineConstraint,
                                                     const tqItemWeakPtr& firstLine,
                                                     const tqItemWeakPtr& secondLine)
    : tqPerpendicular(firstLine, secondLine), engineConstraint(engineConstraint)
{
}

bool tqPerpendicularConstraint::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const
{
    const edge* angle = AsEdge(engineConstraint);
    return angle != nullptr && angle->kind_code() == graph_kind::gangle &&
           SameObjects(angle->first(), angle->second(), a, b);
}

void tqPerpendicularConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPerpendicularConstraint::GetTypeName() const
{
    return wxGetTranslation("perpendicular constraint");
}

tqPerpendicularAnnotation::tqPerpendicularAnnotation(const tqItemWeakPtr& firstLine,
                                                     const tqItemWeakPtr& secondLine)
    : tqPerpendicular(firstLine, secondLine)
{
}

bool tqPerpendicularAnnotation::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const
{
    const tqItemPtr first = GetFirstLineRef().lock();
    const tqItemPtr second = GetSecondLineRef().lock();
    if (!first || !second)
        return false;
    return SameObjects(gobject_ptr_object(first->GetEngineObject()),
                       gobject_ptr_object(second->GetEngineObject()), a, b);
}

void tqPerpendicularAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqPerpendicularAnnotation::SetSelected(bool value)
{
    selected = value;
    return true;
}

wxString tqPerpendicularAnnotation::GetTypeName() const
{
    return wxGetTranslation("perpendicular annotation");
}

// ------------------------------------------------ midpoint and bisector

tqThreeObjectRelation::tqThreeObjectRelation(const RefCountPtr& engineObject, int32_t engineKind)
    : engineObject(engineObject), engineKind(engineKind)
{
}

RefCountPtr tqThreeObjectRelation::Member(int index) const
{
    const gobject* object = gobject_ptr_object(engineObject);
    if (!IsKind(object, engineKind))
        return RefCountPtr();
    return RefCountPtr(static_cast<const grelation*>(object)->member(index));
}

RefCountPtr tqThreeObjectRelation::GetEndObjectA() const
{
    return Member(0);
}

RefCountPtr tqThreeObjectRelation::GetEndObjectB() const
{
    return Member(1);
}

RefCountPtr tqThreeObjectRelation::GetThirdObject() const
{
    return Member(2);
}

bool tqThreeObjectRelation::JoinsObjects(const RefCountPtr& a, const RefCountPtr& b,
                                         const RefCountPtr& c) const
{
    if (!IsKind(gobject_ptr_object(engineObject), engineKind) || !a || !b)
        return false;
    if (c && c.Get() != GetThirdObject().Get())
        return false;
    return SameObjects(gobject_ptr_object(GetEndObjectA()), gobject_ptr_object(GetEndObjectB()), a, b);
}

void tqThreeObjectRelation::GetParentItems(std::vector<tqItemWeakPtr>& parents,
                                           tqItem::ItemLookup& lookup) const
{
    parents.clear();
    parents.push_back(lookup.Find(GetEndObjectA()));
    parents.push_back(lookup.Find(GetEndObjectB()));
    parents.push_back(lookup.Find(GetThirdObject()));
}

tqMidpointConstraint::tqMidpointConstraint(const RefCountPtr& engineObject)
    : tqThreeObjectRelation(engineObject, graph_kind::gmidpoint)
{
}

void tqMidpointConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqMidpointConstraint::GetTypeName() const
{
    return wxGetTranslation("midpoint");
}

tqPerpendicularBisectorConstraint::tqPerpendicularBisectorConstraint(const RefCountPtr& engineObject)
    : tqThreeObjectRelation(engineObject, graph_kind::gperpendicular_bisector)
{
}

void tqPerpendicularBisectorConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPerpendicularBisectorConstraint::GetTypeName() const
{
    return wxGetTranslation("perpendicular bisector");
}
