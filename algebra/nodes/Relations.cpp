#include "algebra/nodes/Relations.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/SymScalarComparison.h"

namespace
{
// What is known of how the left side lies against the right one.
enum class Order
{
    Below,
    Equal,
    Above,
    // Equal or above: the difference is not negative and may be zero.
    NotBelow,
    Unknown
};

// The integer 0, which a difference is exactly when one side is the integer
// 0 and the other is too.
bool IsExactZero(const RValue& node)
{
    return node.TypeCode() == IntegerTypeCode && node.IsZero();
}

// Positive by its form: a positive number, pi, a sum of terms none of which
// is negative and one of which is positive, or a product of positive factors.
// A difference that is merely not negative may be zero, which decides
// nothing for an equation.
bool IsKnownPositive(const RValue& node)
{
    switch (node.TypeCode())
    {
    case PiTypeCode:
        return true;
    case SumTypeCode:
    {
        bool noneNegative = true;
        bool somePositive = false;
        static_cast<const NaryRValue&>(node).OperandList().ForEach(
            [&](const SymScalar& term)
            {
                noneNegative = noneNegative && term.Node()->IsNonNegative();
                somePositive = somePositive || IsKnownPositive(*term.Node());
            });
        return noneNegative && somePositive;
    }
    case ProductTypeCode:
    {
        bool allPositive = true;
        static_cast<const NaryRValue&>(node).OperandList().ForEach(
            [&](const SymScalar& factor) { allPositive = allPositive && IsKnownPositive(*factor.Node()); });
        return allPositive;
    }
    default:
        return node.IsNumber() && node.IsNonNegative() && !node.IsZero();
    }
}

// The order that the sign of lhs - rhs tells.
Order OrderBySign(const SymScalar& lhs, const SymScalar& rhs)
{
    const SymScalar difference = lhs - rhs;
    const RValue& node = *difference.Node();
    if (node.IsNegative())
        return Order::Below;
    if (!node.IsNonNegative())
        return Order::Unknown;
    if (IsExactZero(node))
        return Order::Equal;
    return IsKnownPositive(node) ? Order::Above : Order::NotBelow;
}

// The order of two constant sides by the values cached in their handles,
// when these are more than 1e-8 apart; values that agree more closely may
// still belong to different numbers, and an indeterminate difference tells
// nothing.
Order OrderByValue(const SymScalar& lhs, const SymScalar& rhs)
{
    if (!lhs.Node()->IsConstant() || !rhs.Node()->IsConstant())
        return Order::Unknown;
    const ZRReal difference = lhs.Value() - rhs.Value();
    if (difference.IsIndeterminate() || fabs(difference) < ZRReal(1e-8))
        return Order::Unknown;
    return difference < ZRReal(0) ? Order::Below : Order::Above;
}

// The order of the sides as far as it is known: by the sign of their
// difference, then by their being the same expression, then by their values
// when both are constant. A difference that is merely not negative is
// looked at further, as it leaves open whether the sides are equal.
Order SidesOrder(const SymScalar& lhs, const SymScalar& rhs)
{
    const Order bySign = OrderBySign(lhs, rhs);
    if (bySign != Order::NotBelow && bySign != Order::Unknown)
        return bySign;
    if (CanonicalComparison().Compare(*lhs.Node(), *rhs.Node()) == 0)
        return Order::Equal;
    const Order byValue = OrderByValue(lhs, rhs);
    return byValue != Order::Unknown ? byValue : bySign;
}

int TruthOf(bool holds)
{
    return holds ? TruthTrue : TruthFalse;
}

// Whether an inequality of a known kind holds for sides in that order.
int InequalityTruth(int32_t kind, Order order)
{
    const bool lessKind = kind == InequalityRValue::LessThan || kind == InequalityRValue::LessOrEqual;
    const bool strictKind = kind == InequalityRValue::LessThan || kind == InequalityRValue::GreaterThan;
    switch (order)
    {
    case Order::Below:
        return TruthOf(lessKind);
    case Order::Equal:
        return TruthOf(!strictKind);
    case Order::Above:
        return TruthOf(!lessKind);
    case Order::NotBelow:
        // "<=" and ">" depend on whether the sides are equal.
        if (kind == InequalityRValue::LessThan)
            return TruthFalse;
        return kind == InequalityRValue::GreaterOrEqual ? TruthTrue : TruthUnknown;
    default:
        return TruthUnknown;
    }
}

// Both sides of a relation brought over their denominators and
// cross-multiplied: left = nL · dR and right = nR · dL, with the product of
// the denominators dL · dR beside them.
struct ClearedSides
{
    SymScalar left;
    SymScalar right;
    SymScalar denominators;
};

ClearedSides ClearDenominators(const SymScalar& lhs, const SymScalar& rhs)
{
    const SymScalar left = lhs.Node()->Normalize();
    const SymScalar right = rhs.Node()->Normalize();
    SymScalar leftNumerator;
    SymScalar leftDenominator;
    SymScalar rightNumerator;
    SymScalar rightDenominator;
    left.Node()->SplitFraction(leftNumerator, leftDenominator, 0);
    right.Node()->SplitFraction(rightNumerator, rightDenominator, 0);
    return {leftNumerator * rightDenominator, rightNumerator * leftDenominator,
            leftDenominator * rightDenominator};
}

// An int32 flag in the blob: written as 1 or 0, read as set only when 1.
void WriteFlag(ZRWriteFile& file, uint8_t flag)
{
    file.WriteInt(flag != 0 ? 1 : 0);
}

uint8_t ReadFlag(ZRReadFile& file)
{
    return file.ReadInt() == 1 ? 1 : 0;
}

// The texts of an inequality kind: its plain operator, its operator in
// program code and its content-MathML name.
struct KindTexts
{
    const wchar_t* plain;
    const wchar_t* code;
    const wchar_t* name;
};

constexpr KindTexts kindTexts[] = {
    {L"<", L"<", L"lt"},
    {L"\u2264", L"<=", L"leq"},
    {L"\u2265", L">=", L"geq"},
    {L">", L">", L"gt"},
};
} // namespace

