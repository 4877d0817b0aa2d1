#include "geometry/symconstructions/SymCurveApproximationConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/values/ConstructionFormulas.h"

#include <utility>

namespace
{
int32_t IndexOf(const edge* link)
{
    return static_cast<const gcurve_approximation_point*>(link)->index();
}

SymGCurveApproximation* ExactApproximation(gobject* target)
{
    return dynamic_cast<SymGCurveApproximation*>(target);
}

// The step between the points of exact indices ka and kb at parameters ta
// and tb, and the start that puts point ka at ta.
void FitThrough(SymGCurveApproximation& a, const SymScalar& ta, const SymScalar& ka, const SymScalar& tb,
                const SymScalar& kb)
{
    const SymScalar h = SymScalarDivide(tb - ta, kb - ka);
    a.SetStart(ta - ka * h);
    a.SetStep(h);
}

// Fits through two points whose parameters are new variables at their
// numeric parameters on the curve.
void FitThroughFreeParameters(SymGCurveApproximation& a, ConstructionFormulas& formulas, const edge& first,
                              const edge& second)
{
    const SymScalar ta = formulas.NewParameterVariable(locate_point(*a.curve(), *first.first()));
    const SymScalar tb = formulas.NewParameterVariable(locate_point(*a.curve(), *second.first()));
    FitThrough(a, ta, a.ExactIndex(IndexOf(&first)), tb, a.ExactIndex(IndexOf(&second)));
}

SymScalar FullTurn()
{
    return SymScalar(2) * SymScalar::Pi();
}
} // namespace

void ResetFormulasOf(const SymConstruction& construction)
{
    if (ConstructionFormulas* formulas = construction.GetFormulas())
        formulas->Reset();
}

void SymConstructCurveApproximation::evaluate()
{
    construct_curve_approximation::evaluate();
    SymGCurveApproximation* a = ExactApproximation(target());
    ConstructionFormulas* formulas = GetFormulas();
    if (!a || !formulas || !target()->is_defined())
        return;
    // The same two points the numeric fit took.
    const edge* first = a->other_point_link(a->segments());
    const edge* second = first ? a->other_point_link(IndexOf(first)) : nullptr;
    if (first && second)
        FitThroughFreeParameters(*a, *formulas, *first, *second);
}

void SymConstructCurveApproximationP::evaluate()
{
    construct_curve_approximation_p::evaluate();
    SymGCurveApproximation* a = ExactApproximation(target());
    ConstructionFormulas* formulas = GetFormulas();
    if (!a || !formulas || !target()->is_defined())
        return;
    const int32_t i = index_of_link(0);
    const SymScalar ta = formulas->CurveParameterOf(far_end(0), a->curve());
    if (a->is_closed())
    {
        // Evenly over the full turn; a negative index counts back from the
        // numeric count.
        const SymScalar h = SymScalarDivide(FullTurn(), a->Count());
        const int32_t k = i >= 0 ? i : i + a->segments();
        a->SetStart(ta - SymScalar(k) * h);
        a->SetStep(h);
        return;
    }
    const edge* other = a->other_point_link(i);
    if (!other)
        return;
    const SymScalar tb = formulas->NewParameterVariable(locate_point(*a->curve(), *other->first()));
    FitThrough(*a, ta, a->ExactIndex(i), tb, a->ExactIndex(IndexOf(other)));
}

void SymConstructCurveApproximationPP::evaluate()
{
    construct_curve_approximation_p_p::evaluate();
    SymGCurveApproximation* a = ExactApproximation(target());
    const ConstructionFormulas* formulas = GetFormulas();
    if (!a || !formulas || !target()->is_defined())
        return;
    int32_t i = index_of_link(0);
    int32_t j = index_of_link(1);
    const SymScalar ki = a->ExactIndex(i);
    const SymScalar kj = a->ExactIndex(j);
    SymScalar ta = formulas->CurveParameterOf(far_end(0), a->curve());
    SymScalar tb = formulas->CurveParameterOf(far_end(1), a->curve());
    // Along increasing index the parameter increases on a periodic curve.
    if (a->is_periodic())
    {
        if (ki.Value() > kj.Value() && ta.Value() < tb.Value() + ZRReal(1e-8))
            ta = ta + FullTurn();
        else if (kj.Value() > ki.Value() && tb.Value() < ta.Value() + ZRReal(1e-8))
            tb = tb + FullTurn();
    }
    const SymScalar h = SymScalarDivide(tb - ta, kj - ki);
    // The start is the parameter of point 0.
    if (j == 0)
    {
        std::swap(ta, tb);
        std::swap(i, j);
    }
    else if (i != 0)
        ta = ta - ki * h;
    a->SetStart(ta);
    if (j == 1)
        a->SetEndBound(tb);
    else
        a->SetStep(h);
}

void SymConstructCCurveApproximationPoint::evaluate()
{
    construct_c_curve_approximation_point::evaluate();
    auto* a = ExactApproximation(far_end(0));
    if (!a)
        return;
    const int32_t i = IndexOf(link(0));
    if (!a->is_valid_index(i))
    {
        carry_pending();
        return;
    }
    if (SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target()))
        exact->SetPoint(a->PointAtIndex(a->ExactIndex(i)));
}
