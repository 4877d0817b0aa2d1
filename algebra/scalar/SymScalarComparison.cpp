#include "algebra/scalar/SymScalarComparison.h"

#include "algebra/scalar/SymScalar.h"

namespace
{
int Reversed(int answer)
{
    return answer == 0 ? 0 : 3 - answer;
}
} // namespace

int CanonicalComparison::Compare(const RValue& first, const RValue& second) const
{
    const int order = first.CompareCanonical(second);
    if (order == 0)
        return first.CompareChildren(second, *this);
    if (first.IsNumber())
        return order;
    const int32_t firstType = first.TypeCode();
    const int32_t secondType = second.TypeCode();
    if (secondType == ProductTypeCode)
        return CompareWithLead(first, second);
    if (secondType == PowerTypeCode)
        return firstType == ProductTypeCode ? Reversed(CompareWithLead(second, first))
                                            : CompareWithLead(first, second);
    if (firstType == ProductTypeCode || firstType == PowerTypeCode)
        return second.IsNumber() ? order : Reversed(CompareWithLead(second, first));
    return order;
}

SymScalarComparison* CanonicalComparison::Clone() const
{
    return new CanonicalComparison(*this);
}

int CanonicalComparison::CompareWithLead(const RValue& x, const RValue& y) const
{
    const int order = Compare(x, *y.Operand1().Node());
    return order != 0 ? order : 2;
}

int ReverseCanonicalComparison::Compare(const RValue& first, const RValue& second) const
{
    const int order = first.CompareCanonical(second);
    if (order == 0)
        return first.CompareChildren(second, *this);
    const int32_t firstType = first.TypeCode();
    const int32_t secondType = second.TypeCode();
    if (secondType == ProductTypeCode)
        return ReverseCompareWithLead(first, second);
    if (secondType == PowerTypeCode)
        return firstType == ProductTypeCode ? Reversed(ReverseCompareWithLead(second, first))
                                            : ReverseCompareWithLead(first, second);
    if (firstType == ProductTypeCode || firstType == PowerTypeCode)
        return Reversed(second.IsNumber() ? order : ReverseCompareWithLead(second, first));
    return Reversed(order);
}

SymScalarComparison* ReverseCanonicalComparison::Clone() const
{
    return new ReverseCanonicalComparison(*this);
}

int ReverseCanonicalComparison::ReverseCompareWithLead(const RValue& x, const RValue& y) const
{
    const int order = Compare(x, *y.Operand1().Node());
    return order != 0 ? order : 1;
}

CollectComparison::CollectComparison(const SymScalar& x) : x(x) {}

int CollectComparison::Compare(const RValue& first, const RValue& second) const
{
    if (HasType(first, ProductTypeCode))
    {
        const SymScalar lastOfFirst = first.LastOperand();
        if (!HasType(second, ProductTypeCode))
            return Compare(*lastOfFirst.Node(), second);
        const SymScalar lastOfSecond = second.LastOperand();
        return Compare(*lastOfFirst.Node(), *lastOfSecond.Node());
    }
    if (HasType(second, ProductTypeCode))
        return CompareTurnedRound(first, second);
    if (first.IsPowerOf(x))
        return second.IsPowerOf(x) ? CanonicalComparison().Compare(first, second) : 1;
    if (second.IsPowerOf(x))
        return CompareTurnedRound(first, second);
    const CanonicalComparison canonical;
    const bool firstIsX = canonical.Compare(first, *x.Node()) == 0;
    const bool secondIsX = canonical.Compare(second, *x.Node()) == 0;
    if (firstIsX == secondIsX)
        return 0;
    return firstIsX ? 1 : 2;
}

SymScalarComparison* CollectComparison::Clone() const
{
    return new CollectComparison(x);
}

int CollectComparison::CompareTurnedRound(const RValue& first, const RValue& second) const
{
    return Reversed(Compare(second, first));
}

bool SimplifyExpressionComparison::Equal(const SymScalar& a, const SymScalar& b) const
{
    const SymScalar difference = (a - b).Node()->Perform();
    if (difference.Node()->TypeCode() == RealTypeCode)
        return fabs(difference.Node()->Evaluate()) < ZRReal(1e-6);
    return difference.IsZero();
}

bool AreCanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return a.CompareWith(b, CanonicalComparison()) == 0;
}

bool CanonicallyBefore::operator()(const SymScalar& a, const SymScalar& b) const
{
    return a.CompareWith(b, CanonicalComparison()) == 2;
}
