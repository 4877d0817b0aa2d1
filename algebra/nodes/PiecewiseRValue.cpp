#include "algebra/nodes/PiecewiseRValue.h"

#include "algebra/nodes/LogicalRValue.h"
#include "algebra/print/PlainSyntax.h"

namespace
{
// The first element of the list for which found answers true, or null.
const SymScalar* FindElement(const SymScalarList& list, const std::function<bool(const SymScalar&)>& found)
{
    SymScalarListIterator elements(list);
    for (auto* element = static_cast<const SymScalar*>(elements.First()); element;
         element = static_cast<const SymScalar*>(elements.Next()))
        if (found(*element))
            return element;
    return nullptr;
}

bool IsPiece(const RValue& node)
{
    return node.TypeCode() == PieceTypeCode;
}

bool IsDefault(const RValue& node)
{
    return node.TypeCode() == OtherwiseTypeCode;
}

} // namespace

// Pieces.

PieceRValue::PieceRValue(const SymScalar& value, const SymScalar& condition) : BinaryRValue(value, condition)
{
}

void PieceRValue::AppendText(std::wstring& text, int digits) const
{
    text += L'{';
    AppendJoined(text, operands[0], L" , ", operands[1], digits);
    text += L'}';
}

SymScalar PieceRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(Rebuild(operands[0].Node()->Differentiate(variable), operands[1]));
}

RValue* PieceRValue::Rebuild(const SymScalar& value, const SymScalar& condition) const
{
    return new PieceRValue(value, condition);
}

ZRReal PieceRValue::Combine(const ZRReal& value, const ZRReal&) const
{
    return value;
}

std::wstring PieceRValue::OperatorName() const
{
    return L"piece";
}

// Defaults.

OtherwiseRValue::OtherwiseRValue(const SymScalar& value) : UnaryRValue(value) {}

void OtherwiseRValue::AppendText(std::wstring& text, int digits) const
{
    text += L'{';
    operands[0].AppendText(text, digits);
    text += L" , otherwise }";
}

SymScalar OtherwiseRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(Rebuild(operands[0].Node()->Differentiate(variable)));
}

RValue* OtherwiseRValue::Rebuild(const SymScalar& value) const
{
    return new OtherwiseRValue(value);
}

ZRReal OtherwiseRValue::Combine(const ZRReal& value) const
{
    return value;
}

std::wstring OtherwiseRValue::MathMLName() const
{
    return L"otherwise";
}

// Piecewise expressions.

PiecewiseRValue::PiecewiseRValue(const SymScalarList& pieces) : NaryRValue(pieces) {}

bool PiecewiseRValue::SelectByValue(SymScalar& value, SymScalar& condition) const
{
    // The conditions of the pieces passed over, joined by "or" in list order.
    SymScalar passedOver;
    bool anyPassedOver = false;
    const SymScalar* selected =
        FindElement(operands,
                    [&](const SymScalar& element)
                    {
                        const RValue& node = *element.Node();
                        if (!IsPiece(node))
                            return true;
                        const SymScalar pieceCondition = node.Operand2();
                        if (pieceCondition.Value().Value() > 0.0)
                            return true;
                        passedOver = anyPassedOver
                                         ? SymScalar(new LogicalOrRValue(passedOver, pieceCondition))
                                         : pieceCondition;
                        anyPassedOver = true;
                        return false;
                    });
    if (!selected)
        return false;
    const RValue& node = *selected->Node();
    if (IsPiece(node))
    {
        value = node.Operand1();
        condition = node.Operand2();
        return true;
    }
    if (IsDefault(node))
        value = node.Operand1();
    condition = SymScalar(new LogicalNotRValue(passedOver));
    return true;
}

ZRReal PiecewiseRValue::TakenValue(const std::function<ZRReal(const SymScalar&)>& valueOf,
                                   const ZRReal& none) const
{
    const SymScalar* taken =
        FindElement(operands,
                    [&](const SymScalar& element)
                    {
                        const RValue& node = *element.Node();
                        return IsDefault(node) || (IsPiece(node) && valueOf(node.Operand2()).Value() > 0.0);
                    });
    return taken ? valueOf(taken->Node()->Operand1()) : none;
}

ZRReal PiecewiseRValue::Evaluate() const
{
    return TakenValue([](const SymScalar& operand) { return operand.Value(); },
                      ZRReal(ZRReal::Indeterminate));
}

void PiecewiseRValue::ReEvaluate(int32_t pass)
{
    SetCachedValue(TakenValue(
        [pass](const SymScalar& operand)
        {
            operand.Node()->BringUpToDate(pass);
            return operand.Node()->CachedValue();
        },
        ZRReal(ZRReal::Indeterminate)));
}

ZRReal PiecewiseRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    return TakenValue([&](const SymScalar& operand)
                      { return operand.Node()->EvaluateSubstituted(variable, value); },
                      ZRReal(0));
}

