#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/scalar/AngleScalar.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/simplify/SearchFunctionals.h"
#include "geometry/angles/angle_constraint_engine.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymMeasures.h"

#include <cmath>
#include <memory>
#include <numbers>

// Measurements: exact expressions of distances, angles, coordinates,
// slopes, directions, radii, areas, perimeters and equations, built from the
// objects' exact values and from the facts the exact constructions recorded.

namespace
{
bool IsCircleKind(int32_t kind)
{
    return kind == graph_kind::gbasic_circle || kind == graph_kind::gcircle;
}

bool IsLineKind(int32_t kind)
{
    return kind == graph_kind::gline || kind == graph_kind::gsegment || kind == graph_kind::gvector;
}

SymVector UnitPolar(const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

// The direction vector (b, -a) of the line with coefficient vector (a, b).
SymVector DirectionOf(const SymLine& line)
{
    return line.CoefficientVector().Perpendicular().Negated();
}

SymScalar Reevaluated(SymScalar value)
{
    value.Reevaluate();
    return value;
}

SymScalar Number(const ZRReal& value)
{
    return SymScalar(value);
}

// The exact line of the object, or the drawn one with numbers as its
// coefficients.
SymLine LineOf(const gobject& object, const SymBasicGeomObj& value, bool exact)
{
    if (exact)
        return value.GetLine();
    const s_line drawn = object.get_line();
    return SymLine::ConstructFromCoefficients(Number(drawn.normal.x), Number(drawn.normal.y),
                                              Number(drawn.constant), false);
}

// The exact circle of the object, or the drawn one.
SymCircle CircleOf(const gobject& object, const SymBasicGeomObj& value, bool exact)
{
    if (exact)
        return value.GetCircle();
    const s_circle drawn = object.get_circle();
    const s_point centre = drawn.get_centre();
    return SymCircle(SymVector(Number(centre.x), Number(centre.y)), Number(drawn.radius));
}

// The recorded direction constraint of the line, when it is in the form
// asked for (slope or angle).
const SymDirection* RecordedDirection(const ConstructionFormulas& formulas, gobject* line, bool slope_form)
{
    const auto* direction = dynamic_cast<const SymDirection*>(formulas.FindDirection(line));
    return direction && direction->is_slope_form() == slope_form ? direction : nullptr;
}
} // namespace

namespace
{
// No whole number of half turns brings an infinite or undefined angle into
// range.
bool IsFiniteAngle(const ZRReal& theta)
{
    return theta.IsFinite() && std::isfinite(theta.Value());
}
} // namespace

SymScalar NormalisedAngle(const SymScalar& theta)
{
    const ZRReal value = theta.Value();
    if (!IsFiniteAngle(value) || (value.Value() >= 0 && value.Value() <= std::numbers::pi))
        return theta;
    // One step by the whole number of half turns, whatever the size.
    const double turns = std::floor(value.Value() / std::numbers::pi);
    if (turns == -1)
        return theta + SymScalar::Pi();
    if (turns == 1)
        return theta - SymScalar::Pi();
    return theta - SymScalar(ZRReal(turns)) * SymScalar::Pi();
}

ZRReal NormalisedAngleValue(const ZRReal& theta)
{
    if (!IsFiniteAngle(theta) || (theta.Value() >= 0 && theta.Value() <= std::numbers::pi))
        return theta;
    return ZRReal(theta.Value() - std::floor(theta.Value() / std::numbers::pi) * std::numbers::pi);
}

SymScalar EngineFacade::Finished(SymScalar value)
{
    value.Unshare();
    SymScalar out;
    return PerformAndEvaluate(out, value);
}

SymScalar EngineFacade::MeasureDistance(const RefCountPtr& a, const RefCountPtr& b)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return SymScalar();
    if (second->kind_code() < first->kind_code())
        return MeasureDistance(b, a);
    SymScalar d;
    if (edge* recorded = formulas.FindDistance(first, second))
    {
        d = ConstructionFormulas::ConstraintValue(*recorded);
        if (first->kind_code() == graph_kind::gpoint && IsLineKind(second->kind_code()))
        {
            d = Reevaluated(d);
            if (d.Value() < ZRReal(0))
                d = -d;
        }
    }
    else if (IsCircleKind(first->kind_code()) && second->kind_code() == graph_kind::gpoint)
    {
        const SymBasicGeomObj* circle = SymBasicGeomObj::FromGobject(first);
        const SymBasicGeomObj* point = SymBasicGeomObj::FromGobject(second);
        if (circle && point)
            d = SymPoint_Distance(circle->GetPoint(), point->GetPoint()) - circle->GetRadius();
    }
    else if (first->kind_code() == graph_kind::gpoint)
        d = DistanceFromPoint(first, second);
    formulas.SetReferenceAngleFrom(d);
    return Finished(d);
}

