// Fractions, common factors and the combination of trigonometric and
// exponential factors for sums, products and powers: the node operations
// with which the simplifier treats expressions as rational functions.

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SearchFunctionals.h"

namespace
{
bool IsSineOrCosine(const SymScalar& scalar)
{
    return HasType(scalar, SinTypeCode) || HasType(scalar, CosTypeCode);
}

bool IsExponential(const SymScalar& scalar)
{
    return HasType(scalar, ExpTypeCode);
}

bool IsOneOrZero(const SymScalar& scalar)
{
    return scalar.IsOne() || scalar.IsZero();
}

// A private copy: cancellation and expansion change the nodes they are given.
SymScalar Resolved(SymScalar scalar)
{
    scalar.ResolveNode();
    return scalar;
}

SymScalar Half(const SymScalar& x)
{
    return SymScalarDivide(x, SymScalar(2));
}

// numerator / denominator carried out at the top: the reciprocal first, so
// that a power of a power or of a product becomes one power before the
// product is formed.
SymScalar QuotientPerformedOwn(const SymScalar& numerator, const SymScalar& denominator)
{
    if (denominator.IsOne())
        return numerator.Node()->PerformOwn();
    const SymScalar reciprocal = pow(denominator, SymScalar(-1)).Node()->PerformOwn();
    return (numerator * reciprocal).Node()->PerformOwn();
}

// The normal form of a product or power: its numerator and denominator with
// their common factor cancelled.
SymScalar NormalFraction(RValue& node)
{
    SymScalar numerator;
    SymScalar denominator;
    node.SplitFraction(numerator, denominator, 0);
    numerator.ResolveNode();
    denominator.ResolveNode();
    SymScalar common;
    const SymScalar reduced = numerator.Node()->CancelCommonFactor(denominator, common, 0);
    return QuotientPerformedOwn(reduced, denominator);
}

SymScalar ExpandedFraction(RValue& node)
{
    SymScalar numerator;
    SymScalar denominator;
    node.SplitFraction(numerator, denominator, 0);
    return SymScalarDivide(numerator.Node()->ExpandOnce(), denominator.Node()->ExpandOnce());
}

// The expression expanded on a private copy and then combined once more, in
// place, by the walker.
template <typename Walker> SymScalar ExpandedAndCombined(const SymScalar& x)
{
    SymScalar combined = ExpandedCopy(x);
    combined.ResolveNode();
    Walker walker;
    walker.Walk(combined);
    return combined;
}

// A walker run over the node's operands in place, then the node performed.
template <typename Walker> SymScalar CombinedTerms(RValue& node)
{
    Walker combine;
    node.VisitChildren(combine);
    return node.Perform();
}

// How one kind of combination treats a product: which factors pair up, how
// the other factors and the pair are combined, and which walker finishes.
struct ProductCombination
{
    bool (*pairs)(const SymScalar& factor);
    SymScalar (*combineFactor)(const SymScalar& factor);
    SymScalar (*combinePair)(const SymScalar& first, const SymScalar& second);
};

// The first two factors that pair up are combined into one; the factors
// before the first pass unchanged, those after it are combined alone. The
// whole is expanded, the walker combines it once more, and the result is
// performed. A product with fewer than two such factors is itself.
template <typename Counter, typename Walker>
SymScalar CombinedProduct(SymScalar product, const ProductCombination& combination)
{
    Counter counter;
    product.VisitChildren(counter);
    if (counter.Count() < 2)
        return product;
    SymScalar rest(1);
    SymScalar first;
    SymScalar second;
    int found = 0;
    static_cast<const NaryRValue&>(*product.Node())
        .OperandList()
        .ForEach(
            [&](const SymScalar& factor)
            {
                if (found < 2 && combination.pairs(factor))
                    (found++ == 0 ? first : second) = factor;
                else
                    rest = rest * (found == 0 ? factor : combination.combineFactor(factor));
            });
    return ExpandedAndCombined<Walker>(rest * combination.combinePair(first, second)).Node()->Perform();
}

SymScalar TrigCombineOf(const SymScalar& factor)
{
    return factor.Node()->TrigCombine();
}

SymScalar ExpCombineOf(const SymScalar& factor)
{
    return factor.Node()->ExpCombine();
}

// A sum cancelled against another sum through their polynomial gcd; the
// non-polynomial parts of both are kept opaque meanwhile. Without
// quotients only the gcd is found, both sums left as they are: the
// quotients cost far more than the gcd itself.
SymScalar CancelByPolynomialGcd(SymScalar& sum, SymScalar& other, SymScalar& common, bool quotients)
{
    const int32_t tag = InertRValue::NewTag();
    MakeInertFunctional wrap(tag);
    wrap.Walk(sum);
    wrap.Walk(other);
    common = sum.PolynomialGCD(other);
    SymScalar result = sum;
    if (quotients && !IsOneOrZero(common))
    {
        other = other.ExactQuotient(common);
        result = sum.ExactQuotient(common);
    }
    RemoveInertFunctional unwrap(tag);
    unwrap.Walk(result);
    unwrap.Walk(other);
    unwrap.Walk(common);
    return result;
}

// A sum cancelled against the other through the factor that all its terms
// have in common, each term divided by what the other shares of it.
SymScalar CancelTermwise(SymScalar& sum, SymScalar& other, SymScalar& common)
{
    const int32_t tag = InertRValue::NewTag();
    MakeInertFunctional wrap(tag);
    wrap.Walk(sum);
    const SymScalarList& terms = static_cast<const NaryRValue&>(*sum.Node()).OperandList();
    SymScalar shared = terms.Count() == 0 ? SymScalar(1) : *terms.FirstScalar();
    bool first = true;
    terms.ForEach(
        [&](const SymScalar& term)
        {
            AlgebraCancel::CheckCancel();
            if (!first && !shared.IsOne())
                shared = GCD(shared, term);
            first = false;
        });
    RemoveInertFunctional unwrap(tag);
    if (IsOneOrZero(shared))
    {
        unwrap.Walk(sum);
        return sum;
    }
    SymScalar found;
    shared.ResolveNode();
    other = other.Node()->CancelCommonFactor(shared, found, 1);
    common = found;
    if (IsOneOrZero(common))
    {
        unwrap.Walk(sum);
        return sum;
    }
    SymScalar result;
    terms.ForEach([&](const SymScalar& term) { result = result + term.ExactQuotient(common); });
    unwrap.Walk(result);
    unwrap.Walk(common);
    return result.Node()->Perform();
}

// The product of the factors: 1 for none, the factor itself for one.
SymScalar ProductOfList(const SymScalarList& factors)
{
    if (factors.Count() == 0)
        return SymScalar(1);
    if (factors.Count() == 1)
        return *factors.FirstScalar();
    return SymScalar(new ProductRValue(factors));
}

// How many copies of the base the factor is: 1 for the base itself, n for a
// power of it with a non-negative integer exponent n below 65536, else 0.
uint16_t CopiesOfBaseIn(const SymScalar& factor, const SymScalar& base)
{
    if (AreCanonicallyEqual(base, factor))
        return 1;
    uint16_t exponent = 0;
    if (!HasType(factor, PowerTypeCode) || !AreCanonicallyEqual(base, factor.Node()->Operand1()) ||
        !static_cast<const PowerRValue*>(factor.Node())->OneLimbExponent(exponent))
        return 0;
    return exponent;
}

// Takes up to the given number of copies of the base out of the other side
// where it holds them as one power of the base (alone or as a factor of a
// product), all at once, and answers how many it took.
uint16_t TakeCopiesOfBase(SymScalar& other, const SymScalar& base, uint16_t copies)
{
    if (copies == 0)
        return 0;
    const SymScalar resolved = Resolved(other);
    SymScalarList factors;
    if (HasType(resolved, ProductTypeCode))
        factors.AppendAll(static_cast<const ProductRValue*>(resolved.Node())->OperandList());
    else
        factors.AppendCopy(resolved);
    uint16_t taken = 0;
    SymScalarList rest;
    factors.ForEach(
        [&](const SymScalar& factor)
        {
            const uint16_t held = taken == 0 ? CopiesOfBaseIn(factor, base) : 0;
            if (held == 0)
            {
                rest.AppendCopy(factor);
                return;
            }
            taken = std::min(held, copies);
            if (held > taken)
                rest.AppendCopy(pow(base, SymScalar(int(held - taken))));
        });
    if (taken > 0)
        other = ProductOfList(rest).Node()->Perform();
    return taken;
}
} // namespace

