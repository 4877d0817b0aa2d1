#include "algebra/nodes/SumRValue.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/nodes/ExpansionEstimate.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/TermDecomposers.h"
#include "algebra/poly/TrigExpander.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
RVNumeric& AsNumber(const SymScalar& number)
{
    return static_cast<RVNumeric&>(*number.Node());
}

bool IsExactNumber(const SymScalar& number)
{
    return HasType(number, IntegerTypeCode) || HasType(number, RationalTypeCode);
}

// A number whose value is infinite or indeterminate as the node of its kind:
// exact arithmetic with reals can leave such a value in a real node.
SymScalar NonFiniteNumber(const SymScalar& number)
{
    if (number.Node()->IsInfinite() || HasType(number, IndeterminateTypeCode))
        return number;
    const ZRReal value = number.Node()->Evaluate();
    if (value.IsIndeterminate())
        return SymScalar(new RVIndeterminate());
    return SymScalar(new RVInfiniteNumber(value.IsNegative() ? -1 : 1));
}

// The code of a shift of an angle by (p/q)·pi: 1 for a multiple of 2·pi, 2 for
// pi, 3 for pi/2, 4 for 3·pi/2; 0 for any other.
int ShiftCode(int16_t p, int16_t q)
{
    if (q == 1)
        return p == 0 ? 1 : (p == 1 ? 2 : 0);
    if (q == 2)
        return p == 1 ? 3 : (p == 3 ? 4 : 0);
    return 0;
}

// The lists behind two cursors compared pairwise; a list that ends first
// comes first.
int CompareWalk(SymScalarListIterator& mine, SymScalarListIterator& theirs, const SymScalarComparison& comparison)
{
    auto* a = static_cast<SymScalar*>(mine.First());
    auto* b = static_cast<SymScalar*>(theirs.First());
    for (; a || b; a = static_cast<SymScalar*>(mine.Next()), b = static_cast<SymScalar*>(theirs.Next()))
    {
        if (!b)
            return 1;
        if (!a)
            return 2;
        if (const int order = comparison.Compare(*a->Node(), *b->Node()))
            return order;
    }
    return 0;
}

// One pass of NaryRValue::CombineLikeWith over the neighbouring pairs: each
// operand either goes into the result unchanged or opens or extends a run of
// alike operands, which closes into one merged operand. The result is kept
// in one array, so an operand that stays costs no allocation.
class RunMerger
{
public:
    RunMerger(const NaryRValue& node, TermDecomposer& decomposer, int32_t operandCount)
        : node(node), decomposer(decomposer)
    {
        result.reserve(static_cast<size_t>(operandCount));
    }

    void Pair(const SymScalar& p, const SymScalar& q)
    {
        if (decomposer.Alike(p, q))
        {
            if (coefficients.Count() == 0)
                coefficients.AppendCopy(decomposer.Split(p, common));
            coefficients.AppendCopy(decomposer.CoefficientOf(q));
        }
        else if (coefficients.Count() > 0)
            CloseRun();
        else
            result.push_back(p);
    }

    void Finish(const SymScalar& last)
    {
        if (coefficients.Count() > 0)
            CloseRun();
        else
            result.push_back(last);
    }

    bool Changed() const { return changed; }
    const std::vector<SymScalar>& Result() const { return result; }

private:
    // The run's coefficients are summed at once rather than one by one, so a
    // run costs time in proportion to its length.
    void CloseRun()
    {
        const SymScalar coefficient = SymScalar(new SumRValue(coefficients)).Node()->Perform();
        const SymScalar merged = node.ApplyCoefficient(coefficient, common).Node()->Perform();
        changed = true;
        if (!merged.IsZero())
            result.push_back(merged);
        coefficients.DeleteAll();
    }

    const NaryRValue& node;
    TermDecomposer& decomposer;
    SymScalarList coefficients;
    SymScalar common;
    std::vector<SymScalar> result;
    bool changed = false;
};

