#include "export/codegen/AlgebraSystemCodeGenerators.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

namespace
{
bool IsIntermediate(const SymScalar& scalar)
{
    return scalar.Node()->TypeCode() == IntermediateVariableTypeCode;
}

const RVIntermediateVariable& AsIntermediate(const SymScalar& scalar)
{
    return static_cast<const RVIntermediateVariable&>(*scalar.Node());
}
} // namespace

// The shared part.

AlgebraSystemCodeGenerator::AlgebraSystemCodeGenerator(CodeLanguage system, Definition definition)
    : system(system), definition(definition)
{
}

std::wstring AlgebraSystemCodeGenerator::FormatScalar(const SymScalar& scalar)
{
    return (scalar.Node()->*AlgebraSystemPrinter(system))(1);
}

void AlgebraSystemCodeGenerator::WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                                                    const SymScalarList& inputs, const SymScalarList& intermediates,
                                                    CodeWriter& writer)
{
    WriteProcedureHeader(name, writer, inputs.Count() == 0);
    WriteParameterList(inputs, outputs, writer);
    BeginBody(outputs, intermediates, writer);
}

void AlgebraSystemCodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList&,
                                                    CodeWriter& writer)
{
    wroteInputs = inputs.Count() > 0;
    const SymScalar* last = inputs.LastScalar();
    inputs.ForEach([&](const SymScalar& input) { WriteInputParameter(*input.Node(), writer, &input == last, false); });
}

void AlgebraSystemCodeGenerator::BeginFunctionBody(const SymScalarList& first, const SymScalarList& second,
                                                   CodeWriter& writer)
{
    BeginBody(first, second, writer);
}

std::wstring AlgebraSystemCodeGenerator::IdentifierText(const RValue& node) const
{
    return (node.*AlgebraSystemPrinter(system))(0);
}

std::wstring AlgebraSystemCodeGenerator::IdentifierText(const SymScalar& scalar) const
{
    return IdentifierText(*scalar.Node());
}

std::wstring AlgebraSystemCodeGenerator::DefinitionText(const RVIntermediateVariable& variable) const
{
    return (variable.*definition)();
}

std::wstring AlgebraSystemCodeGenerator::VectorText(const SymScalar& x, const SymScalar& y) const
{
    return VectorListText(system, x, y, 0);
}

void AlgebraSystemCodeGenerator::WriteLocalStatement(const SymScalarList& list, CodeWriter& writer)
{
    const int32_t count = list.Count();
    if (count == 0)
        return;
    int32_t index = 0;
    list.ForEach(
        [&](const SymScalar& element)
        {
            const std::wstring name = IdentifierText(element);
            if (index == 0)
                writer.AppendLine(StatementIndent + L"local " + name + (count == 1 ? L";" : L","));
            else
            {
                // Each later separator opens the next line.
                writer.AppendLine(StatementIndent + name);
                writer.text += index + 1 < count ? L"," : L";";
            }
            ++index;
        });
}

void AlgebraSystemCodeGenerator::WriteProcHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.AppendLine((name.empty() ? L"proc(" : name + L" := proc(") + (noParameters ? L")" : L""));
}

void AlgebraSystemCodeGenerator::AppendInput(const RValue& variable, CodeWriter& writer, bool isLast,
                                            const wchar_t* lastEnd) const
{
    writer.text += IdentifierText(variable) + (isLast ? lastEnd : L", ");
}

void AlgebraSystemCodeGenerator::WriteLastLines(const std::wstring& statement, const std::wstring& closing,
                                                CodeWriter& writer) const
{
    writer.AppendLine(StatementIndent + statement);
    writer.AppendLine(closing);
}

// Maple.

MapleCodeGenerator::MapleCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Maple, &RVIntermediateVariable::PrintDefinitionMaple)
{
}

void MapleCodeGenerator::WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer)
{
    WriteLocalStatement(list, writer);
}

void MapleCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    WriteLastLines(WriteVariableNames(outputs) + L";", L"end;", writer);
}

void MapleCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + DefinitionText(variable) + L";");
}

void MapleCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    AppendInput(variable, writer, isLast, L" )");
}

void MapleCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    WriteProcHeader(name, writer, noParameters);
}

void MapleCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                 CodeWriter& writer)
{
    WriteLastLines(VectorText(x, y) + L";", L"end;", writer);
}

void MapleCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    WriteLastLines(IdentifierText(scalar) + L";", L"end;", writer);
}

// MuPAD.

MupadCodeGenerator::MupadCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::MuPAD, &RVIntermediateVariable::PrintDefinitionMuPAD)
{
}

void MupadCodeGenerator::WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer)
{
    WriteLocalStatement(list, writer);
}

void MupadCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    WriteLastLines(WriteVariableNames(outputs) + L";", L"end_proc;", writer);
}

void MupadCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + DefinitionText(variable) + L";");
}

void MupadCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    AppendInput(variable, writer, isLast, L" )");
}

void MupadCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    WriteProcHeader(name, writer, noParameters);
}

void MupadCodeGenerator::BeginBody(const SymScalarList&, const SymScalarList& intermediates, CodeWriter& writer)
{
    WriteLocalDeclarations(intermediates, writer);
    writer.AppendLine(L"begin ");
}

void MupadCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                 CodeWriter& writer)
{
    WriteLastLines(VectorText(x, y) + L";", L"end_proc;", writer);
}

void MupadCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    WriteLastLines(IdentifierText(scalar) + L";", L"end_proc;", writer);
}

// Derive.

DeriveCodeGenerator::DeriveCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Derive, &RVIntermediateVariable::PrintDefinitionDerive)
{
}

void DeriveCodeGenerator::WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer)
{
    const int32_t count = list.Count();
    int32_t index = 0;
    list.ForEach(
        [&](const SymScalar& element)
        {
            const std::wstring name = IdentifierText(element);
            const bool more = index + 1 < count;
            if (index == 0)
            {
                // The locals continue the parameter list: a separator only
                // when an input stands before them.
                writer.AppendLine(StatementIndent + (wroteInputs ? L", " : L"") + name + L" := 0" +
                                  (more ? L"," : L""));
            }
            else
            {
                writer.AppendLine(L" " + name + L" := 0");
                if (more)
                    writer.text += L",";
            }
            ++index;
        });
}

void DeriveCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"RETURN " + WriteVariableNames(outputs) + L")");
}

void DeriveCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + DefinitionText(variable) + L", ");
}

void DeriveCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    AppendInput(variable, writer, isLast, L"");
}

void DeriveCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool)
{
    writer.AppendLine(name.empty() ? L"Func(" : name + L"(");
}

void DeriveCodeGenerator::BeginBody(const SymScalarList&, const SymScalarList& intermediates, CodeWriter& writer)
{
    WriteLocalDeclarations(intermediates, writer);
    writer.text += L") := Prog(" + StatementIndent;
}

void DeriveCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                  CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"RETURN " + VectorText(x, y) + L")");
}

void DeriveCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"RETURN " + IdentifierText(scalar) + L")");
}

// Maxima.

MaximaCodeGenerator::MaximaCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Maxima, &RVIntermediateVariable::PrintDefinitionMaxima)
{
}

void MaximaCodeGenerator::WriteLocalDeclarations(const SymScalarList&, CodeWriter&) {}

void MaximaCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    WriteLastLines(WriteVariableNames(outputs), L")", writer);
}

void MaximaCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + DefinitionText(variable) + L",");
}

void MaximaCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    AppendInput(variable, writer, isLast, L" ) := ( ");
}

void MaximaCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.AppendLine((name.empty() ? L"proc(" : name + L"(") + (noParameters ? L") := (" : L""));
}

void MaximaCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                  CodeWriter& writer)
{
    WriteLastLines(VectorText(x, y), L")", writer);
}

void MaximaCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    WriteLastLines(IdentifierText(scalar), L")", writer);
}

// TI-Nspire.

NSpireCodeGenerator::NSpireCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::NSpire, &RVIntermediateVariable::PrintDefinitionTINspire)
{
}

void NSpireCodeGenerator::WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer)
{
    if (list.Count() == 0)
        return;
    std::wstring names;
    std::wstring zeros;
    list.ForEach(
        [&](const SymScalar& element)
        {
            const std::wstring name = IdentifierText(element);
            names += (names.empty() ? L"" : L",") + name;
            zeros += (zeros.empty() ? L"" : L"\r\n:") + name + L" := 0";
        });
    writer.AppendLine(L":Local " + names);
    writer.AppendLine(L":" + zeros);
}

void NSpireCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    writer.AppendLine(L":" + WriteVariableNames(outputs) + L";");
    writer.text += L":EndPrgm";
}

void NSpireCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(L":" + DefinitionText(variable) + L" ");
}

void NSpireCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    AppendInput(variable, writer, isLast, L"");
}

void NSpireCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool)
{
    writer.text += name.empty() ? L"define function(" : L"define " + name + L"(";
}

void NSpireCodeGenerator::BeginBody(const SymScalarList&, const SymScalarList& intermediates, CodeWriter& writer)
{
    writer.text += L") = Prgm";
    writer.NewLine();
    WriteLocalDeclarations(intermediates, writer);
}

void NSpireCodeGenerator::BeginFunctionBody(const SymScalarList&, const SymScalarList& second, CodeWriter& writer)
{
    writer.text += L") = Func";
    writer.NewLine();
    WriteLocalDeclarations(second, writer);
}

void NSpireCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                  CodeWriter& writer)
{
    writer.AppendLine(L":RETURN " + VectorText(x, y));
    writer.text += L":EndFunc";
}

void NSpireCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    writer.AppendLine(L":RETURN " + IdentifierText(scalar));
    writer.text += L":EndFunc";
}