// Sums.

void SumRValue::SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag)
{
    if (flag)
    {
        CombineOverCommonDenominator(numerator, denominator);
        return;
    }
    RValue::SplitFraction(numerator, denominator, flag);
}

void SumRValue::CombineOverCommonDenominator(SymScalar& numerator, SymScalar& denominator)
{
    bool first = true;
    // Terms over no denominator of their own add to the numerator as they
    // are, times the denominator so far: they wait in a list and join the
    // numerator in one expansion, since carrying out the growing numerator
    // once per term would cost the square of the sum's length.
    SymScalarList pending;
    const auto joinPending = [&]
    {
        if (pending.Count() == 0)
            return;
        pending.AppendCopy(numerator);
        numerator = ExpandedCopy(SymScalar(new SumRValue(pending)));
        pending.DeleteAll();
    };
    operands.ForEach(
        [&](const SymScalar& term)
        {
            SymScalar termNumerator;
            SymScalar termDenominator;
            term.Node()->Normalize().Node()->SplitFraction(termNumerator, termDenominator, 0);
            if (first)
            {
                numerator = termNumerator;
                denominator = termDenominator;
                first = false;
                return;
            }
            if (termDenominator.IsOne())
            {
                pending.AppendCopy(denominator * termNumerator);
                return;
            }
            joinPending();
            denominator.ResolveNode();
            termDenominator.ResolveNode();
            SymScalar common;
            denominator = denominator.Node()->CancelCommonFactor(termDenominator, common, 0);
            numerator = ExpandedCopy(numerator * termDenominator + denominator * termNumerator);
            denominator = (denominator * termDenominator * common).Node()->Perform();
        });
    joinPending();
    if (first)
    {
        numerator = SymScalar(0);
        denominator = SymScalar(1);
    }
}

