#include "geometry/symconstructions/SymEllipseConstructions.h"

#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symconstructions/SymConicValues.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

namespace
{
SymScalar Squared(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

// The ellipse of the centre, first axis end point and squared second
// semi-axis.
SymEllipse EllipseOf(SymGeometryFormulas* library, const SymPoint& centre, const SymPoint& axisEnd,
                     const SymScalar& square)
{
    return SymEllipse(library, centre, axisEnd, square, SymEllipse::Ellipse);
}
} // namespace

void SymConstructEllipseC::evaluate()
{
    construct_ellipse_c::evaluate();
    ConstructionFormulas* formulas = GetFormulas();
    // A conic the numeric step could not place keeps no exact value either.
    if (!defined || !formulas)
        return;
    const s_ellipse drawn = target()->get_conic();
    const SymPoint centre = ExactPointOf(far_end(0));
    const SymPoint axisEnd = formulas->NewPointVariables(drawn.axisPoint);
    const SymScalar b =
        formulas->NewDistanceVariable(s_point_distance(centre.ToNumericPoint(), drawn.secondAxisPoint));
    StoreExactConic(target(), EllipseOf(Library(), centre, axisEnd, Squared(b)));
}

void SymConstructEllipseAx::evaluate()
{
    construct_ellipse_ax::evaluate();
    ConstructionFormulas* formulas = GetFormulas();
    if (!defined || !formulas)
        return;
    const s_ellipse drawn = target()->get_conic();
    const SymPoint axisEnd = ExactPointOf(far_end(0));
    const SymPoint centre = formulas->NewPointVariables(drawn.centre);
    const SymScalar b = formulas->NewDistanceVariable(s_point_distance(drawn.centre, drawn.secondAxisPoint));
    StoreExactConic(target(), EllipseOf(Library(), centre, axisEnd, Squared(b)));
}

SymConstructEllipseAxT::SymConstructEllipseAxT(SymGeometryFormulas* library, gobject* ellipse, edge* axis,
                                               edge* other)
    : SymConstructionTwin(library, ellipse, std::initializer_list<edge*>{axis, other})
{
}

void SymConstructEllipseAxT::after_plan()
{
    target()->set_dof(0);
}

void SymConstructEllipseAxT::evaluate()
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymGBasicEllipse* exact = ExactConicOf(target());
    if (!formulas || !exact)
        return;
    const s_ellipse current = exact->Value().ToNumeric();
    const SymPoint centre = formulas->NewPointVariables(current.centre);
    const SymPoint axisEnd = ExactPointOf(far_end(0));
    const SymScalar square = link(1)->kind_code() == graph_kind::gellipse_tangency
                                 ? SquareTouchingLine(centre, axisEnd, ExactLineOf(far_end(1)))
                                 : SquareThroughPoint(centre, axisEnd, ExactPointOf(far_end(1)));
    StoreExactConic(target(), EllipseOf(Library(), centre, axisEnd, square));
}

SymScalar SymConstructEllipseAxT::SquareTouchingLine(const SymPoint& centre, const SymPoint& axisEnd,
                                                     const SymLine& line) const
{
    // The line n.X + c = 0 touches the ellipse with semi-axis vectors u and
    // b v / a when (n.C + c)^2 = (n.u)^2 + b^2 (n.v)^2 / a^2.
    ConstructionFormulas* formulas = GetFormulas();
    const SymVector u = SymVector_Subtract(axisEnd, centre);
    const SymVector v = u.Perpendicular();
    const SymVector n = line.CoefficientVector();
    const SymScalar p = Dot(u, n);
    const SymScalar q = Dot(v, n);
    const SymScalar k = formulas->MakeIntermediate(sqrt(Squared(p) + Squared(q)), 0);
    const SymScalar d =
        formulas->MakeIntermediateAlt(SymScalarDivide(Dot(n, centre) + line.Constant(), n.Length()), 1);
    const SymScalar a = formulas->MakeIntermediateAlt(SymPoint_Distance(centre, axisEnd), 1);
    return SymScalarDivide(Squared(d * k) - Squared(a) * Squared(p), Squared(q));
}

SymScalar SymConstructEllipseAxT::SquareThroughPoint(const SymPoint& centre, const SymPoint& axisEnd,
                                                     const SymPoint& point) const
{
    // p^2 / a^2 + q^2 / b^2 = 1 in the ellipse's axes.
    SymVector e1 = SymVector_Subtract(axisEnd, centre);
    e1.Representation().Normalize();
    const SymVector e2 = e1.Perpendicular();
    const SymVector w = SymVector_Subtract(point, centre);
    const SymScalar p = Dot(e1, w);
    const SymScalar q = Dot(e2, w);
    const SymScalar a = GetFormulas()->MakeIntermediateAlt(SymPoint_Distance(centre, axisEnd), 1);
    const SymScalar a2 = Squared(a);
    return SymScalarDivide(a2 * Squared(q), a2 - Squared(p));
}

void SymConstructCConicFocus::reset()
{
    if (ConstructionFormulas* formulas = GetFormulas())
        formulas->Reset();
    construct_c_conic_focus::reset();
}

void OrderedExactFoci(const SymEllipse& conic, const s_point& n1, const s_point& n2, SymPoint& first,
                      SymPoint& second)
{
    SymEllipse copy = conic;
    SymVector f1;
    SymVector f2;
    copy.Foci(f1, f2, n1, n2);
    first = SymPoint(f1);
    second = SymPoint(f2);
    if (s_point_distance(first.ToNumericPoint(), n1) > s_point_distance(second.ToNumericPoint(), n1))
        std::swap(first, second);
}

void SymConstructCConicFocus::evaluate()
{
    construct_c_conic_focus::evaluate();
    gobject* conic = far_end(0);
    const SymGBasicEllipse* exact = ExactConicOf(conic);
    const s_ellipse drawn = conic->get_conic();
    const bool known = drawn.conicType == s_ellipse::ellipse || drawn.conicType == s_ellipse::hyperbola ||
                       drawn.conicType == s_ellipse::parabola;
    // A focus the step does not name stores nothing and so is not marked
    // as holding its exact value.
    if (!exact || !known || (chosen() != 0 && chosen() != 1))
        return;
    s_point n1(0, 0);
    s_point n2(0, 0);
    drawn.foci(n1, n2);
    SymPoint f1;
    SymPoint f2;
    OrderedExactFoci(exact->Value(), n1, n2, f1, f2);
    if (StoreExactCentre(target(), chosen() == 0 ? f1 : f2))
        target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCEllipseSpecialPoint::evaluate()
{
    construct_c_ellipse_special_point::evaluate();
    const SymGBasicEllipse* exact = ExactConicOf(far_end(0));
    if (!exact)
        return;
    const SymEllipse& conic = exact->Value();
    const SymPoint centre = conic.Centre();
    if (mode() == 0)
    {
        StoreExactCentre(target(), centre);
        return;
    }
    if (mode() != 1 && mode() != 2)
        return;
    const SymPoint end = mode() == 1 ? conic.AxisPoint() : conic.SecondAxisPoint();
    StoreExactCentre(target(), sign() == -1 ? SymVector_Subtract(SymVector_Scale(SymScalar(2), centre), end)
                                            : SymVector(end));
}