SymScalar EngineFacade::DistanceFromPoint(gobject* point, gobject* other)
{
    if (other->kind_code() == graph_kind::gpoint)
        return PointToPointDistance(point, other);
    const SymBasicGeomObj* p = SymBasicGeomObj::FromGobject(point);
    const SymBasicGeomObj* line = SymBasicGeomObj::FromGobject(other);
    if (!IsLineKind(other->kind_code()) || !p || !line)
        return SymScalar();
    return fabs(Reevaluated(SignedDistance(p->GetPoint(), line->GetLine())));
}

SymScalar EngineFacade::PointToPointDistance(gobject* a, gobject* b)
{
    const SymBasicGeomObj* first = SymBasicGeomObj::FromGobject(a);
    const SymBasicGeomObj* second = SymBasicGeomObj::FromGobject(b);
    if (!first || !second)
        return SymScalar();
    const SymScalar plain = SymPoint_Distance(first->GetPoint(), second->GetPoint());
    const edge* direction = formulas.FindAngleBetween(a, b);
    if (!direction)
        return plain;
    // Along a recorded direction the projection onto it is often far
    // shorter than the root of the squared differences.
    const SymVector u = UnitPolar(ConstructionFormulas::ConstraintValue(*direction));
    SymScalar projection = Dot(u, SymVector_Subtract(second->GetPoint(), first->GetPoint()));
    projection.ResolveNode();
    return SymScalar(new EitherOrRValue(fabs(projection), plain));
}

ZRReal EngineFacade::MeasureDistanceNumeric(const RefCountPtr& a, const RefCountPtr& b) const
{
    const gobject* first = LiveObject(a);
    const gobject* second = LiveObject(b);
    if (!first || !second)
        return ZRReal(0);
    if (second->kind_code() < first->kind_code())
        return MeasureDistanceNumeric(b, a);
    if (IsCircleKind(first->kind_code()) && second->kind_code() == graph_kind::gpoint)
    {
        const s_circle circle = first->get_circle();
        return s_point_distance(second->get_point(), circle.get_centre()) - circle.radius;
    }
    if (first->kind_code() != graph_kind::gpoint)
        return ZRReal(0);
    if (second->kind_code() == graph_kind::gpoint)
        return s_point_distance(first->get_point(), second->get_point());
    if (!IsLineKind(second->kind_code()))
        return ZRReal(0);
    const s_line line = second->get_line();
    return ZRRealPair_ratio(fabs(s_line_evaluate(first->get_point(), line)), line.normal.length());
}

SymScalar EngineFacade::DirectAngle(gobject* a, gobject* b) const
{
    const SymBasicGeomObj* first = SymBasicGeomObj::FromGobject(a);
    const SymBasicGeomObj* second = SymBasicGeomObj::FromGobject(b);
    if (!first || !second)
        return SymScalar();
    if (a->kind_code() == graph_kind::gvector && b->kind_code() == graph_kind::gvector)
        return AngleBetween(first->GetVector(), second->GetVector());
    return Angle(first->GetLine(), second->GetLine());
}

bool EngineFacade::ChasedAngle(gobject* a, gobject* b, SymScalar& angle)
{
    // One engine per request: it is filled from the graph as it stands now.
    angle_constraint_engine chaser(&formulas);
    chaser.fill_from(engine);
    return chaser.angle_between(a, b, angle);
}