ZRReal BooleanValue(bool holds)
{
    return ZRReal(holds ? 1.0 : 0.0);
}

// Equations.

EqualRValue::EqualRValue() = default;

EqualRValue::EqualRValue(const SymScalar& lhs, const SymScalar& rhs, uint8_t userFlag,
                         uint8_t clearDenominators)
    : BinaryRValue(lhs, rhs), userFlag(userFlag), clearDenominators(clearDenominators)
{
}

void EqualRValue::Write(ZRWriteFile& file)
{
    BinaryRValue::Write(file);
    WriteFlag(file, userFlag);
    WriteFlag(file, clearDenominators);
}

void EqualRValue::Read(ZRReadFile& file)
{
    BinaryRValue::Read(file);
    userFlag = ReadFlag(file);
    clearDenominators = ReadFlag(file);
}

void EqualRValue::AppendText(std::wstring& text, int digits) const
{
    AppendJoined(text, operands[0], L"=", operands[1], digits);
}

SymScalar EqualRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(
        Rebuild(operands[0].Node()->Differentiate(variable), operands[1].Node()->Differentiate(variable)));
}

int EqualRValue::TruthValue() const
{
    switch (SidesOrder(operands[0], operands[1]))
    {
    case Order::Equal:
        return TruthTrue;
    case Order::Below:
    case Order::Above:
        return TruthFalse;
    default:
        return TruthUnknown;
    }
}

bool EqualRValue::IsBoolean() const
{
    return true;
}

SymScalar EqualRValue::Normalize()
{
    if (!clearDenominators)
        return Self();
    const ClearedSides sides = ClearDenominators(operands[0], operands[1]);
    return SymScalar(new EqualRValue(sides.left, sides.right, userFlag, 1));
}

