#pragma once

#include "algebra/print/CodeGenerator.h"

class ZRReal;

// What the generators for the outside algebra systems share: a value printed
// for a reader uses the system's display form (subscripts as subscripts),
// while every piece of a procedure uses the identifier form, in which a
// subscripted name is one identifier that the system can bind. The systems'
// own printers spell powers, functions and constants; none of the C-family
// vocabulary is consulted.
class AlgebraSystemCodeGenerator : public CodeGenerator
{
public:
    // The display form.
    std::wstring FormatScalar(const SymScalar& scalar) override;
    // A procedure without inputs gets the header of a function without
    // inputs, outputs or not: otherwise nothing would close its parameter
    // list.
    void WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs, const SymScalarList& inputs,
                            const SymScalarList& intermediates, CodeWriter& writer) override;
    // WriteInputParameter of each input; outputs are never parameters.
    void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                            CodeWriter& writer) override;
    // BeginBody: a function's result is no local of its own.
    void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer) override;

protected:
    using Definition = std::wstring (RVIntermediateVariable::*)() const;

    AlgebraSystemCodeGenerator(CodeLanguage system, Definition definition);

    // The identifier form of the node or scalar.
    std::wstring IdentifierText(const RValue& node) const;
    std::wstring IdentifierText(const SymScalar& scalar) const;
    // name, the system's assignment operator and the definition.
    std::wstring DefinitionText(const RVIntermediateVariable& variable) const;
    // The list of the vector (x, y) in identifier form.
    std::wstring VectorText(const SymScalar& x, const SymScalar& y) const;
    // Maple's and MuPAD's "local" statement: the first name after "local",
    // each later one on a line of its own with its separator in front.
    void WriteLocalStatement(const SymScalarList& list, CodeWriter& writer);
    // Maple's and MuPAD's header: "proc(", or name + " := proc(", closed at
    // once when there are no parameters.
    void WriteProcHeader(const std::wstring& name, CodeWriter& writer, bool noParameters);
    // Appends the input's name and ", ", or lastEnd after the last input.
    void AppendInput(const RValue& variable, CodeWriter& writer, bool isLast, const wchar_t* lastEnd) const;
    // The statement line of the text, then the line that closes the
    // procedure.
    void WriteLastLines(const std::wstring& statement, const std::wstring& closing, CodeWriter& writer) const;

    // Whether the parameter list written last held an input.
    bool wroteInputs = false;

private:
    CodeLanguage system;
    Definition definition;
};

// Maple: "proc(" x, y ")" with a "local" statement, ":=" statements and
// "end;".
class MapleCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MapleCodeGenerator();

    void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
};

// MuPAD: Maple's procedure with "begin" after the locals and "end_proc;".
class MupadCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MupadCodeGenerator();

    void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // The locals, then the line "begin ".
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
};

// Derive: "Func(" with the locals as further parameters set to 0, then
// ") := Prog(" with statements separated by ", " and "RETURN".
class DeriveCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    DeriveCodeGenerator();

    void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // The locals, then ") := Prog(".
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
};

// Maxima: a function definition "proc(x, y ) := ( ... )" whose body is a
// sequence of assignments separated by "," ending in the value; Maxima
// needs no declarations.
class MaximaCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MaximaCodeGenerator();

    void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
};

// TI-Nspire: "define function(" ... ") = Func" with ":"-prefixed lines and
// ":EndFunc", or ") = Prgm" ... ":EndPrgm" for a vector.
class NSpireCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    NSpireCodeGenerator();

    void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
};

// Mathematica: a Module whose locals are the intermediate variables.
class MathematicaCodeGenerator : public AlgebraSystemCodeGenerator
{
public:
    MathematicaCodeGenerator();

    // Parameters are never listed.
    void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                            CodeWriter& writer) override;
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    // name + "_", then ", " or, for the last, "]:=".
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // "Module[ {" and WriteLocalName of each intermediate; the list is
    // closed even when it is empty.
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
    wchar_t ListOpenChar() const override;
    wchar_t ListCloseChar() const override;
    std::wstring CallCloseText() const override;

    // The operation Mathematica adds: one item of a variable list, followed
    // by ", " or, for the last, by "},".
    virtual void WriteLocalName(const RValue& variable, CodeWriter& writer, bool isLast);

    // Written in front of the "]" that closes the Module.
    std::wstring closingIndent;

protected:
    // ", " or "}," after an item of a variable list.
    static std::wstring ItemEnd(bool isLast);
};

// The pieces of a notebook's DynamicModule: its variable list (inputs with
// their values, intermediates, outputs), appended without line ends, and the
// assignments of the intermediates and outputs, each recomputed dynamically.
class MathematicaDynamicModuleCodeGenerator : public MathematicaCodeGenerator
{
public:
    MathematicaDynamicModuleCodeGenerator() = default;

    // WriteLocalName of each input.
    void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                            CodeWriter& writer) override;
    // The statement of each output that is an intermediate variable.
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    // name + " =Dynamic@ " + definition + ";".
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    // The intermediates, then the outputs; the list is closed even without
    // outputs, so that the module's variable list always ends.
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    // name + "=" + its current value.
    void WriteLocalName(const RValue& variable, CodeWriter& writer, bool isLast) override;
};

// A number as a Mathematica value with 15 significant digits: "0.0" below
// the zero threshold, an exponent written "*^", and Infinity, -Infinity or
// Indeterminate where the extended real is not finite.
std::wstring MathematicaNumberText(const ZRReal& value);