// Mathematica.

MathematicaCodeGenerator::MathematicaCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Mathematica, &RVIntermediateVariable::PrintDefinitionMathematica),
      closingIndent(StatementIndent)
{
}

void MathematicaCodeGenerator::WriteParameterList(const SymScalarList&, const SymScalarList&, CodeWriter&) {}

void MathematicaCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs,
                                                 CodeWriter& writer)
{
    WriteLastLines(WriteVariableNames(outputs), closingIndent + L"]", writer);
}

void MathematicaCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + DefinitionText(variable) + L";");
}

void MathematicaCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool)
{
    writer.text += IdentifierText(variable) + L"_" + (isLast ? L"]:=" : L", ");
}

void MathematicaCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer,
                                                    bool noParameters)
{
    if (!name.empty())
        writer.AppendLine(name + L"[" + (noParameters ? L"]:=" : L""));
}

void MathematicaCodeGenerator::BeginBody(const SymScalarList&, const SymScalarList& intermediates,
                                         CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"Module[ {");
    if (intermediates.Count() == 0)
        writer.text += ItemEnd(true);
    const SymScalar* last = intermediates.LastScalar();
    intermediates.ForEach([&](const SymScalar& local) { WriteLocalName(*local.Node(), writer, &local == last); });
}

void MathematicaCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                                       CodeWriter& writer)
{
    WriteLastLines(VectorText(x, y), closingIndent + L"]", writer);
}

void MathematicaCodeGenerator::WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer)
{
    WriteLastLines(IdentifierText(scalar), closingIndent + L"]", writer);
}

wchar_t MathematicaCodeGenerator::ListOpenChar() const
{
    return L'{';
}

wchar_t MathematicaCodeGenerator::ListCloseChar() const
{
    return L'}';
}

std::wstring MathematicaCodeGenerator::CallCloseText() const
{
    return L"},";
}

void MathematicaCodeGenerator::WriteLocalName(const RValue& variable, CodeWriter& writer, bool isLast)
{
    writer.text += IdentifierText(variable) + ItemEnd(isLast);
}

std::wstring MathematicaCodeGenerator::ItemEnd(bool isLast)
{
    return isLast ? L"}," : L", ";
}

// The notebook's dynamic module.

void MathematicaDynamicModuleCodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList&,
                                                               CodeWriter& writer)
{
    inputs.ForEach([&](const SymScalar& input) { WriteLocalName(*input.Node(), writer, false); });
}

void MathematicaDynamicModuleCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs,
                                                              CodeWriter& writer)
{
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            if (IsIntermediate(output))
                WriteStatement(AsIntermediate(output), writer);
        });
}

void MathematicaDynamicModuleCodeGenerator::WriteStatement(const RVIntermediateVariable& variable,
                                                           CodeWriter& writer)
{
    // The right side is wrapped so that the notebook recomputes it whenever
    // an input changes.
    const std::wstring statement = DefinitionText(variable);
    const size_t split = statement.find(L'=') + 1;
    writer.AppendLine(StatementIndent + statement.substr(0, split) + L"Dynamic@" + statement.substr(split) + L";");
}

void MathematicaDynamicModuleCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer,
                                                                 bool isLast)
{
    writer.text += IdentifierText(output) + ItemEnd(isLast);
}

void MathematicaDynamicModuleCodeGenerator::BeginBody(const SymScalarList& outputs,
                                                      const SymScalarList& intermediates, CodeWriter& writer)
{
    intermediates.ForEach([&](const SymScalar& local) { WriteOutputParameter(*local.Node(), writer, false); });
    if (outputs.Count() == 0)
        writer.text += ItemEnd(true);
    const SymScalar* last = outputs.LastScalar();
    outputs.ForEach([&](const SymScalar& output) { WriteOutputParameter(*output.Node(), writer, &output == last); });
}

void MathematicaDynamicModuleCodeGenerator::WriteLocalName(const RValue& variable, CodeWriter& writer, bool isLast)
{
    writer.text += IdentifierText(variable) + L"=" + MathematicaNumberText(variable.Evaluate()) + ItemEnd(isLast);
}

std::wstring MathematicaNumberText(const ZRReal& value)
{
    switch (value.GetKind())
    {
    case ZRReal::PlusInfinity:
        return L"Infinity";
    case ZRReal::MinusInfinity:
        return L"-Infinity";
    case ZRReal::Indeterminate:
        return L"Indeterminate";
    default:
        break;
    }
    // C's exponent would read as a product with the symbol e: Mathematica
    // writes it "*^".
    std::wstring text = value.AsString(15);
    const size_t exponent = text.find(L'e');
    if (exponent != std::wstring::npos)
    {
        const bool plus = exponent + 1 < text.size() && text[exponent + 1] == L'+';
        text.replace(exponent, plus ? 2 : 1, L"*^");
    }
    return text;
}
