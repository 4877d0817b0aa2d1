#include "geometry/engine/SymGCurveApproximation.h"

#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Summation.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SegmentFunction.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/engine/SymGPolygonSegment.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/vertex_choice.h"
#include "geometry/symconstructions/SymCurveApproximationConstructions.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <algorithm>
#include <cmath>

using namespace vertex_choice;

namespace
{
int32_t FloorOf(const SymScalar& n)
{
    return static_cast<int32_t>(std::floor(n.Value().Value()));
}

int32_t IndexOf(const edge* link)
{
    return static_cast<const gcurve_approximation_point*>(link)->index();
}

bool HasCurveInterfaceKind(int32_t kind)
{
    return kind == graph_kind::gellipse || kind == 18 || kind == 19 || (kind >= 22 && kind <= 27);
}

SymScalar FullTurn()
{
    return SymScalar(2) * SymScalar::Pi();
}
} // namespace

SymGCurveApproximation::SymGCurveApproximation(SymGeometryFormulas* context, gobject* curve, const SymScalar& n,
                                               bool closed, bool exact)
    : gcurve_approximation(curve, FloorOf(n), closed, exact), SymGeomObj(context), n(n)
{
}

SymGCurveApproximation::SymGCurveApproximation(SymGeometryFormulas* context, gobject* curve, const SymScalar& n,
                                               bool closed, int32_t created, int32_t last, bool end_removed,
                                               bool exact)
    : gcurve_approximation(curve, FloorOf(n), closed, exact), SymGeomObj(context), n(n),
      end_removed(end_removed), last(last), created(created)
{
}

bool SymGCurveApproximation::try_construct(std::unique_ptr<construction>& out, bool build)
{
    const std::vector<edge*> pending = pending_edges();
    if (pending.empty() || category_of(pending[0]) != DependencyCategory || pending[0]->OtherEnd(this) != curve())
        return false;
    // Count edges add their weight and choose nothing; every other edge
    // after the dependency must bind a point.
    int32_t weight = pending_weight() - pending[0]->dof();
    std::vector<edge*> samples;
    for (std::size_t i = 1; i < pending.size(); ++i)
    {
        if (category_of(pending[i]) == graph_ce_type::gcount)
            weight -= pending[i]->dof();
        else if (category_of(pending[i]) == CurveApproximationPointCategory)
            samples.push_back(pending[i]);
        else
            return false;
    }
    if (weight != static_cast<int32_t>(samples.size()))
        return false;
    SymGeometryFormulas* context = Context();
    switch (samples.size())
    {
    case 0:
        return offer(out, build, [&] { return std::make_unique<SymConstructCurveApproximation>(context, this); });
    case 1:
        return offer(out, build,
                     [&] { return std::make_unique<SymConstructCurveApproximationP>(context, this, samples[0]); });
    case 2:
        return !is_closed() && offer(out, build,
                                     [&] {
                                         return std::make_unique<SymConstructCurveApproximationPP>(
                                             context, this, samples[0], samples[1]);
                                     });
    default:
        return false;
    }
}

bool SymGCurveApproximation::propagate_delete_mark_from_edges()
{
    bool changed = gcurve_approximation::propagate_delete_mark_from_edges();
    if (!has_flag(DeleteMark))
        return changed;
    for (gobject* point : PointTable())
        if (point && !point->has_flag(DeleteMark))
        {
            point->set_flag(DeleteMark);
            changed = true;
        }
    return changed;
}

bool SymGCurveApproximation::is_valid_index(int32_t i) const
{
    return i <= last && i >= (is_closed() ? 0 : -1);
}

bool SymGCurveApproximation::HasFixedCount() const
{
    return HoldsConstant(n);
}

bool SymGCurveApproximation::is_remainder_pair(int32_t i, int32_t j) const
{
    const int32_t e = EndIndex();
    return !HasFixedCount() && ((i == last && j == e) || (i == e && j == last));
}

ZRReal SymGCurveApproximation::numeric_step_length() const
{
    return LengthBetween(0, 1).Value();
}

SymScalar SymGCurveApproximation::ExactIndex(int32_t i) const
{
    if (i >= 0)
        return SymScalar(i);
    return is_closed() ? n + SymScalar(i) : (n + SymScalar(i)) + SymScalar(1);
}

SymPoint SymGCurveApproximation::PointAtIndex(const SymScalar& k) const
{
    return CurvePointAt(IsExactMode() ? k : t0 + k * h);
}

