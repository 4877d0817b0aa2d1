#include "algebra/calculus/AssumptionSimplifier.h"

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/OrderedSymScalarList.h"

namespace
{
const ZRReal HalfPi(1.5707963267948966);

bool IsBelowZero(const SymScalar& x)
{
    return x.Node()->Evaluate() < ZRReal(0);
}

SymScalar PiOver(int numerator)
{
    return SymScalarDivide(SymScalar(numerator) * SymScalar::Pi(), SymScalar(2));
}

// One reduction step on u > 0 or u < 0; false when none applies.
bool ReduceOnce(SymScalar& u, int32_t& kind)
{
    const RValue& node = *u.Node();
    if (node.TypeCode() == ProductTypeCode)
    {
        SymScalar rest;
        int sign = 1;
        if (static_cast<const ProductRValue&>(node).SplitBySign(rest, sign).IsOne())
            return false;
        u = rest;
        if (sign < 0)
            kind = RVAssumption::Flipped(kind);
        return true;
    }
    if (node.TypeCode() == PowerTypeCode && node.Operand2().Node()->IsMinusOne())
    {
        u = node.Operand1();
        return true;
    }
    if (node.TypeCode() != SumTypeCode || node.OperandCount() != 2)
        return false;
    SymScalar quotient = SymScalarDivide(node.Operand1(), node.Operand2()).Node()->Perform();
    quotient.ResolveNode();
    SymScalar numerator;
    SymScalar denominator;
    quotient.Node()->SplitFraction(numerator, denominator, 0);
    const SymScalar simpler = numerator + denominator;
    if (simpler.NodeCount() >= u.NodeCount())
        return false;
    const SymScalar reduced = simpler.Node()->PerformOwn();
    if (IsBelowZero(reduced) != IsBelowZero(u))
        kind = RVAssumption::Flipped(kind);
    u = reduced;
    return true;
}
} // namespace

SymScalar ReduceAssumption(const SymScalar& assumption)
{
    if (assumption.Node()->TypeCode() != AssumptionTypeCode)
        return assumption;
    SymScalar u = assumption.Node()->Operand1();
    int32_t kind = static_cast<const RVAssumption&>(*assumption.Node()).GetKind();
    while (ReduceOnce(u, kind))
    {
    }
    return SymScalar(new RVAssumption(u, kind));
}

// The walker.

bool SimplifyWithAssumptionsFunctional::ShouldDescend(SymScalar& handle)
{
    const int32_t code = handle.Node()->TypeCode();
    return code != IntegralTypeCode && code != IndefiniteIntegralTypeCode;
}

void SimplifyWithAssumptionsFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == ExpressionWithAssumptionsTypeCode)
    {
        const auto& carrier = static_cast<const RVExpressionWithAssumptions&>(*handle.Node());
        assumptions.AppendAll(carrier.Assumptions());
        handle = carrier.Operand1();
    }
    switch (handle.Node()->TypeCode())
    {
    case FabsTypeCode:
        AbsoluteValue(handle);
        break;
    case SignumTypeCode:
        Sign(handle);
        break;
    case PowerTypeCode:
        ZeroPower(handle);
        break;
    case ATanTypeCode:
        ArcTangent(handle);
        break;
    case PiecewiseTypeCode:
        Piecewise(handle);
        break;
    default:
        break;
    }
}

void SimplifyWithAssumptionsFunctional::Assume(const SymScalar& u, int32_t kind)
{
    SymScalar assumption(new RVAssumption(u, kind));
    assumption.ResolveNode();
    assumptions.AppendCopy(assumption);
}

void SimplifyWithAssumptionsFunctional::AbsoluteValue(SymScalar& handle)
{
    const SymScalar u = handle.Node()->Operand1();
    const bool negative = IsBelowZero(u);
    Assume(u, negative ? RVAssumption::Negative : RVAssumption::Positive);
    handle = (negative ? -u : u).Node()->Perform();
}

void SimplifyWithAssumptionsFunctional::Sign(SymScalar& handle)
{
    const SymScalar u = handle.Node()->Operand1();
    const bool negative = IsBelowZero(u);
    // signum(0) is 1: the value 1 holds for u = 0 as well.
    Assume(u, negative ? RVAssumption::Negative : RVAssumption::NonNegative);
    handle = SymScalar(negative ? -1 : 1);
}

void SimplifyWithAssumptionsFunctional::ZeroPower(SymScalar& handle)
{
    const SymScalar exponent = handle.Node()->Operand2();
    if (!handle.Node()->Operand1().IsZero() || !(exponent.Node()->Evaluate() > ZRReal(0)))
        return;
    Assume(exponent, RVAssumption::Positive);
    handle = SymScalar(0);
}

void SimplifyWithAssumptionsFunctional::ArcTangent(SymScalar& handle)
{
    const SymScalar tangent = handle.Node()->Operand1().QuotientAsTangent();
    const RValue& node = *tangent.Node();
    // A tangent of an angle in degrees has its branches elsewhere.
    if (node.TypeCode() != TanTypeCode || static_cast<const TrigonometricRValue&>(node).InDegrees())
        return;
    const SymScalar w = node.Operand1();
    const ZRReal angle = w.Node()->Evaluate();
    const ZRReal threeHalvesPi = HalfPi * ZRReal(3.0);
    const ZRReal minusHalfPi = HalfPi.Negated();
    const ZRReal minusThreeHalvesPi = threeHalvesPi.Negated();
    SymScalar branch;
    if (angle > HalfPi && angle < threeHalvesPi)
    {
        Assume(w - PiOver(1), RVAssumption::Positive);
        Assume(PiOver(3) - w, RVAssumption::Positive);
        branch = w - SymScalar::Pi();
    }
    else if (angle >= minusHalfPi && angle <= HalfPi)
    {
        Assume(w + PiOver(1), RVAssumption::Positive);
        Assume(PiOver(1) - w, RVAssumption::Positive);
        branch = w;
    }
    else if (angle > minusThreeHalvesPi && angle < minusHalfPi)
    {
        Assume(w + PiOver(3), RVAssumption::Positive);
        Assume(-PiOver(1) - w, RVAssumption::Positive);
        branch = w + SymScalar::Pi();
    }
    else
        return;
    handle = branch.Node()->Perform();
}

void SimplifyWithAssumptionsFunctional::Piecewise(SymScalar& handle)
{
    SymScalar value;
    SymScalar condition;
    if (!static_cast<const PiecewiseRValue&>(*handle.Node()).SelectByValue(value, condition))
        return;
    assumptions.AppendCopy(condition);
    value.ResolveNode();
    handle = value.Node()->Perform();
}

// The simplifier.

SymScalar AssumptionSimplifier::Simplify(const SymScalar& x)
{
    SymScalar copy = x;
    copy.ResolveNode();
    SimplifyWithAssumptionsFunctional walker;
    walker.Walk(copy);
    copy = copy.Node()->Perform();
    SymScalarList& made = walker.Assumptions();
    made.ResolveAll();
    SymScalarList kept;
    SymScalar assumption;
    while (made.PopBack(assumption))
    {
        assumption = ReduceAssumption(assumption);
        OrderedSymScalarSet variables;
        assumption.CollectVariables(variables);
        if (variables.Count() > 0 && !kept.Contains(assumption))
            kept.AppendCopy(assumption);
    }
    assumptionsUsed = kept.Count() > 0;
    if (!assumptionsUsed)
        return copy;
    return SymScalar(new RVExpressionWithAssumptions(copy, kept));
}
