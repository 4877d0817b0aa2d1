#include "algebra/simplify/SearchFunctionals.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <algorithm>
#include <set>

namespace
{
// A named user function's kind code.
constexpr int32_t NamedFunctionKind = 3;

// An atom of the polynomial skeleton: neither a sum, a product, a positive
// integer power nor a number.
bool IsPolynomialAtom(const RValue& node)
{
    return !node.IsPolynomialForm() && !node.IsNumber();
}

bool IsSineOrCosine(const RValue& node)
{
    return node.TypeCode() == SinTypeCode || node.TypeCode() == CosTypeCode;
}
} // namespace

bool ContainsFunctional::Matches(SymScalar& handle)
{
    return IsCanonicallyEqual(handle, sought);
}

bool PolyContainsFunctional::Matches(SymScalar& handle)
{
    return IsCanonicallyEqual(handle, sought);
}

bool RecursiveContainsFunctional::Matches(SymScalar& handle)
{
    return IsCanonicallyEqual(handle, sought);
}

bool ContainsTypeFunctional::Matches(SymScalar& handle)
{
    return handle.Node()->TypeCode() == typeCode;
}

bool PolyContainsTypeFunctional::Matches(SymScalar& handle)
{
    return handle.Node()->TypeCode() == typeCode;
}

// Node counts.

void NodeCountFunctional::Walk(SymScalar& handle)
{
    const RValue* node = handle.Node();
    if (!node)
        return;
    switch (node->TypeCode())
    {
    case ExpressionWithAssumptionsTypeCode:
        count += CountOf(node->Operand1());
        return;
    case EitherOrTypeCode:
        count += std::min(CountOf(node->Operand1()), CountOf(node->Operand2()));
        return;
    default:
        RecurseFirstSymScalarFunctional::Walk(handle);
    }
}

void NodeCountFunctional::Visit(SymScalar& handle)
{
    count += Weight(*handle.Node());
}

int NodeCountFunctional::Weight(const RValue&) const
{
    return 1;
}

int NodeCountFunctional::CountOf(const SymScalar& expression) const
{
    NodeCountFunctional counter;
    SymScalar copy = expression;
    counter.Walk(copy);
    return counter.Count();
}

int ComputeComplexityFunctional::Weight(const RValue& node) const
{
    if (node.TypeCode() == ProductTypeCode && node.LastOperand().Node()->IsMinusOne())
        return 0;
    return 1;
}

int ComputeComplexityFunctional::CountOf(const SymScalar& expression) const
{
    ComputeComplexityFunctional counter;
    SymScalar copy = expression;
    counter.Walk(copy);
    return counter.Count();
}

// Counts of function nodes.

void CountTrigsFunctional::Visit(SymScalar& handle)
{
    count += IsSineOrCosine(*handle.Node()) ? 1 : 0;
}

void RecursiveCountTrigsFunctional::Visit(SymScalar& handle)
{
    count += IsSineOrCosine(*handle.Node()) ? 1 : 0;
}

void CountExpsFunctional::Visit(SymScalar& handle)
{
    count += handle.Node()->TypeCode() == ExpTypeCode ? 1 : 0;
}

// Uses of intermediate variables.

bool IVUseCountFunctional::EntersDefinitions() const
{
    return true;
}

void IVUseCountFunctional::Visit(SymScalar& handle)
{
    if (IsIntermediateVariable(*handle.Node()))
        entries.AddCounted(handle);
}

void IVUseCountFunctional::AlreadySeen(SymScalar& handle)
{
    Visit(handle);
}

bool IVUseCountFunctional::FindCheapest(SymScalar& smallest, int& smallestCount, SymScalar& cheapest,
                                        int& cheapestWeight) const
{
    bool any = false;
    entries.ForEach(
        [&](const SymScalar& entry)
        {
            const auto& counted = static_cast<const RVScalarPlusCount&>(*entry.Node());
            const SymScalar variable = counted.Operand1();
            const int size = variable.Node()->Operand2().NodeCount();
            const int weight = size * counted.Count();
            if (!any || size < smallestCount)
            {
                smallest = variable;
                smallestCount = size;
            }
            if (!any || weight < cheapestWeight)
            {
                cheapest = variable;
                cheapestWeight = weight;
            }
            any = true;
        });
    return any;
}

// Variables.

bool DeepVarListFunctional::EntersDefinitions() const
{
    return true;
}

bool DeepVarListFunctional::EntersNames() const
{
    return false;
}

void DeepVarListFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    const bool wanted = node.TypeCode() == VariableTypeCode || (option != 0 && node.IsAnyVariable());
    if (wanted && !target.ContainsNode(handle))
        target.AppendCopy(handle);
}

void VarListFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->IsAnyVariable())
        target.Insert(handle);
}

void VarListExceptFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->IsAnyVariable() && !IsCanonicallyEqual(handle, excluded))
        target.Insert(handle);
}

namespace
{
class BoundedAtomCount : public PolyRecurseFirstSymScalarFunctional
{
public:
    explicit BoundedAtomCount(size_t limit) : limit(limit) {}

    struct Passed
    {
    };

    void Visit(SymScalar& handle) override
    {
        if (IsPolynomialAtom(*handle.Node()) && atoms.insert(handle).second && atoms.size() > limit)
            throw Passed();
    }

private:
    size_t limit;
    std::set<SymScalar, CanonicallyBefore> atoms;
};
} // namespace

bool HasMorePolynomialAtomsThan(const SymScalar& x, size_t limit)
{
    BoundedAtomCount count(limit);
    SymScalar copy = x;
    try
    {
        count.Walk(copy);
    }
    catch (const BoundedAtomCount::Passed&)
    {
        return true;
    }
    return false;
}

void PolyVarListFunctional::Visit(SymScalar& handle)
{
    if (IsPolynomialAtom(*handle.Node()))
        target.Insert(handle);
}

void PolyVarListContainingFunctional::Visit(SymScalar& handle)
{
    if (IsPolynomialAtom(*handle.Node()) && handle.Contains(sought, false))
        target.Insert(handle);
}

bool IntermediateVarListNoDupsFunctional::EntersDefinitions() const
{
    return true;
}

void IntermediateVarListNoDupsFunctional::Visit(SymScalar& handle)
{
    if (IsIntermediateVariable(*handle.Node()) && !target.Contains(handle))
        target.AppendCopy(handle);
}

void FunctionNameListFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() != FunctionApplicationTypeCode)
        return;
    const SymFunction& function = static_cast<const FunctionApplication&>(*handle.Node()).Function();
    if (!function.Get() || function->Kind() != NamedFunctionKind)
        return;
    const std::wstring name = function->Name().Text();
    if (!target.Contains(name))
        target.AppendCopy(name);
}
