#include "geometry/symconstructions/SymCentralConicConstructions.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/symconstructions/SymConicValues.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

namespace
{
bool IsCentral(int32_t type)
{
    return type == s_ellipse::ellipse || type == s_ellipse::hyperbola;
}

// The type the foci formulas build: an ellipse for a conic that was one,
// else a hyperbola.
int32_t CentralType(int32_t storedType)
{
    return storedType == SymEllipse::Ellipse ? SymEllipse::Ellipse : SymEllipse::Hyperbola;
}

// The unit vector at the angle.
SymVector Direction(const SymScalar& angle)
{
    return SymVector(cos(angle), sin(angle));
}

s_point FirstFocus(const s_ellipse& conic)
{
    s_point first(0, 0), second(0, 0);
    conic.foci(first, second);
    return first;
}

s_point SecondFocus(const s_ellipse& conic)
{
    s_point first(0, 0), second(0, 0);
    conic.foci(first, second);
    return second;
}
} // namespace

template <class Numeric> void SymCentralConicConstruction<Numeric>::reset()
{
    if (ConstructionFormulas* formulas = this->GetFormulas())
        formulas->Reset();
    Numeric::reset();
}

template <class Numeric> void SymCentralConicConstruction<Numeric>::evaluate()
{
    Numeric::evaluate();
    if (!this->defined || !this->GetFormulas() || !ExactConicOf(this->target()))
        return;
    if (const std::optional<SymEllipse> conic = ExactConic())
        StoreExactConic(this->target(), *conic);
}

template <class Numeric> SymPoint SymCentralConicConstruction<Numeric>::Given(std::size_t i) const
{
    return ExactPointOf(this->far_end(i));
}

template <class Numeric> int32_t SymCentralConicConstruction<Numeric>::Role(std::size_t i) const
{
    return static_cast<const gconic_focus*>(this->link(i))->focus_index();
}

SymConstructCentralConicOncurve::SymConstructCentralConicOncurve(SymGeometryFormulas* library, gobject* conic,
                                                                 edge* onCurve, int32_t type)
    : SymCentralConicConstruction(library, conic, onCurve, type), storedType(type)
{
}

std::optional<SymEllipse> SymConstructCentralConicOncurve::ExactConic()
{
    ConstructionFormulas& formulas = *GetFormulas();
    const s_ellipse drawn = Drawn();
    const SymPoint x = Given(0);
    if (IsCentral(drawn.conicType))
    {
        const SymPoint f1 = formulas.NewPointVariables(FirstFocus(drawn));
        const SymPoint f2 = formulas.NewPointVariables(SecondFocus(drawn));
        const SymScalar s = formulas.MakeIntermediateAlt(SymPoint_Distance(f1, f2), 1);
        const SymScalar r1 = formulas.MakeIntermediateAlt(SymPoint_Distance(f1, x), 1);
        const SymScalar r2 = formulas.MakeIntermediateAlt(SymPoint_Distance(f2, x), 1);
        return Library()->CentralConicFromFocalDistances(f1, f2, s, r1, r2, CentralType(storedType));
    }
    if (drawn.conicType != s_ellipse::parabola)
        return std::nullopt;
    // The focus and the axis direction stay; the focal length is half the
    // distance of the point from the focus.
    const SymPoint focus = formulas.NewPointVariables(drawn.axisPoint);
    const SymScalar t = formulas.NewAngleVariable(s_vector_sub(drawn.axisPoint, drawn.centre).angle());
    const SymScalar f = SymScalarDivide(SymPoint_Distance(focus, x), SymScalar(2));
    const SymPoint vertex(SymVector_Subtract(focus, Direction(t) * f));
    return Library()->ParabolaFromPoints(focus, vertex);
}

std::optional<SymEllipse> SymConstructCentralConicOncurve2::ExactConic()
{
    const SymPoint centre = GetFormulas()->NewPointVariables(Drawn().get_centre());
    return Library()->CentralConicThroughTwoPoints(centre, Given(0), Given(1), Drawn());
}

std::optional<SymEllipse> SymConstructCentralConicOncurve3::ExactConic()
{
    const SymPoint centre = GetFormulas()->NewPointVariables(Drawn().get_centre());
    return Library()->CentralConicThroughThreePoints(centre, Given(0), Given(1), Given(2));
}

