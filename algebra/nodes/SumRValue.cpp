#include "algebra/nodes/SumRValue.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"

REGISTER_RVALUE_CLASS(SumTypeCode, SumRValue);
REGISTER_RVALUE_CLASS(ProductTypeCode, ProductRValue);
REGISTER_RVALUE_CLASS(ListTypeCode, ListRValue);

namespace
{
RVNumeric& AsNumber(const SymScalar& number)
{
    return static_cast<RVNumeric&>(*number.Node());
}
} // namespace

NaryRValue::NaryRValue(const SymScalarList& list) : operands(list) {}

NaryRValue::NaryRValue(const SymScalar& a, const SymScalar& b)
{
    operands.AppendCopy(a);
    operands.AppendCopy(b);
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

SymScalar NaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement, int option)
{
    if (GetDependenceState() == IndependentOfVariable)
        return Self();
    SymScalarList substituted;
    operands.ForEach([&](const SymScalar& operand)
                     { substituted.AppendCopy(operand.Node()->Substitute(variable, replacement, option)); });
    return Rebuilt(substituted);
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
    SymScalarList performed;
    operands.ForEach([&](const SymScalar& operand) { performed.AppendCopy(operand.Node()->Perform()); });
    return Rebuilt(performed);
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
    const SymScalarList& others = static_cast<const NaryRValue&>(other).operands;
    ZRListIterator mine(operands);
    ZRListIterator theirs(others);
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
    return Rebuilt(allButLast);
}

int32_t NaryRValue::OperandCount() const
{
    return operands.Count();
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
    SymScalarList kept;
    SymScalarList spliced;
    operands.ForEach(
        [&](const SymScalar& operand)
        {
            if (operand.Node()->TypeCode() == TypeCode())
                spliced.AppendAll(static_cast<const NaryRValue&>(*operand.Node()).operands);
            else
                kept.AppendCopy(operand);
        });
    if (spliced.Count() == 0)
        return;
    kept.AppendAll(spliced);
    operands = kept;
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

SymScalar NaryRValue::Rebuilt(const SymScalarList& list) const
{
    return SymScalar(RebuildFromList(list));
}

// Sums.

SumRValue::SumRValue(const SymScalarList& list) : NaryRValue(list) {}

SumRValue::SumRValue(const SymScalar& a, const SymScalar& b) : NaryRValue(a, b) {}

int32_t SumRValue::TypeCode() const
{
    return SumTypeCode;
}

ZRReal SumRValue::Evaluate() const
{
    return FoldHandleValues(ZRReal(0));
}

void SumRValue::ReEvaluate(int32_t pass)
{
    SetCachedValue(FoldFreshValues(ZRReal(0), pass));
}

std::wstring SumRValue::PrintText(int digits) const
{
    return JoinOperands(L"(", L"+", L")", [digits](const SymScalar& term) { return term.AsString(digits); });
}

SymScalar SumRValue::Negate()
{
    SymScalarList negated;
    operands.ForEach([&](const SymScalar& term) { negated.AppendCopy(term.Node()->Negate()); });
    return SymScalar(new SumRValue(negated));
}

bool SumRValue::IsSumOrProduct() const
{
    return true;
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

int32_t ProductRValue::TypeCode() const
{
    return ProductTypeCode;
}

ZRReal ProductRValue::Evaluate() const
{
    return FoldHandleValues(ZRReal(1));
}

void ProductRValue::ReEvaluate(int32_t pass)
{
    SetCachedValue(FoldFreshValues(ZRReal(1), pass));
}

std::wstring ProductRValue::PrintText(int digits) const
{
    return JoinOperands(L"(", L"*", L")",
                        [digits](const SymScalar& factor) { return factor.AsString(digits); });
}

bool ProductRValue::IsSumOrProduct() const
{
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

int32_t ListRValue::TypeCode() const
{
    return ListTypeCode;
}

std::wstring ListRValue::PrintText(int digits) const
{
    return JoinOperands(L"{", L",", L"}",
                        [digits](const SymScalar& element) { return element.AsString(digits); });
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