SymPoint SymGCurveApproximation::ExactCurvePoint(gobject* object, const SymScalar& t)
{
    if (HasCurveInterfaceKind(object->kind_code()))
        if (const auto* exact = dynamic_cast<const SymGCurve*>(object))
            return exact->PointAt(t);
    if (const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object))
        return exact->PointAt(t);
    return SymPoint();
}

gobject* SymGCurveApproximation::FindPoint(int32_t i) const
{
    for (edge* link : live_edges())
        if (link->kind_code() == graph_kind::gcurve_approximation_point && IndexOf(link) == i)
            return link->first();
    return nullptr;
}

std::vector<gobject*> SymGCurveApproximation::PointTable() const
{
    std::vector<gobject*> table(static_cast<std::size_t>(created + 1 + (is_closed() ? 0 : 1)), nullptr);
    for (edge* link : live_edges())
    {
        if (link->kind_code() != graph_kind::gcurve_approximation_point)
            continue;
        const int32_t i = IndexOf(link);
        if (i >= first && i <= created)
            table[static_cast<std::size_t>(i - first)] = link->first();
        else if (i == -1 && !is_closed())
            table.back() = link->first();
    }
    return table;
}

bool SymGCurveApproximation::OuterPoints(gobject*& lowest, gobject*& highest) const
{
    if (HasFixedCount())
        return false;
    const edge* low = nullptr;
    const edge* high = nullptr;
    for (edge* link : live_edges())
    {
        if (link->kind_code() != graph_kind::gcurve_approximation_point)
            continue;
        if (!low || IndexOf(link) < IndexOf(low))
            low = link;
        if (!high || IndexOf(link) > IndexOf(high))
            high = link;
    }
    if (!low)
        return false;
    lowest = low->first();
    highest = high->first();
    return static_cast<int64_t>(IndexOf(low)) * IndexOf(high) < 0;
}

SymGCurveApproximation* SymGCurveApproximation::FindOuterPair(gobject* a, gobject* b)
{
    for (edge* link_a : a->live_edges())
    {
        if (link_a->kind_code() != graph_kind::gcurve_approximation_point)
            continue;
        auto* approximation = dynamic_cast<SymGCurveApproximation*>(link_a->second());
        const edge* link_b = b->find_edge_of_kind_to(graph_kind::gcurve_approximation_point, link_a->second());
        if (!approximation || !link_b || static_cast<int64_t>(IndexOf(link_a)) * IndexOf(link_b) >= 0)
            continue;
        gobject* lowest = nullptr;
        gobject* highest = nullptr;
        if (approximation->OuterPoints(lowest, highest) &&
            ((lowest == a && highest == b) || (lowest == b && highest == a)))
            return approximation;
    }
    return nullptr;
}

SymScalar SymGCurveApproximation::LengthBetween(int32_t i, int32_t j) const
{
    if (IsExactMode())
        return ExactLength(i, j);
    const SegmentPerimeterContribution perimeter;
    if (is_closed() && is_remainder_pair(i, j))
        return ClosingSteps(perimeter, i, j);
    return SumOverSteps(perimeter, i, j);
}

SymScalar SymGCurveApproximation::AreaBetween(gobject* a, gobject* b, int32_t i, int32_t j) const
{
    if (IsExactMode())
        return ExactArea(a, b, i, j);
    const SegmentAreaContribution area;
    if (is_closed() && is_remainder_pair(i, j))
        return ClosingSteps(area, i, j);
    return SumOverSteps(area, i, j);
}

SymScalar SymGCurveApproximation::NewIndexVariable() const
{
    ConstructionFormulas* formulas = Context() ? Context()->Formulas() : nullptr;
    return formulas ? formulas->NewParameterVariable(ZRReal(0)) : SymScalar(L"k", ZRReal(0));
}

SymScalar SymGCurveApproximation::Sum(const SymScalar& term, const SymScalar& k, const SymScalar& low,
                                      const SymScalar& high) const
{
    return SymScalar(new UnevaluatedSumRValue(term, k, low, high));
}

