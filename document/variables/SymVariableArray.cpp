#include "document/variables/SymVariableArray.h"

#include "algebra/expr/LookupMaps.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/nodes/RVVariable.h"

namespace
{
const RVVariable* VariableNode(const SymScalar& value)
{
    return value.Node() && value.Node()->IsVariable() ? static_cast<const RVVariable*>(value.Node())
                                                      : nullptr;
}
} // namespace

void SymVariableArray::Init()
{
    values.clear();
    locked.clear();
}

void SymVariableArray::Free()
{
    Init();
}

void SymVariableArray::Resize(int32_t n)
{
    Init();
    if (n <= 0)
        return;
    values.resize(static_cast<size_t>(n));
    locked.resize(static_cast<size_t>(n), 0);
}

ZRName SymVariableArray::NameAt(int32_t i) const
{
    if (!Holds(i) || !values[i].Node())
        return ZRName();
    if (const RVVariable* variable = VariableNode(values[i]))
        return variable->GetName();
    return ZRName::FromText(SymScalarLookupMap::KeyOf(values[i]));
}

SymScalar SymVariableArray::ScalarAt(int32_t i) const
{
    return Holds(i) ? values[i] : SymScalar();
}

void SymVariableArray::SetEntry(int32_t i, const SymScalar& value)
{
    if (Holds(i))
        values[i] = value;
}

ZRReal SymVariableArray::EvaluateAt(int32_t i) const
{
    if (!Holds(i))
        return ZRReal();
    // The node holds the number; the handle's copy may be older.
    return values[i].Node() ? values[i].Node()->Evaluate() : values[i].Value();
}

bool SymVariableArray::GetRange(int32_t i, ZRReal& lower, ZRReal& upper) const
{
    const RVVariable* variable = Holds(i) ? VariableNode(values[i]) : nullptr;
    return variable && variable->GetRange(lower, upper);
}

void SymVariableArray::SetRange(int32_t i, const ZRReal& lower, const ZRReal& upper)
{
    if (Holds(i))
        values[i].SetVariableRange(lower, upper);
}

bool SymVariableArray::IsLocked(int32_t i) const
{
    return Holds(i) && locked[i] != 0;
}

void SymVariableArray::SetLocked(int32_t i, bool flag)
{
    if (Holds(i))
        locked[i] = flag ? 1 : 0;
}

void SymVariableArray::SetValue(int32_t i, const ZRReal& number)
{
    if (Holds(i) && values[i].Node())
        values[i].SetValue(number);
}

int32_t SymVariableArray::IndexOf(const std::wstring& name) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (NameAt(i).Text() == name)
            return i;
    return -1;
}

void SymVariableArray::GiveValuesTo(const SymScalar& expression) const
{
    OrderedSymScalarList variables;
    expression.CollectVariables(variables);
    SymScalar each;
    while (variables.PopFront(each))
    {
        if (!HasType(each, VariableTypeCode))
            continue;
        const int32_t index = IndexOf(each.AsString(15));
        if (index >= 0)
            each.SetValue(EvaluateAt(index));
    }
}
