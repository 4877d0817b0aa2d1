#pragma once

#include "algebra/scalar/SymScalarList.h"

#include <cstdint>
#include <memory>
#include <string>

class PiecewiseRValue;
class RValue;
class RVIntermediateVariable;
class SymScalar;
class UnaryRValue;
class ZRName;

// The accumulator of generated text: an indent unit, an indent level and the
// text written so far. Lines end with a single line feed.
class CodeWriter
{
public:
    // Four blanks, level 0, no text.
    CodeWriter();

    // The unit repeated level times, the line and a line feed.
    void AppendLine(const std::wstring& line);
    // A line feed alone.
    void NewLine();
    // The other writer's text goes in front of this one's.
    void Prepend(const CodeWriter& other);

    std::wstring indentUnit;
    int32_t indentLevel;
    std::wstring text;
};

// The languages and algebra systems for which code is generated.
enum class CodeLanguage : int32_t
{
    C,
    Cpp,
    CSharp,
    Java,
    JavaScript,
    ActionScript,
    JavaApplet,
    JavaScriptApplet,
    VisualBasic,
    VBA,
    Mathematica,
    Maple,
    MuPAD,
    Derive,
    Maxima,
    NSpire
};

// Four blanks: the start of the generators' statement, declaration and
// return lines.
extern const std::wstring StatementIndent;

// The base of the per-language code generators.
//
// A generator turns a symbolic scalar, or the two components of a vector,
// into source text: the bare expression when no intermediate variable is
// involved, else a function or procedure framed in a fixed order (header,
// parameters, local declarations, statements, close) with the helper
// functions it calls and their prototypes in front. Expressions print
// themselves through the generator (RValue::PrintCGenerated), which supplies
// the language's vocabulary; the defaults below are those of C. Derived
// generators change only pieces of text.
//
// The concrete generators belong to the export library, which the engine
// must not depend on: that library registers a maker per language at
// start-up, and the engine's scalars build their generators through Create.
// Generators are short-lived: built for one conversion and destroyed after it.
class CodeGenerator
{
public:
    using Maker = std::unique_ptr<CodeGenerator> (*)();

    virtual ~CodeGenerator();
    CodeGenerator(const CodeGenerator&) = delete;
    CodeGenerator& operator=(const CodeGenerator&) = delete;

    // Enters the maker of a language's generator (replacing an earlier one;
    // a null maker removes it). Registration may happen on any thread; it is
    // meant for start-up.
    static void Register(CodeLanguage language, Maker maker);
    // A new generator of the language, or null when none is registered.
    static std::unique_ptr<CodeGenerator> Create(CodeLanguage language);

    // The whole text of a scalar: prototypes, helper definitions, then the
    // function named name when the scalar holds an intermediate variable,
    // else the bare expression without a line end.
    std::wstring WriteScalarCode(const std::wstring& name, const SymScalar& scalar);
    // The whole text of the vector (x, y): prototypes, helper definitions,
    // then the procedure when either component holds an intermediate
    // variable, else the two component statements.
    std::wstring WriteVectorCode(const std::wstring& name, const SymScalar& x, const SymScalar& y);

    // The framed function of one scalar whose inputs are collected into the
    // list given (which stays filled for the caller). Answers 0.
    int WriteFunctionOfScalar(const std::wstring& name, const SymScalar& scalar, SymScalarList& inputs,
                              CodeWriter& writer);
    // The function of the scalar with the one parameter; every other variable
    // becomes a local holding its current value. Answers 0.
    int WriteFunctionOfParameter(const std::wstring& name, const SymScalar& scalar, const SymScalar& parameter,
                                 CodeWriter& writer);
    // The applets' recalculation procedure of several outputs; the helper
    // definitions go in front of it. Answers 0.
    int WriteOutputsProcedure(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer);
    // Sorts what the outputs reach into inputs (plain variables, each once,
    // in canonical order) and intermediates (each once, after those its
    // definition uses), leaving out the outputs themselves. Only appends.
    // Answers 0.
    int CollectVariables(const SymScalarList& outputs, SymScalarList& inputs, SymScalarList& intermediates);
    // "F__f" + the count of names made so far.
    std::wstring NewHelperFunctionName();
    // WriteInputParameter of each input, outputs always following.
    void WriteArrayProcedureInputs(const SymScalarList& inputs, CodeWriter& writer);
    // A function of that name is recorded as defined or provided.
    bool HasUserFunction(const ZRName& name) const;
    // Records the function of the application, once per name, so that it is
    // never written as a helper.
    void AddUserFunction(const SymScalar& application);

