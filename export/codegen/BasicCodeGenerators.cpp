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
    return L"Math.Sign(" + operand + L")";
}

std::wstring VBCodeGenerator::PiecewiseText(const PiecewiseRValue& piecewise)
{
    return OpenArgumentList(piecewise) + std::wstring(PieceCount(piecewise), L')') + L")";
}

std::wstring VBCodeGenerator::OutputReferenceText(const std::wstring& output) const
{
    return output + L"_";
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

void VBCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast,
                                          bool outputsFollow)
{
    writer.text += L"ByVal " + NameText(variable) + L" As Double " + (isLast && !outputsFollow ? L" )" : L", ");
}

void VBCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    writer.text += L"ByRef " + OutputReferenceText(NameText(output)) + L" As Double " + (isLast ? L" )" : L" ,");
}

void VBCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.text += L"Sub " + name + L"(" + (noParameters ? L")" : L"");
}

void VBCodeGenerator::BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates,
                                CodeWriter& writer)
{
    writer.NewLine();
    WriteLocalDeclarations(outputs, writer);
    WriteLocalDeclarations(intermediates, writer);
}

void VBCodeGenerator::WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.text += L"Function " + name + L"(" + (noParameters ? L")" : L"");
}

void VBCodeGenerator::BeginFunctionBody(const SymScalarList& first, const SymScalarList& second,
                                        CodeWriter& writer)
{
    writer.text += L" As Double";
    BeginBody(first, second, writer);
}

void VBCodeGenerator::WriteAssignment(const std::wstring& left, const std::wstring& right, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + left + L" = " + right);
}

void VBCodeGenerator::BeginForLoop(const std::wstring& variable, const std::wstring& from, const std::wstring& to,
                                   const std::wstring& step, CodeWriter& writer)
{
    writer.AppendLine(L"For " + variable + L" = " + from + L" To " + to + L" Step " + step);
    ++writer.indentLevel;
}

void VBCodeGenerator::EndForLoop(const std::wstring& variable, CodeWriter& writer)
{
    if (writer.indentLevel > 0)
        --writer.indentLevel;
    writer.AppendLine(L"Next " + variable);
}

void VBCodeGenerator::WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                                  CodeWriter& writer)
{
    WriteDeclaration(name, writer);
    writer.AppendLine(StatementIndent + name + L" = " + value);
}

void VBCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"Dim " + name + L" As Double");
}

void VBCodeGenerator::WritePrototype(const std::wstring&, const std::wstring&) {}

void VBCodeGenerator::WriteReturnStatement(const std::wstring& name, const std::wstring& expression,
                                           CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + name + L" = " + expression);
    writer.AppendLine(L"End Function");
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

std::wstring VBACodeGenerator::SignText(const std::wstring& operand) const
{
    return L"Sgn(" + operand + L")";
}

bool VBACodeGenerator::HasHyperbolicFunctions() const
{
    return false;
}

bool VBACodeGenerator::HasInverseSineCosine() const
{
    return false;
}
