#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// One-operand nodes whose value is their operand's value: the expansion and
// the simplification that typed input asks for, pending until carried out,
// and the counted entries of counted lists.

// An expansion of its operand, pending: carrying it out expands the operand.
class ExpandRValue : public UnaryRValue
{
public:
    ExpandRValue() = default;
    explicit ExpandRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    SymScalar PerformOwn() override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// A full simplification of its operand, pending. The simplification is a
// step of its own, run by the staged simplifier; carrying out the node's
// pending operations leaves it in place.
class SimplifyRValue : public UnaryRValue
{
public:
    SimplifyRValue() = default;
    explicit SimplifyRValue(const SymScalar& operand);

    int32_t TypeCode() const override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// An expression and how often it was counted: the element of a counted list.
// It stands for its operand in value, derivative and print.
class RVScalarPlusCount : public UnaryRValue
{
public:
    // Count 0.
    RVScalarPlusCount() = default;
    RVScalarPlusCount(const SymScalar& operand, int32_t count);

    int32_t Count() const { return count; }
    // The count is the one thing of the node that changes in place.
    void IncrementCount() { ++count; }

    // The base payload, then the count.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    int32_t TypeCode() const override;
    std::wstring PrintText(int digits) const override;
    // The negated operand; the count is dropped.
    SymScalar Negate() override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;

private:
    int32_t count = 0;
};
