#include "export/applet/elements/TextInputElements.h"

#include "algebra/base/WideString.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "export/applet/TargetText.h"
#include "export/codegen/JavaCodeGenerators.h"

namespace
{
constexpr int32_t FunctionApplicationCode = 56;

const FunctionApplication* AppliedFunction(const SymScalar& scalar)
{
    if (!scalar.Node() || scalar.Node()->TypeCode() != FunctionApplicationCode)
        return nullptr;
    const auto* application = static_cast<const FunctionApplication*>(scalar.Node());
    return application->Function().Get() ? application : nullptr;
}
} // namespace

// Text inputs.

TextInputScalarUIElement::TextInputScalarUIElement(const SymScalar& variable, const ZRReal& initialValue)
    : InputScalarUIElement(variable), initialValue(initialValue)
{
}

std::wstring TextInputScalarUIElement::GetJavaClassName() const
{
    return L"RealTextField";
}

void TextInputScalarUIElement::WriteJavaDeclaration(CodeWriter& out) const
{
    out.AppendLine(GetJavaClassName() + L" " + identifier + L";");
}

void TextInputScalarUIElement::WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                                                     CodeWriter& out) const
{
    out.AppendLine(identifier + L" = new " + GetJavaClassName() + L"( " + canvas + L"." + GetCodeName() + L" );");
    out.AppendLine(JavaLabelLine(panel));
    out.AppendLine(panel + L".add(" + identifier + L");");
}

void TextInputScalarUIElement::WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(JavaReadLine(canvas));
}

void TextInputScalarUIElement::WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(JavaShowLine(canvas));
}

void TextInputScalarUIElement::WriteMathematicaControl(CodeWriter& out, bool isLast) const
{
    out.AppendLine(MathematicaRowOpening() + L"InputField[Dynamic[" + GetMathematicaName() + L"]]}]" +
                   (isLast ? L"" : L","));
}

void TextInputScalarUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var text" + identifier + L";");
}

// The page evaluates what its reader types into the field, in the reader's
// own page; no text of the figure reaches it.
void TextInputScalarUIElement::WriteJavaScriptReadInput(CodeWriter& out) const
{
    out.AppendLine(GetCodeName() + L" = eval(text" + identifier + L".value);");
}

void TextInputScalarUIElement::WriteJavaScriptBinding(CodeWriter& out) const
{
    out.AppendLine(PageLookupLine(L"text" + identifier, GetHtmlId()));
    out.AppendLine(L" ");
}

void TextInputScalarUIElement::WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const
{
    WritePageChangeHandler(L"text" + identifier, fullUpdate, out);
}

void TextInputScalarUIElement::WriteHtmlRow(CodeWriter& out) const
{
    out.AppendLine(L"<tr>");
    out.AppendLine(HtmlLabelCell(L" <td>"));
    out.AppendLine(L" <td> <input id=\"" + GetHtmlId() + L"\" style=\"width:99%\" value=\"" +
                   PageNumberText(initialValue) + L"\" /> </td>");
    out.AppendLine(L"</tr>");
}

// Function inputs.

FunctionTextInputScalarUIElement::FunctionTextInputScalarUIElement(const SymScalar& application, bool multiLine)
    : TextInputScalarUIElement(application, ZRReal(0)), multiLine(multiLine)
{
    identifier = L"UIF" + FunctionTextInputScalarUIElement::GetCodeName();
}

std::wstring FunctionTextInputScalarUIElement::GetJavaClassName() const
{
    return L"FunctionTextField";
}

std::wstring FunctionTextInputScalarUIElement::GetCodeName() const
{
    if (const FunctionApplication* application = AppliedFunction(value))
        return application->FunctionName();
    return ScalarUIElement::GetCodeName();
}

void FunctionTextInputScalarUIElement::WriteJavaShowInput(const std::wstring&, CodeWriter&) const {}

void FunctionTextInputScalarUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var text" + identifier + L";");
    out.AppendLine(L"var " + GetCodeName() + L";");
}

// The reader's text becomes the body of a function of x in which the
// members of Math need no prefix.
void FunctionTextInputScalarUIElement::WriteJavaScriptReadInput(CodeWriter& out) const
{
    out.AppendLine(GetCodeName() + L" = new Function(\"x\",\"with(Math){ " + (multiLine ? L"" : L"return ") +
                   L"\"+text" + identifier + L".value+\";}\");");
}

void FunctionTextInputScalarUIElement::WriteHtmlRow(CodeWriter& out) const
{
    const std::wstring body = GetBodyText();
    out.AppendLine(L"<tr>");
    out.AppendLine(HtmlLabelCell(L" <td>"));
    if (multiLine)
        out.AppendLine(L" <td colspan=\"4\"> <textarea id=\"" + GetHtmlId() +
                       L"\" style=\"width:99%\" rows=\"8\" wrap=\"off\"> return " + HtmlText(body) +
                       L"</textarea></td>");
    else
        out.AppendLine(L" <td colspan=\"4\"> <input id=\"" + GetHtmlId() + L"\" style=\"width:99%\" value=\"" +
                       HtmlAttributeText(body) + L"\" /> </td>");
    out.AppendLine(L"</tr>");
}

void FunctionTextInputScalarUIElement::DeclareFunctions(CodeGenerator& generator) const
{
    if (AppliedFunction(value))
        generator.AddUserFunction(value);
}

std::wstring FunctionTextInputScalarUIElement::GetBodyText() const
{
    const FunctionApplication* application = AppliedFunction(value);
    if (!application)
        return std::wstring();
    // 1. The definition that computes the function (a named function's
    // body).
    SymFunction definition = application->Function()->Definition();
    if (!definition.Get())
        return std::wstring();
    // 2.-3. Applied to a new variable x.
    const SymScalar x(std::wstring(L"x"), ZRReal(0));
    SymScalar body = definition->Apply(x);
    if (!body.Node())
        return std::wstring();
    // 4. Every other variable frozen at its value. The walk stores its
    // results into the nodes it passes, and applying the definition shares
    // every part that does not hold the parameter with the figure's own
    // definition, so the walk works on a private copy.
    body.Unshare();
    ZRReplaceVariablesExceptFunctional freeze(x);
    freeze.Walk(body);
    // 5. Printed by a JavaScript generator of its own.
    JavaScriptCodeGenerator generator;
    return body.Node()->PrintCGenerated(generator);
}
