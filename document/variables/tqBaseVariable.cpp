#include "document/variables/tqBaseVariable.h"

#include "algebra/nodes/RValue.h"
#include "document/properties/CategoryDefaults.h"

tqBaseVariable::tqBaseVariable(const ZRName& name, const SymScalar& value) : value(value), name(name) {}

ZRReal tqBaseVariable::GetNumber() const
{
    return value.Node() ? value.Node()->Evaluate() : value.Value();
}

int tqBaseVariable::GetDecimalDigits() const
{
    return displayProperties.GetDecimalDigits(DC_MATH);
}

std::wstring tqBaseVariable::GetValueText() const
{
    return NumberText(GetNumber());
}

std::wstring tqBaseVariable::NumberText(const ZRReal& number) const
{
    return number.AsString(GetDecimalDigits());
}
