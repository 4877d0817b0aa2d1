#include "export/BasicCodeGenerators.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/scalar/SymScalarList.h"

// Visual Basic .NET.

std::wstring VBCodeGenerator::StatementEndText() const
{
    return std::wstring();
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

std::wstring VBCodeGenerator::Atan2Call(const std::wstring& y, const std::wstring& x) const
{
    return VBOriginAngleText(Atan2Text(), y, x, PiText());
}

std::wstring VBCodeGenerator::SignText(const std::wstring& operand) const
{
    return VBSignText(operand);
}

std::wstring VBCodeGenerator::WriteArgumentList(const PiecewiseRValue& piecewise)
{
    return OpenArgumentList(piecewise) + std::wstring(PieceCount(piecewise), L')') + L")";
}

void VBCodeGenerator::WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                                         const SymScalarList& inputs, const SymScalarList& intermediates,
                                         CodeWriter& writer)
{
    std::wstring header = L"Sub " + name + L"(";
    inputs.ForEach([&](const SymScalar& input) { header += L"ByVal " + NameText(input) + L" As Double , "; });
    const SymScalar* last = outputs.LastScalar();
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            header += L"ByRef " + OutputReferenceText(NameText(output)) + L" As Double " +
                      (&output == last ? L" )" : L" ,");
        });
    writer.AppendLine(header);
    WriteDeclarations(outputs, intermediates, writer);
}

std::wstring VBCodeGenerator::ProcedureCloseText() const
{
    return L"End Sub";
}

std::wstring VBCodeGenerator::OutputReferenceText(const std::wstring& output) const
{
    return output + L"_";
}

std::wstring VBCodeGenerator::DeclarationText(const std::wstring& local) const
{
    return L"Dim " + local + L" As Double";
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

std::wstring VBACodeGenerator::Atan2Call(const std::wstring& y, const std::wstring& x) const
{
    return VBAAngleText(y, x, PiText());
}

std::wstring VBACodeGenerator::PowerCall(const std::wstring& base, const std::wstring& exponent) const
{
    return L"(" + base + L")^(" + exponent + L")";
}

std::wstring VBACodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.VisualBasicName(1);
}

bool VBACodeGenerator::HasHyperbolic() const
{
    return false;
}

bool VBACodeGenerator::HasInverseSineCosine() const
{
    return false;
}
