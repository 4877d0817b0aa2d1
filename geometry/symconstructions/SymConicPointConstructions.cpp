#include "geometry/symconstructions/SymConicPointConstructions.h"

#include "algebra/nodes/PiecewiseRValue.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symconstructions/SymConicValues.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymQuadraticForm.h"

#include <cmath>

namespace
{
constexpr double NearlyZero = 1e-8;

// Whether the object is bound to the conic as a point of it.
bool LiesOn(const gobject& object, const gobject* conic)
{
    return object.find_edge_of_kind_to(graph_kind::gon_curve, conic) ||
           object.find_edge_of_kind_to(graph_kind::ganimation, conic);
}

// whenZero where the tested expression is zero, else otherwise.
SymScalar IfZero(const SymScalar& tested, const SymScalar& whenZero, const SymScalar& otherwise)
{
    return SymScalar(new IfZeroRValue(tested, whenZero, otherwise));
}
} // namespace

void SymConicPointConstruction::after_plan()
{
    target()->set_dof(0);
}

void SymConicPointConstruction::StorePoint(const SymPoint& p)
{
    StoreExactCentre(target(), p);
    static_cast<gbasic_geomobj*>(target())->MoveTo(p.ToNumericPoint());
    record_defined();
}

SymConstructCTouchesEllipse::SymConstructCTouchesEllipse(SymGeometryFormulas* library, gobject* point,
                                                         edge* relation)
    : SymConicPointConstruction(library, point, std::initializer_list<edge*>{relation})
{
}

void SymConstructCTouchesEllipse::evaluate()
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymGBasicEllipse* exact = ExactConicOf(far_end(0));
    if (!formulas || !exact)
        return carry_pending();
    const SymEllipse& conic = exact->Value();
    const SymPoint centre = conic.Centre();
    const SymVector u = SymVector_Subtract(conic.AxisPoint(), centre);
    const s_vector drawnU = u.ToNumericVector();
    const s_vector offset = s_vector_sub(target()->get_point(), centre.ToNumericPoint());
    if (conic.ConicType() == SymEllipse::Parabola)
    {
        // The point's distance from the axis over twice the focal distance
        // is the parabola's own parameter.
        const s_vector across(drawnU.y, drawnU.x.Negated());
        const ZRReal t0 =
            s_vector_dot(offset, across) * (ZRReal(2) * s_vector_dot(drawnU, drawnU)).Reciprocal();
        StorePoint(exact->PointAt(formulas->NewDistanceVariable(t0)));
        return;
    }
    const SymVector v = u.UnitPerpendicular();
    const ZRReal k0 = s_vector_dot(offset, drawnU) * s_vector_dot(drawnU, drawnU).Reciprocal();
    const SymScalar k = formulas->NewDistanceVariable(k0);
    SymScalar m = sqrt(conic.AxisSquare() * (SymScalar(1) - pow(k, SymScalar(2))));
    // The point stays on the side of the first axis where it is drawn.
    if (s_vector_dot(offset, v.ToNumericVector()) < ZRReal(0))
        m = -m;
    StorePoint(SymPoint(centre + (SymVector_Scale(k, u) + SymVector_Scale(m, v))));
}

SymConstructCTouchesEllipseOnLine::SymConstructCTouchesEllipseOnLine(SymGeometryFormulas* library,
                                                                     gobject* point, edge* onCurve,
                                                                     edge* incidence)
    : SymConicPointConstruction(library, point, std::initializer_list<edge*>{onCurve, incidence})
{
}

int32_t SymConstructCTouchesEllipseOnLine::IntersectionSide(const s_point& p, const s_line& line,
                                                            const s_ellipse& conic)
{
    ZRReal c1, c2, c3, c4, c5, c6;
    conic.get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    const s_vector g(c1 * p.x + c3 * p.y + c4, c3 * p.x + c2 * p.y + c5);
    return s_vector_cross(g, line.normal) > ZRReal(0) ? 1 : -1;
}

void SymConstructCTouchesEllipseOnLine::reset()
{
    linked_construction::reset();
    if (Conic() && Line())
        side = IntersectionSide(target()->get_point(), Line()->get_line(), Conic()->get_conic());
}

bool SymConstructCTouchesEllipseOnLine::OnDrawnSide(const SymPoint& p) const
{
    return side * IntersectionSide(p.ToNumericPoint(), Line()->get_line(), Conic()->get_conic()) > 0;
}