SymScalar SumRValue::CommonFactorForm()
{
    SymScalar numerator;
    SymScalar denominator;
    CombineOverCommonDenominator(numerator, denominator);
    const auto normalForm = [](const SymScalar& part)
    {
        const SymScalar performed = part.Node()->PerformOwn();
        return HasType(performed, ProductTypeCode) ? performed.Node()->Normalize() : performed;
    };
    return SymScalarDivide(normalForm(numerator), normalForm(denominator));
}

SymScalar SumRValue::Normalize()
{
    return CommonFactorForm().Node()->PerformOwn();
}

SymScalar SumRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, int flag)
{
    SymScalar self = Self();
    common = SymScalar(1);
    if (SharesPolynomialVariable(other))
        return CancelByPolynomialGcd(self, other, common, true);
    const int32_t otherType = other.Node()->TypeCode();
    if (otherType == ProductTypeCode || (otherType == PowerTypeCode && other.Node()->IsPolynomialForm()))
    {
        other = other.Node()->CancelCommonFactor(self, common, flag);
        return self;
    }
    return CancelTermwise(self, other, common);
}

bool SumRValue::SharesPolynomialVariable(const SymScalar& other)
{
    return HasType(other, SumTypeCode) && !HasType(Self().FirstCommonPolynomialVariable(other), ErrorTypeCode);
}

SymScalar SumRValue::PolynomialCommonFactor(const SymScalar& other)
{
    SymScalar self = Self();
    SymScalar copy = other;
    SymScalar common(1);
    CancelByPolynomialGcd(self, copy, common, false);
    return common;
}

SymScalar SumRValue::CommonFactorOfTerms()
{
    SymScalar shared = operands.Count() == 0 ? SymScalar(1) : *operands.FirstScalar();
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            if (!first && !shared.IsOne())
            {
                SymScalar inout = Resolved(shared);
                Resolved(term).Node()->CancelCommonFactor(inout, shared, 0);
            }
            first = false;
        });
    return shared;
}

BigInteger SumRValue::CommonDenominator() const
{
    BigInteger multiple(1);
    operands.ForEach([&](const SymScalar& term)
                     { multiple = Lcm(multiple, term.Node()->CommonDenominator()); });
    return multiple;
}

BigInteger SumRValue::IntegerContent() const
{
    BigInteger content;
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            // The magnitude is tested, so that a negative first coefficient
            // does not stand for the content of the whole sum.
            if (first)
                content = term.Node()->IntegerContent();
            else if (content.CompareMagnitude(BigInteger(1)) == 1)
                content = Gcd(term.Node()->IntegerContent(), content);
            first = false;
        });
    return content;
}

void SumRValue::VisitIntegers(IntegerFunctor& functor)
{
    operands.ForEach([&](const SymScalar& term) { term.Node()->VisitIntegers(functor); });
}

SymScalar SumRValue::TrigCombine()
{
    return CombinedTerms<TrigCombineFunctional>(*this);
}

SymScalar SumRValue::ExpCombine()
{
    return CombinedTerms<ExpCombineFunctional>(*this);
}

void SumRValue::SplitBySign(SymScalar& nonNegativePart, SymScalar& negatedNegativePart)
{
    SymScalar positive;
    SymScalar negative;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            SymScalar negated;
            if (term.Node()->SplitNegative(negated))
                negative = negative + negated;
            else
                positive = positive + term;
        });
    nonNegativePart = positive.Node()->Perform();
    negatedNegativePart = negative.Node()->Perform();
}