// Puts the kept operands in place of the list's own: into its last
// positions, the surplus first positions then dropped, all without
// allocating.
void ReplaceElements(SymScalarList& list, const std::vector<SymScalar>& kept)
{
    const int32_t surplus = list.Count() - static_cast<int32_t>(kept.size());
    int32_t position = 0;
    list.ForEach(
        [&](SymScalar& element)
        {
            if (position >= surplus)
                element = kept[static_cast<size_t>(position - surplus)];
            ++position;
        });
    SymScalar dropped;
    for (int32_t count = 0; count < surplus; ++count)
        list.PopFront(dropped);
}

// NaryRValue::CombineLikeWith carried out on the operand list of a node that
// the caller alone holds (owner), which takes the result when it keeps two
// operands or more.
SymScalar CombineLikeInPlace(NaryRValue& owner, SymScalarList& operands, TermDecomposer& decomposer,
                             bool& changed)
{
    changed = false;
    if (operands.Count() < 2)
        return operands.Count() == 0 ? SymScalar(0) : *operands.FirstScalar();
    RunMerger merger(owner, decomposer, operands.Count());
    const SymScalar* previous = nullptr;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (previous)
                merger.Pair(*previous, operand);
            previous = &operand;
        });
    merger.Finish(*previous);
    changed = merger.Changed();
    const std::vector<SymScalar>& merged = merger.Result();
    if (merged.size() < 2)
        return merged.empty() ? SymScalar(0) : merged.front();
    if (changed)
        ReplaceElements(operands, merged);
    // A new handle: its cached value is that of the collected operands.
    return SymScalar(&owner);
}

// Collects what folding numbers has just built. A node of the performing
// node's own class (typeCode) is new and held by the performing code alone,
// so it is collected in place rather than copied once more; operandsOf gives
// its operand list. Anything else collects through its own CombineLike.
template <typename OperandsOf>
SymScalar CombineLikeFolded(const SymScalar& folded, int32_t typeCode, TermDecomposer& decomposer, bool& changed,
                            OperandsOf operandsOf)
{
    if (!HasType(folded, typeCode))
        return folded.Node()->CombineLike(changed);
    auto& node = static_cast<NaryRValue&>(*folded.Node());
    return CombineLikeInPlace(node, operandsOf(node), decomposer, changed);
}
} // namespace

NaryRValue::NaryRValue(const SymScalarList& list) : operands(list)
{
    operands.ForEach([this](const SymScalar& operand) { RaiseHeightAbove(operand); });
}

NaryRValue::NaryRValue(const SymScalar& a, const SymScalar& b)
{
    operands.AppendCopy(a);
    operands.AppendCopy(b);
    RaiseHeightAbove(a);
    RaiseHeightAbove(b);
}

void NaryRValue::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    operands.WriteTo(file);
}

void NaryRValue::Read(ZRReadFile& file)
{
    RValue::Read(file);
    operands.ReadFrom(file);
    operands.ForEach([this](const SymScalar& operand) { RaiseHeightAbove(operand); });
}

ZRReal NaryRValue::FoldHandleValues(const ZRReal& start) const
{
    ZRReal result = start;
    operands.ForEach([&](const SymScalar& operand) { result = CombineValues(result, operand.Value()); });
    return result;
}

ZRReal NaryRValue::FoldFreshValues(const ZRReal& start, int32_t pass)
{
    ZRReal result = start;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            operand.Node()->BringUpToDate(pass);
            result = CombineValues(result, operand.Node()->CachedValue());
        });
    return result;
}

SymScalar NaryRValue::Differentiate(const SymScalar& variable)
{
    if (GetDependenceState() == IndependentOfVariable)
        return SymScalar(0);
    SymScalarList derivatives = Mapped([&](RValue& operand) { return operand.Differentiate(variable); });
    return RebuiltTaking(derivatives);
}

SymScalar NaryRValue::PolynomialDerivative(const SymScalar& x)
{
    SymScalarList derivatives = Mapped([&](RValue& operand) { return operand.PolynomialDerivative(x); });
    return RebuiltTaking(derivatives);
}

SymScalar NaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement, int option)
{
    if (GetDependenceState() == IndependentOfVariable)
        return Self();
    SymScalarList substituted =
        Mapped([&](RValue& operand) { return operand.Substitute(variable, replacement, option); });
    return RebuiltTaking(substituted);
}

ZRReal NaryRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    ZRReal result = Identity().Node()->Evaluate();
    operands.ForEach(
        [&](const SymScalar& operand)
        { result = CombineValues(result, operand.Node()->EvaluateSubstituted(variable, value)); });
    return result;
}

