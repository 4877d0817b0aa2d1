#include "algebra/scalar/SymScalarComparison.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/simplify/CertainSign.h"
#include "algebra/simplify/SimplificationStrategies.h"

#include <map>

namespace
{
int Reversed(int answer)
{
    return answer == 0 ? 0 : 3 - answer;
}

// The two sides of a comparison may hold their own nodes of one variable,
// a stored result beside a new one: each node with the value it had when it
// was made, and only the new one knowing that the variable is a distance
// and never negative. In place, every variable of x becomes one node of it:
// one that knows its sign when there is one. Then a value of x speaks for
// it, and the rules use what any side knew.
void UseOneNodePerVariable(SymScalar& x)
{
    SymScalarList variables;
    x.CollectVariablesDeep(variables, 0);
    std::map<SymScalar, SymScalar, CanonicallyBefore> chosen;
    bool several = false;
    variables.ForEach(
        [&](const SymScalar& variable)
        {
            const auto [entry, added] = chosen.emplace(variable, variable);
            several = several || !added;
            if (!added && variable.Node()->IsNonNegative() && !entry->second.Node()->IsNonNegative())
                entry->second = variable;
        });
    if (!several)
        return;
    for (const auto& [name, instance] : chosen)
        x.UseVariableInstance(instance);
}

// The value of x shows it lies away from 0.
bool ValueShowsNonZero(const SymScalar& x)
{
    return CertainSignOf(x, true) != 0;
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
    return Decide(a, b) == ExpressionEquality::Equal;
}

ExpressionEquality SimplifyExpressionComparison::Decide(const SymScalar& a, const SymScalar& b) const
{
    SymScalar difference = (a - b).Node()->Perform();
    if (difference.Node()->TypeCode() == RealTypeCode)
        return fabs(difference.Node()->Evaluate()) < ZRReal(1e-6) ? ExpressionEquality::Equal
                                                                  : ExpressionEquality::Unequal;
    if (difference.IsZero())
        return ExpressionEquality::Equal;
    AlgebraCancel::Budget budget(workLimit);
    try
    {
        difference.ResolveNode();
        UseOneNodePerVariable(difference);
        difference = difference.Node()->Perform();
        if (difference.IsZero())
            return ExpressionEquality::Equal;
        // Simplifying keeps the value, so a value shown away from 0 settles
        // it without the work.
        if (ValueShowsNonZero(difference))
            return ExpressionEquality::Unequal;
        difference = FullSimplifyMorpher().Morph(difference);
        difference = WithRadicalsSimplified(difference);
        // A denested root leaves a sum inside a product: (1 + sqrt 2)·(-1).
        if (!difference.IsZero())
        {
            difference.ResolveNode();
            difference = difference.Expanded();
        }
    }
    catch (const AlgebraException&)
    {
        return ExpressionEquality::Unknown;
    }
    catch (const AlgebraCancel::Exception&)
    {
        if (budget.Spent())
            return ExpressionEquality::Unknown;
        throw;
    }
    if (difference.IsZero())
        return ExpressionEquality::Equal;
    return ValueShowsNonZero(difference) ? ExpressionEquality::Unequal : ExpressionEquality::Unknown;
}

bool AreCanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return a.CompareWith(b, CanonicalComparison()) == 0;
}

bool CanonicallyBefore::operator()(const SymScalar& a, const SymScalar& b) const
{
    return a.CompareWith(b, CanonicalComparison()) == 2;
}