// Products.

SymScalar ProductRValue::Normalize()
{
    return NormalFraction(*this);
}

SymScalar ProductRValue::ExpandFull()
{
    return ExpandedFraction(*this);
}

SymScalar ProductRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, int flag)
{
    SymScalar reduced(1);
    SymScalar found(1);
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            AlgebraCancel::CheckCancel();
            SymScalar rest = Resolved(factor);
            SymScalar shared;
            other = other.Node()->CancelCommonFactor(rest, shared, flag);
            reduced = reduced * rest;
            found = found * shared;
        });
    common = found.Node()->Perform();
    return reduced.Node()->Perform();
}

BigInteger ProductRValue::CommonDenominator() const
{
    return LastOperand().Node()->IsNumber() ? LastOperand().Node()->CommonDenominator() : BigInteger(1);
}

BigInteger ProductRValue::IntegerContent() const
{
    return LastOperand().Node()->IsNumber() ? LastOperand().Node()->IntegerContent() : BigInteger(1);
}

void ProductRValue::VisitIntegers(IntegerFunctor& functor)
{
    SymScalar coefficient = NumericCoefficient();
    coefficient.Node()->VisitIntegers(functor);
    // The functor changed the integer node in place: the value kept in the
    // handle follows it.
    if (functor.Replaces() && HasType(LastOperand(), IntegerTypeCode))
        LastOperandRef()->SetCachedValue(coefficient.Node()->Evaluate());
}

bool ProductRValue::SplitNegative(SymScalar& negated)
{
    const SymScalar coefficient = NumericCoefficient();
    if (coefficient.Node()->IsMinusOne())
    {
        negated = AllButLast();
        return true;
    }
    if (!coefficient.Node()->IsNegative())
    {
        negated = Self();
        return false;
    }
    negated = (-Self()).Node()->PerformOwn();
    return true;
}

SymScalar ProductRValue::SplitBySign(SymScalar& unknownSign, int& sign) const
{
    SymScalar known(1);
    SymScalar unknown(1);
    sign = 1;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            if (factor.Node()->IsNonNegative())
                known = known * factor;
            else if (factor.Node()->IsNegative())
            {
                known = known * factor;
                sign = -sign;
            }
            else
                unknown = unknown * factor;
        });
    unknownSign = unknown.Node()->Perform();
    return known.Node()->Perform();
}

SymScalar ProductRValue::TrigCombine()
{
    return CombinedProduct<CountTrigsFunctional, TrigCombineFunctional>(
        Self(), {IsSineOrCosine, TrigCombineOf, ProductRValue::ProductToSum});
}

SymScalar ProductRValue::ExpCombine()
{
    return CombinedProduct<CountExpsFunctional, ExpCombineFunctional>(
        Self(), {IsExponential, ExpCombineOf, ProductRValue::CombineExponentials});
}

SymScalar ProductRValue::ProductToSum(const SymScalar& first, const SymScalar& second)
{
    const SymScalar a = first.Node()->Operand1();
    const SymScalar b = second.Node()->Operand1();
    const bool firstIsSine = HasType(first, SinTypeCode);
    const bool secondIsSine = HasType(second, SinTypeCode);
    SymScalar sum;
    if (firstIsSine && secondIsSine)
        sum = Half(cos(a - b)) - Half(cos(a + b));
    else if (firstIsSine)
        sum = Half(sin(a - b)) + Half(sin(a + b));
    else if (secondIsSine)
        sum = Half(sin(b - a)) + Half(sin(b + a));
    else
        sum = Half(cos(a - b)) + Half(cos(a + b));
    return sum.Node()->Perform();
}

SymScalar ProductRValue::CombineExponentials(const SymScalar& first, const SymScalar& second)
{
    if (IsExponential(first) && IsExponential(second))
        return exp(first.Node()->Operand1() + second.Node()->Operand1()).Node()->Perform();
    return (first * second).Node()->Perform();
}

// Powers.

SymScalar PowerRValue::Normalize()
{
    return NormalFraction(*this);
}

SymScalar PowerRValue::ExpandFull()
{
    return ExpandedFraction(*this);
}

SymScalar PowerRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, int flag)
{
    uint16_t copies = 0;
    if (IsPolynomialForm() && OneLimbExponent(copies))
        return CancelCopiesOfBase(other, common, flag, copies);
    if (!flag && IsPowerWithSameExponent(other))
        return CancelBases(other, common);
    return RValue::CancelCommonFactor(other, common, flag);
}

