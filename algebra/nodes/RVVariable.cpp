#include "algebra/nodes/RVVariable.h"

#include "algebra/base/ZRFile.h"
#include "algebra/simplify/SymScalarFunctional.h"

RVVariable::RVVariable() = default;

RVVariable::RVVariable(const ZRName& name, const ZRReal& value) : name(name), value(value) {}

RVVariable::RVVariable(const RVVariable& other)
    : RValue(), name(other.name), bound(other.bound), binding(other.binding), value(other.value),
      fixed(other.fixed), reloadValue(other.reloadValue), rangeMin(other.rangeMin), rangeMax(other.rangeMax),
      hasRange(other.hasRange)
{
    SetSignCode(other.StoredSignCode());
    SetDependenceState(other.GetDependenceState());
}

void RVVariable::SetRange(const ZRReal& minimum, const ZRReal& maximum)
{
    rangeMin = minimum;
    rangeMax = maximum;
    hasRange = true;
}

bool RVVariable::GetRange(ZRReal& minimum, ZRReal& maximum) const
{
    if (!hasRange)
        return false;
    minimum = rangeMin;
    maximum = rangeMax;
    return true;
}

bool RVVariable::IsSameVariable(const RVVariable& other) const
{
    return name.Equals(other.name);
}

bool RVVariable::IsThisVariable(const RValue& node) const
{
    return node.TypeCode() == VariableTypeCode && IsSameVariable(static_cast<const RVVariable&>(node));
}

void RVVariable::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    file.WriteInt(bound ? 1 : 0);
    // An unbound variable's binding is no part of the expression: walkers do
    // not reach it, so it is written as no object and read back as 0.
    if (bound)
        binding.WriteTo(file);
    else
        SymScalar(nullptr).WriteTo(file);
    name.Write(file);
    WriteZRReal(file, value);
    // The fixed flag and the range belong to the variable as much as its
    // value: a copy made through a blob keeps them.
    file.WriteInt(fixed ? 1 : 0);
    file.WriteInt(hasRange ? 1 : 0);
    WriteZRReal(file, rangeMin);
    WriteZRReal(file, rangeMax);
}

void RVVariable::Read(ZRReadFile& file)
{
    RValue::Read(file);
    bound = file.ReadInt() != 0;
    binding.ReadFromAllowingNull(file);
    if (!binding.Node())
        binding = SymScalar(0);
    name.Read(file);
    value = ReadZRReal(file);
    fixed = file.ReadInt() != 0;
    hasRange = file.ReadInt() != 0;
    rangeMin = ReadZRReal(file);
    rangeMax = ReadZRReal(file);
}

ZRReal RVVariable::Evaluate() const
{
    return bound ? binding.Node()->Evaluate() : value;
}

void RVVariable::ReEvaluate(int32_t)
{
    if (bound)
        SetCachedValue(binding.Node()->Evaluate());
    else if (reloadValue)
        SetCachedValue(value);
}

void RVVariable::SetNumericValue(const ZRReal& newValue)
{
    value = newValue;
}

void RVVariable::SetNumericValueIfFree(const ZRReal& newValue)
{
    if (!fixed)
        value = newValue;
}

void RVVariable::AppendText(std::wstring& text, int digits) const
{
    if (bound)
        binding.AppendText(text, digits);
    else
        text += name.Text();
}

SymScalar RVVariable::Differentiate(const SymScalar& variable)
{
    return SymScalar(!bound && IsThisVariable(*variable.Node()) ? 1 : 0);
}

SymScalar RVVariable::Substitute(const SymScalar& variable, const SymScalar& replacement, int)
{
    if (bound)
        return binding;
    return IsThisVariable(*variable.Node()) ? replacement : Self();
}

ZRReal RVVariable::EvaluateSubstituted(const SymScalar& variable, const ZRReal& newValue)
{
    if (bound)
        return binding.Node()->Evaluate();
    return IsThisVariable(*variable.Node()) ? newValue : Evaluate();
}

SymScalar RVVariable::PerformOwn()
{
    return bound ? binding.Node()->PerformOwn() : Self();
}

bool RVVariable::IsZero() const
{
    return bound && binding.Node()->IsZero();
}

void RVVariable::Bind(const SymScalar& expression)
{
    bound = true;
    binding = expression.Node()->Perform();
}

void RVVariable::Unbind()
{
    bound = false;
    ReEvaluate(EvaluationCounter.load());
}

void RVVariable::VisitChildren(SymScalarFunctional& walker)
{
    // An unbound variable's binding (the integer 0) is no part of the
    // expression: walkers would count it and find a 0 in x.
    if (bound)
        walker.Walk(binding);
}

int RVVariable::CompareCanonical(const RValue& other) const
{
    // Terms that share a variable's node compare it with itself: no need
    // to read the names.
    if (&other == this)
        return 0;
    if (other.TypeCode() != VariableTypeCode)
        return RValue::CompareCanonical(other);
    return name.Compare(static_cast<const RVVariable&>(other).name);
}

bool RVVariable::IsAnyVariable() const
{
    return true;
}

bool RVVariable::IsVariable() const
{
    return true;
}

bool RVVariable::IsPowerOf(const SymScalar& x) const
{
    return IsThisVariable(*x.Node());
}

bool RVVariable::PiMultiple(int16_t& numerator, int16_t& denominator) const
{
    return bound && binding.Node()->PiMultiple(numerator, denominator);
}

RValue* RVVariable::Copy()
{
    return new RVVariable(*this);
}

void RVVariable::ComputeDependence(const SymScalar& variable)
{
    SetDependenceState(IsThisVariable(*variable.Node()) ? DependsOnVariable : IndependentOfVariable);
}
