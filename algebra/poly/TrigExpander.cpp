#include "algebra/poly/TrigExpander.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
// c·x^k with integer c and k.
SymScalar Term(int coefficient, const SymScalar& x, int exponent)
{
    return SymScalar(coefficient) * pow(x, SymScalar(exponent));
}

// The sine and cosine of both parts of a split argument, each split further.
struct SplitParts
{
    SplitParts(const SymScalar& a, const SymScalar& b)
        : sinA(a.Node()->ApplySplit(SinTrigExpander())), cosA(a.Node()->ApplySplit(CosTrigExpander())),
          sinB(b.Node()->ApplySplit(SinTrigExpander())), cosB(b.Node()->ApplySplit(CosTrigExpander()))
    {
    }

    SymScalar sinA;
    SymScalar cosA;
    SymScalar sinB;
    SymScalar cosB;
};

// The size of an expanded expression: an upper bound on its number of terms
// and the highest degree in sines and cosines of any term.
struct ExpandedSize
{
    double terms = 1;
    int degree = 0;
};

ExpandedSize Sum(const ExpandedSize& a, const ExpandedSize& b)
{
    return {a.terms + b.terms, std::max(a.degree, b.degree)};
}

ExpandedSize Product(const ExpandedSize& a, const ExpandedSize& b)
{
    return {a.terms * b.terms, a.degree + b.degree};
}

// The n-th power of a sum of t terms has at most (t+n-1 choose n) terms once
// like terms are collected, as the expansion does after each multiplication.
ExpandedSize Power(const ExpandedSize& base, int n)
{
    double terms = 1;
    for (int k = 1; k <= n; ++k)
        terms = terms * (base.terms + k - 1) / k;
    return {terms, base.degree * n};
}

// The sine and cosine of an argument as the expansion splits it.
struct SplitSize
{
    ExpandedSize sine{1, 1};
    ExpandedSize cosine{1, 1};
};

// Terms and degree of sin(n·x) and cos(n·x) in the multiple-angle table.
SplitSize MultipleSize(int n)
{
    static const SplitSize table[] = {{{1, 1}, {1, 1}}, {{1, 2}, {2, 2}}, {{2, 3}, {2, 3}},
                                      {{2, 4}, {3, 4}}, {{3, 5}, {3, 5}}, {{3, 6}, {4, 6}}};
    return n >= 1 && n <= 6 ? table[n - 1] : SplitSize();
}

class ChildCollector : public SymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override { children.push_back(handle); }

    std::vector<SymScalar> children;
};

std::vector<SymScalar> ChildrenOf(const SymScalar& x)
{
    ChildCollector collector;
    x.Node()->VisitChildren(collector);
    return collector.children;
}

double EstimateNested(const SymScalar& x);

// The terms passed through while every product of sines and cosines becomes
// a sum: a product of degree d is paired d - 1 times, and each pairing
// expands the whole product again, up to 2^(d-1) terms.
double CombinedTerms(const ExpandedSize& size)
{
    if (size.degree < 2)
        return size.terms;
    return size.terms * size.degree * std::pow(2.0, size.degree - 1);
}

// How the expansion splits the argument of a sine or cosine: a sum term by
// term from the left, a product ending in a small integer by the table.
SplitSize ArgumentSize(const SymScalar& argument)
{
    const RValue& node = *argument.Node();
    if (node.TypeCode() == SumTypeCode)
    {
        SplitSize split;
        bool first = true;
        for (const SymScalar& term : ChildrenOf(argument))
        {
            const SplitSize next = ArgumentSize(term);
            split = first ? next
                          : SplitSize{Sum(Product(split.sine, next.cosine), Product(split.cosine, next.sine)),
                                      Sum(Product(split.cosine, next.cosine), Product(split.sine, next.sine))};
            first = false;
        }
        return split;
    }
    const SymScalar last = node.TypeCode() == ProductTypeCode ? node.LastOperand() : SymScalar();
    if (node.TypeCode() == ProductTypeCode && last.Node()->TypeCode() == IntegerTypeCode &&
        last.Node()->IsSmallInteger())
    {
        const int n = static_cast<const RVInteger&>(*last.Node()).GetValue().ToShort();
        return MultipleSize(n < 0 ? -n : n);
    }
    return SplitSize();
}

