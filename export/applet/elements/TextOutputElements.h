#pragma once

#include "export/applet/elements/UIElement.h"

// A label that shows the current value of one scalar result, in all three
// applet forms.
class TextOutputScalarUIElement : public OutputScalarUIElement
{
public:
    explicit TextOutputScalarUIElement(const SymScalar& result);

    void WriteJavaDeclaration(CodeWriter& out) const override;
    void WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                               CodeWriter& out) const override;
    void WriteMathematicaControl(CodeWriter& out, bool isLast) const override;
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptUpdateOutput(CodeWriter& out) const override;
    void WriteJavaScriptBinding(CodeWriter& out) const override;
    void WriteHtmlRow(CodeWriter& out) const override;
};

// A label that shows a vector result as "(x, y)"; on the page only.
class TextOutputVectorUIElement : public OutputVectorUIElement
{
public:
    explicit TextOutputVectorUIElement(const SymVector& result);

    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptUpdateOutput(CodeWriter& out) const override;
    void WriteJavaScriptBinding(CodeWriter& out) const override;
    void WriteHtmlRow(CodeWriter& out) const override;
};