SymScalar NaryRValue::PerformChildren()
{
    SymScalarList performed = Mapped([](RValue& operand) { return operand.Perform(); });
    return RebuiltTaking(performed);
}

void NaryRValue::VisitChildren(SymScalarFunctional& walker)
{
    operands.ForEach(
        [&](SymScalar& operand)
        {
            AlgebraCancel::CheckCancel();
            walker.Walk(operand);
        });
}

int NaryRValue::CompareChildren(const RValue& other, const SymScalarComparison& comparison) const
{
    // Only nodes of one type code reach here, so the other is of this family.
    return CompareOperandLists(static_cast<const NaryRValue&>(other), comparison);
}

int NaryRValue::CompareOperandLists(const NaryRValue& other, const SymScalarComparison& comparison) const
{
    SymScalarListIterator mine(operands);
    SymScalarListIterator theirs(other.operands);
    return CompareWalk(mine, theirs, comparison);
}

int NaryRValue::CompareIgnoringNumbers(const RValue& other, const SymScalarComparison& comparison) const
{
    if (other.TypeCode() == TypeCode())
    {
        IgnoreNumbersListIterator mine(operands);
        IgnoreNumbersListIterator theirs(static_cast<const NaryRValue&>(other).operands);
        return CompareWalk(mine, theirs, comparison);
    }
    // With its numbers aside, wherever they stand, a single operand is the
    // term itself: 2 2^(1/2) is alike to 2^(1/2).
    IgnoreNumbersListIterator rest(operands);
    const SymScalar* only = rest.FirstScalar();
    if (only && !rest.Next())
        return comparison.Compare(*only->Node(), other);
    return comparison.Compare(*this, other);
}

SymScalar NaryRValue::OperandAt(int32_t position) const
{
    if (operands.Count() == 0)
        return SymScalar(0);
    switch (position)
    {
    case 0:
        return *operands.FirstScalar();
    case 1:
        return *operands.Second();
    case 2:
        return *operands.Third();
    default:
        return *operands.Fourth();
    }
}

SymScalar NaryRValue::Operand1() const
{
    return OperandAt(0);
}

SymScalar NaryRValue::Operand2() const
{
    return OperandAt(1);
}

SymScalar NaryRValue::Operand3() const
{
    return OperandAt(2);
}

SymScalar NaryRValue::Operand4() const
{
    return OperandAt(3);
}

SymScalar* NaryRValue::FirstOperandRef()
{
    return operands.FirstScalar();
}

SymScalar* NaryRValue::SecondOperandRef()
{
    return operands.Second();
}

SymScalar NaryRValue::LastOperand() const
{
    return operands.Count() == 0 ? SymScalar(0) : *operands.LastScalar();
}

SymScalar* NaryRValue::LastOperandRef()
{
    return operands.LastScalar();
}

SymScalar NaryRValue::AllButLast() const
{
    const int32_t count = operands.Count();
    if (count < 2)
        return Identity();
    if (count == 2)
        return *operands.FirstScalar();
    SymScalarList allButLast;
    int32_t index = 0;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (++index < count)
                allButLast.AppendCopy(operand);
        });
    return RebuiltTaking(allButLast);
}

int32_t NaryRValue::OperandCount() const
{
    return operands.Count();
}

void NaryRValue::SortWith(const SymScalarComparison& comparison)
{
    operands.Sort(comparison);
}

RValue* NaryRValue::Resolve()
{
    SymScalarList resolved(operands);
    resolved.ResolveAll();
    return RebuildFromList(resolved);
}

RValue* NaryRValue::Copy()
{
    SymScalarList copied(operands);
    copied.UnshareAll();
    return RebuildFromList(copied);
}

bool NaryRValue::IsConstant() const
{
    bool constant = true;
    operands.ForEach([&](const SymScalar& operand) { constant = constant && operand.Node()->IsConstant(); });
    return constant;
}

void NaryRValue::ComputeDependence(const SymScalar& variable)
{
    if (GetDependenceState() != DependenceNotComputed)
        return;
    int32_t state = IndependentOfVariable;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            operand.Node()->ComputeDependence(variable);
            if (operand.Node()->GetDependenceState() == DependsOnVariable)
                state = DependsOnVariable;
        });
    SetDependenceState(state);
}

