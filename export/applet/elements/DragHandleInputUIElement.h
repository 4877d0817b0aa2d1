#pragma once

#include "algebra/numbers/ZRReal.h"
#include "export/applet/elements/UIElement.h"

class gobject;

// A handle on the figure's canvas with which the reader drags a free point;
// the point's two coordinate variables follow it. It takes no row among the
// controls.
class DragHandleInputUIElement : public InputVectorUIElement
{
public:
    // position holds the point's two coordinate variables; size is the
    // point size of its display properties.
    DragHandleInputUIElement(const SymVector& position, const ZRReal& size, const gobject* point);

    void WriteJavaDeclaration(CodeWriter& out) const override;
    void WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                               CodeWriter& out) const override;
    void WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const override;
    // The handle moves to the canvas's values of its two variables.
    void WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const override;
    // Always writes the variable "UIvec…={x,y}"; the separating comma is
    // put straight behind the text written so far.
    bool WriteMathematicaVariable(CodeWriter& out, bool separatorNeeded) const override;
    void WriteMathematicaBinding(CodeWriter& out) const override;
    void WriteMathematicaGraphics(CodeWriter& out) const override;
    // The handle's entry in the page's dragHandlesList.
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    int GetPanelRowCount() const override;

    // The page's reading of the list's entry index into the two variables;
    // then index moves on to the next entry.
    virtual void WriteJavaScriptReadHandle(CodeWriter& out, int& index) const;
    // The page's moving of the list's entry index to the two variables'
    // values; then index moves on to the next entry.
    virtual void WriteJavaScriptShowHandle(CodeWriter& out, int& index) const;

    // Each component as Mathematica names it.
    std::wstring GetXMathematicaName() const;
    std::wstring GetYMathematicaName() const;
    // "UIvec", the x and the y Mathematica names joined by "$" (a "_"
    // would make it a pattern).
    std::wstring GetMathematicaVariableName() const;
    // Twice the size, "%f".
    std::wstring GetDiameterText() const;

    // The engine's point, a key the element list compares and never
    // follows.
    const gobject* point;
    ZRReal size;
};
