#include "geometry/symconstructions/SymConicTangentConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symconstructions/SymConicValues.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

namespace
{
int32_t SignOf(const ZRReal& x)
{
    return x > ZRReal(0) ? 1 : -1;
}

// The normal of the polar line of p: half the gradient of the conic's
// equation at p.
s_vector PolarNormal(const s_ellipse& conic, const s_point& p)
{
    ZRReal c1, c2, c3, c4, c5, c6;
    conic.get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    return s_vector(c1 * p.x + c3 * p.y + c4, c3 * p.x + c2 * p.y + c5);
}
} // namespace

SymConicTangentConstruction::SymConicTangentConstruction(SymGeometryFormulas* library, gobject* line,
                                                         std::initializer_list<edge*> links)
    : SymConstructionTwin(library, line, links)
{
}

void SymConicTangentConstruction::after_plan()
{
    target()->set_dof(0);
}

void SymConicTangentConstruction::reset()
{
    linked_construction::reset();
    if (Conic() && ExactConicOf(Conic()))
        side = SideOf(target()->get_line(), ExactConic(), Conic()->get_conic());
}

int32_t SymConicTangentConstruction::SideOf(const s_line& line, const SymEllipse& conic,
                                            const s_ellipse& drawn)
{
    const ZRReal through_centre = s_vector_dot(line.normal, drawn.get_centre()).Negated();
    const int32_t positive = line.constant > through_centre ? 1 : -1;
    return conic.ConicType() == SymEllipse::Hyperbola ? -positive : positive;
}

const SymEllipse& SymConicTangentConstruction::ExactConic() const
{
    return ExactConicOf(Conic())->Value();
}

void SymConicTangentConstruction::StoreLine(const SymLine& line, bool normalize)
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (exact)
        exact->SetLine(line);
    s_line numeric = line.ToNumeric();
    if (normalize)
        numeric.normalize();
    static_cast<gbasic_geomobj*>(target())->set_geometry(numeric);
    record_defined();
}

bool SymConicTangentConstruction::StoreTangentWithNormal(const SymScalar& p, const SymScalar& r)
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymEllipse& conic = ExactConic();
    const SymScalar dual =
        formulas->MakeIntermediate(SymGeometryFormulas::ConicDualQuadraticPart(conic, p, r), 0);
    const SymScalar delta = formulas->MakeIntermediate(conic.NegatedDeterminant(), 0);
    int32_t failed = 0;
    const SymLine tangent = Library()->TangentToConicWithNormal(conic, p, r, dual, delta, side, failed);
    if (failed != 0)
    {
        carry_pending();
        return false;
    }
    StoreLine(tangent, false);
    return true;
}

SymConstructLTangentEllipse::SymConstructLTangentEllipse(SymGeometryFormulas* library, gobject* line,
                                                         edge* tangency)
    : SymConicTangentConstruction(library, line, {tangency})
{
}

void SymConstructLTangentEllipse::after_plan()
{
    target()->set_dof(1);
}

void SymConstructLTangentEllipse::evaluate()
{
    if (!GetFormulas() || !ExactConicOf(Conic()))
        return carry_pending();
    const ZRReal drawn = target()->get_line().normal.angle();
    const SymScalar phi = GetFormulas()->NewAngleVariable(drawn);
    const SymVector normal(std::make_unique<SymPolarVector>(SymScalar(1), phi));
    StoreTangentWithNormal(normal.X(), normal.Y());
}

SymConstructLTangentEllipseAngle::SymConstructLTangentEllipseAngle(SymGeometryFormulas* library,
                                                                   gobject* line, edge* tangency, edge* angle)
    : SymConicTangentConstruction(library, line, {tangency, angle})
{
}

void SymConstructLTangentEllipseAngle::reset()
{
    SymConicTangentConstruction::reset();
    const edge* angle = link(1);
    const bool counterclockwise =
        angle->kind_code() == graph_kind::gangle &&
        (static_cast<const gangle*>(angle)->orientation() & gangle::CounterclockwiseBit) != 0;
    // The angle runs from the relation's first line to its second.
    orientation = (angle->second() == target()) == counterclockwise ? 1 : 0;
}

void SymConstructLTangentEllipseAngle::evaluate()
{
    if (!GetFormulas() || !ExactConicOf(Conic()))
        return carry_pending();
    SymScalar alpha = ExactConstraintAngle(*link(1));
    if (orientation == 0)
        alpha = -alpha;
    const SymLine through =
        SymGeometryFormulas::LineAtAngle(ExactLineOf(far_end(1)), alpha, ExactConic().Centre());
    StoreTangentWithNormal(through.CoefficientX(), through.CoefficientY());
}

SymConstructLTangentEllipseDirection::SymConstructLTangentEllipseDirection(SymGeometryFormulas* library,
                                                                           gobject* line, edge* tangency,
                                                                           edge* direction)
    : SymConicTangentConstruction(library, line, {tangency}), directionEdge(direction)
{
}

void SymConstructLTangentEllipseDirection::reset()
{
    SymConicTangentConstruction::reset();
    const auto& direction = *static_cast<const edge*>(directionEdge.Get());
    const auto* exact = dynamic_cast<const SymDirection*>(&direction);
    const s_line drawn = target()->get_line();
    // A slope gives its own vector; an angle is read along the drawn line.
    const s_vector d = exact && exact->is_slope_form() ? direction.get_vector() : target()->get_vector();
    sense = s_vector_dot(d.unit_perpendicular(), drawn.normal) > ZRReal(0) ? 1 : -1;
}

