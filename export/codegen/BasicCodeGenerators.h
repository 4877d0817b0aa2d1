#pragma once

#include "export/codegen/CFamilyCodeGenerators.h"

// The code generator of Visual Basic .NET: statements without ";", the
// functions of the Math class, the operator words Or, And and Not, and the
// conditional function Iif in place of the conditional operator.
class VBCodeGenerator : public CCodeGenerator
{
public:
    VBCodeGenerator() = default;

    // name=definition, without a statement end.
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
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
    // An IIf of -1 and 1, also in VBA: Math.Sign and Sgn answer 0 at 0.
    std::wstring SignText(const std::wstring& operand) const override;
    // The chain with one ")" per piece before the final one.
    std::wstring PiecewiseText(const PiecewiseRValue& piecewise) override;

    // A vector's procedure is a Sub whose header and parameters form one
    // line: the inputs by value, the outputs by reference.
    void WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                            const SymScalarList& inputs, const SymScalarList& intermediates,
                            CodeWriter& writer) override;
    // The outputs handed to the caller, then "End Sub".
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    // A scalar's statements stand alone, its value assigned to the name
    // last, until Visual Basic gets functions of its own.
    void WriteFunctionHead(const std::wstring& name, const SymScalarList& outputs, const SymScalarList& inputs,
                           const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
    // Sums and integrals keep their plain text, and a user function is
    // called by its name, until Visual Basic gets helper functions.
    std::wstring SumText(const RValue& sum) override;
    std::wstring IntegralText(const RValue& integral) override;
    std::wstring FunctionApplicationText(const RValue& application) override;
    // output + "_".
    std::wstring OutputReferenceText(const std::wstring& output) const override;
    // "Dim " + name + " As Double".
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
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
    // VBA has no two-argument arc tangent: a quadrant-keeping form of Atn.
    std::wstring Atan2CallText(const std::wstring& y, const std::wstring& x) const override;
    // "(" + base + ")^(" + exponent + ")".
    std::wstring PowerCallText(const std::wstring& base, const std::wstring& exponent) const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    bool HasHyperbolicFunctions() const override;
    bool HasInverseSineCosine() const override;
};
