#pragma once

#include "algebra/nodes/FixedArityRValue.h"

#include <cstdint>
#include <string>

// The relations: equations and inequalities between two sides. They are
// expression nodes like any other (the sides are ordinary operands for
// evaluation, substitution, performing and walking) that also know whether
// they hold: numerically they are 1.0 when they hold and 0.0 otherwise, and
// exactly they answer a truth value (TruthCode) that the connectives and the
// choice of a piecewise piece consume.

// The numeric value of a condition: 1.0 when it holds, else 0.0.
ZRReal BooleanValue(bool holds);

// An equation: operand 1 is the left side, operand 2 the right side.
class EqualRValue : public BinaryRValue
{
public:
    // 0 = 0 with the factory's flags: user flag 0, denominators cleared.
    EqualRValue();
    // The user flag belongs to the code that builds the equation and is
    // carried into every equation rebuilt from this one; with
    // clearDenominators 0 normalisation leaves the equation alone.
    EqualRValue(const SymScalar& lhs, const SymScalar& rhs, uint8_t userFlag, uint8_t clearDenominators);

    uint8_t GetUserFlag() const { return userFlag; }
    uint8_t GetClearDenominators() const { return clearDenominators; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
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
    // The equation between the sides' derivatives, with the same flags.
    SymScalar Differentiate(const SymScalar& variable) override;
    int TruthValue() const override;
    bool IsBoolean() const override;
    // Both sides over their denominators, cross-multiplied (when the
    // equation clears denominators).
    SymScalar Normalize() override;

    RValue* Rebuild(const SymScalar& lhs, const SymScalar& rhs) const override;
    // 1.0 when the values are equal in the extended-real sense (no tolerance).
    ZRReal Combine(const ZRReal& lhs, const ZRReal& rhs) const override;
    std::wstring OperatorName() const override;

private:
    uint8_t userFlag = 0;
    uint8_t clearDenominators = 1;
    [[no_unique_address]] KindCode<EqualTypeCode> kindCode{this};
};

// An inequality of one of four kinds: operand 1 is the left side, operand 2
// the right side. A kind outside the four never holds, prints no operator and
// has an unknown truth value.
class InequalityRValue : public BinaryRValue
{
public:
    enum Kind : int32_t
    {
        LessThan = 0,
        LessOrEqual = 1,
        GreaterOrEqual = 2,
        GreaterThan = 3
    };

    // 0 < 0.
    InequalityRValue();
    InequalityRValue(const SymScalar& lhs, const SymScalar& rhs, int32_t kind);

    int32_t GetKind() const { return kind; }

    // The kind of a relational operator as the expression parser reads it:
    // "<", "<=" or U+2264, ">=" or U+2265, ">"; any other text is "<".
    static int32_t KindFromText(const std::wstring& text);

    // The operator in the plain syntax ("<", U+2264, U+2265, ">") and in
    // program code ("<", "<=", ">=", ">"); empty for an unknown kind.
    std::wstring OperatorText() const;
    std::wstring CodeOperatorText() const;
    // The same texts and the content-MathML element name ("lt", "leq",
    // "geq", "gt") for any kind; empty for an unknown kind.
    static std::wstring KindOperatorText(int32_t kind);
    static std::wstring KindCodeOperatorText(int32_t kind);
    static std::wstring KindElementName(int32_t kind);

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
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
    // The inequality of the same kind between the sides' derivatives.
    SymScalar Differentiate(const SymScalar& variable) override;
    int TruthValue() const override;
    bool IsBoolean() const override;
    // Both sides over their denominators, cleared so that the inequality
    // still holds where the original did: the kind turns round when the
    // denominators' product is known to be negative, and when its sign is
    // unknown both sides are multiplied by it once more (by its square in
    // all).
    SymScalar Normalize() override;

    RValue* Rebuild(const SymScalar& lhs, const SymScalar& rhs) const override;
    ZRReal Combine(const ZRReal& lhs, const ZRReal& rhs) const override;
    // The content-MathML name: "lt", "leq", "geq", "gt"; empty for an
    // unknown kind.
    std::wstring OperatorName() const override;

private:
    static bool IsKnown(int32_t kind) { return kind >= LessThan && kind <= GreaterThan; }
    bool IsKnownKind() const;

    int32_t kind = LessThan;
    [[no_unique_address]] KindCode<InequalityTypeCode> kindCode{this};
};