gobject* SymConstructCTouchesEllipseOnLine::FindKnownPoint() const
{
    for (edge* each : Line()->live_edges())
    {
        if (each->kind_code() != graph_kind::gincidence)
            continue;
        gobject* other = each->OtherEnd(Line());
        if (other && other != target() && other->has_flag(gobject::SymbolicPassFlag) &&
            LiesOn(*other, Conic()))
            return other;
    }
    return nullptr;
}

void SymConstructCTouchesEllipseOnLine::evaluate()
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymGBasicEllipse* exact = ExactConicOf(Conic());
    if (!formulas || !exact)
        return carry_pending();
    // A meeting point another construction already found.
    if (gobject* known = formulas->FindIntersection(Conic(), Line()))
    {
        StoreExactCentre(target(), ExactPointOf(known));
        static_cast<gbasic_geomobj*>(target())->MoveTo(known->get_point());
        record_defined();
        formulas->ReplaceInIntersections(known, target());
        return;
    }
    const std::optional<SymPoint> result = Intersection(exact->Value(), ExactLineOf(Line()));
    if (!result)
        return carry_pending();
    StorePoint(*result);
}

std::optional<SymPoint> SymConstructCTouchesEllipseOnLine::Intersection(const SymEllipse& conic,
                                                                        const SymLine& line)
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymScalar a = line.CoefficientX();
    const SymScalar b = line.CoefficientY();
    SymScalar c1, c2, c3, c4, c5, c6;
    conic.GetCoefficients(c1, c2, c3, c4, c5, c6);
    // The conjugate diameter: the midpoints of the chords parallel to the
    // line.
    const SymScalar alpha = formulas->MakeIntermediate(b * c1 - a * c3, 0);
    const SymScalar beta = formulas->MakeIntermediate(b * c3 - a * c2, 0);
    const SymScalar gamma =
        c4.IsZero() && c5.IsZero() ? SymScalar(0) : formulas->MakeIntermediate(b * c4 - a * c5, 0);
    const SymLine diameter = SymLine::ConstructFromCoefficients(alpha, beta, gamma, false);
    if (std::fabs(s_vector_cross(line.ToNumeric().normal, diameter.ToNumeric().normal).Value()) < NearlyZero)
        return SingleIntersection(conic, line);
    const SymPoint middle = Library()->IntersectLines(diameter, line);
    if (gobject* known = FindKnownPoint())
    {
        const SymPoint q = ExactPointOf(known);
        const SymPoint r(SymVector_Subtract(SymVector_Scale(SymScalar(2), middle), q));
        return OnDrawnSide(q) ? q : r;
    }
    if (Conic()->find_edge_of_kind_to(graph_kind::gellipse_tangency, Line()))
        return middle;
    SymPoint t1;
    SymPoint t2;
    int32_t failed = 0;
    Library()->IntersectConicWithLine(conic, line, t1, t2, failed);
    if (failed != 0)
        return std::nullopt;
    return OnDrawnSide(t1) ? t1 : t2;
}

std::optional<SymPoint> SymConstructCTouchesEllipseOnLine::SingleIntersection(const SymEllipse& conic,
                                                                              const SymLine& line)
{
    SymQuadraticForm form(Library());
    conic.ToQuadraticForm(form);
    SymVector v1;
    SymVector v2;
    int32_t failed = 0;
    const int32_t count =
        form.IntersectLine(line.CoefficientX(), line.CoefficientY(), line.Constant(), v1, v2, failed);
    if (failed != 0 || count == 0)
        return std::nullopt;
    if (conic.ConicType() != SymEllipse::Parabola)
        return SymPoint(v1);
    // A line exactly parallel to the parabola's axis meets it at the point
    // whose distance h from the axis puts it h^2 / (4 f) along the axis.
    ConstructionFormulas* formulas = GetFormulas();
    const SymPoint vertex = conic.Centre();
    const SymPoint focus = conic.AxisPoint();
    const SymScalar f = SymPoint_Distance(vertex, focus);
    const SymVector d = SymVector_Subtract(focus, vertex);
    const SymPoint h = Library()->IntersectLines(SymLine(d, vertex), line);
    const SymScalar across = formulas->MakeIntermediateAlt(SymPoint_Distance(vertex, h), 1);
    const SymScalar t =
        formulas->MakeIntermediateAlt(SymScalarDivide(across * across, (SymScalar(4) * f) * f), 1);
    const SymVector p = h + SymVector_Scale(t, d);
    const SymScalar nd = Dot(line.CoefficientVector(), d);
    return SymPoint(IfZero(nd, p.X(), v1.X()), IfZero(nd, p.Y(), v1.Y()));
}