bool EngineFacade::RecordedAngle(gobject* a, gobject* b, SymScalar& angle) const
{
    const edge* recorded = formulas.FindAngleBetween(a, b);
    if (!recorded)
        return false;
    angle = ConstructionFormulas::ConstraintValue(*recorded);
    // Recorded from b to a: the angle the other way round.
    if (recorded->first() == b)
        angle = -angle;
    return true;
}

SymScalar EngineFacade::OrientedAndNormalised(const SymScalar& theta, const RefCountPtr& a,
                                              const RefCountPtr& b, int32_t sign_a, int32_t sign_b) const
{
    return NormalisedAngle(Reevaluated(OrientAngle(Reevaluated(theta), a, b, sign_a, sign_b)));
}

SymScalar EngineFacade::MeasureAngle(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a,
                                     int32_t sign_b, bool degrees)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return SymScalar();
    SymScalar theta;
    // An angle that follows from the constraints is exact and short; the
    // direct formula from the coefficients is the fallback.
    if (ChasedAngle(first, second, theta))
        theta = OrientedAndNormalised(theta, a, b, sign_a, sign_b);
    else
    {
        theta = DirectAngle(first, second);
        formulas.SetReferenceAngleFrom(theta);
        theta = OrientedAndNormalised(theta, a, b, sign_a, sign_b);
        // The law of cosines over recorded side lengths, or a recorded
        // angle, is neater than the atan2 of the direct formula.
        SymScalar recorded;
        if ((theta.ContainsType(ATan2TypeCode) || theta.ContainsType(ATanTypeCode)) &&
            (formulas.AngleFromSides(first, second, recorded) || RecordedAngle(first, second, recorded)))
        {
            formulas.SetReferenceAngleFrom(recorded);
            theta = OrientedAndNormalised(recorded, a, b, sign_a, sign_b);
        }
    }
    if (degrees)
        theta = RadiansToDegrees(theta);
    return Finished(theta);
}

bool EngineFacade::OrientationOf(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a, int32_t sign_b,
                                 bool& same_side, bool& turn) const
{
    const gobject* first = LiveObject(a);
    const gobject* second = LiveObject(b);
    if (!first || !second)
        return false;
    same_side = sign_a * sign_b > 0;
    turn = (s_vector_cross(first->get_vector(), second->get_vector()) > ZRReal(0)) != same_side;
    return true;
}

SymScalar EngineFacade::OrientAngle(const SymScalar& angle, const RefCountPtr& a, const RefCountPtr& b,
                                    int32_t sign_a, int32_t sign_b) const
{
    bool same_side = false, turn = false;
    if (!OrientationOf(a, b, sign_a, sign_b, same_side, turn))
        return angle;
    const SymScalar oriented = turn ? angle : -angle;
    return same_side ? oriented + SymScalar::Pi() : oriented;
}

ZRReal EngineFacade::OrientAngleNumeric(const ZRReal& angle, const RefCountPtr& a, const RefCountPtr& b,
                                        int32_t sign_a, int32_t sign_b) const
{
    bool same_side = false, turn = false;
    if (!OrientationOf(a, b, sign_a, sign_b, same_side, turn))
        return angle;
    const ZRReal oriented = turn ? angle : ZRReal(0) - angle;
    return same_side ? oriented + ZRReal(std::numbers::pi) : oriented;
}

ZRReal EngineFacade::MeasureAngleNumeric(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a,
                                         int32_t sign_b, bool degrees) const
{
    const gobject* first = LiveObject(a);
    const gobject* second = LiveObject(b);
    if (!first || !second)
        return ZRReal(0);
    const bool vectors =
        first->kind_code() == graph_kind::gvector && second->kind_code() == graph_kind::gvector;
    const ZRReal angle = vectors
                             ? s_vector_angle_between(first->get_vector(), second->get_vector())
                             : s_vector_angle_between(first->get_line().normal, second->get_line().normal);
    ZRReal theta = NormalisedAngleValue(OrientAngleNumeric(angle, a, b, sign_a, sign_b));
    if (degrees)
        theta = RadiansToDegrees(theta);
    return theta;
}