void NaryRValue::Flatten()
{
    // Performed operands rarely nest: then the list stays as it is, uncopied.
    if (!operands.ContainsType(TypeCode()))
        return;
    // The nested operands leave the list and their own operands follow the
    // kept ones, which stay where they are.
    std::vector<SymScalar> nested;
    const int32_t typeCode = TypeCode();
    operands.RemoveWhere(
        [&](SymScalar& operand)
        {
            if (operand.Node()->TypeCode() != typeCode)
                return false;
            nested.push_back(std::move(operand));
            return true;
        });
    for (const SymScalar& node : nested)
        operands.AppendAll(static_cast<const NaryRValue&>(*node.Node()).operands);
}

SymScalar NaryRValue::FoldNumbers() const
{
    if (operands.Count() < 2)
        return Rebuilt(operands);
    SymScalar number = Identity();
    SymScalarList others;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (operand.Node()->IsNumber())
                number = CombineNumbers(number, operand);
            else
                others.AppendCopy(operand);
        });
    if (IsAbsorbingNumber(number))
        return SymScalar(0);
    // An infinite number absorbs the other operands whatever their signs;
    // the exact arithmetic has already given it the sign of the numbers. An
    // exact integer or rational is never infinite, however large: its value
    // beyond the range of a double is no reason to drop it.
    if (!IsExactNumber(number) && !number.Node()->Evaluate().IsFinite())
        return NonFiniteNumber(number);
    if (others.Count() == 0)
        return number;
    if (!IsIdentityNumber(number))
    {
        if (NumberGoesFirst())
            others.PrependCopy(number);
        else
            others.AppendCopy(number);
    }
    return others.Count() == 1 ? *others.FirstScalar() : RebuiltTaking(others);
}

SymScalar NaryRValue::CombineLikeWith(TermDecomposer& decomposer, bool& changed) const
{
    changed = false;
    if (operands.Count() < 2)
        return operands.Count() == 0 ? SymScalar(0) : *operands.FirstScalar();
    const SymScalar copy = Rebuilt(operands);
    auto& node = static_cast<NaryRValue&>(*copy.Node());
    return CombineLikeInPlace(node, node.operands, decomposer, changed);
}

std::wstring NaryRValue::JoinOperands(const std::wstring& open, const std::wstring& separator,
                                      const std::wstring& close,
                                      const std::function<std::wstring(const SymScalar&)>& print) const
{
    std::wstring text = open;
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (!first)
                text += separator;
            text += print(operand);
            first = false;
        });
    return text + close;
}

void NaryRValue::AppendOperands(std::wstring& text, std::wstring_view open, wchar_t separator, wchar_t close,
                                int digits) const
{
    text += open;
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (!first)
                text += separator;
            operand.AppendText(text, digits);
            first = false;
        });
    text += close;
}

SymScalar NaryRValue::Rebuilt(const SymScalarList& list) const
{
    return SymScalar(RebuildFromList(list));
}

SymScalar NaryRValue::RebuiltTaking(SymScalarList& list) const
{
    auto* node = static_cast<NaryRValue*>(RebuildFromList(SymScalarList()));
    node->operands.SwapElements(list);
    node->operands.ForEach([node](const SymScalar& operand) { node->RaiseHeightAbove(operand); });
    return SymScalar(node);
}

// Sums.

SumRValue::SumRValue(const SymScalarList& list) : NaryRValue(list) {}

SumRValue::SumRValue(const SymScalar& a, const SymScalar& b) : NaryRValue(a, b) {}

ZRReal SumRValue::Evaluate() const
{
    return FoldHandleValues(ZRReal(0));
}

void SumRValue::ReEvaluate(int32_t pass)
{
    SetCachedValue(FoldFreshValues(ZRReal(0), pass));
}

void SumRValue::AppendText(std::wstring& text, int digits) const
{
    AppendOperands(text, L"(", L'+', L')', digits);
}

