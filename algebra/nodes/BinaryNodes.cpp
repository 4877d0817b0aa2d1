#include "algebra/nodes/BinaryNodes.h"

#include "algebra/print/PlainSyntax.h"

// Differences.

DifferenceRValue::DifferenceRValue(const SymScalar& minuend, const SymScalar& subtrahend)
    : BinaryRValue(minuend, subtrahend)
{
}

void DifferenceRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L"-", operands[1], digits);
}

SymScalar DifferenceRValue::Differentiate(const SymScalar& variable)
{
    return OperandDerivative(0, variable) - OperandDerivative(1, variable);
}

RValue* DifferenceRValue::Rebuild(const SymScalar& minuend, const SymScalar& subtrahend) const
{
    return new DifferenceRValue(minuend, subtrahend);
}

ZRReal DifferenceRValue::Combine(const ZRReal& minuend, const ZRReal& subtrahend) const
{
    return minuend - subtrahend;
}

std::wstring DifferenceRValue::OperatorName() const
{
    return L"minus";
}

// Quotients.

DivideRValue::DivideRValue(const SymScalar& numerator, const SymScalar& denominator)
    : BinaryRValue(numerator, denominator)
{
}

void DivideRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L"/", operands[1], digits);
}

SymScalar DivideRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& a = operands[0];
    const SymScalar& b = operands[1];
    const SymScalar numerator = OperandDerivative(0, variable) * b - a * OperandDerivative(1, variable);
    return SymScalarDivide(numerator, pow(b, SymScalar(2)));
}

RValue* DivideRValue::Rebuild(const SymScalar& numerator, const SymScalar& denominator) const
{
    return new DivideRValue(numerator, denominator);
}

ZRReal DivideRValue::Combine(const ZRReal& numerator, const ZRReal& denominator) const
{
    return numerator * denominator.Reciprocal();
}

std::wstring DivideRValue::OperatorName() const
{
    return L"divide";
}

// Two-term sums.

BinarySumRValue::BinarySumRValue(const SymScalar& term1, const SymScalar& term2) : BinaryRValue(term1, term2)
{
}

void BinarySumRValue::AppendText(std::wstring& text, int digits) const
{
    AppendJoined(text, operands[0], L"+", operands[1], digits);
}

SymScalar BinarySumRValue::Differentiate(const SymScalar& variable)
{
    return OperandDerivative(0, variable) + OperandDerivative(1, variable);
}

RValue* BinarySumRValue::Rebuild(const SymScalar& term1, const SymScalar& term2) const
{
    return new BinarySumRValue(term1, term2);
}

ZRReal BinarySumRValue::Combine(const ZRReal& term1, const ZRReal& term2) const
{
    return term1 + term2;
}

// Two-factor products.

BinaryProductRValue::BinaryProductRValue(const SymScalar& factor1, const SymScalar& factor2)
    : BinaryRValue(factor1, factor2)
{
}

void BinaryProductRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L"*", operands[1], digits);
}

SymScalar BinaryProductRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return OperandDerivative(0, variable) * operands[1] + operands[0] * OperandDerivative(1, variable);
}

RValue* BinaryProductRValue::Rebuild(const SymScalar& factor1, const SymScalar& factor2) const
{
    return new BinaryProductRValue(factor1, factor2);
}

ZRReal BinaryProductRValue::Combine(const ZRReal& factor1, const ZRReal& factor2) const
{
    return factor1 * factor2;
}

// Evaluation at a point.

EvaluateAtRValue::EvaluateAtRValue(const SymScalar& expression, const SymScalar& point)
    : BinaryRValue(expression, point)
{
}

bool EvaluateAtRValue::ValueAtPoint(const ZRReal& pointValue, ZRReal& value) const
{
    const RValue& point = *operands[1].Node();
    if (point.TypeCode() != EqualTypeCode)
        return false;
    const SymScalar variable = point.Operand1();
    if (!variable.Node()->IsVariable())
        return false;
    value = operands[0].Node()->EvaluateSubstituted(variable, pointValue);
    return true;
}

ZRReal EvaluateAtRValue::Evaluate() const
{
    ZRReal value;
    if (ValueAtPoint(operands[1].Node()->Operand2().Value(), value))
        return value;
    return BinaryRValue::Evaluate();
}

void EvaluateAtRValue::ReEvaluate(int32_t pass)
{
    BinaryRValue::ReEvaluate(pass);
    RValue* pointValue = operands[1].Node()->Operand2().Node();
    pointValue->BringUpToDate(pass);
    ZRReal value;
    if (ValueAtPoint(pointValue->CachedValue(), value))
        SetCachedValue(value);
}

ZRReal EvaluateAtRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    const ZRReal pointValue = operands[1].Node()->Operand2().Node()->EvaluateSubstituted(variable, value);
    ZRReal atPoint;
    if (ValueAtPoint(pointValue, atPoint))
        return atPoint;
    return BinaryRValue::EvaluateSubstituted(variable, value);
}

void EvaluateAtRValue::AppendText(std::wstring& text, int digits) const
{
    AppendJoined(text, operands[0], L"|", operands[1], digits);
}

SymScalar EvaluateAtRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(new EvaluateAtRValue(OperandDerivative(0, variable), operands[1]));
}

RValue* EvaluateAtRValue::Rebuild(const SymScalar& expression, const SymScalar& point) const
{
    return new EvaluateAtRValue(expression, point);
}

ZRReal EvaluateAtRValue::Combine(const ZRReal& expression, const ZRReal&) const
{
    return expression;
}

// Negations.

UMinusRValue::UMinusRValue(const SymScalar& operand) : UnaryRValue(operand) {}

SymScalar UMinusRValue::Negate()
{
    return operands[0];
}

SymScalar UMinusRValue::Differentiate(const SymScalar& variable)
{
    return -OperandDerivative(0, variable);
}

RValue* UMinusRValue::Rebuild(const SymScalar& operand) const
{
    return new UMinusRValue(operand);
}

ZRReal UMinusRValue::Combine(const ZRReal& value) const
{
    return value.Negated();
}

std::wstring UMinusRValue::FunctionName() const
{
    return L"-";
}

std::wstring UMinusRValue::MathMLName() const
{
    return L"minus";
}

// Inert wrappers.

std::atomic<int32_t> InertRValue::tagCounter{0};

InertRValue::InertRValue(const SymScalar& operand, int32_t tag) : UnaryRValue(operand), tag(tag) {}

int32_t InertRValue::NewTag()
{
    return ++tagCounter;
}

RValue* InertRValue::Rebuild(const SymScalar& operand) const
{
    return new InertRValue(operand, tag);
}

ZRReal InertRValue::Combine(const ZRReal& value) const
{
    return value;
}

std::wstring InertRValue::FunctionName() const
{
    return L"inert";
}
