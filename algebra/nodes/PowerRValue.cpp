#include "algebra/nodes/PowerRValue.h"

#include "algebra/base/ZRObjectFactory.h"
#include "algebra/nodes/RVNumeric.h"

REGISTER_RVALUE_CLASS(PowerTypeCode, PowerRValue);

PowerRValue::PowerRValue(const SymScalar& base, const SymScalar& exponent) : BinaryRValue(base, exponent) {}

int32_t PowerRValue::TypeCode() const
{
    return PowerTypeCode;
}

std::wstring PowerRValue::PrintText(int digits) const
{
    return L"(" + operands[0].AsString(digits) + L")^(" + operands[1].AsString(digits) + L")";
}

bool PowerRValue::IsEvenRoot() const
{
    const RValue& exponent = *operands[1].Node();
    if (exponent.TypeCode() != RationalTypeCode)
        return false;
    const BigInteger& denominator = static_cast<const RVRational&>(exponent).GetValue().Denominator();
    BigInteger half = denominator;
    uint16_t remainder = 1;
    return half.DivideSmall(2, remainder) && remainder == 0;
}

bool PowerRValue::IsPolynomialForm() const
{
    const RValue& exponent = *operands[1].Node();
    return exponent.TypeCode() == IntegerTypeCode &&
           static_cast<const RVInteger&>(exponent).GetValue().CompareSmall(0) == 1;
}

bool PowerRValue::IsRationalForm() const
{
    return operands[1].Node()->TypeCode() == IntegerTypeCode;
}

SymScalar PowerRValue::SplitPower(SymScalar& base)
{
    if (!operands[1].Node()->IsNumber())
        return RValue::SplitPower(base);
    base = operands[0];
    return operands[1];
}

SymScalar PowerRValue::NumericExponent()
{
    return operands[1].Node()->IsNumber() ? operands[1] : SymScalar(1);
}

RValue* PowerRValue::Rebuild(const SymScalar& base, const SymScalar& exponent) const
{
    return new PowerRValue(base, exponent);
}

ZRReal PowerRValue::Combine(const ZRReal& base, const ZRReal& exponent) const
{
    return pow(base, exponent);
}

std::wstring PowerRValue::OperatorName() const
{
    return L"power";
}