SymScalar SumRValue::Negate()
{
    // Each negated term is moved straight into the list: a sum's negation
    // rebuilds every term of every nested sum, and a copy of each would be a
    // count up and down more.
    SymScalarList negated;
    operands.ForEach([&negated](const SymScalar& term) { negated.AppendTaking(term.Node()->Negate()); });
    return RebuiltTaking(negated);
}

uint16_t SumRValue::Degree(const SymScalar& x)
{
    uint16_t degree = 0;
    operands.ForEach([&](const SymScalar& term) { degree = std::max(degree, term.Node()->Degree(x)); });
    return degree;
}

SymScalar SumRValue::PerformOwn()
{
    Flatten();
    SortWith(CanonicalComparison());
    const SymScalar folded = FoldNumbers();
    bool changed = false;
    NumberTimesExpressionDecomposer decomposer;
    const SymScalar result = CombineLikeFolded(folded, SumTypeCode, decomposer, changed,
                                               [](NaryRValue& node) -> SymScalarList&
                                               { return static_cast<SumRValue&>(node).operands; });
    return changed ? result.Node()->PerformOwn() : result;
}

bool SumRValue::IsSumOrProduct() const
{
    return true;
}

bool SumRValue::IsExpanded() const
{
    bool expanded = true;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            const bool productOrPower = HasType(term, ProductTypeCode) || HasType(term, PowerTypeCode);
            expanded = expanded && !(productOrPower && term.Node()->NeedsExpansion());
        });
    return expanded;
}

SymScalar SumRValue::CombineLike(bool& changed)
{
    NumberTimesExpressionDecomposer decomposer;
    return CombineLikeWith(decomposer, changed);
}

SymScalar SumRValue::MultiplyAndExpand(const SymScalar& factor)
{
    auto* copy = new SumRValue(operands);
    const SymScalar held(copy);
    copy->Flatten();
    copy->SortWith(CanonicalComparison());
    // Distributing changes no term count (a term that becomes a sum is
    // spliced only when the copy is performed), so the limit is tested
    // before the work.
    AlgebraException::CheckOperandCount(copy->OperandCount());
    // A factor of several terms multiplies the count: the result's size is
    // estimated before any term is multiplied.
    if (factor.Node()->IsSumOrProduct())
        ExpansionEstimate::Product(ExpansionEstimate(held), ExpansionEstimate(factor)).CheckOperandLimit();
    // Two polynomial sums multiply in the kernel; a single term distributes
    // as cheaply on the tree.
    SymScalar product;
    if (HasType(factor, SumTypeCode) && PolynomialKernel::Product(held, factor, product))
        return product;
    DistributeFunctional distribute(factor);
    copy->VisitChildren(distribute);
    return copy->PerformOwn();
}

SymScalar SumRValue::Collect(const SymScalar& x)
{
    const CollectComparison comparison(x);
    operands.ForEach(
        [&](const SymScalar& term)
        {
            if (HasType(term, ProductTypeCode))
                term.Node()->SortWith(comparison);
        });
    SortWith(comparison);
    CollectDecomposer decomposer(x);
    bool changed = false;
    return CombineLikeWith(decomposer, changed);
}

bool SumRValue::IsSorted() const
{
    return operands.IsSorted(CanonicalComparison());
}

void SumRValue::Sort()
{
    SortWith(CanonicalComparison());
}

int16_t SumRValue::SignFactor() const
{
    return operands.Count() == 0 ? 1 : operands.FirstScalar()->Node()->SignFactor();
}

SymScalar SumRValue::ExtractFactor(int& code)
{
    code = 0;
    SymScalarList kept;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            int16_t p = 0;
            int16_t q = 0;
            const int shift = term.Node()->PiMultiple(p, q) ? ShiftCode(p, q) : 0;
            if (shift != 0)
                code = shift;
            else
                kept.AppendCopy(term);
        });
    if (code == 0)
        return Self();
    // A sum made of shifts alone leaves the argument 0.
    if (kept.Count() < 2)
        return kept.Count() == 0 ? SymScalar(0) : *kept.FirstScalar();
    return RebuiltTaking(kept);
}

SymScalar SumRValue::ApplySplit(const TrigExpander& expander)
{
    return expander.Combine(AllButLast(), LastOperand());
}

bool SumRValue::IsPolynomialForm() const
{
    return true;
}

