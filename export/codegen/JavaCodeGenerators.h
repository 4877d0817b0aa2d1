#pragma once

#include "export/codegen/CFamilyCodeGenerators.h"

// The code generator of Java: the functions of the Math class, the
// hyperbolic functions written through exponentials, and, since Java has no
// output parameters, a vector's procedure that fills an array of two. In
// applet mode powers call safePow, which the applet supplies, and the
// applet's recalculation procedure takes no parameters.
class JavaCodeGenerator : public CCodeGenerator
{
public:
    explicit JavaCodeGenerator(bool appletMode = false);

    bool AppletMode() const { return appletMode; }

    // The procedure with the array parameter name + "_v".
    int WriteVectorProcedure(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                             CodeWriter& writer) override;
    void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                            CodeWriter& writer) override;
    // In applet mode each output's assignment, then the close.
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer) override;
    void WriteArrayParameter(const std::wstring& name, CodeWriter& writer) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                 CodeWriter& writer) override;
    void WriteReturnOfExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                 CodeWriter& writer) override;
    std::wstring PiText() const override;
    std::wstring Atan2Text() const override;
    std::wstring PowerText() const override;
    std::wstring AbsText() const override;
    std::wstring FunctionNameText(const UnaryRValue& function) const override;
    bool HasHyperbolicFunctions() const override;
    // "double " + name + " = 0;": Java wants locals assigned before use.
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
    // Methods need no prototypes.
    void WritePrototype(const std::wstring& name, const std::wstring& parameters) override;

    // The two array elements of the components, then the close.
    void WriteArrayStores(const std::wstring& name, const SymScalarList& outputs, CodeWriter& writer);

protected:
    // The applet's recalculation has no parameters, and its parameter list
    // alone closes the header, whatever the counts; helpers close their own.
    bool ParameterListCloses() const { return appletMode && !inHelperFunction; }

    bool appletMode;
};

// The code generator of JavaScript: Java's vocabulary, untyped.
class JavaScriptCodeGenerator : public JavaCodeGenerator
{
public:
    explicit JavaScriptCodeGenerator(bool appletMode = false);

    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    void WriteArrayParameter(const std::wstring& name, CodeWriter& writer) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                     CodeWriter& writer) override;
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
};

// The code generator of ActionScript: Java's vocabulary with ActionScript's
// type annotations.
class ActionScriptCodeGenerator : public JavaCodeGenerator
{
public:
    ActionScriptCodeGenerator() = default;

    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override;
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override;
    void WriteArrayParameter(const std::wstring& name, CodeWriter& writer) override;
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // The line ":void", then Java's.
    void BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates, CodeWriter& writer) override;
    void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    // The line "    :Number", then C's.
    void BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer) override;
    void WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override;
    void BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                 CodeWriter& writer) override;
    void WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                     CodeWriter& writer) override;
    void WriteDeclaration(const std::wstring& name, CodeWriter& writer) override;
};

// The generator of the Java applet's recalculation: Java in applet mode.
class JavaAppletCodeGenerator : public JavaCodeGenerator
{
public:
    JavaAppletCodeGenerator();

    // The line ")"; only the writer is used.
    virtual void WriteClosingParenthesis(const SymScalarList& outputs, CodeWriter& writer, bool isLast);
};

// The generator of the HTML page's recalculation: JavaScript in applet mode.
class JavaScriptAppletCodeGenerator : public JavaScriptCodeGenerator
{
public:
    JavaScriptAppletCodeGenerator();

    // The line ")"; only the writer is used.
    virtual void WriteClosingParenthesis(const SymScalarList& outputs, CodeWriter& writer, bool isLast);
};

// The closing line that both applet generators write.
void WriteClosingParenthesisLine(CodeWriter& writer);