void EngineFacade::MeasureCoordinates(const RefCountPtr& object, SymScalar& x, SymScalar& y)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* measured = LiveObject(object);
    if (!measured)
        return;
    SymVector value;
    if (measured->kind_code() == graph_kind::gpoint)
    {
        const SymBasicGeomObj* point = SymBasicGeomObj::FromGobject(measured);
        if (!point)
            return;
        value = point->GetPoint();
    }
    else if (measured->kind_code() == graph_kind::gvector)
    {
        const auto* vector = static_cast<const gsegment*>(measured);
        const SymBasicGeomObj* tail = SymBasicGeomObj::FromGobject(vector->first_end_point());
        const SymBasicGeomObj* head = SymBasicGeomObj::FromGobject(vector->second_end_point());
        if (!tail || !head)
            return;
        value = SymVector_Subtract(head->GetPoint(), tail->GetPoint());
    }
    else
        return;
    x = Finished(value.X());
    y = Finished(value.Y());
}

SymScalar EngineFacade::MeasureSlope(const RefCountPtr& line)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* object = LiveObject(line);
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    if (!object || !exact || !IsLineKind(object->kind_code()))
        return SymScalar();
    if (const SymDirection* recorded = RecordedDirection(formulas, object, true))
        return Finished(recorded->ScalarValue());
    const SymVector w = DirectionOf(exact->GetLine());
    return Finished(SymScalarDivide(w.Y(), w.X()));
}

SymScalar EngineFacade::MeasureDirection(const RefCountPtr& line, bool degrees)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* object = LiveObject(line);
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    if (!object || !exact || !IsLineKind(object->kind_code()))
        return SymScalar();
    const SymDirection* recorded = RecordedDirection(formulas, object, false);
    SymScalar theta = recorded ? recorded->ScalarValue() : DirectionAngle(DirectionOf(exact->GetLine()));
    if (degrees)
        theta = RadiansToDegrees(theta);
    return Finished(theta);
}

ZRReal EngineFacade::MeasureDirectionNumeric(const RefCountPtr& line, bool degrees) const
{
    const gobject* object = LiveObject(line);
    if (!object)
        return ZRReal(0);
    ZRReal theta = object->get_line().normal.unit_perpendicular().negated().angle();
    if (theta < ZRReal(0))
        theta = theta + ZRReal(2 * std::numbers::pi);
    if (degrees)
        theta = RadiansToDegrees(theta);
    return theta;
}

SymScalar EngineFacade::MeasureRadius(const RefCountPtr& circle)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* object = LiveObject(circle);
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    if (!object || !exact || !IsCircleKind(object->kind_code()))
        return SymScalar();
    const SymScalar r = exact->GetRadius();
    formulas.SetReferenceAngleFrom(r);
    return Finished(r);
}

namespace
{
// The exact area (or perimeter) of a circle, polygon or regular n-gon;
// false for any other object.
bool ShapeMeasure(gobject* measured, bool area, SymScalar& out)
{
    switch (measured->kind_code())
    {
    case graph_kind::gcircle:
        if (const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(measured))
        {
            out = area ? exact->GetArea() : exact->GetCircumference();
            return true;
        }
        return false;
    case graph_kind::gcurvilinear_polygon:
        if (const auto* polygon = dynamic_cast<const SymGCurvilinearPolygon*>(measured))
        {
            out = area ? polygon->Area() : polygon->Perimeter();
            return true;
        }
        return false;
    case graph_kind::gngon:
        if (const auto* ngon = dynamic_cast<const SymGNgon*>(measured))
        {
            out = area ? ngon->Area() : ngon->Perimeter();
            return true;
        }
        return false;
    default:
        return false;
    }
}
} // namespace

SymScalar EngineFacade::MeasureArea(const RefCountPtr& object)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* measured = LiveObject(object);
    if (!measured)
        return SymScalar();
    if (measured->kind_code() == graph_kind::gcentral_conic)
    {
        // The conic's own area formula is taken as it stands.
        const SymGBasicEllipse* conic = SymGBasicEllipse::FromGobject(measured);
        return conic ? Finished(conic->Value().Area()) : SymScalar();
    }
    SymScalar area;
    if (!ShapeMeasure(measured, true, area))
        return SymScalar();
    formulas.SetReferenceAngleFrom(area);
    area = fabs(area);
    area.Unshare();
    return Finished(Reevaluated(area));
}

