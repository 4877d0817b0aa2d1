#include "algebra/simplify/BasicMorphers.h"

#include "algebra/nodes/Relations.h"
#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/TrigExpander.h"
#include "algebra/simplify/AlgebraicRewritingFunctionals.h"
#include "algebra/simplify/IntermediateVariableFunctionals.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SearchFunctionals.h"

#include <utility>

SymScalar WalkedCopy(const SymScalar& x, SymScalarFunctional&& walker)
{
    SymScalar copy = x;
    copy.ResolveNode();
    walker.Walk(copy);
    return copy;
}

SymScalar WalkAndPerform(const SymScalar& x, SymScalarFunctional&& walker)
{
    return WalkedCopy(x, std::move(walker)).Node()->Perform();
}

SymScalar ExpandedCopy(const SymScalar& x)
{
    SymScalar copy = x;
    copy.ResolveNode();
    return copy.Expanded();
}

SymScalar NullMorpher::Morph(const SymScalar& x) const
{
    return x;
}

// Trigonometric functions.

SymScalar SinSquaredRemovalMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, SinSquaredRemovalFunctional(typeCode));
}

bool SinSquaredRemovalMorpher::Applies(const SymScalar& x) const
{
    return x.ContainsType(typeCode);
}

SymScalar ExpandAndSinSquaredRemovalMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    copy.ResolveNode();
    copy = copy.Node()->Perform();
    // Whether the functions occur is asked once, before the expansion.
    const bool hasFirst = copy.ContainsType(firstTypeCode);
    const bool hasSecond = copy.ContainsType(secondTypeCode);
    if (hasFirst || hasSecond)
    {
        copy = WalkAndPerform(copy, ExpandNumDenFunctional());
        if (hasFirst)
            copy = SinSquaredRemovalMorpher(firstTypeCode).Morph(copy);
        if (hasSecond)
            copy = SinSquaredRemovalMorpher(secondTypeCode).Morph(copy);
        copy = copy.Node()->Perform();
    }
    copy = WalkAndPerform(copy, ExpandFractionalPowersFunctional());
    return ExpandedCopy(copy);
}

bool ExpandAndSinSquaredRemovalMorpher::Expands() const
{
    return true;
}

SymScalar TrigSimplifyMorpher::Morph(const SymScalar& x) const
{
    // The expansion and the products turned into sums grow exponentially
    // with the powers of sines and cosines of sums: past the operand limit
    // the rewrite fails at once instead of after minutes of work.
    AlgebraException::CheckOperandCount(TrigExpansionTermEstimate(x));
    const SymScalar expanded = ExpandedCopy(WalkAndPerform(x, TrigExpandFunctional()));
    return WalkAndPerform(expanded, RecursiveTrigCombineFunctional());
}

bool TrigSimplifyMorpher::Applies(const SymScalar& x) const
{
    SymScalar copy = x;
    RecursiveCountTrigsFunctional counter;
    counter.Walk(copy);
    return counter.Count() > 0;
}

// Exponentials, fractions and factors.

SymScalar ExpCombineMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, RecursiveExpCombineFunctional());
}

bool ExpCombineMorpher::Applies(const SymScalar& x) const
{
    return x.ContainsType(ExpTypeCode);
}

SymScalar RationalSimplifyMorpher::Morph(const SymScalar& x) const
{
    return x.Normalized();
}

SymScalar RecursiveRationalSimplifyMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, RationalSimplifyFunctional());
}

SymScalar FactorLiteMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, FactorLiteFunctional());
}

SymScalar CombineSqrtMorpher::Morph(const SymScalar& x) const
{
    return WalkAndPerform(x, CombineSqrtFunctional());
}

SymScalar DoSimplifyMorpher::Morph(const SymScalar& x) const
{
    return x.Node()->ExactForm();
}

// Equations.

SymScalar SimplifyEquationMorpher::Morph(const SymScalar& x) const
{
    const RValue& node = *x.Node();
    if (node.TypeCode() != EqualTypeCode || !node.Operand2().IsZero())
        return x;
    const SymScalar lhs = node.Operand1().FactorOutCommonFactor();
    if (lhs.Node()->TypeCode() != ProductTypeCode)
        return x;
    SymScalar variablePart(1);
    static_cast<const NaryRValue&>(*lhs.Node())
        .OperandList()
        .ForEach(
            [&](const SymScalar& factor)
            {
                if (!factor.Node()->IsConstant())
                    variablePart = variablePart * factor;
            });
    return SymScalar(new EqualRValue(variablePart, SymScalar(0), 0, 1));
}

bool SimplifyEquationMorpher::Applies(const SymScalar& x) const
{
    return x.Node()->TypeCode() == EqualTypeCode;
}

// Intermediate variables.

SymScalar SubstituteIntoMorpher::Morph(const SymScalar& x) const
{
    SubstituteIntoTooSimpleIVFunctional substitute(owner, sizeLimit);
    SymScalar result = substitute.SubstituteInto(x);
    substitute.Walk(result);
    return result;
}
