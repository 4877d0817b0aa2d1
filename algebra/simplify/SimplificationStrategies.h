#pragma once

#include "algebra/simplify/ExpressionMorpher.h"

#include <cstdint>

// The composite rewriters and the two staged simplification strategies. Each
// strategy is split into numbered levels that a caller runs one after another
// (0 to 4), showing the result of each as a partial result; level -1 runs the
// levels of the strategy's own Morph in turn.

// Expansion with the removal of squared sines and hyperbolic cosines, tried
// on every operand outside the polynomial skeleton and on the whole scalar,
// each rewrite kept only when it is simpler.
class QuickSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// Expansion, trigonometric simplification, rational simplification of the
// whole and of every node, light factorisation and the removal of squared
// sines, each kept only when it is simpler.
class FullSimplifyMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
};

// The exact form of every node (definitions included), then the quick
// simplification and the trigonometric one.
SymScalar FinishSimplify(const SymScalar& x);

// The radical rules (RadicalSimplifyMorpher) on x; x itself when they would
// pass the operand limit.
SymScalar WithRadicalsSimplified(const SymScalar& x);

// Absolute values, fractions, choices and zero tests, factors, squared
// cosines, square roots, roots of negatives and the radical rules simplified
// in turn; then the
// bivariate form in two new variables X and Y, the pending integrals,
// derivatives and evaluations carried out.
SymScalar DeepSimplify(const SymScalar& x);

// Substitutes the intermediate variables whose definition has one node.
SymScalar SubstituteTrivialIntermediates(const SymScalar& x);

// Gives intermediate variables with canonically equal definitions one
// definition and substitutes the later ones.
SymScalar MergeIdenticalIntermediates(const SymScalar& x);

// Substitutes every intermediate variable whose flag is below 100, each
// definition quick-simplified once first.
SymScalar SubstituteAllIntermediates(const SymScalar& x);

// Staged simplification with every intermediate variable substituted.
class FullSubstituteAndSimplifyMorpher : public ExpressionMorpher
{
public:
    enum Level : int32_t
    {
        AllLevels = -1,
        PrepareLevel = 0,
        SubstituteLevel = 1,
        DeepLevel = 3,
        AssumptionLevel = 4
    };

    // The most passes of the assumption loop of level 4.
    static constexpr int MaximumAssumptionPasses = 8;

    // Levels 1 to 4 in turn.
    SymScalar Morph(const SymScalar& x) const override;
    // One level; only the low byte of the flags (use assumptions) is read.
    // A level outside 0 to 4 and -1 answers x.
    SymScalar SimplifyAtLevel(const SymScalar& x, int32_t flags, int32_t level) const;

private:
    SymScalar Prepare(const SymScalar& x) const;
    SymScalar Substitute(const SymScalar& x) const;
    SymScalar Deep(const SymScalar& x, bool useAssumptions) const;
    SymScalar WithAssumptions(const SymScalar& x, bool useAssumptions) const;
};

// Staged simplification that keeps large shared sub-expressions as
// intermediate variables: only variables whose definition has fewer nodes
// than the size limit, or whose node count times uses is below the weighted
// limit, are substituted.
class PartialSubstituteAndSimplifyMorpher : public ExpressionMorpher
{
public:
    // The low byte of the flags asks for the use of assumptions.
    PartialSubstituteAndSimplifyMorpher(int32_t sizeLimit, int32_t weightedLimit, int32_t flags);

    // Levels 1 to 3 in turn.
    SymScalar Morph(const SymScalar& x) const override;
    // One level (1 or 3; -1 for all); any other level answers x.
    SymScalar SimplifyAtLevel(const SymScalar& x, int32_t level) const;

    // Substitutes, one at a time, the cheapest intermediate variable while it
    // is below a limit, its definition rewritten once by the rewriter.
    SymScalar SubstituteCheapIntermediates(const SymScalar& x, const ExpressionMorpher& morpher) const;

private:
    SymScalar Substitute(const SymScalar& x) const;
    SymScalar Deep(const SymScalar& x) const;

    int32_t weightedLimit;
    int32_t sizeLimit;
    bool useAssumptions;
};

// Whether a flag word asks for the use of assumptions (its low byte) and for
// the substitution of every intermediate variable (its second byte).
bool UsesAssumptions(int32_t flags);
bool SubstitutesAll(int32_t flags);