void SymConstructLTangentEllipseDirection::evaluate()
{
    if (!GetFormulas() || !ExactConicOf(Conic()))
        return carry_pending();
    const SymVector e =
        SymVector_Scale(SymScalar(sense), DirectionVectorOf(*static_cast<const edge*>(directionEdge.Get())));
    const SymVector normal = e.Perpendicular();
    StoreTangentWithNormal(normal.X(), normal.Y());
}

SymConstructLTangentEllipseTP::SymConstructLTangentEllipseTP(SymGeometryFormulas* library, gobject* line,
                                                             edge* tangency, edge* incidence)
    : SymConicTangentConstruction(library, line, {tangency, incidence})
{
}

void SymConstructLTangentEllipseTP::TangentSigns(const s_ellipse& conic, const s_point& p, const s_line& line,
                                                 int32_t& cross, int32_t& dot)
{
    const s_vector t = PolarNormal(conic, p);
    cross = SignOf(s_vector_cross(t, line.normal));
    dot = SignOf(s_vector_dot(t, line.normal));
}

void SymConstructLTangentEllipseTP::reset()
{
    SymConicTangentConstruction::reset();
    if (Conic() && far_end(1))
        TangentSigns(Conic()->get_conic(), far_end(1)->get_point(), target()->get_line(), crossSign, dotSign);
}

bool SymConstructLTangentEllipseTP::PointOnConic() const
{
    gobject* point = far_end(1);
    gobject* conic = Conic();
    if (point->find_edge_of_kind_to(graph_kind::gon_curve, conic) ||
        point->find_edge_of_kind_to(graph_kind::ganimation, conic))
        return true;
    // A parabola's vertex.
    const edge* first = point->find_edge_to(conic);
    return conic->get_conic().conicType == s_ellipse::parabola && first &&
           first->kind_code() == graph_kind::gconic_focus &&
           static_cast<const gconic_focus*>(first)->focus_index() == 0;
}

void SymConstructLTangentEllipseTP::evaluate()
{
    ConstructionFormulas* formulas = GetFormulas();
    if (!formulas || !ExactConicOf(Conic()))
        return carry_pending();
    const SymEllipse& conic = ExactConic();
    const s_ellipse drawn = Conic()->get_conic();
    const SymPoint x = ExactPointOf(far_end(1));
    const s_point drawnX = far_end(1)->get_point();
    SymScalar c1, c2, c3, c4, c5, c6;
    conic.GetCoefficients(c1, c2, c3, c4, c5, c6);
    const SymScalar a = formulas->MakeIntermediate(c1 * x.X() + c3 * x.Y() + c4, 0);
    const SymScalar b = formulas->MakeIntermediate(c3 * x.X() + c2 * x.Y() + c5, 0);
    const SymScalar c = formulas->MakeIntermediate(c4 * x.X() + c5 * x.Y() + c6, 0);
    const SymLine polar = SymLine::ConstructFromCoefficients(a, b, c, false);
    if (PointOnConic())
    {
        const bool along = s_vector_dot(polar.ToNumeric().normal, target()->get_line().normal) > ZRReal(0);
        StoreLine(along ? polar : polar.Negated(), true);
        target()->set_flag(gobject::SymbolicPassFlag);
        return;
    }
    SymPoint t1;
    SymPoint t2;
    int32_t failed = 0;
    Library()->IntersectConicWithLine(conic, polar, t1, t2, failed);
    // A point inside the conic has no tangent through it.
    if (failed != 0)
        return carry_pending();
    // Both candidates are oriented as the drawn line, each by its own dot
    // sign; the cross sign tells which one is drawn.
    const auto candidate = [&](const SymPoint& touching, SymPoint& named, SymLine& line)
    {
        named = SymPoint(formulas->MakeIntermediate(touching.X(), 0),
                         formulas->MakeIntermediate(touching.Y(), 0));
        line = SymGeometryFormulas::LineThroughPoints(named, x);
        int32_t cross = 1;
        int32_t dot = 1;
        TangentSigns(drawn, drawnX, line.ToNumeric(), cross, dot);
        if (dot != dotSign)
            line = line.Negated();
        return cross * dot == crossSign * dotSign;
    };
    SymPoint touching;
    SymLine tangent;
    if (!candidate(t1, touching, tangent))
        candidate(t2, touching, tangent);
    StoreLine(tangent, true);
    target()->set_flag(gobject::SymbolicPassFlag);
    RecordTouchingPoint(touching, polar);
}

void SymConstructLTangentEllipseTP::RecordTouchingPoint(const SymPoint& touching, const SymLine& polar)
{
    ConstructionFormulas* formulas = GetFormulas();
    gobject* conic = Conic();
    gobject* through = far_end(1);
    auto* point = new SymGPoint(Library(), touching);
    formulas->RecordIntersection(conic, target(), point);
    if (gobject* other = formulas->FindIntersection(conic, through))
        formulas->RecordIntersection(point, other, new SymGLine(Library(), polar));
    else
        formulas->RecordIntersection(conic, through, point);
}
