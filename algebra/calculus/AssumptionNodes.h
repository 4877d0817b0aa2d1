#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/scalar/SymScalarList.h"

#include <cstdint>

// A sign assumption on an expression u, taken for the figure as drawn: u > 0
// (kind 0), u < 0 (kind 1), u ≥ 0 (kind 2) or u ≤ 0 (kind 3). It is a record
// attached to a result, not a quantity: its value is always 0.
class RVAssumption : public UnaryRValue
{
public:
    enum Kind : int32_t
    {
        Positive = 0,
        Negative = 1,
        NonNegative = 2,
        NonPositive = 3
    };

    // The kind of the inequality u op 0 that the assumption states
    // (InequalityRValue::Kind), whose texts the printers use; -1 for a kind
    // that is none of the four.
    static int32_t InequalityKind(int32_t kind);
    // The kind that holds for -u where this kind holds for u.
    static int32_t Flipped(int32_t kind);

    // u > 0 with the kind 0 of the empty node the factory fills by reading.
    RVAssumption() = default;
    RVAssumption(const SymScalar& expression, int32_t kind);

    int32_t GetKind() const { return kind; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // Content MathML: the operand compared with 0 by the kind's element.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // " | " left > right (or <, ≥, ≤): a sum's negative terms move to the
    // right side; an unknown kind gives an empty text.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    // a op 0 in the algebra systems, op ">", "<", ">=" or "<=" by the kind.
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // Against another assumption the smaller kind comes first, then the
    // operands decide; against other kinds the base order.
    int CompareCanonical(const RValue& other) const override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;

private:
    int32_t kind = Positive;
    [[no_unique_address]] KindCode<AssumptionTypeCode> kindCode{this};
};

// A result together with the assumptions under which it was simplified (sign
// assumptions and the conditions of the pieces chosen). Everything but its
// walk and its printing passes through to the expression: its value, its
// pending operations, its normal form and its derivative.
class RVExpressionWithAssumptions : public UnaryRValue
{
public:
    // The integer 0 without assumptions: the empty node the factory fills.
    RVExpressionWithAssumptions() = default;
    // Copies the list.
    RVExpressionWithAssumptions(const SymScalar& expression, const SymScalarList& assumptions);

    const SymScalarList& Assumptions() const { return assumptions; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // A list element of the expression and the assumptions.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The expression with each assumption on a line of its own below it.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    // The expression alone in the programming languages; in the algebra
    // systems a list of the expression and the assumptions.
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
    // The derivative of the expression under the same assumptions: they stay
    // valid for every expression derived from the result.
    SymScalar Differentiate(const SymScalar& variable) override;
    // The expression and every assumption carried out, into a new node.
    SymScalar PerformChildren() override;
    // The expression, then every assumption in order.
    void VisitChildren(SymScalarFunctional& walker) override;
    SymScalar Normalize() override;
    // New nodes over the expression and over a copy of the list whose
    // elements are rebuilt as well, so that a walker may rewrite either.
    RValue* Resolve() override;
    RValue* Copy() override;

    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;

private:
    SymScalarList assumptions;
    [[no_unique_address]] KindCode<ExpressionWithAssumptionsTypeCode> kindCode{this};
};
