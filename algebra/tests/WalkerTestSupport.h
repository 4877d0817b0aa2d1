#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <initializer_list>

// Stand-ins for node kinds that walkers treat by their type code and operands
// alone: a named sub-expression, a choice of two equivalent forms, an
// expression with assumptions and a zero test.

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

// Two equivalent forms of one value; the value is the first form's.
class TestEitherOr : public BinaryRValue
{
public:
    TestEitherOr(const SymScalar& first, const SymScalar& second) : BinaryRValue(first, second) {}

    static SymScalar Make(const SymScalar& first, const SymScalar& second)
    {
        return SymScalar(new TestEitherOr(first, second));
    }

    int32_t TypeCode() const override { return EitherOrTypeCode; }
    RValue* Rebuild(const SymScalar& a, const SymScalar& b) const override { return new TestEitherOr(a, b); }
    ZRReal Combine(const ZRReal& a, const ZRReal&) const override { return a; }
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

// A zero test: the second operand's value when the first is zero, else the
// third's.
class TestIfZero : public TernaryRValue
{
public:
    TestIfZero(const SymScalar& tested, const SymScalar& zero, const SymScalar& otherwise)
        : TernaryRValue(tested, zero, otherwise)
    {
    }

    static SymScalar Make(const SymScalar& tested, const SymScalar& zero, const SymScalar& otherwise)
    {
        return SymScalar(new TestIfZero(tested, zero, otherwise));
    }

    int32_t TypeCode() const override { return IfZeroTypeCode; }
    RValue* Rebuild(const SymScalar& a, const SymScalar& b, const SymScalar& c) const override
    {
        return new TestIfZero(a, b, c);
    }
    ZRReal Combine(const ZRReal& a, const ZRReal& b, const ZRReal& c) const override
    {
        return IsNearlyZero(a) ? b : c;
    }
};

// A product of the factors in the given order, not flattened.
inline SymScalar ProductOf(std::initializer_list<SymScalar> factors)
{
    SymScalarList list;
    for (const SymScalar& factor : factors)
        list.AppendCopy(factor);
    return SymScalar(new ProductRValue(list));
}
