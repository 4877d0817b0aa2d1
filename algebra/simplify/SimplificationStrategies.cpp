#include "algebra/simplify/SimplificationStrategies.h"

#include "algebra/calculus/AssumptionSimplifier.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/poly/BivariatePolynomial.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/AlgebraicRewritingFunctionals.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/IntermediateVariableFunctionals.h"
#include "algebra/simplify/RadicalRewriting.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SearchFunctionals.h"

namespace
{
// Past this size the deep simplification is left out of the assumption level.
constexpr int DeepSimplifyNodeLimit = 150;

// A resolved copy of x with every node, definitions included, replaced by
// the rewriter's form of it.
SymScalar MorphedThroughout(const SymScalar& x, const ExpressionMorpher& morpher)
{
    return WalkedCopy(x, RecursiveApplyMorpherFunctional(morpher, true));
}

// A resolved copy of x with the rewriter tried throughout.
SymScalar AppliedRecursively(const SymScalar& x, const ExpressionMorpher& morpher)
{
    SymScalar copy = x;
    copy.ResolveNode();
    morpher.ApplyRecursively(copy);
    return copy;
}

SymScalar Performed(const SymScalar& x)
{
    return x.Node()->Perform();
}

bool HasBranchPoint(const SymScalar& x)
{
    return x.ContainsType(FabsTypeCode) || x.ContainsType(SignumTypeCode);
}

bool IsCanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return CanonicalComparison().Compare(*a.Node(), *b.Node()) == 0;
}
} // namespace

SymScalar WithRadicalsSimplified(const SymScalar& x)
{
    try
    {
        return RadicalSimplifyMorpher().Morph(x);
    }
    catch (const AlgebraException&)
    {
        return x;
    }
}

bool UsesAssumptions(int32_t flags)
{
    return (flags & 0xFF) != 0;
}

bool SubstitutesAll(int32_t flags)
{
    return (flags & 0xFF00) != 0;
}

// Composite rewriters.

SymScalar QuickSimplifyMorpher::Morph(const SymScalar& x) const
{
    return AppliedRecursively(x, ExpandAndSinSquaredRemovalMorpher(SinTypeCode, CoshTypeCode));
}

SymScalar FullSimplifyMorpher::Morph(const SymScalar& x) const
{
    SymScalar result = x;
    ExpandAndSinSquaredRemovalMorpher(SinTypeCode, CoshTypeCode).TryApply(result);
    TrigSimplifyMorpher().TryApply(result);
    RationalSimplifyMorpher().TryApply(result);
    RecursiveRationalSimplifyMorpher().TryApply(result);
    FactorLiteMorpher().TryApply(result);
    return AppliedRecursively(result, SinSquaredRemovalMorpher(SinTypeCode));
}

SymScalar FinishSimplify(const SymScalar& x)
{
    SymScalar result = MorphedThroughout(x, DoSimplifyMorpher());
    result = AppliedRecursively(result, ExpandAndSinSquaredRemovalMorpher(SinTypeCode, CoshTypeCode));
    TrigSimplifyMorpher().TryApply(result);
    return result;
}

SymScalar DeepSimplify(const SymScalar& x)
{
    // 1. Absolute values and fractions, twice over.
    SymScalar result = WalkAndPerform(x, CombineAbsoluteValuesFunctional());
    RecursiveRationalSimplifyMorpher().TryApply(result);
    result = WalkAndPerform(result, CombineAbsoluteValuesFunctional());
    RationalSimplifyMorpher().TryApply(result);
    // 2. Choices and zero tests settled, light factors.
    result = WalkedCopy(result, RemoveEitherOrFunctional());
    result = WalkedCopy(result, RemoveIfZeroFunctional());
    FactorLiteMorpher().TryApply(result);
    // 3. Squared cosines and hyperbolic sines, square roots, roots of negatives.
    result = AppliedRecursively(result, ExpandAndSinSquaredRemovalMorpher(CosTypeCode, SinhTypeCode));
    CombineSqrtMorpher().TryApply(result);
    result = WalkAndPerform(result, CombineNegativeRootsFunctional());
    result = WithRadicalsSimplified(result);
    // 4. The bivariate form in two new variables.
    const SymScalar x0(L"X", ZRReal(0));
    const SymScalar y0(L"Y", ZRReal(0));
    result = BivariatePolynomialMorpher(x0, y0).Morph(result);
    // 5. Pending integrals, derivatives and evaluations carried out.
    result = MorphedThroughout(result, DoIntegralMorpher());
    result = Performed(MorphedThroughout(result, DoDerivativeMorpher()));
    result.ResolveNode();
    EvaluateIVFunctional evaluate;
    evaluate.Walk(result);
    return Performed(MorphedThroughout(result, DoEvaluateAtMorpher()));
}

