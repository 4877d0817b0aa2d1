#include "algebra/calculus/AssumptionNodes.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/nodes/Relations.h"
#include "algebra/simplify/SymScalarFunctional.h"

// Sign assumptions.

int32_t RVAssumption::InequalityKind(int32_t kind)
{
    switch (kind)
    {
    case Positive:
        return InequalityRValue::GreaterThan;
    case Negative:
        return InequalityRValue::LessThan;
    case NonNegative:
        return InequalityRValue::GreaterOrEqual;
    case NonPositive:
        return InequalityRValue::LessOrEqual;
    default:
        return -1;
    }
}

int32_t RVAssumption::Flipped(int32_t kind)
{
    switch (kind)
    {
    case Positive:
        return Negative;
    case Negative:
        return Positive;
    case NonNegative:
        return NonPositive;
    case NonPositive:
        return NonNegative;
    default:
        return kind;
    }
}

RVAssumption::RVAssumption(const SymScalar& expression, int32_t kind) : UnaryRValue(expression), kind(kind) {}

void RVAssumption::Write(ZRWriteFile& file)
{
    UnaryRValue::Write(file);
    file.WriteInt(kind);
}

void RVAssumption::Read(ZRReadFile& file)
{
    UnaryRValue::Read(file);
    kind = file.ReadInt();
}

int RVAssumption::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != AssumptionTypeCode)
        return UnaryRValue::CompareCanonical(other);
    const int32_t otherKind = static_cast<const RVAssumption&>(other).kind;
    if (kind == otherKind)
        return 0;
    return kind < otherKind ? 2 : 1;
}

RValue* RVAssumption::Rebuild(const SymScalar& operand) const
{
    return new RVAssumption(operand, kind);
}

ZRReal RVAssumption::Combine(const ZRReal&) const
{
    return ZRReal(0);
}

// Results with assumptions.

RVExpressionWithAssumptions::RVExpressionWithAssumptions(const SymScalar& expression,
                                                         const SymScalarList& assumptions)
    : UnaryRValue(expression), assumptions(assumptions)
{
}

void RVExpressionWithAssumptions::Write(ZRWriteFile& file)
{
    UnaryRValue::Write(file);
    assumptions.WriteTo(file);
}

void RVExpressionWithAssumptions::Read(ZRReadFile& file)
{
    UnaryRValue::Read(file);
    assumptions.ReadFrom(file);
}

SymScalar RVExpressionWithAssumptions::Differentiate(const SymScalar& variable)
{
    return SymScalar(new RVExpressionWithAssumptions(OperandDerivative(0, variable), assumptions));
}

SymScalar RVExpressionWithAssumptions::PerformChildren()
{
    SymScalarList performed;
    assumptions.ForEach([&](const SymScalar& assumption)
                        { performed.AppendCopy(assumption.Node()->Perform()); });
    return SymScalar(new RVExpressionWithAssumptions(operands[0].Node()->Perform(), performed));
}

void RVExpressionWithAssumptions::VisitChildren(SymScalarFunctional& walker)
{
    UnaryRValue::VisitChildren(walker);
    assumptions.ForEach(
        [&](SymScalar& assumption)
        {
            AlgebraCancel::CheckCancel();
            walker.Walk(assumption);
        });
}

SymScalar RVExpressionWithAssumptions::Normalize()
{
    auto* normalized = new RVExpressionWithAssumptions(operands[0].Node()->Normalize(), assumptions);
    normalized->assumptions.ResolveAll();
    return SymScalar(normalized);
}

RValue* RVExpressionWithAssumptions::Resolve()
{
    auto* resolved = static_cast<RVExpressionWithAssumptions*>(UnaryRValue::Resolve());
    resolved->assumptions.ResolveAll();
    return resolved;
}

RValue* RVExpressionWithAssumptions::Copy()
{
    auto* copied = static_cast<RVExpressionWithAssumptions*>(UnaryRValue::Copy());
    copied->assumptions.ResolveAll();
    return copied;
}

RValue* RVExpressionWithAssumptions::Rebuild(const SymScalar& operand) const
{
    return new RVExpressionWithAssumptions(operand, assumptions);
}

ZRReal RVExpressionWithAssumptions::Combine(const ZRReal& value) const
{
    return value;
}
