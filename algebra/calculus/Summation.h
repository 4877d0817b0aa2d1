#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/simplify/ExpressionMorpher.h"

// A pending sum of a summand over an integer index from a lower to an upper
// bound, sum(f(k), k = lo, hi). It keeps its pending form, valued by adding
// up the terms numerically, until a rewriter asks for its closed form.
// Operands in order: summand, index (a variable), lower bound, upper bound.
class UnevaluatedSumRValue : public QuaternaryRValue
{
public:
    // A rule for the sums of one transcendental function f of an argument
    // linear in the index, c·k + b.
    class TranscendentalIndefiniteSumGenerator
    {
    public:
        virtual ~TranscendentalIndefiniteSumGenerator() = default;

        // An F with F(k + 1) − F(k) = f(c·k + b).
        virtual SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const = 0;
        // f(u).
        virtual SymScalar Summand(const SymScalar& u) const = 0;
        // A denominator of the antidifference vanishes, or cannot be told
        // from zero, at the value of c: the antidifference is unusable.
        virtual bool IsDegenerate(const ZRReal& c) const = 0;
    };

    class ExpIndefiniteSumGenerator;
    class PowerIndefiniteSumGenerator;
    class CosIndefiniteSumGenerator;
    class SinIndefiniteSumGenerator;
    class CoshIndefiniteSumGenerator;
    class SinhIndefiniteSumGenerator;

    // Every operand the integer 0: the node the factory fills by reading.
    UnevaluatedSumRValue() = default;
    UnevaluatedSumRValue(const SymScalar& summand, const SymScalar& index, const SymScalar& lower,
                         const SymScalar& upper);

    // A sum element binding the index, its bounds, then the summand.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The summation sign with index = lower below, upper above and the
    // summand in brackets.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    // Through the generator's sum text in generated code.
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // The sum of the summand's derivative over the same range; the bounds are
    // not differentiated.
    SymScalar Differentiate(const SymScalar& variable) override;
    // ExpandOverTerms.
    SymScalar ExpandOnce() override;
    // The summand is a sum.
    bool NeedsExpansion() const override;
    bool IsExpanded() const override;

    RValue* Rebuild(const SymScalar& summand, const SymScalar& index, const SymScalar& lower,
                    const SymScalar& upper) const override;
    // The terms added up for the index at lower, lower + 1, ... up to upper.
    // An infinite range, or one of more than MaxNumericTerms terms, gives the
    // indeterminate value, an indeterminate bound 0.
    ZRReal Combine(const ZRReal& summand, const ZRReal& index, const ZRReal& lower,
                   const ZRReal& upper) const override;
    std::wstring OperatorName() const override;

    // The closed form by the first rule that applies, or the node itself.
    SymScalar ClosedForm() const;
    // The sum of the first count terms, written out and performed.
    SymScalar ExpandTerms(int count) const;
    // F(upper + 1) − F(lower), performed.
    SymScalar ApplyBounds(const SymScalar& antidifference) const;
    // For a summand that is a sum, the sum of the closed forms of its terms.
    SymScalar ExpandOverTerms() const;
    // For a product, the factors free of the index taken out of the sum.
    SymScalar ClosedFormOfProduct() const;
    // For a power, the sums of k^n and of a^(c·k + b).
    SymScalar ClosedFormOfPower() const;
    // The sum of k^n, 1 <= n <= 255.
    SymScalar PowerSumOfIndex(int n) const;
    // The generator's rule for a summand f(u) with u linear in the index.
    SymScalar ClosedFormWithGenerator(const TranscendentalIndefiniteSumGenerator& generator) const;

    // The most terms the numeric value adds up.
    static constexpr double MaxNumericTerms = 1e6;

private:
    // The closed form of a new sum of the summand over the same range.
    SymScalar ClosedFormOf(const SymScalar& summand) const;
    // The number of terms when the range is a small integer below 15
    // (0 for an empty range).
    bool IsShortRange(int& count) const;
    [[no_unique_address]] KindCode<UnevaluatedSumTypeCode> kindCode{this};
};

// The antidifference of k^n: B_(n + 1)(k) / (n + 1), expanded once.
SymScalar PowerSumAntidifference(int n, const SymScalar& k);

// The Bernoulli polynomial B_m(k) by its explicit double sum.
SymScalar BernoulliPolynomial(int m, const SymScalar& k);

// Carries out a pending sum whose summand expands into terms that all have
// closed forms; any other expression comes back unchanged.
class EvaluateSumsMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // The node is a pending sum.
    bool Applies(const SymScalar& x) const override;
};
