#pragma once

#include "export/CFamilyCodeGenerators.h"

// The code generator of Visual Basic .NET: statements without ";", the
// functions of the Math class, the operator words Or, And and Not, and the
// conditional function Iif in place of the conditional operator.
class VBCodeGenerator : public CCodeGenerator
{
public:
    VBCodeGenerator() = default;

    std::wstring StatementEndText() const override;
    std::wstring PiText() const override;
    std::wstring OrText() const override;
    std::wstring AndText() const override;
    std::wstring NotText() const override;
    std::wstring Atan2Text() const override;
    std::wstring PowerText() const override;
    std::wstring AbsText() const override;
    // Math.Atan2, with pi/2 at the origin.
    std::wstring Atan2Call(const std::wstring& y, const std::wstring& x) const override;
    // "Iif(" + condition + "," + value + ",": the chain closes every Iif.
    std::wstring ConditionalText(const std::wstring& condition, const std::wstring& value) const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    std::wstring NearZeroTestText(const std::wstring& tested, const std::wstring& whenZero,
                                  const std::wstring& otherwise) const override;
    // An IIf of -1 and 1, also in VBA: Math.Sign and Sgn answer 0 at 0.
    std::wstring SignText(const std::wstring& operand) const override;
    // The chain with one ")" per piece before the final one.
    std::wstring WriteArgumentList(const PiecewiseRValue& piecewise) override;

    // A vector's procedure is a Sub whose header and parameters form one
    // line: the inputs by value, the outputs by reference.
    void WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                            const SymScalarList& inputs, const SymScalarList& intermediates,
                            CodeWriter& writer) override;

protected:
    // "End Sub".
    std::wstring ProcedureCloseText() const override;
    // output + "_".
    std::wstring OutputReferenceText(const std::wstring& output) const override;
    // "Dim " + name + " As Double".
    std::wstring DeclarationText(const std::wstring& local) const override;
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
    std::wstring Atan2Call(const std::wstring& y, const std::wstring& x) const override;
    // "(" + base + ")^(" + exponent + ")".
    std::wstring PowerCall(const std::wstring& base, const std::wstring& exponent) const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    bool HasHyperbolic() const override;
    bool HasInverseSineCosine() const override;
};
