#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalar.h"

#include <array>
#include <string>

// The shared behaviour of the nodes with a fixed number of operands (one to
// four): the operand handles follow the base fields in operand order, and
// evaluation, substitution, dependence, performing, resolving, walking,
// comparison and serialisation go over them. Each family below names the
// node's own operation (Combine) and rebuilding (Rebuild) for its arity.
//
// Operands are treated from the last to the first where the order only
// matters for the evaluation stamps (re-evaluation, substitution, resolving,
// copying) and from the first to the last where callers see it (performing,
// walking, comparing).
template <int Arity> class FixedArityRValue : public RValue
{
public:
    using Operands = std::array<SymScalar, Arity>;
    using Values = std::array<ZRReal, Arity>;

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    SymScalar PerformChildren() override;
    void VisitChildren(SymScalarFunctional& walker) override;
    int CompareChildren(const RValue& other, const SymScalarComparison& comparison) const override;
    SymScalar Operand1() const override;
    SymScalar Operand2() const override;
    SymScalar Operand3() const override;
    SymScalar Operand4() const override;
    SymScalar* FirstOperandRef() override;
    SymScalar* SecondOperandRef() override;
    SymScalar LastOperand() const override;
    SymScalar* LastOperandRef() override;
    int32_t OperandCount() const override;
    RValue* Resolve() override;
    RValue* Copy() override;
    bool IsConstant() const override;
    void ComputeDependence(const SymScalar& variable) override;

protected:
    // Every operand the integer 0: the empty node the factory fills by reading.
    FixedArityRValue();
    explicit FixedArityRValue(const Operands& operands);

    // A new node of the same class over the operands, and the node's numeric
    // operation on the operand values; each family forwards them to its own
    // arity's Rebuild and Combine.
    virtual RValue* RebuildFrom(const Operands& operands) const = 0;
    virtual ZRReal CombineFrom(const Values& values) const = 0;
    // Whether Combine answers from the operand values alone (and fields the
    // node is built with), so that the same values give the same result and
    // a pass that brings them back unchanged need not combine again. False
    // unless a node kind says so: a pending derivative or a piece of a
    // piecewise expression looks at more than the values.
    virtual bool CombinesValuesOnly() const;

    // The operand at a position counted from 0; positions beyond the arity
    // answer the last operand.
    const SymScalar& OperandAt(int index) const;

    // The derivative of the operand at a position (RValue::Differentiate).
    SymScalar OperandDerivative(int index, const SymScalar& variable) const;

    // The last dependence computation found the node free of the variable,
    // so its derivative is 0 without looking further.
    bool IsIndependent() const { return GetDependenceState() == IndependentOfVariable; }

    Operands operands;

private:
    // The operand values of the last combining, when CombineRemembered.
    Values rememberedValues;
    // CombinesValuesOnly, asked once: -1 not yet, else 0 or 1.
    int8_t combinesValuesOnly = -1;
};

extern template class FixedArityRValue<1>;
extern template class FixedArityRValue<2>;
extern template class FixedArityRValue<3>;
extern template class FixedArityRValue<4>;

// The family of one-operand nodes: the elementary functions, function
// applications and other wrappers. Besides Rebuild and Combine it names the
// function in every output syntax; plainly it prints as its name followed by
// the bracketed operand.
class UnaryRValue : public FixedArityRValue<1>
{
public:
    // Content MathML: the MathML name applied to the operand, or the operand
    // alone when the node has no MathML name (it stands for its operand).
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The plain name followed by the operand in brackets.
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

    virtual RValue* Rebuild(const SymScalar& operand) const = 0;
    virtual ZRReal Combine(const ZRReal& value) const = 0;
    // The plain name; empty by default.
    virtual std::wstring FunctionName() const;
    virtual std::wstring MathematicaName() const;
    virtual std::wstring CSharpName() const;
    virtual std::wstring VisualBasicName(int dialect) const;
    virtual std::wstring JavaScriptName() const;
    virtual std::wstring CName() const;
    virtual std::wstring MapleName() const;
    virtual std::wstring MuPADName() const;
    virtual std::wstring DeriveName() const;
    virtual std::wstring MaximaName() const;
    virtual std::wstring TINspireName() const;
    virtual std::wstring MathMLName() const;

protected:
    UnaryRValue() = default;
    explicit UnaryRValue(const SymScalar& operand);

    RValue* RebuildFrom(const Operands& operands) const final;
    ZRReal CombineFrom(const Values& values) const final;
};

// The family of two-operand nodes: powers, relations, derivatives and others.
class BinaryRValue : public FixedArityRValue<2>
{
public:
    // Content MathML: the operator name applied to both operands.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    virtual RValue* Rebuild(const SymScalar& operand1, const SymScalar& operand2) const = 0;
    virtual ZRReal Combine(const ZRReal& value1, const ZRReal& value2) const = 0;
    // The operator's word for the content-MathML output; empty by default.
    virtual std::wstring OperatorName() const;

protected:
    BinaryRValue() = default;
    BinaryRValue(const SymScalar& operand1, const SymScalar& operand2);

    RValue* RebuildFrom(const Operands& operands) const final;
    ZRReal CombineFrom(const Values& values) const final;
};

// The family of three-operand nodes (conditionals, implicitization).
class TernaryRValue : public FixedArityRValue<3>
{
public:
    // Content MathML: the operator name applied to the three operands.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    virtual RValue* Rebuild(const SymScalar& operand1, const SymScalar& operand2,
                            const SymScalar& operand3) const = 0;
    virtual ZRReal Combine(const ZRReal& value1, const ZRReal& value2, const ZRReal& value3) const = 0;
    virtual std::wstring OperatorName() const;

protected:
    TernaryRValue() = default;
    TernaryRValue(const SymScalar& operand1, const SymScalar& operand2, const SymScalar& operand3);

    RValue* RebuildFrom(const Operands& operands) const final;
    ZRReal CombineFrom(const Values& values) const final;
};

// The family of four-operand nodes (definite integrals, symbolic sums).
class QuaternaryRValue : public FixedArityRValue<4>
{
public:
    virtual RValue* Rebuild(const SymScalar& operand1, const SymScalar& operand2, const SymScalar& operand3,
                            const SymScalar& operand4) const = 0;
    virtual ZRReal Combine(const ZRReal& value1, const ZRReal& value2, const ZRReal& value3,
                           const ZRReal& value4) const = 0;
    virtual std::wstring OperatorName() const;

protected:
    QuaternaryRValue() = default;
    QuaternaryRValue(const SymScalar& operand1, const SymScalar& operand2, const SymScalar& operand3,
                     const SymScalar& operand4);

    RValue* RebuildFrom(const Operands& operands) const final;
    ZRReal CombineFrom(const Values& values) const final;
};
