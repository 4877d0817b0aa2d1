#include "algebra/nodes/WrapperNodes.h"

#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"

REGISTER_RVALUE_CLASS(ExpandTypeCode, ExpandRValue);
REGISTER_RVALUE_CLASS(SimplifyTypeCode, SimplifyRValue);
REGISTER_RVALUE_CLASS(ScalarPlusCountTypeCode, RVScalarPlusCount);

// Pending expansions.

ExpandRValue::ExpandRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ExpandRValue::TypeCode() const
{
    return ExpandTypeCode;
}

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

int32_t SimplifyRValue::TypeCode() const
{
    return SimplifyTypeCode;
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

// Counted entries.

RVScalarPlusCount::RVScalarPlusCount(const SymScalar& operand, int32_t count)
    : UnaryRValue(operand), count(count)
{
}

void RVScalarPlusCount::Write(ZRWriteFile& file)
{
    UnaryRValue::Write(file);
    file.WriteInt(count);
}

void RVScalarPlusCount::Read(ZRReadFile& file)
{
    UnaryRValue::Read(file);
    count = file.ReadInt();
}

int32_t RVScalarPlusCount::TypeCode() const
{
    return ScalarPlusCountTypeCode;
}

std::wstring RVScalarPlusCount::PrintText(int digits) const
{
    return operands[0].AsString(digits);
}

SymScalar RVScalarPlusCount::Negate()
{
    return -operands[0];
}

SymScalar RVScalarPlusCount::Differentiate(const SymScalar& variable)
{
    return OperandDerivative(0, variable);
}

RValue* RVScalarPlusCount::Rebuild(const SymScalar& operand) const
{
    return new RVScalarPlusCount(operand, count);
}

ZRReal RVScalarPlusCount::Combine(const ZRReal& value) const
{
    return value;
}
