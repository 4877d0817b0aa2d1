#pragma once

#include "algebra/nodes/FixedArityRValue.h"

#include <atomic>

// Small nodes with one or two operands that the engine keeps for stored
// expressions, for display and for pending work: the engine's own arithmetic
// writes differences, quotients and negations as sums, products with powers
// and products with -1, so the first five classes are made only when a blob is
// read or a formula is laid out. Their derivatives are built with the scalar
// operators and are not performed.

// The difference of operand 1 (minuend) and operand 2 (subtrahend).
class DifferenceRValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    DifferenceRValue() = default;
    DifferenceRValue(const SymScalar& minuend, const SymScalar& subtrahend);

    void AppendText(std::wstring& text, int digits) const override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& minuend, const SymScalar& subtrahend) const override;
    ZRReal Combine(const ZRReal& minuend, const ZRReal& subtrahend) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<DifferenceTypeCode> kindCode{this};
};

// The quotient of operand 1 (numerator) by operand 2 (denominator).
class DivideRValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    DivideRValue() = default;
    DivideRValue(const SymScalar& numerator, const SymScalar& denominator);

    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    // (a'·b − a·b') / b^2.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& numerator, const SymScalar& denominator) const override;
    ZRReal Combine(const ZRReal& numerator, const ZRReal& denominator) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<DivideTypeCode> kindCode{this};
};

// The sum of exactly two terms.
class BinarySumRValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    BinarySumRValue() = default;
    BinarySumRValue(const SymScalar& term1, const SymScalar& term2);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& term1, const SymScalar& term2) const override;
    ZRReal Combine(const ZRReal& term1, const ZRReal& term2) const override;

private:
    [[no_unique_address]] KindCode<BinarySumTypeCode> kindCode{this};
};

// The product of exactly two factors.
class BinaryProductRValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    BinaryProductRValue() = default;
    BinaryProductRValue(const SymScalar& factor1, const SymScalar& factor2);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    // a'·b + a·b'.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& factor1, const SymScalar& factor2) const override;
    ZRReal Combine(const ZRReal& factor1, const ZRReal& factor2) const override;

private:
    [[no_unique_address]] KindCode<BinaryProductTypeCode> kindCode{this};
};

// An expression taken at a point: operand 1 is the expression, operand 2 the
// point, an equation variable = value. It stays pending until a rewriter puts
// the value in; meanwhile its numeric value is the expression's value with the
// point's value for that variable (other variables at their stored values).
class EvaluateAtRValue : public BinaryRValue
{
public:
    EvaluateAtRValue() = default;
    EvaluateAtRValue(const SymScalar& expression, const SymScalar& point);

    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    void AppendText(std::wstring& text, int digits) const override;
    // The derivative of the expression, taken at the same point.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& expression, const SymScalar& point) const override;
    // The expression's value: what is left when the point names no variable.
    ZRReal Combine(const ZRReal& expression, const ZRReal& point) const override;

private:
    // The expression's value with the point's variable at pointValue, when
    // the point is an equation whose left side is a variable.
    bool ValueAtPoint(const ZRReal& pointValue, ZRReal& value) const;
    [[no_unique_address]] KindCode<EvaluateAtTypeCode> kindCode{this};
};

// The negation of its operand.
class UMinusRValue : public UnaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    UMinusRValue() = default;
    explicit UMinusRValue(const SymScalar& operand);

    // The operand itself.
    SymScalar Negate() override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring MathMLName() const override;
    std::wstring JavaScriptName() const override;
    std::wstring CSharpName() const override;
    std::wstring VisualBasicName(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;

private:
    [[no_unique_address]] KindCode<UMinusTypeCode> kindCode{this};
};

// A subexpression kept opaque while an algorithm works around it: it has its
// operand's value and counts as a constant for differentiation. The tag names
// the wrapping that made it, so that only that wrapping is removed again.
class InertRValue : public UnaryRValue
{
public:
    // Tag 0, which no wrapping uses: a node read from a blob is never removed
    // by a wrapping's removal.
    InertRValue() = default;
    InertRValue(const SymScalar& operand, int32_t tag);

    int32_t Tag() const { return tag; }

    // A new tag for one wrapping: the process-wide counter incremented, so
    // the first tag is 1 and wrappings nested in one computation differ.
    static int32_t NewTag();


    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;

private:
    static std::atomic<int32_t> tagCounter;

    int32_t tag = 0;
    [[no_unique_address]] KindCode<InertTypeCode> kindCode{this};
};
