#include "export/codegen/BasicCodeGenerators.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/scalar/SymScalarList.h"

// Visual Basic .NET.

void VBCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + variable.PrintDefinitionGenerated(*this));
}

std::wstring VBCodeGenerator::PiText() const
{
    return L"Math.Pi";
}

std::wstring VBCodeGenerator::OrText() const
{
    return L"Or";
}

std::wstring VBCodeGenerator::AndText() const
{
    return L"And";
}

std::wstring VBCodeGenerator::NotText() const
{
    return L"Not";
}

std::wstring VBCodeGenerator::Atan2Text() const
{
    return L"Math.Atan2";
}

std::wstring VBCodeGenerator::PowerText() const
{
    return L"Math.Pow";
}

std::wstring VBCodeGenerator::AbsText() const
{
    return L"Math.Abs";
}

std::wstring VBCodeGenerator::ConditionalText(const std::wstring& condition, const std::wstring& value) const
{
    return L"Iif(" + condition + L"," + value + L",";
}

std::wstring VBCodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.VisualBasicName(0);
}

std::wstring VBCodeGenerator::NearZeroTestText(const std::wstring& tested, const std::wstring& whenZero,
                                               const std::wstring& otherwise) const
{
    return L"Iif(" + AbsText() + L"(" + tested + L")<1.0e-7 , " + whenZero + L" , " + otherwise + L")";
}

std::wstring VBCodeGenerator::Atan2CallText(const std::wstring& y, const std::wstring& x) const
{
    return VBOriginAngleText(Atan2Text(), y, x, PiText());
}

std::wstring VBCodeGenerator::SignText(const std::wstring& operand) const
{
    return VBSignText(operand);
}

std::wstring VBCodeGenerator::PiecewiseText(const PiecewiseRValue& piecewise)
{
    return OpenArgumentList(piecewise) + std::wstring(PieceCount(piecewise), L')') + L")";
}

void VBCodeGenerator::WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                                         const SymScalarList& inputs, const SymScalarList& intermediates,
                                         CodeWriter& writer)
{
    std::wstring header = L"Sub " + name + L"(";
    inputs.ForEach([&](const SymScalar& input)
                   { header += L"ByVal " + NameText(*input.Node()) + L" As Double , "; });
    const SymScalar* last = outputs.LastScalar();
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            header += L"ByRef " + OutputReferenceText(NameText(*output.Node())) + L" As Double " +
                      (&output == last ? L" )" : L" ,");
        });
    writer.AppendLine(header);
    WriteLocalDeclarations(outputs, writer);
    WriteLocalDeclarations(intermediates, writer);
}

void VBCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            const std::wstring text = NameText(*output.Node());
            writer.AppendLine(StatementIndent + OutputReferenceText(text) + L" = " + text);
        });
    writer.AppendLine(L"End Sub");
}

void VBCodeGenerator::WriteFunctionHead(const std::wstring&, const SymScalarList&, const SymScalarList&,
                                        const SymScalarList&, CodeWriter&)
{
}

void VBCodeGenerator::WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + name + AssignmentText() + FormatScalar(scalar));
}

std::wstring VBCodeGenerator::SumText(const RValue& sum)
{
    return CodeGenerator::SumText(sum);
}

std::wstring VBCodeGenerator::IntegralText(const RValue& integral)
{
    return CodeGenerator::IntegralText(integral);
}

std::wstring VBCodeGenerator::FunctionApplicationText(const RValue& application)
{
    const auto* function = dynamic_cast<const UnaryRValue*>(&application);
    if (!function)
        return CodeGenerator::FunctionApplicationText(application);
    return FunctionNameText(*function) + BracketedOperand(InGenerated(*this), function->Operand1());
}

std::wstring VBCodeGenerator::OutputReferenceText(const std::wstring& output) const
{
    return output + L"_";
}

void VBCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"Dim " + name + L" As Double");
}

// VBA.

std::wstring VBACodeGenerator::PiText() const
{
    return CodeGenerator::PiText();
}

std::wstring VBACodeGenerator::Atan2Text() const
{
    return CodeGenerator::Atan2Text();
}

std::wstring VBACodeGenerator::PowerText() const
{
    return CodeGenerator::PowerText();
}

std::wstring VBACodeGenerator::AbsText() const
{
    return CodeGenerator::AbsText();
}

std::wstring VBACodeGenerator::Atan2CallText(const std::wstring& y, const std::wstring& x) const
{
    return VBAAngleText(y, x, PiText());
}

std::wstring VBACodeGenerator::PowerCallText(const std::wstring& base, const std::wstring& exponent) const
{
    return L"(" + base + L")^(" + exponent + L")";
}

std::wstring VBACodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.VisualBasicName(1);
}

bool VBACodeGenerator::HasHyperbolicFunctions() const
{
    return false;
}

bool VBACodeGenerator::HasInverseSineCosine() const
{
    return false;
}