// Intermediate-variable steps.

SymScalar SubstituteTrivialIntermediates(const SymScalar& x)
{
    return WalkAndPerform(x, SubstituteSimpleIVFunctional(1));
}

SymScalar MergeIdenticalIntermediates(const SymScalar& x)
{
    SymScalarList unified;
    SymScalar result = WalkedCopy(x, FindIdenticalIVsFunctional(unified));
    if (unified.Count() == 0)
        return result;
    SubstituteIVListFunctional substitute(unified);
    substitute.Walk(result);
    return Performed(result);
}

SymScalar SubstituteAllIntermediates(const SymScalar& x)
{
    SymScalar result = WalkedCopy(x, EvaluateIVFunctional());
    const QuickSimplifyMorpher quick;
    SimplifyAndSubstituteIVFunctional substitute(quick);
    substitute.Walk(result);
    return Performed(result);
}

// Full substitution.

SymScalar FullSubstituteAndSimplifyMorpher::Morph(const SymScalar& x) const
{
    return SimplifyAtLevel(x, 0, AllLevels);
}

SymScalar FullSubstituteAndSimplifyMorpher::SimplifyAtLevel(const SymScalar& x, int32_t flags,
                                                            int32_t level) const
{
    const bool useAssumptions = UsesAssumptions(flags);
    switch (level)
    {
    case PrepareLevel:
        return Prepare(x);
    case SubstituteLevel:
        return Substitute(x);
    case DeepLevel:
        return Deep(x, useAssumptions);
    case AssumptionLevel:
        return WithAssumptions(x, useAssumptions);
    case AllLevels:
        return WithAssumptions(Deep(Substitute(x), useAssumptions), useAssumptions);
    default:
        return x;
    }
}

SymScalar FullSubstituteAndSimplifyMorpher::Prepare(const SymScalar& x) const
{
    SymScalar result = MergeIdenticalIntermediates(SubstituteTrivialIntermediates(x));
    const QuickSimplifyMorpher quick;
    SimplifyIVFunctional simplifyDefinitions(quick);
    simplifyDefinitions.Walk(result);
    result = quick.Morph(result);
    result = MorphedThroughout(result, PerformSolveMorpher());
    return MorphedThroughout(result, EvaluateSumsMorpher());
}

SymScalar FullSubstituteAndSimplifyMorpher::Substitute(const SymScalar& x) const
{
    return FinishSimplify(Performed(SubstituteAllIntermediates(x)));
}

SymScalar FullSubstituteAndSimplifyMorpher::Deep(const SymScalar& x, bool useAssumptions) const
{
    SymScalar result = DeepSimplify(x);
    ExpCombineMorpher().TryApply(result);
    result = MorphedThroughout(result, PerformImplicitizationMorpher(useAssumptions));
    return MorphedThroughout(result, SimplifyEquationMorpher());
}

