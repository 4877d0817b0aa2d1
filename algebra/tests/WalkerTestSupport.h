#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <initializer_list>

// Stand-ins for node kinds that walkers treat by their type code and operands
// alone: a named sub-expression and an expression with assumptions.

// A named sub-expression: operand 1 the name variable, operand 2 the
// definition, entered only by walkers that enter definitions.
class TestIntermediateVariable : public RValue
{
public:
    TestIntermediateVariable(const SymScalar& name, const SymScalar& definition)
        : name(name), definition(definition)
    {
    }

    static SymScalar Make(const wchar_t* name, const SymScalar& definition)
    {
        return SymScalar(new TestIntermediateVariable(SymScalar(name, definition.Value()), definition));
    }

    int32_t TypeCode() const override { return IntermediateVariableTypeCode; }
    ZRReal Evaluate() const override { return definition.Value(); }
    void ReEvaluate(int32_t pass) override
    {
        definition.Node()->BringUpToDate(pass);
        SetCachedValue(definition.Node()->CachedValue());
    }
    std::wstring PrintText(int digits) const override { return name.AsString(digits); }
    void VisitChildren(SymScalarFunctional& walker) override
    {
        if (!walker.EntersDefinitions())
            return;
        AlgebraCancel::CheckCancel();
        walker.Walk(definition);
    }
    int CompareCanonical(const RValue& other) const override
    {
        if (other.TypeCode() != IntermediateVariableTypeCode)
            return RValue::CompareCanonical(other);
        return CanonicalComparison().Compare(*name.Node(), *other.Operand1().Node());
    }
    SymScalar Operand1() const override { return name; }
    SymScalar Operand2() const override { return definition; }
    SymScalar* FirstOperandRef() override { return &name; }
    SymScalar* SecondOperandRef() override { return &definition; }
    bool IsAnyVariable() const override { return true; }

private:
    SymScalar name;
    SymScalar definition;
};

// An expression carrying assumptions; the value is the expression's.
class TestExpressionWithAssumptions : public UnaryRValue
{
public:
    explicit TestExpressionWithAssumptions(const SymScalar& expression) : UnaryRValue(expression) {}

    static SymScalar Make(const SymScalar& expression)
    {
        return SymScalar(new TestExpressionWithAssumptions(expression));
    }

    int32_t TypeCode() const override { return ExpressionWithAssumptionsTypeCode; }
    RValue* Rebuild(const SymScalar& a) const override { return new TestExpressionWithAssumptions(a); }
    ZRReal Combine(const ZRReal& a) const override { return a; }
};

inline SymScalar EitherOr(const SymScalar& first, const SymScalar& second)
{
    return SymScalar(new EitherOrRValue(first, second));
}

inline SymScalar IfZero(const SymScalar& tested, const SymScalar& whenZero, const SymScalar& otherwise)
{
    return SymScalar(new IfZeroRValue(tested, whenZero, otherwise));
}

// A product of the factors in the given order, not flattened.
inline SymScalar ProductOf(std::initializer_list<SymScalar> factors)
{
    SymScalarList list;
    for (const SymScalar& factor : factors)
        list.AppendCopy(factor);
    return SymScalar(new ProductRValue(list));
}
