#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// One-operand nodes whose value is their operand's value: the expansion and
// the simplification that typed input asks for, pending until carried out.

// An expansion of its operand, pending: carrying it out expands the operand.
class ExpandRValue : public UnaryRValue
{
public:
    ExpandRValue() = default;
    explicit ExpandRValue(const SymScalar& operand);

    SymScalar PerformOwn() override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring MathMLName() const override;

private:
    [[no_unique_address]] KindCode<ExpandTypeCode> kindCode{this};
};

// A full simplification of its operand, pending until the node's pending
// operations are carried out.
class SimplifyRValue : public UnaryRValue
{
public:
    SimplifyRValue() = default;
    explicit SimplifyRValue(const SymScalar& operand);

    // Every level of the staged simplification with full substitution.
    SymScalar PerformOwn() override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring MathMLName() const override;

private:
    [[no_unique_address]] KindCode<SimplifyTypeCode> kindCode{this};
};