int32_t SumRValue::Sign() const
{
    int32_t negativeTerms = 0;
    bool unknown = false;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            const int32_t sign = term.Node()->Sign();
            unknown = unknown || (sign != SignNonNegative && sign != SignNegative);
            negativeTerms += sign == SignNegative ? 1 : 0;
        });
    if (unknown)
        return SignUnknown;
    if (negativeTerms == 0)
        return SignNonNegative;
    return negativeTerms == operands.Count() ? SignNegative : SignUnknown;
}

ZRReal SumRValue::CombineValues(const ZRReal& a, const ZRReal& b) const
{
    return a + b;
}

RValue* SumRValue::RebuildFromList(const SymScalarList& list) const
{
    return new SumRValue(list);
}

SymScalar SumRValue::CombineNumbers(const SymScalar& a, const SymScalar& b) const
{
    return AsNumber(b).AddNumber(a);
}

SymScalar SumRValue::ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const
{
    return coefficient * common;
}

std::wstring SumRValue::OperatorName() const
{
    return L"plus";
}

bool SumRValue::IsIdentityNumber(const SymScalar& number) const
{
    return number.Node()->IsZero();
}

bool SumRValue::IsAbsorbingNumber(const SymScalar&) const
{
    return false;
}

bool SumRValue::NumberGoesFirst() const
{
    return true;
}

SymScalar SumRValue::Identity() const
{
    return SymScalar(0);
}

// Products.

ProductRValue::ProductRValue(const SymScalarList& list) : NaryRValue(list) {}

ProductRValue::ProductRValue(const SymScalar& a, const SymScalar& b) : NaryRValue(a, b) {}

ZRReal ProductRValue::Evaluate() const
{
    return FoldHandleValues(ZRReal(1));
}

void ProductRValue::ReEvaluate(int32_t pass)
{
    SetCachedValue(FoldFreshValues(ZRReal(1), pass));
}

void ProductRValue::AppendText(std::wstring& text, int digits) const
{
    AppendOperands(text, L"(", L'*', L')', digits);
}

void ProductRValue::DifferentiateFactor(int32_t index, const SymScalar& variable)
{
    const SymScalar factor = operands.RemoveAt(index);
    operands.AppendCopy(factor.Node()->Differentiate(variable));
}

void ProductRValue::PolynomialDerivativeOfFactor(int32_t index, const SymScalar& x)
{
    const SymScalar factor = operands.RemoveAt(index);
    operands.AppendCopy(factor.Node()->PolynomialDerivative(x));
}

template <typename Replace> SymScalar ProductRValue::ProductRule(Replace replace) const
{
    SymScalarList terms;
    for (int32_t index = 0; index < operands.Count(); ++index)
    {
        auto* copy = new ProductRValue(operands);
        replace(*copy, index);
        terms.AppendCopy(SymScalar(copy));
    }
    return SymScalar(new SumRValue(terms));
}

SymScalar ProductRValue::Differentiate(const SymScalar& variable)
{
    if (GetDependenceState() == IndependentOfVariable || operands.Count() == 0)
        return SymScalar(0);
    if (operands.Count() == 1)
        return operands.FirstScalar()->Node()->Differentiate(variable);
    return ProductRule([&](ProductRValue& copy, int32_t index)
                       { copy.DifferentiateFactor(index, variable); });
}

SymScalar ProductRValue::PolynomialDerivative(const SymScalar& x)
{
    if (operands.Count() == 0)
        return SymScalar(0);
    if (operands.Count() == 1)
        return operands.FirstScalar()->Node()->PolynomialDerivative(x);
    return ProductRule([&](ProductRValue& copy, int32_t index)
                       { copy.PolynomialDerivativeOfFactor(index, x); });
}

uint16_t ProductRValue::Degree(const SymScalar& x)
{
    uint16_t degree = 0;
    operands.ForEach([&](const SymScalar& factor)
                     { degree = static_cast<uint16_t>(degree + factor.Node()->Degree(x)); });
    return degree;
}

void ProductRValue::SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag)
{
    SymScalar productOfNumerators(1);
    SymScalar productOfDenominators(1);
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            SymScalar factorNumerator;
            SymScalar factorDenominator;
            factor.Node()->SplitFraction(factorNumerator, factorDenominator, flag);
            productOfNumerators = productOfNumerators * factorNumerator;
            productOfDenominators = productOfDenominators * factorDenominator;
        });
    numerator = productOfNumerators.Node()->Perform();
    denominator = productOfDenominators.Node()->Perform();
}

