#include "export/tests/applet/elements/ElementsPage.h"

#include "algebra/print/CodeGenerator.h"
#include "export/applet/elements/DragHandleInputUIElement.h"
#include "export/codegen/JavaCodeGenerators.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/support/SupportConsumers.h"

namespace
{
using Elements = std::vector<std::unique_ptr<UIElement>>;

const DragHandleInputUIElement* AsHandle(const UIElement& element)
{
    return element.kind == UIElementKind::DragHandle ? static_cast<const DragHandleInputUIElement*>(&element)
                                                     : nullptr;
}

void DeclareVariables(const SymScalarList& list, CodeWriter& out)
{
    SymScalarListIterator each(list);
    for (const SymScalar* scalar = each.FirstScalar(); scalar; scalar = each.NextScalar())
        out.AppendLine(L"var " + AppletCodeText(*scalar) + L" = " + PageNumberText(scalar->Value()) + L";");
}
} // namespace

std::string ElementsPage::Script() const
{
    CodeWriter out;
    out.AppendLine(L"// Internal inputs");
    DeclareVariables(variables, out);
    out.AppendLine(L"// Internal outputs");
    DeclareVariables(results, out);
    // The handles' entries, separated by lines ", ".
    out.AppendLine(L"var dragHandlesList = new Array(");
    bool first = true;
    for (const auto& input : inputs)
        if (AsHandle(*input))
        {
            if (!first)
                out.AppendLine(L", ");
            input->WriteJavaScriptDeclaration(out);
            first = false;
        }
    out.AppendLine(L");");
    for (const auto& input : inputs)
        if (!AsHandle(*input))
            input->WriteJavaScriptDeclaration(out);
    out.AppendLine(L" ");
    for (const auto& output : outputs)
        output->WriteJavaScriptDeclaration(out);
    out.AppendLine(L" ");
    out.AppendLine(L"function updateInputs()");
    out.AppendLine(L"{");
    int handleIndex = 0;
    for (const auto& input : inputs)
        if (const DragHandleInputUIElement* handle = AsHandle(*input))
            handle->WriteJavaScriptReadHandle(out, handleIndex);
        else
            input->WriteJavaScriptReadInput(out);
    out.AppendLine(L"}");
    out.AppendLine(L"function updateOutputs()");
    out.AppendLine(L"{");
    for (const auto& output : outputs)
        output->WriteJavaScriptUpdateOutput(out);
    out.AppendLine(L"}");
    JavaScriptAppletCodeGenerator generator;
    for (const auto& input : inputs)
        input->DeclareFunctions(generator);
    CodeWriter recalculation;
    generator.WriteOutputsProcedure(L"recalcGeometry", results, recalculation);
    out.text += recalculation.text;
    out.AppendLine(L"function computeGeometry( )");
    out.AppendLine(L"{");
    out.AppendLine(L"recalcGeometry();");
    out.AppendLine(L"}");
    out.AppendLine(L"function setMinBounds(wrld)");
    out.AppendLine(L"{");
    out.AppendLine(L"wrld.extend(-1, -1);");
    out.AppendLine(L"wrld.extend(1, 1);");
    out.AppendLine(L"}");
    out.AppendLine(L"function drawShapes(TranMat, InvTranMat, wrld, ctx)");
    out.AppendLine(L"{");
    out.AppendLine(L"}");
    out.AppendLine(L"function init()");
    out.AppendLine(L"{");
    for (const Elements* list : {&inputs, &outputs})
        for (const auto& element : *list)
            element->WriteJavaScriptBinding(out);
    out.AppendLine(PageUpdateCall(true));
    out.AppendLine(L" ");
    for (const auto& input : inputs)
        input->WriteJavaScriptHandlers(out, fullUpdate);
    out.AppendLine(L"}");
    return programs::Ascii(out.text);
}

std::string ElementsPage::Rows() const
{
    CodeWriter out;
    out.AppendLine(L"<div id=\"qvInputOutput\">");
    out.AppendLine(L"<table>");
    for (const Elements* list : {&inputs, &outputs})
        for (const auto& element : *list)
            element->WriteHtmlRow(out);
    out.AppendLine(L"</table><br/>");
    out.AppendLine(L"</div>");
    return programs::Ascii(out.text);
}

std::string ElementsPage::Page(const std::string& probe) const
{
    return support::Page(Script(), Rows() + "<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
                                       support::Fixture("probe-common.js") + probe + "\n</script>\n");
}

std::string ElementsPage::Findings(const std::string& probe, int milliseconds, std::string* output) const
{
    const consumers::Folder folder;
    if (!folder.Made())
        return std::string();
    folder.Write("elements.html", Page(probe));
    return support::ProbePage(folder, "elements.html", milliseconds, output);
}