RValue* EqualRValue::Rebuild(const SymScalar& lhs, const SymScalar& rhs) const
{
    return new EqualRValue(lhs, rhs, userFlag, clearDenominators);
}

ZRReal EqualRValue::Combine(const ZRReal& lhs, const ZRReal& rhs) const
{
    return BooleanValue(lhs == rhs);
}

std::wstring EqualRValue::OperatorName() const
{
    return L"eq";
}

// Inequalities.

InequalityRValue::InequalityRValue() = default;

InequalityRValue::InequalityRValue(const SymScalar& lhs, const SymScalar& rhs, int32_t kind)
    : BinaryRValue(lhs, rhs), kind(kind)
{
}

int32_t InequalityRValue::KindFromText(const std::wstring& text)
{
    for (int32_t candidate = LessThan; candidate <= GreaterThan; ++candidate)
        if (text == kindTexts[candidate].plain || text == kindTexts[candidate].code)
            return candidate;
    return LessThan;
}

bool InequalityRValue::IsKnownKind() const
{
    return IsKnown(kind);
}

std::wstring InequalityRValue::OperatorText() const
{
    return KindOperatorText(kind);
}

std::wstring InequalityRValue::CodeOperatorText() const
{
    return KindCodeOperatorText(kind);
}

std::wstring InequalityRValue::OperatorName() const
{
    return KindElementName(kind);
}

std::wstring InequalityRValue::KindOperatorText(int32_t kind)
{
    return IsKnown(kind) ? kindTexts[kind].plain : L"";
}

std::wstring InequalityRValue::KindCodeOperatorText(int32_t kind)
{
    return IsKnown(kind) ? kindTexts[kind].code : L"";
}

std::wstring InequalityRValue::KindElementName(int32_t kind)
{
    return IsKnown(kind) ? kindTexts[kind].name : L"";
}

void InequalityRValue::Write(ZRWriteFile& file)
{
    BinaryRValue::Write(file);
    file.WriteInt(kind);
}

void InequalityRValue::Read(ZRReadFile& file)
{
    BinaryRValue::Read(file);
    kind = file.ReadInt();
}

void InequalityRValue::AppendText(std::wstring& text, int digits) const
{
    AppendJoined(text, operands[0], OperatorText(), operands[1], digits);
}

SymScalar InequalityRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(
        Rebuild(operands[0].Node()->Differentiate(variable), operands[1].Node()->Differentiate(variable)));
}

int InequalityRValue::TruthValue() const
{
    if (!IsKnownKind())
        return TruthUnknown;
    return InequalityTruth(kind, SidesOrder(operands[0], operands[1]));
}

bool InequalityRValue::IsBoolean() const
{
    return true;
}

SymScalar InequalityRValue::Normalize()
{
    const ClearedSides sides = ClearDenominators(operands[0], operands[1]);
    const RValue& denominators = *sides.denominators.Node();
    if (denominators.IsNonNegative())
        return SymScalar(new InequalityRValue(sides.left, sides.right, kind));
    if (denominators.IsNegative())
    {
        // Multiplying by a negative number turns the relation round.
        const int32_t reversed = IsKnownKind() ? GreaterThan - kind : kind;
        return SymScalar(new InequalityRValue(sides.left, sides.right, reversed));
    }
    return SymScalar(
        new InequalityRValue(sides.left * sides.denominators, sides.right * sides.denominators, kind));
}

RValue* InequalityRValue::Rebuild(const SymScalar& lhs, const SymScalar& rhs) const
{
    return new InequalityRValue(lhs, rhs, kind);
}

ZRReal InequalityRValue::Combine(const ZRReal& lhs, const ZRReal& rhs) const
{
    switch (kind)
    {
    case LessThan:
        return BooleanValue(lhs < rhs);
    case LessOrEqual:
        return BooleanValue(lhs <= rhs);
    case GreaterOrEqual:
        return BooleanValue(lhs >= rhs);
    case GreaterThan:
        return BooleanValue(lhs > rhs);
    default:
        return BooleanValue(false);
    }
}
