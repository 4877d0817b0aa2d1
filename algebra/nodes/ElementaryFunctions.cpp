#include "algebra/nodes/ElementaryFunctions.h"

#include "algebra/base/ZRObjectFactory.h"
#include "algebra/numbers/ZRReal.h"

REGISTER_RVALUE_CLASS(LogTypeCode, LogRValue);
REGISTER_RVALUE_CLASS(ExpTypeCode, ExpRValue);
REGISTER_RVALUE_CLASS(SinTypeCode, SinRValue);
REGISTER_RVALUE_CLASS(CosTypeCode, CosRValue);
REGISTER_RVALUE_CLASS(TanTypeCode, TanRValue);
REGISTER_RVALUE_CLASS(SinhTypeCode, SinhRValue);
REGISTER_RVALUE_CLASS(CoshTypeCode, CoshRValue);
REGISTER_RVALUE_CLASS(TanhTypeCode, TanhRValue);
REGISTER_RVALUE_CLASS(ASinTypeCode, ASinRValue);
REGISTER_RVALUE_CLASS(ACosTypeCode, ACosRValue);
REGISTER_RVALUE_CLASS(ATanTypeCode, ATanRValue);
REGISTER_RVALUE_CLASS(ASinhTypeCode, ASinhRValue);
REGISTER_RVALUE_CLASS(ACoshTypeCode, ACoshRValue);
REGISTER_RVALUE_CLASS(ATanhTypeCode, ATanhRValue);
REGISTER_RVALUE_CLASS(FabsTypeCode, FabsRValue);
REGISTER_RVALUE_CLASS(SignumTypeCode, SignumRValue);
REGISTER_RVALUE_CLASS(ATan2TypeCode, ATan2RValue);

TrigonometricRValue::TrigonometricRValue(const SymScalar& operand, bool inDegrees)
    : UnaryRValue(operand), inDegrees(inDegrees)
{
}

ZRReal TrigonometricRValue::Radians(const ZRReal& value) const
{
    return inDegrees ? value * ZRReal(3.141592653589793) * ZRReal(180).Reciprocal() : value;
}

LogRValue::LogRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t LogRValue::TypeCode() const
{
    return LogTypeCode;
}

RValue* LogRValue::Rebuild(const SymScalar& operand) const
{
    return new LogRValue(operand);
}

ZRReal LogRValue::Combine(const ZRReal& value) const
{
    return log(value);
}

std::wstring LogRValue::FunctionName() const
{
    return L"log";
}

ExpRValue::ExpRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ExpRValue::TypeCode() const
{
    return ExpTypeCode;
}

RValue* ExpRValue::Rebuild(const SymScalar& operand) const
{
    return new ExpRValue(operand);
}

ZRReal ExpRValue::Combine(const ZRReal& value) const
{
    return exp(value);
}

std::wstring ExpRValue::FunctionName() const
{
    return L"exp";
}

SinRValue::SinRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

int32_t SinRValue::TypeCode() const
{
    return SinTypeCode;
}

RValue* SinRValue::Rebuild(const SymScalar& operand) const
{
    return new SinRValue(operand, InDegrees());
}

ZRReal SinRValue::Combine(const ZRReal& value) const
{
    return sin(Radians(value));
}

std::wstring SinRValue::FunctionName() const
{
    return L"sin";
}

CosRValue::CosRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

int32_t CosRValue::TypeCode() const
{
    return CosTypeCode;
}

RValue* CosRValue::Rebuild(const SymScalar& operand) const
{
    return new CosRValue(operand, InDegrees());
}

ZRReal CosRValue::Combine(const ZRReal& value) const
{
    return cos(Radians(value));
}

std::wstring CosRValue::FunctionName() const
{
    return L"cos";
}

TanRValue::TanRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

int32_t TanRValue::TypeCode() const
{
    return TanTypeCode;
}

RValue* TanRValue::Rebuild(const SymScalar& operand) const
{
    return new TanRValue(operand, InDegrees());
}

ZRReal TanRValue::Combine(const ZRReal& value) const
{
    return tan(Radians(value));
}

std::wstring TanRValue::FunctionName() const
{
    return L"tan";
}

SinhRValue::SinhRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t SinhRValue::TypeCode() const
{
    return SinhTypeCode;
}

RValue* SinhRValue::Rebuild(const SymScalar& operand) const
{
    return new SinhRValue(operand);
}

ZRReal SinhRValue::Combine(const ZRReal& value) const
{
    return sinh(value);
}

std::wstring SinhRValue::FunctionName() const
{
    return L"sinh";
}

CoshRValue::CoshRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t CoshRValue::TypeCode() const
{
    return CoshTypeCode;
}

RValue* CoshRValue::Rebuild(const SymScalar& operand) const
{
    return new CoshRValue(operand);
}

