#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymVector.h"

#include <cstdint>
#include <string>

class CodeGenerator;
class CodeWriter;

// What an element stands for; the element list gives drag handles passes of
// their own.
enum class UIElementKind : int32_t
{
    Scalar = 0,
    Vector = 1,
    DragHandle = 2
};

// One control of an exported applet: a text or function field, a slider, a
// drag handle or an output label. The three applet writers ask each element
// in turn for its share of every piece of generated text; an element writes
// only whole lines of its own through the writer it is given, never changes
// the writer's indentation, and writes nothing for a piece that does not
// concern it, which is what every operation of this base does.
//
// Elements do not change once their creator has set the label: every
// operation may be called any number of times and writes the same lines.
class UIElement
{
public:
    explicit UIElement(UIElementKind kind);
    // Pure, so that only the concrete controls are made; deleting one
    // through the base releases what it holds.
    virtual ~UIElement() = 0;
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    // Java applet: the field, its construction in init (the writer passes
    // "UICanvas" and "UIPanel"), reading the control into the canvas,
    // showing the canvas's value, and one step of an animation.
    virtual void WriteJavaDeclaration(CodeWriter& out) const;
    virtual void WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                                       CodeWriter& out) const;
    virtual void WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const;
    virtual void WriteJavaUpdateOutput(const std::wstring& canvas, CodeWriter& out) const;
    virtual void WriteJavaAnimationStep(const std::wstring& canvas, CodeWriter& out) const;
    // An input control set to the canvas's value of its variable, which
    // something else moved (a dragged handle, an animation): nothing here.
    virtual void WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const;
    // The Java test whether the control animates its variable now; empty
    // for a control that never does.
    virtual std::wstring GetJavaAnimatingTest() const;

    // Notebook: a module variable (separatorNeeded when an earlier element
    // wrote one; answers whether this one did), the control's row (ended by
    // "," unless isLast), the bindings of figure variables, and a graphics
    // primitive.
    virtual bool WriteMathematicaVariable(CodeWriter& out, bool separatorNeeded) const;
    virtual void WriteMathematicaControl(CodeWriter& out, bool isLast) const;
    virtual void WriteMathematicaBinding(CodeWriter& out) const;
    virtual void WriteMathematicaGraphics(CodeWriter& out) const;

    // HTML5 page: the script's declarations, updateInputs, updateOutputs,
    // the lookups and handlers of init, and the row of the table of
    // controls.
    virtual void WriteJavaScriptDeclaration(CodeWriter& out) const;
    virtual void WriteJavaScriptReadInput(CodeWriter& out) const;
    virtual void WriteJavaScriptUpdateOutput(CodeWriter& out) const;
    virtual void WriteJavaScriptBinding(CodeWriter& out) const;
    virtual void WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const;
    virtual void WriteHtmlRow(CodeWriter& out) const;
    // The page's form of WriteJavaShowInput: nothing here.
    virtual void WriteJavaScriptShowInput(CodeWriter& out) const;

    // Registers with the generator the user functions the reader may edit.
    virtual void DeclareFunctions(CodeGenerator& generator) const;
    // The id of the page element: the identifier.
    virtual std::wstring GetHtmlId() const;
    // Rows of the Java panel's grid the element takes: 1.
    virtual int GetPanelRowCount() const;

    // The text beside the control, as plain text; the lines below escape it
    // for the place it goes. A creator may replace it.
    std::wstring label;
    // The element's name in generated code, set by the constructors.
    std::wstring identifier;
    UIElementKind kind;

protected:
    // The lines of the label in each form, escaped for its place: the Java
    // panel's label, the opening of a notebook row up to the control, and
    // the table cell (opened by cellOpening) of the page.
    std::wstring JavaLabelLine(const std::wstring& panel) const;
    std::wstring MathematicaRowOpening() const;
    std::wstring HtmlLabelCell(const wchar_t* cellOpening) const;
};

// An element bound to one scalar: a variable of the figure for an input,
// the expression of a result for an output.
class ScalarUIElement : public UIElement
{
public:
    // Labelled with the scalar's plain text (15 digits), identified as "UI"
    // and the code name.
    explicit ScalarUIElement(const SymScalar& scalar);

    // The scalar as Java and JavaScript write it: for a variable its name.
    virtual std::wstring GetCodeName() const;
    // The scalar as Mathematica names it.
    std::wstring GetMathematicaName() const;

    // Shares the scalar's node.
    SymScalar value;

protected:
    // canvas.name = identifier.GetValue();
    std::wstring JavaReadLine(const std::wstring& canvas) const;
    // identifier.SetValue(canvas.name);
    std::wstring JavaShowLine(const std::wstring& canvas) const;
};

// Groups the scalar inputs: fields and sliders.
class InputScalarUIElement : public ScalarUIElement
{
public:
    using ScalarUIElement::ScalarUIElement;
};

// A scalar result shown by the applet.
class OutputScalarUIElement : public ScalarUIElement
{
public:
    // Identified as "UIOUT" and the code name.
    explicit OutputScalarUIElement(const SymScalar& scalar);

    void WriteJavaUpdateOutput(const std::wstring& canvas, CodeWriter& out) const override;
};

// An element bound to one vector.
class VectorUIElement : public UIElement
{
public:
    // Labelled "x, y" from the components' plain texts, identified as
    // "UIvec", the x code name, "_" and the y code name.
    explicit VectorUIElement(const SymVector& vector);

    // Each component as Java and JavaScript write it.
    std::wstring GetXCodeName() const;
    std::wstring GetYCodeName() const;

    // An own copy.
    SymVector vector;
};

// Groups the vector inputs: drag handles.
class InputVectorUIElement : public VectorUIElement
{
public:
    using VectorUIElement::VectorUIElement;
};

// Groups the vector outputs.
class OutputVectorUIElement : public VectorUIElement
{
public:
    using VectorUIElement::VectorUIElement;
};

// The scalar's node as Java and JavaScript write it (the applets' form, in
// which powers call safePow); empty without a node.
std::wstring AppletCodeText(const SymScalar& scalar);
// The scalar's node as Mathematica names it (identifier form); empty
// without a node.
std::wstring NotebookCodeText(const SymScalar& scalar);

// A number as the page's script reads it: "%f", or the script's own
// Infinity, -Infinity and NaN for the other kinds.
std::wstring PageNumberText(const ZRReal& number);
// A number as the notebook reads it: the 15-digit text, or Mathematica's
// Infinity, -Infinity and Indeterminate for the other kinds.
std::wstring NotebookNumberText(const ZRReal& number);

// The page script's statement that brings the drawing up to date after an
// input changed (full) or while it moves.
std::wstring PageUpdateCall(bool fullUpdate);

// variable = document.getElementById("id");
std::wstring PageLookupLine(const std::wstring& variable, const std::wstring& id);

// The change handler of a page control: it updates the drawing, and is run
// once as soon as it is set, so that the control is read when the script
// starts.
void WritePageChangeHandler(const std::wstring& control, bool fullUpdate, CodeWriter& out);