SymScalar PowerRValue::CancelCopiesOfBase(SymScalar& other, SymScalar& common, int flag,
                                          uint16_t copies) const
{
    const SymScalar& base = operands[0];
    // The factors are collected in lists and multiplied once: multiplying
    // them in one by one would copy the growing product for every copy of a
    // high power.
    SymScalarList reduced;
    SymScalarList found;
    // Copies the other side holds as a power of the same base go in one step:
    // one at a time, x^14850 against x^14851 would take 14850 rounds.
    const uint16_t taken = TakeCopiesOfBase(other, base, copies);
    if (taken > 0)
    {
        found.AppendCopy(taken == 1 ? base : pow(base, SymScalar(int(taken))));
        copies -= taken;
    }
    while (copies > 0)
    {
        AlgebraCancel::CheckCancel();
        SymScalar shared;
        const SymScalar rest = Resolved(base).Node()->CancelCommonFactor(other, shared, flag);
        if (shared.IsOne())
            break;
        reduced.AppendCopy(rest);
        found.AppendCopy(shared);
        --copies;
    }
    if (copies == 1)
        reduced.AppendCopy(base);
    else if (copies > 1)
        reduced.AppendCopy(pow(base, SymScalar(copies)));
    common = ProductOfList(found).Node()->Perform();
    return ProductOfList(reduced).Node()->Perform();
}

bool PowerRValue::IsPowerWithSameExponent(const SymScalar& other) const
{
    if (!HasType(other, PowerTypeCode))
        return false;
    const CanonicalComparison canonical;
    const SymScalar otherBase = other.Node()->Operand1();
    return canonical.Compare(*other.Node()->Operand2().Node(), *operands[1].Node()) == 0 &&
           canonical.Compare(*otherBase.Node(), *operands[0].Node()) != 0 && !otherBase.IsOne() &&
           !otherBase.Node()->IsMinusOne();
}

SymScalar PowerRValue::CancelBases(SymScalar& other, SymScalar& common)
{
    const SymScalar& exponent = operands[1];
    SymScalar otherBase = Resolved(other.Node()->Operand1());
    SymScalar shared;
    SymScalar base = Resolved(operands[0]).Node()->CancelCommonFactor(otherBase, shared, 0);
    // Both reduced bases negative: their signs go into the common factor, so
    // that the powers left are of positive numbers.
    if (base.Value() < ZRReal(0) && otherBase.Value() < ZRReal(0))
    {
        base = -base;
        otherBase = -otherBase;
        shared = -shared;
    }
    // (a·c)^e = a^e·c^e for every e only when a and c are not negative; for
    // -2 and -3 the square roots of (-2)·(-3) and of -2 part ways.
    if (!HasType(exponent, IntegerTypeCode) &&
        !(base.Node()->IsNonNegative() && otherBase.Node()->IsNonNegative() && shared.Node()->IsNonNegative()))
    {
        common = SymScalar(1);
        return Self();
    }
    common = pow(shared, exponent).Node()->Perform();
    other = pow(otherBase, exponent);
    return pow(base, exponent);
}

SymScalar PowerRValue::TrigCombine()
{
    const SymScalar& base = operands[0];
    const RValue& exponent = *operands[1].Node();
    if (!exponent.IsSmallInteger() || !IsSineOrCosine(base))
        return Self();
    const int n = static_cast<const RVInteger&>(exponent).GetValue().ToShort();
    const int magnitude = n < 0 ? -n : n;
    if (magnitude < 2 || magnitude > 9)
        return Self();
    // sin(t)^2 = (1 - cos(2t))/2 and cos(t)^2 = (1 + cos(2t))/2.
    const SymScalar doubled = cos(SymScalar(2) * base.Node()->Operand1());
    SymScalar combined = Half(HasType(base, SinTypeCode) ? SymScalar(1) - doubled : SymScalar(1) + doubled);
    if (magnitude / 2 != 1)
        combined = pow(combined, SymScalar(magnitude / 2));
    if (magnitude % 2 == 1)
        combined = combined * base;
    combined = ExpandedAndCombined<TrigCombineFunctional>(combined);
    if (n < 0)
        combined = pow(combined, SymScalar(-1));
    return combined.Node()->Perform();
}

SymScalar PowerRValue::ExpCombine()
{
    const SymScalar& base = operands[0];
    if (!IsExponential(base))
        return Self();
    return exp(base.Node()->Operand1() * operands[1]).Node()->Perform();
}
