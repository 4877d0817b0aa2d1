#pragma once

#include "algebra/numbers/ZRReal.h"
#include "export/applet/elements/UIElement.h"

// A field in which the reader types a new value of one input variable. The
// page evaluates what is typed as a JavaScript expression; the Java applet
// leaves it to its RealTextField.
class TextInputScalarUIElement : public InputScalarUIElement
{
public:
    TextInputScalarUIElement(const SymScalar& variable, const ZRReal& initialValue);

    // The Java class of the control: "RealTextField".
    virtual std::wstring GetJavaClassName() const;

    void WriteJavaDeclaration(CodeWriter& out) const override;
    void WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                               CodeWriter& out) const override;
    void WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const override;
    void WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const override;
    void WriteMathematicaControl(CodeWriter& out, bool isLast) const override;
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptReadInput(CodeWriter& out) const override;
    void WriteJavaScriptBinding(CodeWriter& out) const override;
    void WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const override;
    void WriteHtmlRow(CodeWriter& out) const override;

    // The value the page's field shows when it opens.
    ZRReal initialValue;
};

// A field in which the reader retypes a user function f(x) of the figure:
// one expression, or with multiLine a body of statements that returns the
// value. The page makes a JavaScript function of x from what is typed.
class FunctionTextInputScalarUIElement : public TextInputScalarUIElement
{
public:
    // application is the function applied to its argument, f(x); the field
    // is identified as "UIF" and the function's name.
    FunctionTextInputScalarUIElement(const SymScalar& application, bool multiLine);

    // "FunctionTextField".
    std::wstring GetJavaClassName() const override;
    // The function's name; the scalar's code text when the scalar is no
    // function application.
    std::wstring GetCodeName() const override;

    // The field shows the function's text, never a number.
    void WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const override;
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptReadInput(CodeWriter& out) const override;
    void WriteHtmlRow(CodeWriter& out) const override;
    // Registers the function, so that the figure's formulas call it by its
    // name and the generator never writes its definition.
    void DeclareFunctions(CodeGenerator& generator) const override;

    // The function's current definition in x as the page's script writes
    // it, every other variable at its current value; empty when the scalar
    // is no function application.
    std::wstring GetBodyText() const;

    bool multiLine;
};
