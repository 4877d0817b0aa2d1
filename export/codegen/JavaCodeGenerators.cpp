#include "export/codegen/JavaCodeGenerators.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

namespace
{
const wchar_t* ParameterEnd(bool isLast, bool outputsFollow)
{
    return isLast && !outputsFollow ? L" )" : L" ,";
}

std::wstring WithClose(const std::wstring& header, bool noParameters)
{
    return noParameters ? header + L")" : header;
}
} // namespace

JavaCodeGenerator::JavaCodeGenerator(bool appletMode) : appletMode(appletMode) {}

int JavaCodeGenerator::WriteVectorProcedure(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                            CodeWriter& writer)
{
    parameterIndent = L"     ";
    SymScalarList outputs;
    outputs.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_x", x)));
    outputs.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_y", y)));
    SymScalarList inputs;
    SymScalarList intermediates;
    const int result = CollectVariables(outputs, inputs, intermediates);
    WriteArrayProcedureHead(name, name + L"_v", outputs, inputs, intermediates, writer);
    WriteStatements(intermediates, writer);
    WriteStatements(outputs, writer);
    WriteArrayStores(name, outputs, writer);
    return result;
}

void JavaCodeGenerator::WriteArrayStores(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + name + L"_v[0] = " + NameText(*outputs.FirstScalar()->Node()) + L";");
    writer.AppendLine(StatementIndent + name + L"_v[1] = " + NameText(*outputs.Second()->Node()) + L";");
    writer.AppendLine(L"}");
}

void JavaCodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                           CodeWriter& writer)
{
    // The applet's recalculation reads the inputs from its fields; the
    // helpers it calls still take theirs.
    if (appletMode && !inHelperFunction)
    {
        writer.text += L")";
        return;
    }
    CCodeGenerator::WriteParameterList(inputs, outputs, writer);
}

void JavaCodeGenerator::WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs,
                                          CodeWriter& writer)
{
    if (appletMode)
    {
        // The applet writer declares the outputs; the procedure assigns them
        // after all intermediates.
        outputs.ForEach(
            [&](const SymScalar& output)
            {
                if (output.Node()->TypeCode() == IntermediateVariableTypeCode)
                    WriteStatement(static_cast<const RVIntermediateVariable&>(*output.Node()), writer);
            });
        writer.AppendLine(L"}");
        return;
    }
    CCodeGenerator::WriteProcedureEnd(name, outputs, writer);
}

void JavaCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    CCodeGenerator::WriteProcedureHeader(name, writer, noParameters && !ParameterListCloses());
}

void JavaCodeGenerator::WriteArrayParameter(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(parameterIndent + L"double[] " + name + L" )");
}

void JavaCodeGenerator::BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates,
                                  CodeWriter& writer)
{
    // The applet writers declare the outputs themselves.
    if (appletMode)
    {
        writer.AppendLine(L"{");
        WriteLocalDeclarations(intermediates, writer);
        return;
    }
    CCodeGenerator::BeginBody(outputs, intermediates, writer);
}

void JavaCodeGenerator::WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool)
{
    writer.AppendLine(L"void " + name + L"(");
}

void JavaCodeGenerator::BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                                CodeWriter& writer)
{
    BeginFunctionBody(first, second, writer);
}

void JavaCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"return " + JavaCodeGenerator().WriteVectorCode(std::wstring(), x, y) +
                      L";");
    writer.AppendLine(L"}");
}

std::wstring JavaCodeGenerator::PiText() const
{
    return L"Math.PI";
}

std::wstring JavaCodeGenerator::Atan2Text() const
{
    return L"Math.atan2";
}

std::wstring JavaCodeGenerator::PowerText() const
{
    return appletMode ? L"safePow" : L"Math.pow";
}

std::wstring JavaCodeGenerator::AbsText() const
{
    return L"Math.abs";
}

std::wstring JavaCodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.JavaScriptName();
}

bool JavaCodeGenerator::HasHyperbolicFunctions() const
{
    return false;
}

void JavaCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"double " + name + L" = 0;");
}

void JavaCodeGenerator::WritePrototype(const std::wstring&, const std::wstring&) {}

// JavaScript.

JavaScriptCodeGenerator::JavaScriptCodeGenerator(bool appletMode) : JavaCodeGenerator(appletMode) {}

void JavaScriptCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast,
                                                  bool outputsFollow)
{
    writer.AppendLine(parameterIndent + NameText(variable) + ParameterEnd(isLast, outputsFollow));
}

void JavaScriptCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    WriteInputParameter(output, writer, isLast, false);
}

void JavaScriptCodeGenerator::WriteArrayParameter(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(parameterIndent + name + L" )");
}

void JavaScriptCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer,
                                                   bool noParameters)
{
    writer.AppendLine(WithClose(L"function " + name + L"(", noParameters && !ParameterListCloses()));
}

void JavaScriptCodeGenerator::WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    WriteProcedureHeader(name, writer, noParameters);
}

void JavaScriptCodeGenerator::WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool)
{
    writer.AppendLine(L"function " + name + L"(");
}

void JavaScriptCodeGenerator::WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                                          CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"var " + name + L" = " + value + L";");
}

void JavaScriptCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"var " + name + L" = 0;");
}

// ActionScript.

void ActionScriptCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast,
                                                    bool outputsFollow)
{
    writer.AppendLine(parameterIndent + NameText(variable) + L":Number" + ParameterEnd(isLast, outputsFollow));
}

void ActionScriptCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    WriteInputParameter(output, writer, isLast, false);
}

void ActionScriptCodeGenerator::WriteArrayParameter(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(parameterIndent + name + L":Array)");
}

void ActionScriptCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer,
                                                     bool noParameters)
{
    writer.AppendLine(WithClose(L"public function " + name + L"(", noParameters));
}

void ActionScriptCodeGenerator::BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates,
                                          CodeWriter& writer)
{
    writer.AppendLine(L":void");
    JavaCodeGenerator::BeginBody(outputs, intermediates, writer);
}

void ActionScriptCodeGenerator::WriteFunctionHeader(const std::wstring& name, CodeWriter& writer,
                                                    bool noParameters)
{
    WriteProcedureHeader(name, writer, noParameters);
}

void ActionScriptCodeGenerator::BeginFunctionBody(const SymScalarList& first, const SymScalarList& second,
                                                  CodeWriter& writer)
{
    writer.AppendLine(L"    :Number");
    CCodeGenerator::BeginFunctionBody(first, second, writer);
}

void ActionScriptCodeGenerator::WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool)
{
    writer.AppendLine(L"public function " + name + L"(");
}

void ActionScriptCodeGenerator::BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                                        CodeWriter& writer)
{
    BeginBody(first, second, writer);
}

void ActionScriptCodeGenerator::WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                                            CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"var " + name + L":Number = " + value + L";");
}

void ActionScriptCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"var " + name + L":Number;");
}

// Applets.

void WriteClosingParenthesisLine(CodeWriter& writer)
{
    writer.AppendLine(L")");
}

JavaAppletCodeGenerator::JavaAppletCodeGenerator() : JavaCodeGenerator(true) {}

void JavaAppletCodeGenerator::WriteClosingParenthesis(const SymScalarList&, CodeWriter& writer, bool)
{
    WriteClosingParenthesisLine(writer);
}

JavaScriptAppletCodeGenerator::JavaScriptAppletCodeGenerator() : JavaScriptCodeGenerator(true) {}

void JavaScriptAppletCodeGenerator::WriteClosingParenthesis(const SymScalarList&, CodeWriter& writer, bool)
{
    WriteClosingParenthesisLine(writer);
}
