#pragma once

#include "algebra/print/CodeGenerator.h"

// The shared behaviour of the generators for the outside algebra systems:
// expressions are printed by the node's operation of the system with the
// index-form flag 0 (subscripts folded into identifiers), and each
// intermediate variable is defined by its definition statement of the system.
class AlgebraSystemCodeGenerator : public CodeGenerator
{
public:
    using Definition = std::wstring (RVIntermediateVariable::*)() const;

    std::wstring FormatScalar(const SymScalar& scalar) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    std::wstring AssignmentText() const override;
    // The expression alone under an empty name, else its assignment.
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
    // A vector's procedure ends with the list of its two components.
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs,
                           CodeWriter& writer) override;

protected:
    AlgebraSystemCodeGenerator(CodeLanguage system, Definition definition, std::wstring assignment,
                               std::wstring statementEnd);

private:
    CodeLanguage system;
    Definition definition;
    std::wstring assignment;
    std::wstring statementEnd;
};

// The generator of Mathematica text.
class MathematicaCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MathematicaCodeGenerator();
};

// The generator of Maple text.
class MapleCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MapleCodeGenerator();
};

// The generator of MuPAD text.
class MupadCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MupadCodeGenerator();
};

// The generator of Derive text.
class DeriveCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    DeriveCodeGenerator();
};

// The generator of Maxima text.
class MaximaCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MaximaCodeGenerator();
};

// The generator of TI-Nspire text.
class NSpireCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    NSpireCodeGenerator();
};