ZRReal EngineFacade::AreaValue(const RefCountPtr& object)
{
    return MeasureArea(object).Value();
}

SymScalar EngineFacade::MeasurePerimeter(const RefCountPtr& object)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* measured = LiveObject(object);
    SymScalar perimeter;
    if (!measured || !ShapeMeasure(measured, false, perimeter))
        return SymScalar();
    formulas.SetReferenceAngleFrom(perimeter);
    return Finished(perimeter);
}

ZRReal EngineFacade::PerimeterValue(const RefCountPtr& object)
{
    return MeasurePerimeter(object).Value();
}

SymScalar EngineFacade::MeasureArcLength(const RefCountPtr& object)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    // Only an approximation in exact mode knows the curve's own length
    // between its first two points; its straight steps are no arc.
    const auto* approximation = dynamic_cast<const SymGCurveApproximation*>(LiveObject(object));
    if (!approximation || !approximation->IsExactMode())
        return SymScalar();
    const SymScalar length = approximation->LengthBetween(0, 1);
    formulas.SetReferenceAngleFrom(length);
    return Finished(length);
}

namespace
{
// The first live edge of the object that leads to a curve approximation.
edge* FirstApproximationLink(const gobject& object)
{
    for (edge* link : object.live_edges())
    {
        const gobject* other = link->OtherEnd(&object);
        if (other && other->kind_code() == graph_kind::gcurve_approximation)
            return link;
    }
    return nullptr;
}

// The edge that joins the point to the approximation and carries its index;
// the edge it was found by when it has none.
edge* IndexLink(const gobject& point, edge* found, const gobject* approximation)
{
    if (edge* indexed = point.find_edge_of_kind_to(graph_kind::gcurve_approximation_point, approximation))
        return indexed;
    return found;
}
} // namespace

SymGCurveApproximation* EngineFacade::CommonCurveApproximation(const RefCountPtr& a, const RefCountPtr& b,
                                                               edge*& edge_a, edge*& edge_b) const
{
    edge_a = nullptr;
    edge_b = nullptr;
    const gobject* first = LiveObject(a);
    const gobject* second = LiveObject(b);
    if (!first || !second)
        return nullptr;
    edge* link_a = FirstApproximationLink(*first);
    edge* link_b = FirstApproximationLink(*second);
    if (!link_a || !link_b)
        return nullptr;
    gobject* shared = link_a->OtherEnd(first);
    auto* approximation = dynamic_cast<SymGCurveApproximation*>(shared);
    if (!approximation || link_b->OtherEnd(second) != shared || !approximation->IsExactMode())
        return nullptr;
    edge_a = IndexLink(*first, link_a, shared);
    edge_b = IndexLink(*second, link_b, shared);
    return approximation;
}

ZRReal EngineFacade::ArcLengthValue(const RefCountPtr& object)
{
    return MeasureArcLength(object).Value();
}

bool EngineFacade::MeasureEquation(const RefCountPtr& object, SymScalar& equation, bool line_form, bool exact)
{
    EnsureExactValues();
    const gobject* measured = LiveObject(object);
    if (!measured)
        return false;
    if (IsLineKind(measured->kind_code()))
        equation = LineEquation(object, line_form, exact);
    else if (IsCircleKind(measured->kind_code()))
        equation = CircleEquation(object, exact);
    else if (measured->kind_code() == graph_kind::gellipse)
        equation = EllipseEquation(object);
    else
    {
        // Every other curve, the central conic included, answers for itself.
        formulas.ClearCurrentAssignments();
        const SymGCurve* curve = SymGCurve::FromGobject(LiveObject(object));
        SymScalar implicit;
        if (!curve || !curve->GetImplicitEquation(implicit, exact))
            return false;
        equation = Finished(implicit);
    }
    return true;
}

SymScalar EngineFacade::EllipseEquation(const RefCountPtr& object)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    const SymGBasicEllipse* conic = SymGBasicEllipse::FromGobject(LiveObject(object));
    if (!conic)
        return SymScalar();
    return Finished(conic->Value().Equation());
}

