#pragma once

#include "export/codegen/CFamilyCodeGenerators.h"

// The code generator of Visual Basic .NET: statements without ";", the
// functions of the Math class, the operator words Or, And and Not, and the
// conditional function Iif in place of the conditional operator.
class VBCodeGenerator : public CCodeGenerator
{
public:
    VBCodeGenerator() = default;

    // The outputs handed to the caller, then "End Sub".
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    // name=definition, without a statement end.
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    // A procedure's header and its parameters form one line: the inputs by
    // value, the outputs by reference.
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // The line end, then the declarations of both lists.
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // " As Double", the line end, then the declarations of both lists.
    void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer) override;
    std::wstring PiText() const override;
    std::wstring OrText() const override;
    std::wstring AndText() const override;
    std::wstring NotText() const override;
    std::wstring Atan2Text() const override;
    std::wstring PowerText() const override;
    std::wstring AbsText() const override;
    // Math.Atan2, with pi/2 at the origin.
    std::wstring Atan2CallText(const std::wstring& y, const std::wstring& x) const override;
    // "Iif(" + condition + "," + value + ",": the chain closes every Iif.
    std::wstring ConditionalText(const std::wstring& condition, const std::wstring& value) const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    std::wstring NearZeroTestText(const std::wstring& tested, const std::wstring& whenZero,
                                  const std::wstring& otherwise) const override;
    // "Math.Sign(" + x + ")", 0 at 0.
    std::wstring SignText(const std::wstring& operand) const override;
    // The chain with one ")" per conditional piece before the final one.
    std::wstring PiecewiseText(const PiecewiseRValue& piecewise) override;
    // output + "_".
    std::wstring OutputReferenceText(const std::wstring& output) const override;
    // left + " = " + right, without a statement end.
    void WriteAssignment(const std::wstring& left, const std::wstring& right, CodeWriter& writer) override;
    // "For v = from To to Step step", the body one level deeper.
    void BeginForLoop(const std::wstring& variable, const std::wstring& from, const std::wstring& to,
                      const std::wstring& step, CodeWriter& writer) override;
    // "Next v" at the loop's own level.
    void EndForLoop(const std::wstring& variable, CodeWriter& writer) override;
    // "Dim " + name + " As Double", then the assignment of the value.
    void WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                     CodeWriter& writer) override;
    // "Dim " + name + " As Double".
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
    // Basic needs no prototypes.
    void WritePrototype(const std::wstring& name, const std::wstring& parameters) override;
    // A function returns by assignment to its name, then "End Function".
    void WriteReturnStatement(const std::wstring& name, const std::wstring& expression,
                              CodeWriter& writer) override;
};

// The code generator of VBA: Visual Basic without the Math class, with the
// power operator and Atn, and without hyperbolic functions, arc sine and arc
// cosine.
class VBACodeGenerator : public VBCodeGenerator
{
public:
    VBACodeGenerator() = default;

    std::wstring PiText() const override;
    std::wstring Atan2Text() const override;
    std::wstring PowerText() const override;
    std::wstring AbsText() const override;
    // VBA has no two-argument arc tangent: a quadrant-keeping form of Atn
    // (Atn of the quotient alone would lose the left half-plane and divide
    // by zero on the vertical axis).
    std::wstring Atan2CallText(const std::wstring& y, const std::wstring& x) const override;
    // "Sgn(" + x + ")".
    std::wstring SignText(const std::wstring& operand) const override;
    // "(" + base + ")^(" + exponent + ")".
    std::wstring PowerCallText(const std::wstring& base, const std::wstring& exponent) const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    bool HasHyperbolicFunctions() const override;
    bool HasInverseSineCosine() const override;
};
