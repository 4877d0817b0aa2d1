#include "export/codegen/AlgebraSystemCodeGenerators.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <utility>

AlgebraSystemCodeGenerator::AlgebraSystemCodeGenerator(CodeLanguage system, Definition definition,
                                                       std::wstring assignment, std::wstring statementEnd)
    : system(system), definition(definition), assignment(std::move(assignment)),
      statementEnd(std::move(statementEnd))
{
}

std::wstring AlgebraSystemCodeGenerator::FormatScalar(const SymScalar& scalar)
{
    return (scalar.Node()->*AlgebraSystemPrinter(system))(0);
}

void AlgebraSystemCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine((variable.*definition)() + statementEnd);
}

std::wstring AlgebraSystemCodeGenerator::AssignmentText() const
{
    return assignment;
}

void AlgebraSystemCodeGenerator::WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer)
{
    if (name.empty())
        writer.AppendLine(FormatScalar(scalar));
    else
        writer.AppendLine(name + assignment + FormatScalar(scalar) + statementEnd);
}

void AlgebraSystemCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs,
                                                   CodeWriter& writer)
{
    writer.AppendLine(VectorListText(system, *outputs.FirstScalar(), *outputs.Second(), 0) + statementEnd);
}

MathematicaCodeGenerator::MathematicaCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Mathematica,
                                 &RVIntermediateVariable::PrintDefinitionMathematica, L" = ", L";")
{
}

MapleCodeGenerator::MapleCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Maple, &RVIntermediateVariable::PrintDefinitionMaple, L" := ",
                                 L";")
{
}

MupadCodeGenerator::MupadCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::MuPAD, &RVIntermediateVariable::PrintDefinitionMuPAD, L" := ",
                                 L";")
{
}

DeriveCodeGenerator::DeriveCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Derive, &RVIntermediateVariable::PrintDefinitionDerive,
                                 L" := ", L"")
{
}

MaximaCodeGenerator::MaximaCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::Maxima, &RVIntermediateVariable::PrintDefinitionMaxima, L" : ",
                                 L";")
{
}

NSpireCodeGenerator::NSpireCodeGenerator()
    : AlgebraSystemCodeGenerator(CodeLanguage::NSpire, &RVIntermediateVariable::PrintDefinitionTINspire,
                                 L" := ", L"")
{
}
