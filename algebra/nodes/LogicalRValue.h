#pragma once

#include "algebra/nodes/FixedArityRValue.h"

#include <string>

// The logical connectives that join relations into the conditions of
// piecewise expressions and constraints. Numerically a connective is 1.0 or
// 0.0, exactly it answers a truth value (TruthCode) from its operands' truth
// values; its derivative is the same connective over the operands'
// derivatives, the condition on the derivatives.

// Both conditions hold.
class LogicalAndRValue : public BinaryRValue
{
public:
    LogicalAndRValue() = default;
    LogicalAndRValue(const SymScalar& a, const SymScalar& b);

    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    SymScalar Differentiate(const SymScalar& variable) override;
    int TruthValue() const override;
    bool IsBoolean() const override;

    RValue* Rebuild(const SymScalar& a, const SymScalar& b) const override;
    // 1.0 when both values are exactly 1.0.
    ZRReal Combine(const ZRReal& a, const ZRReal& b) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<LogicalAndTypeCode> kindCode{this};
};

// One of the conditions holds.
class LogicalOrRValue : public BinaryRValue
{
public:
    LogicalOrRValue() = default;
    LogicalOrRValue(const SymScalar& a, const SymScalar& b);

    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    SymScalar Differentiate(const SymScalar& variable) override;
    int TruthValue() const override;
    bool IsBoolean() const override;

    RValue* Rebuild(const SymScalar& a, const SymScalar& b) const override;
    // 1.0 when either value is exactly 1.0.
    ZRReal Combine(const ZRReal& a, const ZRReal& b) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<LogicalOrTypeCode> kindCode{this};
};

// The condition does not hold.
class LogicalNotRValue : public UnaryRValue
{
public:
    LogicalNotRValue() = default;
    explicit LogicalNotRValue(const SymScalar& a);

    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    SymScalar Differentiate(const SymScalar& variable) override;
    int TruthValue() const override;
    bool IsBoolean() const override;

    RValue* Rebuild(const SymScalar& a) const override;
    // 1.0 when the value is exactly the finite 0.0 (no tolerance).
    ZRReal Combine(const ZRReal& a) const override;
    std::wstring MathMLName() const override;

private:
    [[no_unique_address]] KindCode<LogicalNotTypeCode> kindCode{this};
};
