#include "export/applet/UIElementList.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "export/applet/elements/DragHandleInputUIElement.h"

namespace
{
const DragHandleInputUIElement* AsDragHandle(const UIElement& element)
{
    return element.kind == UIElementKind::DragHandle ? static_cast<const DragHandleInputUIElement*>(&element)
                                                     : nullptr;
}
} // namespace

void UIElementList::Append(UIElement* element)
{
    if (element)
        elements.emplace_back(element);
}

void UIElementList::WriteJavaDeclarations(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaDeclaration(out);
}

void UIElementList::WriteJavaConstructions(const std::wstring& canvas, const std::wstring& panel,
                                           CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaConstruction(canvas, panel, out);
}

void UIElementList::WriteJavaReadInputs(const std::wstring& canvas, CodeWriter& out) const
{
    for (const bool handles : {true, false})
        for (const auto& element : elements)
            if ((AsDragHandle(*element) != nullptr) == handles)
                element->WriteJavaReadInput(canvas, out);
    WriteJavaShowHandles(canvas, out);
}

void UIElementList::WriteJavaShowHandles(const std::wstring& canvas, CodeWriter& out) const
{
    for (const auto& element : elements)
        if (AsDragHandle(*element))
            element->WriteJavaShowInput(canvas, out);
}

void UIElementList::WriteJavaShowInputs(const std::wstring& canvas, CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaShowInput(canvas, out);
}

void UIElementList::WriteJavaReadDraggedInputs(const std::wstring& canvas, const std::wstring& handles,
                                               CodeWriter& out) const
{
    for (const auto& element : elements)
        if (AsDragHandle(*element))
        {
            out.AppendLine(L"if (" + handles + L".IsDragged(" + element->identifier + L"))");
            out.AppendLine(L"{");
            element->WriteJavaReadInput(canvas, out);
            out.AppendLine(L"}");
        }
    WriteJavaShowInputs(canvas, out);
}

void UIElementList::WriteJavaUpdateOutputs(const std::wstring& canvas, CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaUpdateOutput(canvas, out);
}

void UIElementList::WriteJavaAnimationSteps(const std::wstring& canvas, CodeWriter& out) const
{
    for (const auto& element : elements)
    {
        const std::wstring animating = element->GetJavaAnimatingTest();
        if (animating.empty())
            continue;
        out.AppendLine(L"if (" + animating + L")");
        out.AppendLine(L"{");
        element->WriteJavaAnimationStep(canvas, out);
        element->WriteJavaShowInput(canvas, out);
        out.AppendLine(L"}");
    }
    WriteJavaShowHandles(canvas, out);
}

std::wstring UIElementList::JavaAnimatingTest() const
{
    std::wstring test;
    for (const auto& element : elements)
    {
        const std::wstring animating = element->GetJavaAnimatingTest();
        if (!animating.empty())
            test += (test.empty() ? L"" : L" || ") + animating;
    }
    return test.empty() ? L"false" : test;
}

void UIElementList::WriteMathematicaControls(CodeWriter& out) const
{
    // Drag handles have no row among the controls, so the last row is the
    // last other element's; told the handle, it would leave a "," dangling.
    size_t last = elements.size();
    for (size_t i = 0; i < elements.size(); ++i)
        if (!AsDragHandle(*elements[i]))
            last = i;
    for (size_t i = 0; i < elements.size(); ++i)
        elements[i]->WriteMathematicaControl(out, i == last);
}

void UIElementList::WriteMathematicaBindings(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteMathematicaBinding(out);
}

bool UIElementList::WriteMathematicaVariables(CodeWriter& out) const
{
    bool written = false;
    for (const auto& element : elements)
        written = element->WriteMathematicaVariable(out, written) || written;
    return written;
}

void UIElementList::WriteMathematicaGraphics(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteMathematicaGraphics(out);
}

void UIElementList::CollectHandlePoints(std::vector<const gobject*>& keys) const
{
    for (const auto& element : elements)
        if (const DragHandleInputUIElement* handle = AsDragHandle(*element))
            keys.push_back(handle->point);
}

void UIElementList::WriteJavaScriptHandleList(CodeWriter& out) const
{
    bool first = true;
    for (const auto& element : elements)
        if (AsDragHandle(*element))
        {
            if (!first)
                out.AppendLine(L", ");
            element->WriteJavaScriptDeclaration(out);
            first = false;
        }
}

void UIElementList::WriteJavaScriptDeclarations(CodeWriter& out) const
{
    for (const auto& element : elements)
        if (!AsDragHandle(*element))
            element->WriteJavaScriptDeclaration(out);
}

void UIElementList::WriteJavaScriptReadInputs(CodeWriter& out) const
{
    int handleIndex = 0;
    for (const auto& element : elements)
        if (const DragHandleInputUIElement* handle = AsDragHandle(*element))
            handle->WriteJavaScriptReadHandle(out, handleIndex);
    for (const auto& element : elements)
        if (!AsDragHandle(*element))
            element->WriteJavaScriptReadInput(out);
    WriteJavaScriptShowHandles(out);
}

void UIElementList::WriteJavaScriptShowHandles(CodeWriter& out) const
{
    int handleIndex = 0;
    for (const auto& element : elements)
        if (const DragHandleInputUIElement* handle = AsDragHandle(*element))
            handle->WriteJavaScriptShowHandle(out, handleIndex);
}

void UIElementList::WriteJavaScriptShowInputs(CodeWriter& out) const
{
    WriteJavaScriptShowHandles(out);
    for (const auto& element : elements)
        if (!AsDragHandle(*element))
            element->WriteJavaScriptShowInput(out);
}

void UIElementList::WriteJavaScriptReadDraggedInputs(CodeWriter& out) const
{
    int handleIndex = 0;
    for (const auto& element : elements)
        if (const DragHandleInputUIElement* handle = AsDragHandle(*element))
        {
            std::wstring test;
            WideStringPrintf(test, L"if (dragged === dragHandlesList[%ld])", static_cast<long>(handleIndex));
            out.AppendLine(test);
            out.AppendLine(L"{");
            handle->WriteJavaScriptReadHandle(out, handleIndex);
            out.AppendLine(L"}");
        }
    WriteJavaScriptShowInputs(out);
}

void UIElementList::WriteJavaScriptUpdateOutputs(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaScriptUpdateOutput(out);
}

void UIElementList::WriteJavaScriptBindings(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteJavaScriptBinding(out);
}

void UIElementList::WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const
{
    for (const auto& element : elements)
        element->WriteJavaScriptHandlers(out, fullUpdate);
}

void UIElementList::WriteHtmlRows(CodeWriter& out) const
{
    for (const auto& element : elements)
        element->WriteHtmlRow(out);
}

void UIElementList::DeclareFunctions(CodeGenerator& generator) const
{
    for (const auto& element : elements)
        element->DeclareFunctions(generator);
}

int UIElementList::PanelRowCount() const
{
    int rows = 0;
    for (const auto& element : elements)
        rows += element->GetPanelRowCount();
    return rows;
}