SymScalar SymGCurveApproximation::SumOverSteps(const SegmentFunction& f, int32_t i, int32_t j) const
{
    if (i == j)
        return SymScalar(0);
    if (i > j)
    {
        const SymScalar reversed = SumOverSteps(f, j, i);
        return f.IsOriented() ? -reversed : reversed;
    }
    const SymScalar k = NewIndexVariable();
    const SymScalar term = f.Evaluate(PointAtIndex(k), PointAtIndex(k + SymScalar(1)));
    const SymScalar a = ExactIndex(i);
    const SymScalar b = ExactIndex(j);
    if (i >= 0 || j < 0)
        return Sum(term, k, a, b - SymScalar(1));
    // From a negative index up to a non-negative one: the steps from point j
    // to the end, taken from the end towards point j.
    SymScalar s = Sum(term, k, SymScalar(0), n - SymScalar(1));
    if (j > 0)
        s -= Sum(term, k, SymScalar(0), b - SymScalar(1));
    if (i < -1)
        s -= Sum(term, k, a, n - SymScalar(1));
    return f.IsOriented() ? -s : s;
}

SymScalar SymGCurveApproximation::ClosingSteps(const SegmentFunction& f, int32_t i, int32_t j) const
{
    const SymScalar k = NewIndexVariable();
    const SymScalar term = f.Evaluate(PointAtIndex(k), PointAtIndex(k + SymScalar(1)));
    const SymScalar s = Sum(term, k, SymScalar(last), n - SymScalar(1));
    return f.IsOriented() && i < j ? -s : s;
}

SymScalar SymGCurveApproximation::EndParameter() const
{
    return end_bound_set ? t1 : t0 + h;
}

SymScalar SymGCurveApproximation::ExactLength(int32_t, int32_t) const
{
    // The whole arc from t0 to the end parameter: the indices do not enter.
    if (curve()->kind_code() == graph_kind::gcircle)
        return CircleArcLength();
    if (const SymGPolarFunction* polar = PolarCurve())
        return PolarArcLength(*polar);
    const SymScalar s = NewIndexVariable();
    const SymPoint p = CurvePointAt(s);
    const SymScalar dx = p.X().Derivative(s);
    const SymScalar dy = p.Y().Derivative(s);
    return SymScalar(new IntegralRValue(sqrt(dx * dx + dy * dy), s, t0, EndParameter()));
}

SymScalar SymGCurveApproximation::ExactArea(gobject* a, gobject* b, int32_t i, int32_t j) const
{
    if (i > j)
        return -ExactArea(a, b, j, i);
    if (curve()->kind_code() == graph_kind::gcircle)
        return CircleArcArea(a, b);
    if (const SymGPolarFunction* polar = PolarCurve())
        return PolarArcArea(*polar, a, b);
    const SymScalar s = NewIndexVariable();
    const SymPoint p = CurvePointAt(s);
    return SymScalar(new IntegralRValue(p.Y() * p.X().Derivative(s), s, t0, EndParameter()));
}

SymScalar SymGCurveApproximation::CircleArcLength() const
{
    const SymScalar r = SymBasicGeomObj::FromGobject(curve())->GetRadius();
    SymScalar end = EndParameter();
    if (end.Value() < t0.Value())
        end = end + FullTurn();
    return (end - t0) * r;
}

SymScalar SymGCurveApproximation::CircleArcArea(gobject* a, gobject* b) const
{
    const SymScalar r = SymBasicGeomObj::FromGobject(curve())->GetRadius();
    gobject* centre = static_cast<gcircle*>(curve())->centre_object();
    const SymGPolygonSegment to_centre(Context(), a, centre);
    const SymGPolygonSegment from_centre(Context(), centre, b);
    return SymScalarDivide((t0 - EndParameter()) * r * r, SymScalar(2)) + to_centre.AreaContribution() +
           from_centre.AreaContribution();
}

const SymGPolarFunction* SymGCurveApproximation::PolarCurve() const
{
    if (curve()->kind_code() != graph_kind::polar_function)
        return nullptr;
    return dynamic_cast<const SymGPolarFunction*>(SymGCurve::FromGobject(curve()));
}

SymScalar SymGCurveApproximation::PolarRadius(const SymGPolarFunction& polar, const SymScalar& s)
{
    return polar.CurrentDefiningExpression().Substitute(polar.ParameterVariable(), s, 1);
}

// With the angle in degrees the curve turns by pi / 180 radians per unit of
// its parameter: the turning part of the arc element and the sector's
// element r^2 / 2 dphi scale by that factor.
SymScalar SymGCurveApproximation::PolarTurnScaled(const SymGPolarFunction& polar, const SymScalar& term)
{
    return polar.InDegrees() ? SymScalarDivide(term * SymScalar::Pi(), SymScalar(180)) : term;
}