SymScalar ProductRValue::PerformOwn()
{
    const ReverseCanonicalComparison reverse;
    Flatten();
    SortWith(reverse);
    const SymScalar folded = FoldNumbers();
    folded.Node()->Sort();
    bool changed = false;
    NumericPowerDecomposer decomposer;
    SymScalar result = CombineLikeFolded(folded, ProductTypeCode, decomposer, changed,
                                         [](NaryRValue& node) -> SymScalarList&
                                         { return static_cast<ProductRValue&>(node).operands; });
    if (!changed || !HasType(result, ProductTypeCode))
        return result;
    auto& product = static_cast<ProductRValue&>(*result.Node());
    product.Flatten();
    product.SortWith(reverse);
    return product.FoldNumbers();
}

bool ProductRValue::IsSumOrProduct() const
{
    return true;
}

bool ProductRValue::NeedsExpansion() const
{
    return operands.ContainsType(SumTypeCode);
}

bool ProductRValue::IsExpanded() const
{
    bool expanded = true;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            const bool power = HasType(factor, PowerTypeCode);
            expanded =
                expanded && !HasType(factor, SumTypeCode) && !(power && factor.Node()->NeedsExpansion());
        });
    return expanded;
}

SymScalar ProductRValue::NumericCoefficient()
{
    const SymScalar last = LastOperand();
    return last.Node()->IsNumber() ? last : SymScalar(1);
}

// Like terms are matched by their factors other than numbers, wherever the
// numbers stand (a rational power with a whole part keeps its number first:
// 2 2^(1/2)), so the coefficient is every numeric factor, not only the last.
SymScalar ProductRValue::SplitCoefficient(SymScalar& rest)
{
    const SymScalar last = LastOperand();
    bool numberBeforeLast = false;
    int32_t index = 0;
    const int32_t count = operands.Count();
    operands.ForEach([&](const SymScalar& factor)
                     { numberBeforeLast = numberBeforeLast || (++index < count && factor.Node()->IsNumber()); });
    if (!numberBeforeLast)
    {
        if (last.Node()->IsNumber())
        {
            rest = AllButLast();
            return last;
        }
        rest = SymScalar(new ProductRValue(operands));
        return SymScalar(1);
    }
    SymScalar coefficient(1);
    SymScalarList others;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            if (factor.Node()->IsNumber())
                coefficient = RVNumeric::MultiplyExactly(coefficient, factor);
            else
                others.AppendCopy(factor);
        });
    if (others.Count() == 0)
        rest = SymScalar(1);
    else
        rest = others.Count() == 1 ? *others.FirstScalar() : RebuiltTaking(others);
    return coefficient;
}

SymScalar ProductRValue::CombineLike(bool& changed)
{
    NumericPowerDecomposer decomposer;
    return CombineLikeWith(decomposer, changed);
}

SymScalar ProductRValue::ExpandOnce()
{
    if (operands.Count() == 0)
        return Self();
    ExpansionEstimate(Self()).CheckOperandLimit();
    SymScalar expanded = *operands.FirstScalar();
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            if (!first)
                expanded = expanded.Node()->MultiplyAndExpand(factor);
            first = false;
        });
    return expanded;
}

SymScalar ProductRValue::Collect(const SymScalar& x)
{
    SortWith(CollectComparison(x));
    return Self();
}

bool ProductRValue::IsSorted() const
{
    return operands.IsSorted(ReverseCanonicalComparison());
}

void ProductRValue::Sort()
{
    SortWith(ReverseCanonicalComparison());
}