void PiecewiseRValue::AppendText(std::wstring& text, int digits) const
{
    AppendOperands(text, L"piecewise(", L',', L')', digits);
}

SymScalar PiecewiseRValue::PerformOwn()
{
    // The scan stops where numeric evaluation might take an element: at a
    // piece whose condition is not known to be false, or at a default.
    int truth = TruthUnknown;
    const SymScalar* reached = FindElement(operands,
                                           [&](const SymScalar& element)
                                           {
                                               const RValue& node = *element.Node();
                                               if (IsDefault(node))
                                                   return true;
                                               if (!IsPiece(node))
                                                   return false;
                                               truth = node.Operand2().Node()->TruthValue();
                                               return truth != TruthFalse;
                                           });
    if (!reached)
        return Self();
    const RValue& node = *reached->Node();
    if (IsPiece(node) && truth != TruthTrue)
        return Self();
    return node.Operand1();
}

SymScalar PiecewiseRValue::Differentiate(const SymScalar& variable)
{
    if (GetDependenceState() == IndependentOfVariable)
        return SymScalar(0);
    SymScalarList derivatives;
    operands.ForEach([&](const SymScalar& element)
                     { derivatives.AppendCopy(element.Node()->Differentiate(variable)); });
    return SymScalar(new PiecewiseRValue(derivatives));
}

SymScalar PiecewiseRValue::PolynomialDerivative(const SymScalar& x)
{
    return RValue::PolynomialDerivative(x);
}

SymScalar PiecewiseRValue::AllButLast() const
{
    return RValue::AllButLast();
}

ZRReal PiecewiseRValue::CombineValues(const ZRReal&, const ZRReal&) const
{
    return ZRReal();
}

RValue* PiecewiseRValue::RebuildFromList(const SymScalarList& list) const
{
    return new PiecewiseRValue(list);
}

SymScalar PiecewiseRValue::CombineNumbers(const SymScalar&, const SymScalar&) const
{
    return Self();
}

SymScalar PiecewiseRValue::ApplyCoefficient(const SymScalar&, const SymScalar&) const
{
    return Self();
}

std::wstring PiecewiseRValue::OperatorName() const
{
    return L"piecewise";
}

bool PiecewiseRValue::IsIdentityNumber(const SymScalar&) const
{
    return false;
}

bool PiecewiseRValue::IsAbsorbingNumber(const SymScalar&) const
{
    return false;
}

bool PiecewiseRValue::NumberGoesFirst() const
{
    return true;
}

SymScalar PiecewiseRValue::Identity() const
{
    return SymScalar(0);
}

// Zero tests.

IfZeroRValue::IfZeroRValue(const SymScalar& tested, const SymScalar& whenZero, const SymScalar& otherwise)
    : TernaryRValue(tested, whenZero, otherwise)
{
}

void IfZeroRValue::AppendText(std::wstring& text, int digits) const
{
    operands[2].AppendText(text, digits);
}

SymScalar IfZeroRValue::PerformOwn()
{
    return operands[0].Node()->IsZero() ? operands[1].Node()->Perform() : Self();
}

SymScalar IfZeroRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(Rebuild(operands[0], operands[1].Node()->Differentiate(variable),
                             operands[2].Node()->Differentiate(variable)));
}

RValue* IfZeroRValue::Rebuild(const SymScalar& tested, const SymScalar& whenZero,
                              const SymScalar& otherwise) const
{
    return new IfZeroRValue(tested, whenZero, otherwise);
}

ZRReal IfZeroRValue::Combine(const ZRReal& tested, const ZRReal& whenZero, const ZRReal& otherwise) const
{
    return fabs(tested) < ZRReal(1e-8) ? whenZero : otherwise;
}

std::wstring IfZeroRValue::OperatorName() const
{
    return L"IfZero";
}

// Either-or nodes.

EitherOrRValue::EitherOrRValue(const SymScalar& first, const SymScalar& second) : BinaryRValue(first, second)
{
}

SymScalar EitherOrRValue::SimplerAlternative() const
{
    return operands[0].NodeCount() < operands[1].NodeCount() ? operands[0] : operands[1];
}

void EitherOrRValue::AppendText(std::wstring& text, int digits) const
{
    SimplerAlternative().AppendText(text, digits);
}

SymScalar EitherOrRValue::Differentiate(const SymScalar& variable)
{
    return SymScalar(
        Rebuild(operands[0].Node()->Differentiate(variable), operands[1].Node()->Differentiate(variable)));
}

RValue* EitherOrRValue::Rebuild(const SymScalar& first, const SymScalar& second) const
{
    return new EitherOrRValue(first, second);
}

ZRReal EitherOrRValue::Combine(const ZRReal& first, const ZRReal&) const
{
    return first;
}