SymScalar SymGCurveApproximation::PolarArcLength(const SymGPolarFunction& polar) const
{
    const SymScalar s = NewIndexVariable();
    const SymScalar rho = PolarRadius(polar, s);
    const SymScalar slope = rho.Derivative(s);
    const SymScalar turning = PolarTurnScaled(polar, rho);
    return SymScalar(new IntegralRValue(sqrt(turning * turning + slope * slope), s, t0, EndParameter()));
}

SymScalar SymGCurveApproximation::PolarArcArea(const SymGPolarFunction& polar, gobject* a, gobject* b) const
{
    const SymScalar s = NewIndexVariable();
    const SymScalar rho = PolarRadius(polar, s);
    const SymScalar element = PolarTurnScaled(polar, SymScalarDivide(rho * rho, SymScalar(2)));
    const SymScalar sector(new IntegralRValue(element, s, t0, EndParameter()));
    // The radii from the arc's ends through the origin close the sector, so
    // that the arc and the two radii sum to minus its signed area.
    const RefCountPtr origin(new SymGPoint(Context(), SymPoint(SymScalar(0), SymScalar(0))));
    const SymGPolygonSegment to_origin(Context(), a, as_gobject(origin));
    const SymGPolygonSegment from_origin(Context(), as_gobject(origin), b);
    return -sector + to_origin.AreaContribution() + from_origin.AreaContribution();
}

void SymGCurveApproximation::SetStart(const SymScalar& start)
{
    t0 = start;
}

void SymGCurveApproximation::SetStep(const SymScalar& step)
{
    h = step;
    end_bound_set = false;
}

void SymGCurveApproximation::SetEndBound(const SymScalar& end)
{
    t1 = end;
    end_bound_set = true;
    h = t1 - t0;
}

void SymGCurveApproximation::SetCountFromValue(const ZRReal& value)
{
    const int32_t m = std::max(3, static_cast<int32_t>(std::floor(value.Value())));
    // The cached value of an expression in variables is theirs to give; only
    // a fixed count takes the whole number it stands for.
    if (HasFixedCount())
        n.SetCachedValue(ZRReal(m));
    set_segments(m);
}

void SymGCurveApproximation::SetCount(const SymScalar& count)
{
    n = count;
    n.Reevaluate();
    set_segments(FloorOf(n));
}

void SymGCurveApproximation::AdjustToCount(EngineFacade& facade)
{
    const int32_t m = segments();
    const int32_t explicit_count = last + 1;
    const bool fixed = HasFixedCount();
    if (m < explicit_count)
    {
        last = m - 1;
        if (fixed)
        {
            // The end step started at a removed point and went with it.
            RemovePointsBeyondLast(facade);
            end_removed = true;
        }
    }
    else if (m > explicit_count)
    {
        if (!end_removed)
        {
            RemoveEndSegment(facade);
            end_removed = true;
        }
        if (created < m - 1)
            ExtendPoints(facade, m - 1);
        else
            last = m - 1;
    }
    // A fixed n is drawn to its end point; a symbolic one leaves the
    // remainder undrawn.
    if (fixed && end_removed)
        AddEndSegment(facade);
    else if (!fixed && !end_removed)
        RemoveEndSegment(facade);
    end_removed = !fixed;
}

void SymGCurveApproximation::AddEndSegment(EngineFacade& facade)
{
    facade.CloseCurveApproximation(RefCountPtr(this));
}

void SymGCurveApproximation::RemoveEndSegment(EngineFacade& facade)
{
    facade.RemoveSegmentBetween(FindPoint(EndIndex()), FindPoint(last));
}

void SymGCurveApproximation::RemovePointsBeyondLast(EngineFacade& facade)
{
    // Points beyond the last are removed whether or not an owner hears of
    // it: left in the graph they would hold indices the approximation no
    // longer has.
    std::vector<gobject*> beyond;
    for (int32_t k = last + 1; k <= created; ++k)
        beyond.push_back(FindPoint(k));
    facade.RemoveCountedPoints(beyond);
    created = last;
}

void SymGCurveApproximation::ExtendPoints(EngineFacade& facade, int32_t to)
{
    facade.AddCurveApproximationPoints(RefCountPtr(this), created + 1, to);
    last = to;
    created = to;
}
