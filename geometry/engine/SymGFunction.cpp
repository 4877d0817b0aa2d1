#include "geometry/engine/SymGFunction.h"

#include "algebra/nodes/Relations.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/engine/ReplaceGenericFunctionsFunctional.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex_choice.h"
#include "geometry/values/SymTransform.h"
#include "numeric/line_builders.h"

namespace
{
// The secant step of the numeric tangent.
constexpr double TangentStep = 0.00001;
// The range of a rotated graph that had none.
constexpr double DefaultImageRange = 10;

s_vector NumericVector(const SymVector& v)
{
    return s_vector(v.X().Value(), v.Y().Value());
}

// The point moved by v.
std::function<s_point(const s_point&)> NumericTranslation(const s_vector& v)
{
    return [v](const s_point& p) { return s_point(p.x + v.x, p.y + v.y); };
}

// The point scaled by k about c.
std::function<s_point(const s_point&)> NumericDilatation(const s_vector& c, ZRReal k)
{
    return [c, k](const s_point& p) { return s_point(c.x + k * (p.x - c.x), c.y + k * (p.y - c.y)); };
}

SymScalar NewCurveVariable()
{
    return SymScalar(std::wstring(L"T"), ZRReal(0));
}
} // namespace

SymGFunction::SymGFunction(SymGeometryFormulas* context, const SymScalar& f, const SymScalar& x, ZRReal lower,
                           ZRReal upper)
    : SymGAbstractParametricCurve(context, lower, upper), defining(f), variable(x)
{
    UpdateParameters();
}

SymGFunction::SymGFunction(SymGeometryFormulas* context, const SymScalar& f, const SymScalar& x)
    : SymGFunction(context, f, x, ZRReal(0), ZRReal(0))
{
}

void SymGFunction::accept(gobjectVisitor& visitor)
{
    visitor.visit_function(*this);
}

bool SymGFunction::try_construct(std::unique_ptr<construction>& out, bool build)
{
    // Nothing constrains it: its expression alone gives it, as for a
    // parametric curve.
    if (pending_weight() == 0)
        return SymGAbstractParametricCurve::try_construct(out, build);
    const vertex_choice::pending_triple pending(*this);
    if (pending_weight() == 1)
        return OfferFunctionEquation(out, build, pending.p);
    if (pending_weight() != 2 || vertex_choice::category_of(pending.p) != vertex_choice::ImageCategory)
        return false;
    // Computed from its image, the graph must be a graph again: only
    // translations and dilatations keep graphs graphs.
    const auto* image = static_cast<const gimage*>(pending.p);
    const int32_t kind = image->first()->kind_code();
    if (image->is_source() && kind != graph_kind::gtranslation && kind != graph_kind::gdilatation)
        return false;
    return OfferImage(out, build, pending.p);
}

void SymGFunction::SetDefiningExpression(const SymScalar& f)
{
    defining = f;
    UpdateParameters();
}

void SymGFunction::SetExpressionAndVariable(const SymScalar& x, const SymScalar& f)
{
    variable = x;
    defining = f;
    UpdateParameters();
}

void SymGFunction::UpdateParameters()
{
    working = WorkingExpression(defining);
    OrderedSymScalarSet variables;
    if (working.Node())
        working.CollectVariablesExcept(variables, variable);
    SetParameters(variables);
}

SymPoint SymGFunction::PointAt(const SymScalar& t) const
{
    return SymPoint(t, defining.Substitute(variable, t, 1));
}

SymLine SymGFunction::TangentAtParameter(const SymScalar& t) const
{
    const SymScalar slope = defining.Derivative(variable).Substitute(variable, t, 1);
    return SymLine(SymVector(slope, SymScalar(-1)), PointAt(t));
}

bool SymGFunction::GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const
{
    SymScalar x;
    SymScalar f;
    ExpressionsForEquations(x, f, keep_symbolic);
    const SymScalar y(std::wstring(L"Y"), ZRReal(0));
    equation = SymScalar(new EqualRValue(y, f, 0, 1)).Node()->Perform();
    return true;
}

s_point SymGFunction::numeric_nearest_point(const s_point& q, ZRReal& t) const
{
    t = q.x;
    const s_point below = numeric_point_at(t);
    if (below.x.IsFinite() && below.y.IsFinite())
        return below;
    return SymGAbstractParametricCurve::numeric_nearest_point(q, t);
}

