#include "algebra/nodes/TermDecomposers.h"

#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"

namespace
{
bool HasNumericExponent(const RValue& power)
{
    return power.Operand2().Node()->IsNumber();
}
} // namespace

// Numeric coefficients.

SymScalar NumberTimesExpressionDecomposer::Split(const SymScalar& p, SymScalar& common)
{
    return p.Node()->SplitCoefficient(common);
}

SymScalar NumberTimesExpressionDecomposer::CoefficientOf(const SymScalar& q)
{
    // The same coefficient as the split takes, numbers before the last
    // factor included, so that like terms add up to what they are.
    SymScalar rest;
    return q.Node()->SplitCoefficient(rest);
}

bool NumberTimesExpressionDecomposer::Alike(const SymScalar& p, const SymScalar& q)
{
    const CanonicalComparison canonical;
    if (HasType(p, ProductTypeCode))
        return static_cast<const NaryRValue&>(*p.Node()).CompareIgnoringNumbers(*q.Node(), canonical) == 0;
    if (HasType(q, ProductTypeCode))
        return Alike(q, p);
    return p.CompareWith(q, canonical) == 0;
}

// Numeric exponents.

SymScalar NumericPowerDecomposer::Split(const SymScalar& p, SymScalar& common)
{
    return p.Node()->SplitPower(common);
}

SymScalar NumericPowerDecomposer::CoefficientOf(const SymScalar& q)
{
    return q.Node()->NumericExponent();
}

bool NumericPowerDecomposer::Alike(const SymScalar& p, const SymScalar& q)
{
    if (HasType(p, PowerTypeCode))
        return q.Node()->TypeCode() != IntegerTypeCode && ComparePower(*p.Node(), *q.Node()) == 0;
    if (HasType(q, PowerTypeCode))
        return Alike(q, p);
    return p.CompareWith(q, canonical) == 0;
}

int NumericPowerDecomposer::ComparePower(const RValue& p, const RValue& q) const
{
    const SymScalar base = p.Operand1();
    if (HasType(q, PowerTypeCode))
    {
        if (!HasNumericExponent(p) || !HasNumericExponent(q))
            return canonical.Compare(p, q);
        const SymScalar otherBase = q.Operand1();
        return canonical.Compare(*base.Node(), *otherBase.Node());
    }
    return HasNumericExponent(p) ? canonical.Compare(*base.Node(), q) : canonical.Compare(p, q);
}

// Collection for an expression.

CollectDecomposer::CollectDecomposer(const SymScalar& x) : x(x), comparison(x) {}

SymScalar CollectDecomposer::Split(const SymScalar& p, SymScalar& common)
{
    common = p.Node()->LastFactor();
    return p.Node()->AllButLast();
}

SymScalar CollectDecomposer::CoefficientOf(const SymScalar& q)
{
    return q.Node()->AllButLast();
}

bool CollectDecomposer::Alike(const SymScalar& p, const SymScalar& q)
{
    if (p.CompareWith(q, comparison) != 0)
        return false;
    const SymScalar last = p.Node()->LastFactor();
    return last.Node()->IsPowerOf(x) || last.CompareWith(x, CanonicalComparison()) == 0;
}

SymScalar CollectDecomposer::CoefficientAndDegree(const SymScalar& term, uint16_t& degree) const
{
    const SymScalar last = term.Node()->LastFactor();
    if (last.CompareWith(x, CanonicalComparison()) == 0)
    {
        degree = 1;
        return term.Node()->AllButLast();
    }
    const SymScalar exponent = last.Node()->LastOperand();
    if (last.Node()->IsPowerOf(x) && exponent.Node()->TypeCode() == IntegerTypeCode)
    {
        // The exponent of a power of x is a positive integer; a degree must
        // fit one 16-bit limb.
        const BigInteger& value = static_cast<const RVInteger&>(*exponent.Node()).GetValue();
        if (value.Compare(BigInteger(65536)) == 2)
        {
            degree = static_cast<uint16_t>(value.ToReal().Value());
            return term.Node()->AllButLast();
        }
    }
    degree = 0;
    return term;
}
