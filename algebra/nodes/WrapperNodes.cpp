#include "algebra/nodes/WrapperNodes.h"

#include "algebra/simplify/SimplificationStrategies.h"

// Pending expansions.

ExpandRValue::ExpandRValue(const SymScalar& operand) : UnaryRValue(operand) {}

SymScalar ExpandRValue::PerformOwn()
{
    // Expansion works in place, so on a copy of the operand.
    SymScalar operand = operands[0];
    operand.ResolveNode();
    return operand.Expanded();
}

RValue* ExpandRValue::Rebuild(const SymScalar& operand) const
{
    return new ExpandRValue(operand);
}

ZRReal ExpandRValue::Combine(const ZRReal& value) const
{
    return value;
}

std::wstring ExpandRValue::FunctionName() const
{
    return L"expand";
}

// Pending simplifications.

SimplifyRValue::SimplifyRValue(const SymScalar& operand) : UnaryRValue(operand) {}

SymScalar SimplifyRValue::PerformOwn()
{
    return FullSubstituteAndSimplifyMorpher().Morph(operands[0]);
}

RValue* SimplifyRValue::Rebuild(const SymScalar& operand) const
{
    return new SimplifyRValue(operand);
}

ZRReal SimplifyRValue::Combine(const ZRReal& value) const
{
    return value;
}

std::wstring SimplifyRValue::FunctionName() const
{
    return L"simplify";
}