// The size of x at the level of the polynomial skeleton; what lies outside
// it (the operands of other nodes, arguments included) is simplified on its
// own and is added to nested.
ExpandedSize SkeletonSize(const SymScalar& x, double& nested)
{
    const RValue& node = *x.Node();
    const int32_t code = node.TypeCode();
    if (code == SumTypeCode || code == ProductTypeCode)
    {
        ExpandedSize size{code == SumTypeCode ? 0.0 : 1.0, 0};
        for (const SymScalar& operand : ChildrenOf(x))
            size = code == SumTypeCode ? Sum(size, SkeletonSize(operand, nested))
                                       : Product(size, SkeletonSize(operand, nested));
        return size;
    }
    const SymScalar exponent = code == PowerTypeCode ? node.Operand2() : SymScalar();
    if (code == PowerTypeCode && node.IsPolynomialForm() && exponent.Node()->IsSmallInteger())
    {
        const int n = static_cast<const RVInteger&>(*exponent.Node()).GetValue().ToShort();
        return Power(SkeletonSize(node.Operand1(), nested), n);
    }
    nested += EstimateNested(x);
    if ((code == SinTypeCode || code == CosTypeCode) && !static_cast<const TrigonometricRValue&>(node).InDegrees())
    {
        const SplitSize split = ArgumentSize(node.Operand1());
        return code == SinTypeCode ? split.sine : split.cosine;
    }
    return {1, (code == SinTypeCode || code == CosTypeCode) ? 1 : 0};
}

// The estimates of the operands of a node outside the skeleton; an operand
// without sines and cosines is not expanded by the trigonometric rewrite.
double EstimateNested(const SymScalar& x)
{
    double total = 0;
    for (const SymScalar& operand : ChildrenOf(x))
    {
        double nested = 0;
        const ExpandedSize size = SkeletonSize(operand, nested);
        if (size.degree > 0 || nested > 0)
            total += CombinedTerms(size) + nested;
    }
    return total;
}
} // namespace

int32_t TrigExpansionTermEstimate(const SymScalar& x)
{
    double nested = 0;
    const ExpandedSize size = SkeletonSize(x, nested);
    const double estimate = CombinedTerms(size) + nested;
    const double cap = std::numeric_limits<int32_t>::max();
    return estimate >= cap ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(estimate);
}

// Sine.

SymScalar SinTrigExpander::Multiple(const SymScalar& x, int16_t n) const
{
    const SymScalar s = Plain(x);
    const SymScalar c = CosTrigExpander().Plain(x);
    switch (n)
    {
    case 1:
        return s;
    case 2:
        return (SymScalar(2) * s) * c;
    case 3:
        return SymScalar(3) * s - Term(4, s, 3);
    case 4:
        return Term(8, c, 3) * s - (SymScalar(4) * c) * s;
    case 5:
        return (SymScalar(5) * s - Term(20, s, 3)) + Term(16, s, 5);
    case 6:
        return (Term(32, c, 5) * s - Term(32, c, 3) * s) + (SymScalar(6) * c) * s;
    default:
        return Plain(x * SymScalar(n));
    }
}

SymScalar SinTrigExpander::Combine(const SymScalar& a, const SymScalar& b) const
{
    const SplitParts parts(a, b);
    return parts.sinA * parts.cosB + parts.cosA * parts.sinB;
}

SymScalar SinTrigExpander::Plain(const SymScalar& x) const
{
    return sin(x);
}

// Cosine.

SymScalar CosTrigExpander::Multiple(const SymScalar& x, int16_t n) const
{
    const SymScalar c = Plain(x);
    switch (n)
    {
    case 1:
        return c;
    case 2:
        return Term(2, c, 2) - SymScalar(1);
    case 3:
        return Term(4, c, 3) - SymScalar(3) * c;
    case 4:
        return (Term(8, c, 4) - Term(8, c, 2)) + SymScalar(1);
    case 5:
        return (Term(16, c, 5) - Term(20, c, 3)) + SymScalar(5) * c;
    case 6:
        return ((Term(32, c, 6) - Term(48, c, 4)) + Term(18, c, 2)) - SymScalar(1);
    default:
        return Plain(x * SymScalar(n));
    }
}

SymScalar CosTrigExpander::Combine(const SymScalar& a, const SymScalar& b) const
{
    const SplitParts parts(a, b);
    return parts.cosA * parts.cosB - parts.sinA * parts.sinB;
}

SymScalar CosTrigExpander::Plain(const SymScalar& x) const
{
    return cos(x);
}
