#pragma once

#include "export/applet/elements/UIElement.h"

#include <memory>
#include <string>
#include <vector>

class gobject;

// The inputs or the outputs of an applet, owned, in the order they were
// added. Each writing operation calls one operation of every element in
// that order; none changes the list.
class UIElementList
{
public:
    UIElementList() = default;
    UIElementList(const UIElementList&) = delete;
    UIElementList& operator=(const UIElementList&) = delete;

    // Takes the element; null is ignored.
    void Append(UIElement* element);

    // The Java applet's passes.
    //
    // The controls are read into the canvas, the drag handles first; two
    // controls of one variable (a handle and a slider on a point's x) leave
    // the other's value, and the handles then move to where their
    // variables are. While a handle is dragged, its values win: only it is
    // read, and every other control shows the canvas's values. Each slider
    // steps only while its own button has started it, and shows its new
    // value, as the handles do; the test whether any has joins the
    // sliders' tests by "||" ("false" without sliders).
    void WriteJavaDeclarations(CodeWriter& out) const;
    void WriteJavaConstructions(const std::wstring& canvas, const std::wstring& panel, CodeWriter& out) const;
    void WriteJavaReadInputs(const std::wstring& canvas, CodeWriter& out) const;
    void WriteJavaShowInputs(const std::wstring& canvas, CodeWriter& out) const;
    void WriteJavaReadDraggedInputs(const std::wstring& canvas, const std::wstring& handles,
                                    CodeWriter& out) const;
    void WriteJavaUpdateOutputs(const std::wstring& canvas, CodeWriter& out) const;
    void WriteJavaAnimationSteps(const std::wstring& canvas, CodeWriter& out) const;
    std::wstring JavaAnimatingTest() const;

    // The notebook's passes: only the last element that has a row (any but
    // a drag handle) is told it is last; the variables answer whether any
    // element wrote one.
    void WriteMathematicaControls(CodeWriter& out) const;
    void WriteMathematicaBindings(CodeWriter& out) const;
    bool WriteMathematicaVariables(CodeWriter& out) const;
    void WriteMathematicaGraphics(CodeWriter& out) const;

    // The drag handles' engine points, appended in list order.
    void CollectHandlePoints(std::vector<const gobject*>& keys) const;

    // The page's passes. The handles' entries of dragHandlesList, with a
    // line ", " between two of them; the other elements' declarations;
    // updateInputs, which numbers the handles from 0 as the list holds
    // them, and reads and moves them as the Java applet does; the controls
    // shown at their variables' values; the reading of the dragged handle
    // (the function's parameter "dragged") alone.
    void WriteJavaScriptHandleList(CodeWriter& out) const;
    void WriteJavaScriptDeclarations(CodeWriter& out) const;
    void WriteJavaScriptReadInputs(CodeWriter& out) const;
    void WriteJavaScriptShowInputs(CodeWriter& out) const;
    void WriteJavaScriptReadDraggedInputs(CodeWriter& out) const;
    void WriteJavaScriptUpdateOutputs(CodeWriter& out) const;
    void WriteJavaScriptBindings(CodeWriter& out) const;
    void WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const;
    void WriteHtmlRows(CodeWriter& out) const;
    void DeclareFunctions(CodeGenerator& generator) const;

    // The rows of the Java panel's grid the elements take.
    int PanelRowCount() const;

    size_t Count() const { return elements.size(); }
    bool IsEmpty() const { return elements.empty(); }
    const UIElement* At(size_t position) const
    {
        return position < elements.size() ? elements[position].get() : nullptr;
    }

private:
    void WriteJavaShowHandles(const std::wstring& canvas, CodeWriter& out) const;
    void WriteJavaScriptShowHandles(CodeWriter& out) const;

    std::vector<std::unique_ptr<UIElement>> elements;
};