bool ProductRValue::PiMultiple(int16_t& numerator, int16_t& denominator) const
{
    if (operands.Count() != 2 || !HasType(*operands.FirstScalar(), PiTypeCode))
        return false;
    const SymScalar& multiple = *operands.LastScalar();
    if (HasType(multiple, IntegerTypeCode) && multiple.Node()->IsSmallInteger())
    {
        const int k = static_cast<const RVInteger&>(*multiple.Node()).GetValue().ToShort();
        numerator = static_cast<int16_t>((k % 2 + 2) % 2);
        denominator = 1;
        return true;
    }
    int16_t a = 0;
    int16_t b = 0;
    if (!HasType(multiple, RationalTypeCode) ||
        !static_cast<const RVRational&>(*multiple.Node()).AsShortFraction(a, b))
        return false;
    // a/b·pi reduced modulo 2·pi: a modulo 2b, which must fit the 16-bit
    // numerator.
    const int32_t period = 2 * static_cast<int32_t>(b);
    const int32_t reduced = (a % period + period) % period;
    if (reduced > std::numeric_limits<int16_t>::max())
        return false;
    numerator = static_cast<int16_t>(reduced);
    denominator = b;
    return true;
}

bool ProductRValue::IsPolynomialForm() const
{
    return true;
}

int32_t ProductRValue::Sign() const
{
    int32_t negativeFactors = 0;
    bool unknown = false;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            const int32_t sign = factor.Node()->Sign();
            unknown = unknown || sign == SignUnknown;
            negativeFactors += sign == SignNegative ? 1 : 0;
        });
    if (unknown)
        return SignUnknown;
    return negativeFactors % 2 == 1 ? SignNegative : SignNonNegative;
}

SymScalar ProductRValue::LastFactor() const
{
    return LastOperand();
}

int16_t ProductRValue::SignFactor() const
{
    return operands.Count() == 0 ? 1 : operands.LastScalar()->Node()->SignFactor();
}

SymScalar ProductRValue::ApplySplit(const TrigExpander& expander)
{
    const SymScalar last = LastOperand();
    if (!HasType(last, IntegerTypeCode) || !last.Node()->IsSmallInteger())
        return expander.Plain(Self());
    SymScalar rest = AllButLast();
    int16_t n = static_cast<const RVInteger&>(*last.Node()).GetValue().ToShort();
    if (n < 0)
    {
        rest = -rest;
        n = static_cast<int16_t>(-n);
    }
    return expander.Multiple(rest, n);
}

ZRReal ProductRValue::CombineValues(const ZRReal& a, const ZRReal& b) const
{
    return a * b;
}

RValue* ProductRValue::RebuildFromList(const SymScalarList& list) const
{
    return new ProductRValue(list);
}

SymScalar ProductRValue::CombineNumbers(const SymScalar& a, const SymScalar& b) const
{
    return AsNumber(b).MultiplyNumber(a);
}

SymScalar ProductRValue::ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const
{
    return pow(common, coefficient);
}

std::wstring ProductRValue::OperatorName() const
{
    return L"times";
}

bool ProductRValue::IsIdentityNumber(const SymScalar& number) const
{
    return number.Node()->IsOne();
}

bool ProductRValue::IsAbsorbingNumber(const SymScalar& number) const
{
    return number.Node()->IsZero();
}

bool ProductRValue::NumberGoesFirst() const
{
    return false;
}

SymScalar ProductRValue::Identity() const
{
    return SymScalar(1);
}

// Lists.

ListRValue::ListRValue(const SymScalarList& list) : NaryRValue(list) {}

void ListRValue::Append(const SymScalar& element)
{
    operands.AppendCopy(element);
}

void ListRValue::AppendText(std::wstring& text, int digits) const
{
    AppendOperands(text, L"{", L',', L'}', digits);
}

ZRReal ListRValue::CombineValues(const ZRReal&, const ZRReal&) const
{
    return ZRReal();
}

RValue* ListRValue::RebuildFromList(const SymScalarList& list) const
{
    return new ListRValue(list);
}

SymScalar ListRValue::CombineNumbers(const SymScalar&, const SymScalar&) const
{
    return Self();
}

SymScalar ListRValue::ApplyCoefficient(const SymScalar&, const SymScalar&) const
{
    return Self();
}

std::wstring ListRValue::OperatorName() const
{
    return L"list";
}

bool ListRValue::IsIdentityNumber(const SymScalar&) const
{
    return false;
}

bool ListRValue::IsAbsorbingNumber(const SymScalar&) const
{
    return false;
}

bool ListRValue::NumberGoesFirst() const
{
    return true;
}

SymScalar ListRValue::Identity() const
{
    return SymScalar(0);
}
