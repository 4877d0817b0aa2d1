#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/poly/SymFunction.h"

// A function applied to an argument: f(u) for a user-defined function, a
// function body or a derivative function. Carrying it out applies the
// function as far as it can be; its value comes from the function's
// definition.
class FunctionApplication : public UnaryRValue
{
public:
    // The integer 0 and no function: the node the factory fills by reading.
    FunctionApplication() = default;
    FunctionApplication(const SymScalar& argument, const SymFunction& function);

    const SymFunction& Function() const { return function; }
    // Clears the sequence numbers inside the function, so that the function's
    // expressions are written afresh with the node.
    void ZeroIndexes() const;

    // The operand, then the function; the function read is checked once the
    // blob is read whole.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    bool CheckRead() const override;
    // The function's content head applied to the argument.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    SymScalar PerformOwn() override;
    // f'(u) times the derivative of u.
    SymScalar Differentiate(const SymScalar& variable) override;
    // Against another application, the order of the functions.
    int CompareCanonical(const RValue& other) const override;

    RValue* Rebuild(const SymScalar& argument) const override;
    ZRReal Combine(const ZRReal& argument) const override;
    // The plain text of the function's name.
    std::wstring FunctionName() const override;
    std::wstring MapleName() const override;
    std::wstring MathematicaName() const override;
    std::wstring CName() const override;
    std::wstring JavaScriptName() const override;
    std::wstring CSharpName() const override;
    std::wstring VisualBasicName(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    SymFunction function;
    [[no_unique_address]] KindCode<FunctionApplicationTypeCode> kindCode{this};
};

// A definition f(X) = body: the head (the function applied to its parameter)
// and the body. Program code writes only the body.
class FunctionDefinition : public BinaryRValue
{
public:
    FunctionDefinition() = default;
    FunctionDefinition(const SymScalar& head, const SymScalar& body);

    // Content MathML and layout: the head and the body as an equation.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    // The head's derivative.
    SymScalar Differentiate(const SymScalar& variable) override;
    // The head.
    SymScalar ExactForm() override;

    RValue* Rebuild(const SymScalar& head, const SymScalar& body) const override;
    // The body's value.
    ZRReal Combine(const ZRReal& head, const ZRReal& body) const override;

private:
    [[no_unique_address]] KindCode<FunctionDefinitionTypeCode> kindCode{this};
};