std::optional<SymEllipse> SymConstructCentralConicOncurve4::ExactConic()
{
    quadratic_form reference;
    Drawn().get_quadratic_form(reference);
    return Library()->ConicThroughFourPointsNearest(Given(0), Given(1), Given(2), Given(3), reference);
}

std::optional<SymEllipse> SymConstructCentralConicOncurve5::ExactConic()
{
    return Library()->ConicThroughFivePoints(Given(0), Given(1), Given(2), Given(3), Given(4));
}

SymConstructCentralConicFocus::SymConstructCentralConicFocus(SymGeometryFormulas* library, gobject* conic,
                                                             edge* focus, int32_t type)
    : SymCentralConicConstruction(library, conic, focus, type), storedType(type)
{
}

std::optional<SymEllipse> SymConstructCentralConicFocus::ExactConic()
{
    ConstructionFormulas& formulas = *GetFormulas();
    const s_ellipse drawn = Drawn();
    const SymPoint p = Given(0);
    if (drawn.conicType == s_ellipse::parabola)
    {
        if (Role(0) == 0)
            return Library()->ParabolaFromPoints(formulas.NewPointVariables(drawn.axisPoint), p);
        return Library()->ParabolaFromPoints(p, formulas.NewPointVariables(drawn.centre));
    }
    if (!IsCentral(drawn.conicType))
        return std::nullopt;
    const SymPoint q = formulas.NewPointVariables(Role(0) == 1 ? FirstFocus(drawn) : SecondFocus(drawn));
    const SymScalar a = formulas.NewDistanceVariable(drawn.semi_major());
    const SymScalar s = formulas.MakeIntermediateAlt(SymPoint_Distance(p, q), 1);
    return Library()->CentralConicFromFoci(p, q, s, a, CentralType(storedType));
}

namespace
{
// The conic an image relation implies; none without a relation or when the
// other conic has no exact coefficient conic in this pass.
std::optional<SymEllipse> ImageConic(SymGeometryFormulas* library, const RefCountPtr& relation)
{
    SymEllipse mapped = SymEllipse::ConstructEmpty(library);
    if (!SymConstruction::TransformedConic(static_cast<const edge*>(relation.Get()), mapped))
        return std::nullopt;
    return mapped;
}
} // namespace

SymConstructCentralConicFocusFocus::SymConstructCentralConicFocusFocus(SymGeometryFormulas* library,
                                                                       gobject* conic, edge* first,
                                                                       edge* second, int32_t type,
                                                                       edge* image)
    : SymCentralConicConstruction(library, conic, first, second, type), storedType(type),
      imageRelation(type == s_ellipse::parabola ? image : nullptr)
{
}

std::optional<SymEllipse> SymConstructCentralConicFocusFocus::ExactConic()
{
    if (std::optional<SymEllipse> mapped = ImageConic(Library(), imageRelation))
        return mapped;
    const s_ellipse drawn = Drawn();
    const SymPoint pa = Given(0);
    const SymPoint pb = Given(1);
    const bool inOrder = Role(0) == 0;
    if (drawn.conicType == s_ellipse::parabola)
        return Role(0) == 1 ? Library()->ParabolaFromPoints(pa, pb) : Library()->ParabolaFromPoints(pb, pa);
    if (!IsCentral(drawn.conicType))
        return std::nullopt;
    ConstructionFormulas& formulas = *GetFormulas();
    const SymScalar s = formulas.DistanceFormula(far_end(0), far_end(1));
    const SymScalar a = formulas.NewDistanceVariable(drawn.semi_major());
    return inOrder ? Library()->CentralConicFromFoci(pa, pb, s, a, CentralType(storedType))
                   : Library()->CentralConicFromFoci(pb, pa, s, a, CentralType(storedType));
}

SymConstructCentralConicOncurveFocus::SymConstructCentralConicOncurveFocus(SymGeometryFormulas* library,
                                                                           gobject* conic, edge* onCurve,
                                                                           edge* focus, int32_t type)
    : SymCentralConicConstruction(library, conic, onCurve, focus, type), storedType(type)
{
}

