#include "algebra/nodes/LogicalRValue.h"

#include "algebra/nodes/Relations.h"
#include "algebra/print/PlainSyntax.h"

namespace
{
// Relations and connectives are 1.0 exactly when they hold; any other value
// counts as not true.
bool IsTrueValue(const ZRReal& value)
{
    return value == ZRReal(1.0);
}

int TruthOf(const SymScalar& condition)
{
    return condition.Node()->TruthValue();
}

} // namespace

// And.

LogicalAndRValue::LogicalAndRValue(const SymScalar& a, const SymScalar& b) : BinaryRValue(a, b) {}

void LogicalAndRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L" and ", operands[1], digits);
}

SymScalar LogicalAndRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(
        Rebuild(operands[0].Node()->Differentiate(variable), operands[1].Node()->Differentiate(variable)));
}

int LogicalAndRValue::TruthValue() const
{
    const int a = TruthOf(operands[0]);
    const int b = TruthOf(operands[1]);
    if (a == TruthTrue && b == TruthTrue)
        return TruthTrue;
    return a == TruthFalse || b == TruthFalse ? TruthFalse : TruthUnknown;
}

bool LogicalAndRValue::IsBoolean() const
{
    return true;
}

RValue* LogicalAndRValue::Rebuild(const SymScalar& a, const SymScalar& b) const
{
    return new LogicalAndRValue(a, b);
}

ZRReal LogicalAndRValue::Combine(const ZRReal& a, const ZRReal& b) const
{
    return BooleanValue(IsTrueValue(a) && IsTrueValue(b));
}

std::wstring LogicalAndRValue::OperatorName() const
{
    return L"and";
}

// Or.

LogicalOrRValue::LogicalOrRValue(const SymScalar& a, const SymScalar& b) : BinaryRValue(a, b) {}

void LogicalOrRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L" or ", operands[1], digits);
}

SymScalar LogicalOrRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(
        Rebuild(operands[0].Node()->Differentiate(variable), operands[1].Node()->Differentiate(variable)));
}

int LogicalOrRValue::TruthValue() const
{
    const int a = TruthOf(operands[0]);
    const int b = TruthOf(operands[1]);
    if (a == TruthTrue || b == TruthTrue)
        return TruthTrue;
    return a == TruthFalse && b == TruthFalse ? TruthFalse : TruthUnknown;
}

bool LogicalOrRValue::IsBoolean() const
{
    return true;
}

RValue* LogicalOrRValue::Rebuild(const SymScalar& a, const SymScalar& b) const
{
    return new LogicalOrRValue(a, b);
}

ZRReal LogicalOrRValue::Combine(const ZRReal& a, const ZRReal& b) const
{
    return BooleanValue(IsTrueValue(a) || IsTrueValue(b));
}

std::wstring LogicalOrRValue::OperatorName() const
{
    return L"or";
}

// Not.

LogicalNotRValue::LogicalNotRValue(const SymScalar& a) : UnaryRValue(a) {}

void LogicalNotRValue::AppendText(std::wstring& text, int digits) const
{
    text += L" not ";
    AppendBracketed(text, operands[0], digits);
}

SymScalar LogicalNotRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(Rebuild(operands[0].Node()->Differentiate(variable)));
}

int LogicalNotRValue::TruthValue() const
{
    switch (TruthOf(operands[0]))
    {
    case TruthFalse:
        return TruthTrue;
    case TruthTrue:
        return TruthFalse;
    default:
        return TruthUnknown;
    }
}

bool LogicalNotRValue::IsBoolean() const
{
    return true;
}

RValue* LogicalNotRValue::Rebuild(const SymScalar& a) const
{
    return new LogicalNotRValue(a);
}

ZRReal LogicalNotRValue::Combine(const ZRReal& a) const
{
    return BooleanValue(a == ZRReal(0.0));
}

std::wstring LogicalNotRValue::MathMLName() const
{
    return L"not";
}
