#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>

class RValue;

// A three-way comparison of expression nodes: 0 when the two are equal, 1 when
// the first comes after the second, 2 when it comes before. Comparisons are
// reached through RValue::CompareVia.
class SymScalarComparison
{
public:
    virtual ~SymScalarComparison() = default;

    virtual int Compare(const RValue& first, const RValue& second) const = 0;

    // A new comparison of the same kind and state, owned by the caller.
    virtual SymScalarComparison* Clone() const = 0;
};

// a and b are equal in the canonical order.
bool AreCanonicallyEqual(const SymScalar& a, const SymScalar& b);

// The canonical order as the strict order of a set or map of scalars, so
// that an element canonically equal to another is found without a walk.
struct CanonicallyBefore
{
    bool operator()(const SymScalar& a, const SymScalar& b) const;
};

// The canonical order of expressions: by type code and the nodes' own data,
// then operand by operand; a term takes its place among products and powers
// by their first factor or base. Sums keep their terms in this order.
class CanonicalComparison : public SymScalarComparison
{
public:
    int Compare(const RValue& first, const RValue& second) const override;
    SymScalarComparison* Clone() const override;

protected:
    // The comparison of x with y's first operand; a tie puts x first.
    int CompareWithLead(const RValue& x, const RValue& y) const;
};

// The reverse canonical order, in which products keep their factors so that
// the numeric coefficient comes last.
class ReverseCanonicalComparison : public CanonicalComparison
{
public:
    int Compare(const RValue& first, const RValue& second) const override;
    SymScalarComparison* Clone() const override;

private:
    // As CanonicalComparison::CompareWithLead in the reverse order; a tie puts
    // x last.
    int ReverseCompareWithLead(const RValue& x, const RValue& y) const;
};

// The order of terms when a sum is collected for an expression x: terms are
// grouped by their part in x. A product counts by its last factor; every term
// free of x compares equal to every other and comes before the powers of x,
// which keep their canonical order among themselves.
class CollectComparison : public SymScalarComparison
{
public:
    explicit CollectComparison(const SymScalar& x);

    int Compare(const RValue& first, const RValue& second) const override;
    SymScalarComparison* Clone() const override;

private:
    // Compare with the two turned round and the answer reversed.
    int CompareTurnedRound(const RValue& first, const RValue& second) const;

    SymScalar x;
};

// Decides whether two scalars are equal as values of expressions.
class ExpressionComparison
{
public:
    virtual ~ExpressionComparison() = default;

    virtual bool Equal(const SymScalar& a, const SymScalar& b) const = 0;
};

// What the comparison of two expressions can tell.
enum class ExpressionEquality
{
    Equal,
    Unequal,
    // The difference neither simplified to 0 within the work cap nor showed
    // a value away from 0.
    Unknown
};

// Equality through the difference of the two: a difference that carries out
// to a floating-point constant means equal when its magnitude is below 1e-6.
// Any other difference is equal when it reduces to 0 under the full
// simplification and the radical rules, and unequal when its value at the
// variables' present values is shown to lie away from 0. The simplification
// is capped by a number of the engine's check points (AlgebraCancel::Budget);
// past the cap, and when neither holds, the answer is unknown, never a wrong
// "unequal".
class SimplifyExpressionComparison : public ExpressionComparison
{
public:
    // Generous for the differences of shown results, which take well under
    // a hundredth of it; the simplification of a difference that would not
    // end in reasonable time stops here.
    static constexpr int64_t DefaultWorkLimit = 4000000;

    explicit SimplifyExpressionComparison(int64_t workLimit = DefaultWorkLimit) : workLimit(workLimit) {}

    // Decide is Equal.
    bool Equal(const SymScalar& a, const SymScalar& b) const override;
    ExpressionEquality Decide(const SymScalar& a, const SymScalar& b) const;

private:
    int64_t workLimit;
};
