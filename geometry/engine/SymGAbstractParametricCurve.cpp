#include "geometry/engine/SymGAbstractParametricCurve.h"

#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/IntermediateVariableFunctionals.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/vertex_choice.h"
#include "geometry/symconstructions/SymConstructFunctionEquation.h"
#include "geometry/symconstructions/SymTransformConstructions.h"
#include "geometry/values/DistanceFromParametricCurveFunction.h"
#include "numeric/MinFinder.h"
#include "numeric/line_builders.h"

namespace
{
// The line that stands for a tangent not computed.
s_line DegenerateLine()
{
    return s_line(ZRReal(0), ZRReal(0), ZRReal(1));
}
} // namespace

SymGAbstractParametricCurve::SymGAbstractParametricCurve(SymGeometryFormulas* context, ZRReal lower, ZRReal upper)
    : SymGeomObj(context), lower(lower), upper(upper)
{
}

void SymGAbstractParametricCurve::SetParameterRange(ZRReal low, ZRReal high)
{
    lower = low;
    upper = high;
}

bool SymGAbstractParametricCurve::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return vertex_choice::offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    const vertex_choice::pending_triple pending(*this);
    return pending_weight() == 2 && OfferImage(out, build, pending.p);
}

bool SymGAbstractParametricCurve::OfferImage(std::unique_ptr<construction>& out, bool build, edge* image_edge)
{
    if (vertex_choice::category_of(image_edge) != vertex_choice::ImageCategory)
        return false;
    const auto* image = static_cast<const gimage*>(image_edge);
    gobject* transformation = image->first();
    gobject* given = image->partner() ? image->partner()->OtherEnd(transformation) : nullptr;
    if (!given)
        return false;
    return vertex_choice::offer(out, build, [&] {
        return std::make_unique<SymConstructTransformationImage>(Context(), transformation, given, this,
                                                                 image->is_source() ? 1 : 0);
    });
}

bool SymGAbstractParametricCurve::OfferFunctionEquation(std::unique_ptr<construction>& out, bool build,
                                                        edge* equation)
{
    if (vertex_choice::category_of(equation) != vertex_choice::EquationCategory)
        return false;
    return vertex_choice::offer(out, build, [&] {
        return std::make_unique<SymConstructFunctionEquation>(Context(), this, equation);
    });
}

s_point SymGAbstractParametricCurve::numeric_point_at(const ZRReal& t) const
{
    const SymScalar parameter = ParameterVariable();
    return s_point(XExpression().EvaluateAt(parameter, t), YExpression().EvaluateAt(parameter, t));
}

ZRReal SymGAbstractParametricCurve::NearestParameter(const s_point& q, ZRReal start) const
{
    // A range of width 0 (or one that is not a finite interval) leaves
    // nothing to search: the single value is the answer, and a search on it
    // would never narrow its bracket.
    if (!(lower < upper) || !(upper - lower).IsFinite())
        return lower.IsFinite() ? lower : start;
    DistanceFromParametricCurveFunction distance(SymPoint(XExpression(), YExpression()), ParameterVariable(), q);
    GoldenSectionMinFinder finder(distance, lower, upper, -1, (upper - lower) * ZRReal(0.0005));
    ZRReal t = start;
    ZRReal value;
    finder.FindMin(t, value);
    return t;
}

s_point SymGAbstractParametricCurve::numeric_nearest_point(const s_point& q, ZRReal& t) const
{
    t = NearestParameter(q, t);
    return numeric_point_at(t);
}

s_line SymGAbstractParametricCurve::numeric_tangent_at(const s_point&, const ZRReal&) const
{
    return DegenerateLine();
}

s_line SymGAbstractParametricCurve::SecantAt(const ZRReal& t, const ZRReal& h) const
{
    return s_line_through_points(numeric_point_at(t), numeric_point_at(t + h), DegenerateLine());
}

SymLine SymGAbstractParametricCurve::TangentAtPoint(const SymPoint& p) const
{
    ZRReal t(0);
    numeric_nearest_point(s_point(p.X().Value(), p.Y().Value()), t);
    return TangentAtParameter(SymScalar(t));
}

void SymGAbstractParametricCurve::ExpressionsForEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const
{
    x = XExpression();
    y = YExpression();
    if (keep_symbolic)
    {
        x.ResolveNode();
        y.ResolveNode();
        return;
    }
    x.Unshare();
    y.Unshare();
    ZRReplaceVariablesExceptFunctional numbers(ParameterVariable());
    numbers.Walk(x);
    numbers.Walk(y);
}

bool SymGAbstractParametricCurve::GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const
{
    ExpressionsForEquations(x, y, keep_symbolic);
    if (keep_symbolic)
        return true;
    const NullMorpher unchanged;
    SimplifyAndSubstituteIVFunctional definitions(unchanged);
    definitions.Walk(x);
    definitions.Walk(y);
    x = x.Node()->Perform();
    y = y.Node()->Perform();
    return true;
}