ZRReal CoshRValue::Combine(const ZRReal& value) const
{
    return cosh(value);
}

std::wstring CoshRValue::FunctionName() const
{
    return L"cosh";
}

TanhRValue::TanhRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t TanhRValue::TypeCode() const
{
    return TanhTypeCode;
}

RValue* TanhRValue::Rebuild(const SymScalar& operand) const
{
    return new TanhRValue(operand);
}

ZRReal TanhRValue::Combine(const ZRReal& value) const
{
    return tanh(value);
}

std::wstring TanhRValue::FunctionName() const
{
    return L"tanh";
}

ASinRValue::ASinRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ASinRValue::TypeCode() const
{
    return ASinTypeCode;
}

RValue* ASinRValue::Rebuild(const SymScalar& operand) const
{
    return new ASinRValue(operand);
}

ZRReal ASinRValue::Combine(const ZRReal& value) const
{
    return asin(value);
}

std::wstring ASinRValue::FunctionName() const
{
    return L"arcsin";
}

ACosRValue::ACosRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ACosRValue::TypeCode() const
{
    return ACosTypeCode;
}

RValue* ACosRValue::Rebuild(const SymScalar& operand) const
{
    return new ACosRValue(operand);
}

ZRReal ACosRValue::Combine(const ZRReal& value) const
{
    return acos(value);
}

std::wstring ACosRValue::FunctionName() const
{
    return L"arccos";
}

ATanRValue::ATanRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ATanRValue::TypeCode() const
{
    return ATanTypeCode;
}

RValue* ATanRValue::Rebuild(const SymScalar& operand) const
{
    return new ATanRValue(operand);
}

ZRReal ATanRValue::Combine(const ZRReal& value) const
{
    return atan(value);
}

std::wstring ATanRValue::FunctionName() const
{
    return L"arctan";
}

ASinhRValue::ASinhRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ASinhRValue::TypeCode() const
{
    return ASinhTypeCode;
}

RValue* ASinhRValue::Rebuild(const SymScalar& operand) const
{
    return new ASinhRValue(operand);
}

ZRReal ASinhRValue::Combine(const ZRReal& value) const
{
    return asinh(value);
}

std::wstring ASinhRValue::FunctionName() const
{
    return L"arcsinh";
}

ACoshRValue::ACoshRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ACoshRValue::TypeCode() const
{
    return ACoshTypeCode;
}

RValue* ACoshRValue::Rebuild(const SymScalar& operand) const
{
    return new ACoshRValue(operand);
}

ZRReal ACoshRValue::Combine(const ZRReal& value) const
{
    return acosh(value);
}

std::wstring ACoshRValue::FunctionName() const
{
    return L"arccosh";
}

ATanhRValue::ATanhRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t ATanhRValue::TypeCode() const
{
    return ATanhTypeCode;
}

RValue* ATanhRValue::Rebuild(const SymScalar& operand) const
{
    return new ATanhRValue(operand);
}

ZRReal ATanhRValue::Combine(const ZRReal& value) const
{
    return atanh(value);
}

std::wstring ATanhRValue::FunctionName() const
{
    return L"arctanh";
}

FabsRValue::FabsRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t FabsRValue::TypeCode() const
{
    return FabsTypeCode;
}

RValue* FabsRValue::Rebuild(const SymScalar& operand) const
{
    return new FabsRValue(operand);
}

ZRReal FabsRValue::Combine(const ZRReal& value) const
{
    return fabs(value);
}

std::wstring FabsRValue::FunctionName() const
{
    return L"abs";
}

SignumRValue::SignumRValue(const SymScalar& operand) : UnaryRValue(operand) {}

int32_t SignumRValue::TypeCode() const
{
    return SignumTypeCode;
}

RValue* SignumRValue::Rebuild(const SymScalar& operand) const
{
    return new SignumRValue(operand);
}

ZRReal SignumRValue::Combine(const ZRReal& value) const
{
    return ZRReal(value < ZRReal(0) ? -1 : 1);
}

std::wstring SignumRValue::FunctionName() const
{
    return L"signum";
}

ATan2RValue::ATan2RValue(const SymScalar& y, const SymScalar& x) : BinaryRValue(y, x) {}

int32_t ATan2RValue::TypeCode() const
{
    return ATan2TypeCode;
}

std::wstring ATan2RValue::PrintText(int digits) const
{
    return L"arctan((" + operands[0].AsString(digits) + L")/(" + operands[1].AsString(digits) + L"))";
}

RValue* ATan2RValue::Rebuild(const SymScalar& y, const SymScalar& x) const
{
    return new ATan2RValue(y, x);
}

ZRReal ATan2RValue::Combine(const ZRReal& y, const ZRReal& x) const
{
    return atan2(y, x);
}
