#pragma once

#include "algebra/print/CodeGenerator.h"

class SymFunction;

// The code generator of C. A scalar with intermediate variables becomes a
// function returning double, a vector with them a procedure with two output
// parameters; sums, integrals and applications of user functions become
// helper functions written in front of the main text, with prototypes in
// front of those so that every helper may call every other.
class CCodeGenerator : public CodeGenerator
{
public:
    CCodeGenerator() = default;

    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    // name=definition; both printed through this generator.
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    // The node printed through this generator.
    std::wstring FormatScalar(const SymScalar& scalar) override;
    // A local initialised with the variable's current value (8 digits).
    void WriteVariableDeclaration(const RValue& variable, CodeWriter& writer) override;
    void WriteIntermediateDeclaration(const RVIntermediateVariable& variable, CodeWriter& writer) override;
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // "{", then the declarations of the outputs and the intermediates.
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override;
    // C's abs takes an integer: the absolute value of a double is fabs.
    std::wstring AbsText() const override;
    // The call of the helper function that adds up the term.
    std::wstring SumText(const RValue& sum) override;
    // The call of the helper function that integrates by Simpson's rule.
    std::wstring IntegralText(const RValue& integral) override;
    // The call of the user function, written as a helper once.
    std::wstring FunctionApplicationText(const RValue& application) override;

    // The operations C adds, in their order.
    // How a procedure stores an output for its caller: "*" + name + "_".
    virtual std::wstring OutputReferenceText(const std::wstring& name) const;
    virtual void WriteAssignment(const std::wstring& left, const std::wstring& right, CodeWriter& writer);
    // name + "(" + the arguments through this generator + ")".
    virtual std::wstring CallText(const std::wstring& name, const SymScalarList& arguments);
    virtual void BeginForLoop(const std::wstring& variable, const std::wstring& from, const std::wstring& to,
                              const std::wstring& step, CodeWriter& writer);
    virtual void EndForLoop(const std::wstring& variable, CodeWriter& writer);
    virtual void WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                             CodeWriter& writer);
    virtual void WriteDeclaration(const std::wstring& name, CodeWriter& writer);
    // "double " + name + "(" + parameters + ");" among the prototypes.
    virtual void WritePrototype(const std::wstring& name, const std::wstring& parameters);
    virtual void WriteReturnStatement(const std::wstring& name, const std::wstring& expression,
                                      CodeWriter& writer);

    // The line among the prototypes, then an empty line.
    void AppendPrototype(const std::wstring& line);
    // Writes the function (its body, or the central difference of a
    // derivative) in front of the helpers unless it is recorded already or
    // has no body; answers whether it wrote it.
    bool WriteUserFunction(const SymFunction& function);
    // The differentiated function, then the derivative's central difference.
    bool WriteDerivativeFunction(const SymFunction& derivative, CodeWriter& writer);
    void WriteCentralDifferenceFunction(const std::wstring& name, const std::wstring& functionName,
                                        const std::wstring& parameterName, CodeWriter& writer);
    // The function t + "Sum" that adds the term function t over the index
    // from lower to upper; answers its call. Parameters are the term's inputs
    // other than the index, then the limits that hold variables.
    std::wstring WriteSumFunction(const std::wstring& term, const SymScalarList& termInputs,
                                  const SymScalar& index, const SymScalar& lower, const SymScalar& upper,
                                  CodeWriter& writer);
    // The function t + "Integral" that integrates the term function t over
    // the variable by Simpson's rule on 40 intervals; answers its call.
    // Parameters are the term's inputs other than the variable, then the
    // two limits t + "Lower" and t + "Upper", which the call passes.
    std::wstring WriteIntegralFunction(const std::wstring& term, const SymScalarList& termInputs,
                                       const SymScalar& variable, const SymScalar& lower, const SymScalar& upper,
                                       CodeWriter& writer);

    // True while a sum, integral or user function is being written.
    bool inHelperFunction = false;

protected:
    // The variable's name in the language.
    std::wstring NameText(const RValue& variable);
    // The term function and the prototype of a sum or an integral; answers
    // the term function's name and fills its inputs.
    std::wstring WriteTermFunction(const SymScalar& term, SymScalarList& termInputs, CodeWriter& writer);
    // A sum's or an integral's helpers written whole into their own writer,
    // their term function first, and put before the helpers written so far;
    // answers the loop helper's call.
    using LoopHelperWriter = std::wstring (CCodeGenerator::*)(const std::wstring&, const SymScalarList&,
                                                              const SymScalar&, const SymScalar&,
                                                              const SymScalar&, CodeWriter&);
    std::wstring LoopHelperCallText(const RValue& node, LoopHelperWriter writeLoop);
    // The prototype of a helper with that many parameters.
    void WriteHelperPrototype(const std::wstring& name, int32_t parameterCount);
};

// The code generator of C++: C's, with references for a procedure's outputs.
class CppCodeGenerator : public CCodeGenerator
{
public:
    CppCodeGenerator() = default;

    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    // name + "_".
    std::wstring OutputReferenceText(const std::wstring& name) const override;
};

// The code generator of C#: the functions of the Math class, out
// parameters, locals assigned before use and no prototypes.
class CSharpCodeGenerator : public CCodeGenerator
{
public:
    CSharpCodeGenerator() = default;

    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    std::wstring PiText() const override;
    std::wstring Atan2Text() const override;
    std::wstring PowerText() const override;
    std::wstring AbsText() const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    // name + "_".
    std::wstring OutputReferenceText(const std::wstring& name) const override;
    // "double " + name + " = 0;": C# wants locals assigned before use.
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
    // Methods need no prototypes.
    void WritePrototype(const std::wstring& name, const std::wstring& parameters) override;
};