SymScalar EngineFacade::LineEquation(const RefCountPtr& object, bool line_form, bool exact)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* measured = LiveObject(object);
    const SymBasicGeomObj* value = SymBasicGeomObj::FromGobject(measured);
    if (!measured || !value)
        return SymScalar();
    const SymLine line = LineOf(*measured, *value, exact);
    return Finished(line.Equation(line_form));
}

SymScalar EngineFacade::CircleEquation(const RefCountPtr& object, bool exact)
{
    EnsureExactValues();
    formulas.ClearCurrentAssignments();
    gobject* measured = LiveObject(object);
    const SymBasicGeomObj* value = SymBasicGeomObj::FromGobject(measured);
    if (!measured || !value)
        return SymScalar();
    SymCircle circle = CircleOf(*measured, *value, exact);
    return Finished(SymScalar(new EqualRValue(circle.EquationExpression(), SymScalar(0), 0, 0)));
}

bool EngineFacade::LineParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y, bool exact)
{
    EnsureExactValues();
    gobject* measured = LiveObject(object);
    const SymBasicGeomObj* value = SymBasicGeomObj::FromGobject(measured);
    if (!measured || !value || measured->kind_code() != graph_kind::gline)
        return false;
    const SymScalar t(L"t", ZRReal(1));
    const SymLine line = LineOf(*measured, *value, exact);
    line.PointAtParameter(t, x, y);
    return true;
}

bool EngineFacade::SegmentParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y,
                                              bool exact)
{
    EnsureExactValues();
    gobject* measured = LiveObject(object);
    const SymBasicGeomObj* value = SymBasicGeomObj::FromGobject(measured);
    const int32_t kind = measured ? measured->kind_code() : 0;
    if (!value || (kind != graph_kind::gsegment && kind != graph_kind::gvector))
        return false;
    const auto* segment = static_cast<const gsegment*>(measured);
    const SymBasicGeomObj* start = SymBasicGeomObj::FromGobject(segment->first_end_point());
    if (!start)
        return false;
    const SymScalar t(L"t", ZRReal(1));
    const s_point first = segment->first_end_point()->get_point();
    const SymPoint p = exact ? start->GetPoint() : SymPoint(Number(first.x), Number(first.y));
    const SymLine line = LineOf(*measured, *value, exact);
    x = p.X() + line.CoefficientY() * t;
    y = p.Y() - line.CoefficientX() * t;
    return true;
}

bool EngineFacade::CircleParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y,
                                             bool exact)
{
    EnsureExactValues();
    gobject* measured = LiveObject(object);
    const SymBasicGeomObj* value = SymBasicGeomObj::FromGobject(measured);
    if (!measured || !value || !IsCircleKind(measured->kind_code()))
        return false;
    SymCircle circle = CircleOf(*measured, *value, exact);
    circle.PointAtAngle(SymScalar(L"t", ZRReal(1)), x, y);
    return true;
}

bool EngineFacade::EllipseParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y,
                                              bool exact)
{
    EnsureExactValues();
    const SymGBasicEllipse* conic = SymGBasicEllipse::FromGobject(LiveObject(object));
    if (!conic)
        return false;
    const SymScalar t(L"t", ZRReal(1));
    if (exact)
    {
        conic->Value().PointAtParameter(t, x, y);
        return true;
    }
    ZRReal c[6];
    LiveObject(object)->get_conic().get_conic_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    const SymEllipse drawn =
        SymEllipse::ConstructFromParts(formula_context.get(), Number(c[0]), Number(c[1]), Number(c[2]),
                                       Number(c[3]), Number(c[4]), Number(c[5]));
    drawn.PointAtParameter(t, x, y);
    return true;
}

void EngineFacade::WalkObjectExpressions(SymScalarFunctional& walker, bool all)
{
    EnsureExactValues();
    for (gobject* object : engine.objects().live())
        if (all || object->is_selected())
            object->walk_expressions(walker);
}

void EngineFacade::CollectVariables(OrderedSymScalarList& variables)
{
    VarListFunctional walker(variables);
    WalkObjectExpressions(walker, false);
}

void EngineFacade::CollectFunctionNames(CEStringList& names)
{
    FunctionNameListFunctional walker(names);
    WalkObjectExpressions(walker, false);
}
