#include "export/applet/elements/UIElement.h"

#include "algebra/base/WideString.h"
#include "algebra/nodes/RValue.h"
#include "algebra/print/CodeGenerator.h"
#include "export/applet/TargetText.h"

UIElement::UIElement(UIElementKind kind) : kind(kind) {}

UIElement::~UIElement() = default;

void UIElement::WriteJavaDeclaration(CodeWriter&) const {}

void UIElement::WriteJavaConstruction(const std::wstring&, const std::wstring&, CodeWriter&) const {}

void UIElement::WriteJavaReadInput(const std::wstring&, CodeWriter&) const {}

void UIElement::WriteJavaUpdateOutput(const std::wstring&, CodeWriter&) const {}

void UIElement::WriteJavaAnimationStep(const std::wstring&, CodeWriter&) const {}

void UIElement::WriteJavaShowInput(const std::wstring&, CodeWriter&) const {}

std::wstring UIElement::GetJavaAnimatingTest() const
{
    return std::wstring();
}

bool UIElement::WriteMathematicaVariable(CodeWriter&, bool) const
{
    return false;
}

void UIElement::WriteMathematicaControl(CodeWriter&, bool) const {}

void UIElement::WriteMathematicaBinding(CodeWriter&) const {}

void UIElement::WriteMathematicaGraphics(CodeWriter&) const {}

void UIElement::WriteJavaScriptDeclaration(CodeWriter&) const {}

void UIElement::WriteJavaScriptReadInput(CodeWriter&) const {}

void UIElement::WriteJavaScriptUpdateOutput(CodeWriter&) const {}

void UIElement::WriteJavaScriptBinding(CodeWriter&) const {}

void UIElement::WriteJavaScriptHandlers(CodeWriter&, bool) const {}

void UIElement::WriteHtmlRow(CodeWriter&) const {}

void UIElement::WriteJavaScriptShowInput(CodeWriter&) const {}

void UIElement::DeclareFunctions(CodeGenerator&) const {}

std::wstring UIElement::GetHtmlId() const
{
    return identifier;
}

int UIElement::GetPanelRowCount() const
{
    return 1;
}

// The label comes from the figure or from a document made elsewhere, so it
// is escaped for each literal or markup it lands in.
std::wstring UIElement::JavaLabelLine(const std::wstring& panel) const
{
    return panel + L".add(new Label( \"" + JavaStringText(label) + L"\"));";
}

std::wstring UIElement::MathematicaRowOpening() const
{
    return L"Row[{Text[\"" + MathematicaStringText(label) + L" \"],";
}

std::wstring UIElement::HtmlLabelCell(const wchar_t* cellOpening) const
{
    return cellOpening + HtmlText(label) + L"</td>";
}

// Scalar elements.

ScalarUIElement::ScalarUIElement(const SymScalar& scalar) : UIElement(UIElementKind::Scalar), value(scalar)
{
    if (value.Node())
        label = value.Node()->PrintText(15);
    identifier = L"UI" + ScalarUIElement::GetCodeName();
}

std::wstring ScalarUIElement::GetCodeName() const
{
    return AppletCodeText(value);
}

std::wstring ScalarUIElement::GetMathematicaName() const
{
    return NotebookCodeText(value);
}

std::wstring ScalarUIElement::JavaReadLine(const std::wstring& canvas) const
{
    return canvas + L"." + GetCodeName() + L" = " + identifier + L".GetValue();";
}

std::wstring ScalarUIElement::JavaShowLine(const std::wstring& canvas) const
{
    return identifier + L".SetValue(" + canvas + L"." + GetCodeName() + L");";
}

OutputScalarUIElement::OutputScalarUIElement(const SymScalar& scalar) : ScalarUIElement(scalar)
{
    identifier = L"UIOUT" + ScalarUIElement::GetCodeName();
}

void OutputScalarUIElement::WriteJavaUpdateOutput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(identifier + L".SetValue(" + canvas + L"." + GetCodeName() + L");");
}

// Vector elements.

VectorUIElement::VectorUIElement(const SymVector& vector) : UIElement(UIElementKind::Vector), vector(vector)
{
    const SymScalar x = vector.X();
    const SymScalar y = vector.Y();
    if (x.Node() && y.Node())
        label = x.Node()->PrintText(15) + L", " + y.Node()->PrintText(15);
    identifier = L"UIvec" + GetXCodeName() + L"_" + GetYCodeName();
}

std::wstring VectorUIElement::GetXCodeName() const
{
    return AppletCodeText(vector.X());
}

std::wstring VectorUIElement::GetYCodeName() const
{
    return AppletCodeText(vector.Y());
}

// Shared pieces.

std::wstring AppletCodeText(const SymScalar& scalar)
{
    return scalar.Node() ? scalar.Node()->PrintJavaScript(1) : std::wstring();
}

std::wstring NotebookCodeText(const SymScalar& scalar)
{
    return scalar.Node() ? scalar.Node()->PrintMathematica(0) : std::wstring();
}

namespace
{
// The word of a non-finite number in JavaScript and Mathematica, which
// differ in their word for the indeterminate value; null for a finite one.
const wchar_t* NonFiniteWord(const ZRReal& number, const wchar_t* indeterminate)
{
    switch (number.GetKind())
    {
    case ZRReal::PlusInfinity:
        return L"Infinity";
    case ZRReal::MinusInfinity:
        return L"-Infinity";
    case ZRReal::Indeterminate:
        return indeterminate;
    case ZRReal::Finite:
        break;
    }
    return nullptr;
}
} // namespace

std::wstring PageNumberText(const ZRReal& number)
{
    if (const wchar_t* word = NonFiniteWord(number, L"NaN"))
        return word;
    std::wstring text;
    WideStringPrintf(text, L"%f", number.Value());
    return text;
}

std::wstring NotebookNumberText(const ZRReal& number)
{
    if (const wchar_t* word = NonFiniteWord(number, L"Indeterminate"))
        return word;
    return number.AsString(15);
}

std::wstring PageUpdateCall(bool fullUpdate)
{
    return std::wstring(fullUpdate ? L"doFullUpdate" : L"doMoveUpdate") +
           L"(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, "
           L"commonGlobal.world2Screen, commonGlobal.screen2World);";
}

std::wstring PageLookupLine(const std::wstring& variable, const std::wstring& id)
{
    return variable + L" = document.getElementById(\"" + id + L"\");";
}

void WritePageChangeHandler(const std::wstring& control, bool fullUpdate, CodeWriter& out)
{
    out.AppendLine(control + L".onchange = function() {");
    out.AppendLine(PageUpdateCall(fullUpdate));
    out.AppendLine(L"};");
    out.AppendLine(L" ");
    out.AppendLine(control + L".onchange();");
    out.AppendLine(L" ");
}
