#include "algebra/nodes/RVScalarPlusCount.h"

#include "algebra/base/ZRFile.h"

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

void RVScalarPlusCount::AppendText(std::wstring& text, int digits) const
{
    operands[0].AppendText(text, digits);
}

SymScalar RVScalarPlusCount::Negate()
{
    return operands[0].Node()->Negate();
}

SymScalar RVScalarPlusCount::Differentiate(const SymScalar& variable)
{
    return operands[0].Node()->Differentiate(variable);
}

RValue* RVScalarPlusCount::Rebuild(const SymScalar& operand) const
{
    return new RVScalarPlusCount(operand, count);
}

ZRReal RVScalarPlusCount::Combine(const ZRReal& value) const
{
    return value;
}
