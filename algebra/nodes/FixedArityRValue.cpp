#include "algebra/nodes/FixedArityRValue.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cwctype>
#include <utility>

template <int Arity> FixedArityRValue<Arity>::FixedArityRValue() = default;

template <int Arity> FixedArityRValue<Arity>::FixedArityRValue(const Operands& operands) : operands(operands)
{
    for (const SymScalar& operand : operands)
        RaiseHeightAbove(operand);
}

template <int Arity> const SymScalar& FixedArityRValue<Arity>::OperandAt(int index) const
{
    return operands[static_cast<size_t>(std::min(index, Arity - 1))];
}

template <int Arity>
SymScalar FixedArityRValue<Arity>::OperandDerivative(int index, const SymScalar& variable) const
{
    return OperandAt(index).Node()->Differentiate(variable);
}

template <int Arity> void FixedArityRValue<Arity>::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    for (SymScalar& operand : operands)
        operand.WriteTo(file);
}

template <int Arity> void FixedArityRValue<Arity>::Read(ZRReadFile& file)
{
    RValue::Read(file);
    for (SymScalar& operand : operands)
    {
        operand.ReadFrom(file);
        RaiseHeightAbove(operand);
    }
}

template <int Arity> ZRReal FixedArityRValue<Arity>::Evaluate() const
{
    Values values;
    for (int index = 0; index < Arity; ++index)
        values[index] = operands[index].Value();
    return CombineFrom(values);
}

namespace
{
// Bit for bit, so that 0 and -0 differ and a not-a-number matches itself.
bool SameValue(const ZRReal& a, const ZRReal& b)
{
    return a.GetKind() == b.GetKind() && std::bit_cast<uint64_t>(a.Value()) == std::bit_cast<uint64_t>(b.Value());
}
} // namespace

template <int Arity> void FixedArityRValue<Arity>::ReEvaluate(int32_t pass)
{
    Values values;
    bool unchanged = CombineRemembered();
    for (int index = Arity - 1; index >= 0; --index)
    {
        RValue* operand = operands[index].Node();
        operand->BringUpToDate(pass);
        values[index] = operand->CachedValue();
        unchanged = unchanged && SameValue(values[index], rememberedValues[index]);
    }
    // The operands are read afresh on every pass, so an operand replaced in
    // place is seen here like a changed value; only the combining (the
    // virtual call and the library function) is left out.
    if (unchanged)
        return;
    const ZRReal value = CombineFrom(values);
    if (combinesValuesOnly < 0)
        combinesValuesOnly = CombinesValuesOnly() ? 1 : 0;
    if (combinesValuesOnly == 0)
    {
        SetCachedValue(value);
        return;
    }
    rememberedValues = values;
    SetCombinedValue(value);
}

template <int Arity> bool FixedArityRValue<Arity>::CombinesValuesOnly() const
{
    return false;
}

template <int Arity>
SymScalar FixedArityRValue<Arity>::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                              int option)
{
    if (GetDependenceState() == IndependentOfVariable)
        return Self();
    Operands substituted;
    for (int index = Arity - 1; index >= 0; --index)
        substituted[index] = operands[index].Node()->Substitute(variable, replacement, option);
    return SymScalar(RebuildFrom(substituted));
}

template <int Arity>
ZRReal FixedArityRValue<Arity>::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    Values values;
    for (int index = Arity - 1; index >= 0; --index)
        values[index] = operands[index].Node()->EvaluateSubstituted(variable, value);
    return CombineFrom(values);
}

template <int Arity> SymScalar FixedArityRValue<Arity>::PerformChildren()
{
    // Each handle is made from its performed operand, first to last: a
    // default handle would build an integer node only to drop it again.
    const auto performed = [this]<size_t... Index>(std::index_sequence<Index...>)
    { return Operands{operands[Index].Node()->Perform()...}; }(std::make_index_sequence<Arity>{});
    return SymScalar(RebuildFrom(performed));
}

template <int Arity> void FixedArityRValue<Arity>::VisitChildren(SymScalarFunctional& walker)
{
    for (SymScalar& operand : operands)
    {
        AlgebraCancel::CheckCancel();
        walker.Walk(operand);
    }
}

template <int Arity>
int FixedArityRValue<Arity>::CompareChildren(const RValue& other, const SymScalarComparison& comparison) const
{
    for (int index = 0; index < Arity; ++index)
    {
        const SymScalar mine = OperandAt(index);
        const SymScalar theirs = index == 0   ? other.Operand1()
                                 : index == 1 ? other.Operand2()
                                 : index == 2 ? other.Operand3()
                                              : other.Operand4();
        if (const int order = comparison.Compare(*mine.Node(), *theirs.Node()))
            return order;
    }
    return 0;
}

template <int Arity> SymScalar FixedArityRValue<Arity>::Operand1() const
{
    return OperandAt(0);
}

template <int Arity> SymScalar FixedArityRValue<Arity>::Operand2() const
{
    return OperandAt(1);
}

template <int Arity> SymScalar FixedArityRValue<Arity>::Operand3() const
{
    return OperandAt(2);
}

template <int Arity> SymScalar FixedArityRValue<Arity>::Operand4() const
{
    return OperandAt(3);
}

template <int Arity> SymScalar* FixedArityRValue<Arity>::FirstOperandRef()
{
    return &operands[0];
}