SymScalar FullSubstituteAndSimplifyMorpher::WithAssumptions(const SymScalar& x, bool useAssumptions) const
{
    SymScalar result = x;
    if (result.NodeCount() < DeepSimplifyNodeLimit)
    {
        result = DeepSimplify(result);
        TrigSimplifyMorpher().TryApply(result);
    }
    if (!useAssumptions)
        return result;
    bool otherBranches = result.ContainsType(ATanTypeCode) || result.ContainsType(PiecewiseTypeCode);
    // A branch point the assumption walk does not reach (inside a pending
    // integral) would keep the loop going: it ends when a pass changes
    // nothing, and after a bounded number of passes.
    for (int pass = 0; pass < MaximumAssumptionPasses && (otherBranches || HasBranchPoint(result)); ++pass)
    {
        otherBranches = false;
        const SymScalar before = result;
        result = FinishSimplify(Performed(AssumptionSimplifier().Simplify(result)));
        RationalSimplifyMorpher().TryApply(result);
        if (result.NodeCount() < DeepSimplifyNodeLimit)
        {
            result = DeepSimplify(result);
            TrigSimplifyMorpher().TryApply(result);
            RationalSimplifyMorpher().TryApply(result);
        }
        if (IsCanonicallyEqual(before, result))
            break;
    }
    return result;
}

// Partial substitution.

PartialSubstituteAndSimplifyMorpher::PartialSubstituteAndSimplifyMorpher(int32_t sizeLimit,
                                                                         int32_t weightedLimit, int32_t flags)
    : weightedLimit(weightedLimit), sizeLimit(sizeLimit), useAssumptions(UsesAssumptions(flags))
{
}

SymScalar PartialSubstituteAndSimplifyMorpher::Morph(const SymScalar& x) const
{
    return SimplifyAtLevel(x, -1);
}

SymScalar PartialSubstituteAndSimplifyMorpher::SimplifyAtLevel(const SymScalar& x, int32_t level) const
{
    switch (level)
    {
    case FullSubstituteAndSimplifyMorpher::SubstituteLevel:
        return Substitute(x);
    case FullSubstituteAndSimplifyMorpher::DeepLevel:
        return Deep(x);
    case FullSubstituteAndSimplifyMorpher::AllLevels:
        return Deep(Substitute(x));
    default:
        return x;
    }
}

SymScalar PartialSubstituteAndSimplifyMorpher::Substitute(const SymScalar& x) const
{
    SymScalar result = WalkedCopy(MorphedThroughout(x, PerformImplicitizationMorpher(useAssumptions)),
                                  EvaluateIVFunctional());
    result = MergeIdenticalIntermediates(result);
    const QuickSimplifyMorpher quick;
    SimplifyIVFunctional quickDefinitions(quick);
    quickDefinitions.Walk(result);
    result = quick.Morph(result);
    result = Performed(SubstituteCheapIntermediates(result, quick));
    result = Performed(SubstituteIntoMorpher(quick, sizeLimit).Morph(result));
    const FullSimplifyMorpher full;
    SimplifyIVFunctional fullDefinitions(full);
    fullDefinitions.Walk(result);
    return FinishSimplify(Performed(result));
}

SymScalar PartialSubstituteAndSimplifyMorpher::Deep(const SymScalar& x) const
{
    SymScalar result = DeepSimplify(x);
    if (!useAssumptions)
        return result;
    AssumptionSimplifier simplifier;
    result = simplifier.Simplify(result);
    return simplifier.AssumptionsUsed() ? FinishSimplify(result) : result;
}

SymScalar
PartialSubstituteAndSimplifyMorpher::SubstituteCheapIntermediates(const SymScalar& x,
                                                                  const ExpressionMorpher& morpher) const
{
    SymScalar result = x;
    result.ResolveNode();
    SymScalar previous;
    for (;;)
    {
        IVUseCountFunctional uses;
        uses.Walk(result);
        SymScalar smallest;
        SymScalar cheapest;
        int smallestCount = 0;
        int cheapestWeight = 0;
        if (!uses.FindCheapest(smallest, smallestCount, cheapest, cheapestWeight))
            return result;
        const SymScalar chosen = smallestCount < sizeLimit        ? smallest
                                 : cheapestWeight < weightedLimit ? cheapest
                                                                  : SymScalar();
        // No variable below the limits, or one that a substitution could not
        // remove (it would be chosen for ever).
        if (chosen.IsZero() || chosen.Node() == previous.Node())
            return result;
        SimplifyAndSubstituteSpecificIVFunctional substitute(morpher, chosen);
        substitute.Walk(result);
        previous = chosen;
    }
}