    // The virtual operations, in their order.
    // ListOpenChar, the elements' plain texts separated by ", ", ListCloseChar.
    virtual std::wstring WriteVariableNames(const SymScalarList& list);
    // The procedure with the outputs name_x and name_y. Answers 0.
    virtual int WriteVectorProcedure(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                     CodeWriter& writer);
    // The value-returning function of the scalar. Answers 0.
    virtual int WriteScalarFunction(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer);
    // The statements name_x = x and name_y = y alone.
    virtual void SplitVectorComponents(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                       CodeWriter& writer);
    virtual void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                    CodeWriter& writer);
    // The declaration of each intermediate or plain variable of the list.
    virtual void WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer);
    virtual void WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                                    const SymScalarList& inputs, const SymScalarList& intermediates,
                                    CodeWriter& writer);
    virtual void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer);
    // WriteStatement of each element, in order.
    virtual void WriteStatements(const SymScalarList& list, CodeWriter& writer);
    // The statement that assigns the variable its definition.
    virtual void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) = 0;
    // The scalar's expression in the language; the base writes the plain
    // text with 15 significant digits.
    virtual std::wstring FormatScalar(const SymScalar& scalar);
    virtual void WriteVariableDeclaration(const RValue& variable, CodeWriter& writer);
    virtual void WriteIntermediateDeclaration(const RVIntermediateVariable& variable, CodeWriter& writer);
    virtual void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast,
                                     bool outputsFollow);
    virtual void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast);
    virtual void WriteArrayParameter(const std::wstring& name, CodeWriter& writer);
    virtual void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters);
    // The declarations of the intermediates.
    virtual void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer);
    virtual void WriteArrayProcedureHead(const std::wstring& name, const std::wstring& arrayName,
                                         const SymScalarList& firstDeclarations, const SymScalarList& inputs,
                                         const SymScalarList& secondDeclarations, CodeWriter& writer);
    virtual void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters);
    virtual void WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters);
    virtual void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer);
    virtual void BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                         CodeWriter& writer);
    virtual void WriteFunctionHead(const std::wstring& name, const SymScalarList& outputs,
                                   const SymScalarList& inputs, const SymScalarList& intermediates,
                                   CodeWriter& writer);
    virtual void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                         CodeWriter& writer);
    virtual void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer);

    // The vocabulary that expressions ask for while they print.
    virtual wchar_t ListOpenChar() const;
    virtual wchar_t ListCloseChar() const;
    virtual std::wstring CallCloseText() const;
    virtual std::wstring AssignmentText() const;
    virtual std::wstring PiText() const;
    virtual std::wstring OrText() const;
    virtual std::wstring AndText() const;
    virtual std::wstring NotText() const;
    virtual std::wstring Atan2Text() const;
    virtual std::wstring PowerText() const;
    virtual std::wstring AbsText() const;
    // The opening of one piece of a piecewise chain: condition, value, and
    // what separates them from the rest of the chain.
    virtual std::wstring ConditionalText(const std::wstring& condition, const std::wstring& value) const;
    // The elementary function's name in the language.
    virtual std::wstring FunctionNameText(const UnaryRValue& function) const;
    // whenZero when |tested| < 1e-7, otherwise otherwise; bracketed as a
    // whole so that it stands anywhere in an expression.
    virtual std::wstring NearZeroTestText(const std::wstring& tested, const std::wstring& whenZero,
                                          const std::wstring& otherwise) const;
    virtual bool HasInverseHyperbolicFunctions() const;
    virtual bool HasHyperbolicFunctions() const;
    virtual bool HasInverseSineCosine() const;
    virtual std::wstring SignText(const std::wstring& operand) const;
    // The texts that stand for the value of an unevaluated sum, a definite
    // integral and a function application: the plain text with 4 digits.
    virtual std::wstring SumText(const RValue& sum);
    virtual std::wstring IntegralText(const RValue& integral);
    virtual std::wstring FunctionApplicationText(const RValue& application);
    // The angle of the point (x, y) given as the texts of y and x.
    virtual std::wstring Atan2CallText(const std::wstring& y, const std::wstring& x) const;
    virtual std::wstring PowerCallText(const std::wstring& base, const std::wstring& exponent) const;
    // "(" + the elements through this generator + "0" when the last element
    // is a piece + ")".
    virtual std::wstring PiecewiseText(const PiecewiseRValue& piecewise);

    // left + operator word + right, no blanks added.
    std::wstring OrExpression(const std::wstring& left, const std::wstring& right) const;
    std::wstring AndExpression(const std::wstring& left, const std::wstring& right) const;
    std::wstring NotExpression(const std::wstring& operand) const;

    // Written in front of every parameter line.
    std::wstring parameterIndent;
    // Applications of the functions defined in the output or provided by the
    // surrounding program.
    SymScalarList userFunctions;
    // The definitions of the helper functions; put in front of the main text.
    CodeWriter helperWriter;
    // The prototype lines; put in front of the helper definitions.
    CodeWriter prototypeWriter;
    // How many helper names were made.
    int32_t helperCount;

protected:
    CodeGenerator();

    // The head, the locals (declared with their current values), the
    // statements of the intermediates and the return of the scalar.
    void WriteFunction(const std::wstring& name, const SymScalar& scalar, const SymScalarList& outputs,
                       const SymScalarList& parameters, const SymScalarList& locals,
                       const SymScalarList& intermediates, CodeWriter& writer);
    // PiecewiseText without its final ")".
    std::wstring OpenArgumentList(const PiecewiseRValue& piecewise);
};

// How an algebra system prints a node, given the index-form flag.
using AlgebraSystemPrint = std::wstring (RValue::*)(int) const;

// The node's print operation of the algebra system; null for a programming
// language.
AlgebraSystemPrint AlgebraSystemPrinter(CodeLanguage system);

// The inline list of the vector (x, y) in the algebra system: "{x,y}" in
// Mathematica, "[x,y]" in the others, each component printed with the flag.
std::wstring VectorListText(CodeLanguage system, const SymScalar& x, const SymScalar& y, int indexForm);

// The vector (x, y) for the algebra system: its inline list with the
// system's subscripts, unless a component holds intermediate variables and
// the system's generator is registered: then the generator's procedure.
std::wstring VectorAlgebraSystemText(CodeLanguage system, const SymScalar& x, const SymScalar& y);

// The language's generator's code for the vector (x, y) under the name
// (CodeGenerator::WriteVectorCode); empty while no generator is registered.
std::wstring VectorProgramText(CodeLanguage language, const std::wstring& name, const SymScalar& x,
                               const SymScalar& y);
