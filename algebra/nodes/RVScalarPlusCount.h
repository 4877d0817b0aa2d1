#pragma once

#include "algebra/nodes/FixedArityRValue.h"

#include <cstdint>

// An entry of a counted list (SymScalarList::AddCounted): one expression and
// the number of times it was met. It stands for its expression: it prints,
// evaluates, negates and differentiates as it.
class RVScalarPlusCount : public UnaryRValue
{
public:
    // The integer 0 with count 0: the node the factory fills by reading.
    RVScalarPlusCount() = default;
    RVScalarPlusCount(const SymScalar& operand, int32_t count);

    int32_t Count() const { return count; }
    // Raises the count in place; the entry is the counted list's own node.
    void IncrementCount() { ++count; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring JavaScriptName() const override;
    std::wstring CSharpName() const override;
    std::wstring VisualBasicName(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    // The negated operand; the count is dropped with the wrapper.
    SymScalar Negate() override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;

private:
    int32_t count = 0;
    [[no_unique_address]] KindCode<ScalarPlusCountTypeCode> kindCode{this};
};