std::optional<SymEllipse> SymConstructCentralConicOncurveFocus::ExactConic()
{
    ConstructionFormulas& formulas = *GetFormulas();
    const s_ellipse drawn = Drawn();
    const SymPoint x = Given(0);
    const SymPoint p = Given(1);
    const SymScalar d = formulas.DistanceFormula(far_end(1), far_end(0));
    if (drawn.conicType == s_ellipse::parabola)
        return Parabola(p, x);
    if (!IsCentral(drawn.conicType))
        return std::nullopt;
    // The other focus stays free where it is drawn.
    const bool pIsSecond = Role(1) == 1;
    const SymPoint q = formulas.NewPointVariables(pIsSecond ? FirstFocus(drawn) : SecondFocus(drawn));
    const SymScalar s = formulas.MakeIntermediateAlt(SymPoint_Distance(q, p), 1);
    const SymScalar rq = formulas.MakeIntermediateAlt(SymPoint_Distance(x, q), 1);
    const int32_t type = CentralType(storedType);
    return pIsSecond ? Library()->CentralConicFromFocalDistances(q, p, s, rq, d, type)
                     : Library()->CentralConicFromFocalDistances(p, q, s, d, rq, type);
}

SymEllipse SymConstructCentralConicOncurveFocus::Parabola(const SymPoint& p, const SymPoint& x)
{
    ConstructionFormulas& formulas = *GetFormulas();
    const s_ellipse drawn = Drawn();
    const s_point drawnP = far_end(1)->get_point();
    const SymVector w = SymVector_Subtract(x, p);
    if (Role(1) == 0)
    {
        // p is the vertex; the axis turns freely. A point at h along the
        // axis and c across it lies on the parabola of focal length
        // c^2 / (4 h).
        const SymScalar t = formulas.NewAngleVariable(s_vector_sub(drawn.axisPoint, drawnP).angle());
        const SymVector u = Direction(t);
        const SymScalar h = Dot(w, u);
        const SymScalar c = Cross(w, u);
        const SymScalar f = SymScalarDivide(SymScalar(1), SymScalar(4) * SymScalarDivide(h, c * c));
        return Library()->ParabolaFromPoints(SymPoint(p + u * f), p);
    }
    // p is the focus and u points from it towards the vertex: the point's
    // distance r from the focus equals its distance 2 f - h from the
    // directrix.
    const SymScalar t = formulas.NewAngleVariable(s_vector_sub(drawn.centre, drawnP).angle());
    const SymVector u = Direction(t);
    const SymScalar r = SymPoint_Distance(x, p);
    const SymScalar c = Cross(w, u);
    const SymScalar k = sqrt(r * r - c * c);
    const SymScalar f = Dot(w, u).Value() > ZRReal(0) ? SymScalarDivide(r + k, SymScalar(2))
                                                      : SymScalarDivide(r - k, SymScalar(2));
    return Library()->ParabolaFromPoints(p, SymPoint(p + u * f));
}

SymConstructCentralConicOncurveFocusFocus::SymConstructCentralConicOncurveFocusFocus(
    SymGeometryFormulas* library, gobject* conic, edge* onCurve, edge* first, edge* second, int32_t type,
    edge* image)
    : SymCentralConicConstruction(library, conic, onCurve, first, second, type), storedType(type),
      imageRelation(image)
{
}

std::optional<SymEllipse> SymConstructCentralConicOncurveFocusFocus::ExactConic()
{
    if (std::optional<SymEllipse> mapped = ImageConic(Library(), imageRelation))
        return mapped;
    ConstructionFormulas& formulas = *GetFormulas();
    gobject* x = far_end(0);
    gobject* pa = far_end(1);
    gobject* pb = far_end(2);
    const SymScalar s = formulas.DistanceFormula(pa, pb);
    const SymScalar ax = formulas.DistanceFormula(pa, x);
    const SymScalar xb = formulas.DistanceFormula(x, pb);
    const int32_t type = CentralType(storedType);
    if (Role(1) == 0)
        return Library()->CentralConicFromFocalDistances(Given(1), Given(2), s, ax, xb, type);
    return Library()->CentralConicFromFocalDistances(Given(2), Given(1), s, xb, ax, type);
}

template class SymCentralConicConstruction<construct_central_conic_oncurve>;
template class SymCentralConicConstruction<construct_central_conic_oncurve2>;
template class SymCentralConicConstruction<construct_central_conic_oncurve3>;
template class SymCentralConicConstruction<construct_central_conic_oncurve4>;
template class SymCentralConicConstruction<construct_central_conic_oncurve5>;
template class SymCentralConicConstruction<construct_central_conic_focus>;
template class SymCentralConicConstruction<construct_central_conic_focus_focus>;
template class SymCentralConicConstruction<construct_central_conic_oncurve_focus>;
template class SymCentralConicConstruction<construct_central_conic_oncurve_focus_focus>;