template <int Arity> SymScalar* FixedArityRValue<Arity>::SecondOperandRef()
{
    return &operands[std::min(1, Arity - 1)];
}

template <int Arity> SymScalar FixedArityRValue<Arity>::LastOperand() const
{
    return operands[Arity - 1];
}

template <int Arity> SymScalar* FixedArityRValue<Arity>::LastOperandRef()
{
    return &operands[Arity - 1];
}

template <int Arity> int32_t FixedArityRValue<Arity>::OperandCount() const
{
    return Arity;
}

template <int Arity> RValue* FixedArityRValue<Arity>::Resolve()
{
    Operands resolved;
    for (int index = Arity - 1; index >= 0; --index)
        resolved[index] = SymScalar(operands[index].Node()->Resolve(), operands[index].Value());
    return RebuildFrom(resolved);
}

template <int Arity> RValue* FixedArityRValue<Arity>::Copy()
{
    Operands copied;
    for (int index = Arity - 1; index >= 0; --index)
        copied[index] = SymScalar(operands[index].Node()->Copy(), operands[index].Value());
    return RebuildFrom(copied);
}

template <int Arity> bool FixedArityRValue<Arity>::IsConstant() const
{
    return std::all_of(operands.begin(), operands.end(),
                       [](const SymScalar& operand) { return operand.Node()->IsConstant(); });
}

template <int Arity> void FixedArityRValue<Arity>::ComputeDependence(const SymScalar& variable)
{
    if (GetDependenceState() != DependenceNotComputed)
        return;
    int32_t state = IndependentOfVariable;
    for (const SymScalar& operand : operands)
    {
        operand.Node()->ComputeDependence(variable);
        if (operand.Node()->GetDependenceState() == DependsOnVariable)
            state = DependsOnVariable;
    }
    SetDependenceState(state);
}

template class FixedArityRValue<1>;
template class FixedArityRValue<2>;
template class FixedArityRValue<3>;
template class FixedArityRValue<4>;

namespace
{
// The text with its first character upper-cased (a character without an
// upper case stays as it is).
std::wstring UpperFirst(std::wstring text)
{
    if (!text.empty())
        text[0] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(text[0])));
    return text;
}
} // namespace

UnaryRValue::UnaryRValue(const SymScalar& operand) : FixedArityRValue<1>(Operands{operand}) {}

void UnaryRValue::AppendText(std::wstring& text, int digits) const
{
    text += FunctionName();
    AppendBracketed(text, operands[0], digits);
}

std::wstring UnaryRValue::FunctionName() const
{
    return std::wstring();
}

std::wstring UnaryRValue::MathematicaName() const
{
    return UpperFirst(FunctionName());
}

std::wstring UnaryRValue::CSharpName() const
{
    return L"Math." + UpperFirst(CName());
}

std::wstring UnaryRValue::VisualBasicName(int dialect) const
{
    // Visual Basic for Applications (dialect 1) calls its functions unqualified.
    return (dialect == 1 ? L"" : L"Math.") + UpperFirst(CName());
}

std::wstring UnaryRValue::JavaScriptName() const
{
    return L"Math." + FunctionName();
}

std::wstring UnaryRValue::CName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::MapleName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::MuPADName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::DeriveName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::MaximaName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::TINspireName() const
{
    return FunctionName();
}

std::wstring UnaryRValue::MathMLName() const
{
    return std::wstring();
}

RValue* UnaryRValue::RebuildFrom(const Operands& operands) const
{
    return Rebuild(operands[0]);
}

ZRReal UnaryRValue::CombineFrom(const Values& values) const
{
    return Combine(values[0]);
}

BinaryRValue::BinaryRValue(const SymScalar& operand1, const SymScalar& operand2)
    : FixedArityRValue<2>(Operands{operand1, operand2})
{
}

std::wstring BinaryRValue::OperatorName() const
{
    return std::wstring();
}

RValue* BinaryRValue::RebuildFrom(const Operands& operands) const
{
    return Rebuild(operands[0], operands[1]);
}

ZRReal BinaryRValue::CombineFrom(const Values& values) const
{
    return Combine(values[0], values[1]);
}

TernaryRValue::TernaryRValue(const SymScalar& operand1, const SymScalar& operand2, const SymScalar& operand3)
    : FixedArityRValue<3>(Operands{operand1, operand2, operand3})
{
}

std::wstring TernaryRValue::OperatorName() const
{
    return std::wstring();
}

RValue* TernaryRValue::RebuildFrom(const Operands& operands) const
{
    return Rebuild(operands[0], operands[1], operands[2]);
}

ZRReal TernaryRValue::CombineFrom(const Values& values) const
{
    return Combine(values[0], values[1], values[2]);
}

QuaternaryRValue::QuaternaryRValue(const SymScalar& operand1, const SymScalar& operand2,
                                   const SymScalar& operand3, const SymScalar& operand4)
    : FixedArityRValue<4>(Operands{operand1, operand2, operand3, operand4})
{
}

std::wstring QuaternaryRValue::OperatorName() const
{
    return std::wstring();
}

RValue* QuaternaryRValue::RebuildFrom(const Operands& operands) const
{
    return Rebuild(operands[0], operands[1], operands[2], operands[3]);
}

ZRReal QuaternaryRValue::CombineFrom(const Values& values) const
{
    return Combine(values[0], values[1], values[2], values[3]);
}