s_line SymGFunction::numeric_tangent_at(const s_point&, const ZRReal& t) const
{
    return SecantAt(t, ZRReal(TangentStep));
}

SymScalar SymGFunction::Residual(ZRReal a, ZRReal b)
{
    SymScalar resolved = working;
    resolved.ResolveNode();
    return resolved.Substitute(variable, SymScalar(a), 1) - SymScalar(b);
}

SymScalar SymGFunction::Translated(const SymVector& v) const
{
    return defining.Substitute(variable, variable - v.X(), 1) + v.Y();
}

SymScalar SymGFunction::Dilated(const SymVector& centre, const SymScalar& k) const
{
    const SymScalar rest = SymScalar(1) - k;
    const SymScalar source = SymScalarDivide(variable - rest * centre.X(), k);
    return k * defining.Substitute(variable, source, 1) + rest * centre.Y();
}

void SymGFunction::NumericRangeImage(ZRReal lower, ZRReal upper, const std::function<s_point(const s_point&)>& map,
                                     ZRReal& low, ZRReal& high)
{
    const ZRReal a = map(s_point(lower, ZRReal(0))).x;
    const ZRReal b = map(s_point(upper, ZRReal(0))).x;
    low = b < a ? b : a;
    high = b < a ? a : b;
}

SymParametricCurve SymGFunction::AsCurveInNewVariable() const
{
    const SymScalar t = NewCurveVariable();
    return SymParametricCurve(t, defining.Substitute(variable, t, 1), t);
}

gobject* SymGFunction::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    gobject* image = nullptr;
    ZRReal low;
    ZRReal high;
    if (auto* translation = dynamic_cast<SymGTranslation*>(transformation))
    {
        NumericRangeImage(LowerEnd(), UpperEnd(), NumericTranslation(NumericVector(translation->Vector())), low, high);
        image = new SymGFunction(Context(), Translated(translation->Vector()), variable, low, high);
    }
    else if (auto* dilatation = dynamic_cast<SymGDilatation*>(transformation))
    {
        const SymVector centre = dilatation->Centre();
        const SymScalar k = dilatation->Value();
        NumericRangeImage(LowerEnd(), UpperEnd(), NumericDilatation(NumericVector(centre), k.Value()), low, high);
        image = new SymGFunction(Context(), Dilated(centre, k), variable, low, high);
    }
    else
    {
        SymTransform map;
        if (!ExactMapOf(transformation, map))
            return nullptr;
        const SymParametricCurve curve = AsCurveInNewVariable().Transformed(map);
        const bool ranged = UpperEnd() - LowerEnd() > ZRReal(0);
        image = new SymGDraggableParametricCurve(Context(), curve.X(), curve.Y(), curve.Parameter(),
                                                 ranged ? LowerEnd() : ZRReal(-DefaultImageRange),
                                                 ranged ? UpperEnd() : ZRReal(DefaultImageRange));
    }
    image->set_name(name().Primed());
    return engine.register_image(transformation, this, image, listener, true);
}

void SymGFunction::EvaluateTranslationImage(SymGFunction& determined, const SymVector& v, bool invert) const
{
    const SymVector w = invert ? SymVector(-v.X(), -v.Y()) : v;
    determined.SetDefiningExpression(Translated(w));
    ZRReal low;
    ZRReal high;
    NumericRangeImage(LowerEnd(), UpperEnd(), NumericTranslation(NumericVector(w)), low, high);
    determined.SetParameterRange(low, high);
}

void SymGFunction::EvaluateDilatationImage(SymGFunction& determined, const SymVector& centre, const SymScalar& k,
                                           bool invert) const
{
    const SymScalar q = invert ? SymScalarDivide(SymScalar(1), k) : k;
    determined.SetDefiningExpression(Dilated(centre, q));
    ZRReal low;
    ZRReal high;
    NumericRangeImage(LowerEnd(), UpperEnd(), NumericDilatation(NumericVector(centre), q.Value()), low, high);
    determined.SetParameterRange(low, high);
}

void SymGFunction::EvaluateGeneralImage(SymGDraggableParametricCurve& determined, const SymTransform& map,
                                        bool invert) const
{
    determined.SetCurve(AsCurveInNewVariable().Transformed(invert ? map.Inverse() : map));
    if (LowerEnd() != UpperEnd())
        determined.SetParameterRange(LowerEnd(), UpperEnd());
}
