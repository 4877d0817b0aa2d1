#include "export/applet/elements/DragHandleInputUIElement.h"

#include "algebra/base/WideString.h"
#include "algebra/nodes/RValue.h"
#include "algebra/print/CodeGenerator.h"

DragHandleInputUIElement::DragHandleInputUIElement(const SymVector& position, const ZRReal& size,
                                                   const gobject* point)
    : InputVectorUIElement(position), point(point), size(size)
{
    kind = UIElementKind::DragHandle;
}

void DragHandleInputUIElement::WriteJavaDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"DraggableHandle " + identifier + L";");
}

void DragHandleInputUIElement::WriteJavaConstruction(const std::wstring& canvas, const std::wstring&,
                                                     CodeWriter& out) const
{
    out.AppendLine(identifier + L" = new DraggableHandle( " + canvas + L"," + canvas + L"." + GetXCodeName() + L"," +
                   canvas + L"." + GetYCodeName() + L" );");
    out.AppendLine(L"UIhandles.AddHandle(" + identifier + L");");
}

void DragHandleInputUIElement::WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(canvas + L"." + GetXCodeName() + L" = " + identifier + L".GetXValue();");
    out.AppendLine(canvas + L"." + GetYCodeName() + L" = " + identifier + L".GetYValue();");
}

void DragHandleInputUIElement::WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(identifier + L".SetValue(" + canvas + L"." + GetXCodeName() + L", " + canvas + L"." +
                   GetYCodeName() + L");");
}

bool DragHandleInputUIElement::WriteMathematicaVariable(CodeWriter& out, bool separatorNeeded) const
{
    if (separatorNeeded)
        out.text += L",";
    out.AppendLine(GetMathematicaVariableName() + L"={" + NotebookNumberText(vector.X().Value()) + L"," +
                   NotebookNumberText(vector.Y().Value()) + L"}");
    return true;
}

void DragHandleInputUIElement::WriteMathematicaBinding(CodeWriter& out) const
{
    const std::wstring variable = GetMathematicaVariableName();
    out.AppendLine(GetXMathematicaName() + L"=Dynamic@First[" + variable + L"];");
    out.AppendLine(GetYMathematicaName() + L"=Dynamic@First[Rest[" + variable + L"]];");
}

void DragHandleInputUIElement::WriteMathematicaGraphics(CodeWriter& out) const
{
    out.AppendLine(L",Locator[Dynamic[" + GetMathematicaVariableName() + L"]]");
}

void DragHandleInputUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"new Circle(" + GetXCodeName() + L", " + GetYCodeName() + L", " + GetDiameterText() + L")");
}

int DragHandleInputUIElement::GetPanelRowCount() const
{
    return 0;
}

void DragHandleInputUIElement::WriteJavaScriptReadHandle(CodeWriter& out, int& index) const
{
    std::wstring entry;
    WideStringPrintf(entry, L"dragHandlesList[%ld]", static_cast<long>(index));
    out.AppendLine(GetXCodeName() + L" = " + entry + L".x; " + GetYCodeName() + L" = " + entry + L".y; ");
    ++index;
}

void DragHandleInputUIElement::WriteJavaScriptShowHandle(CodeWriter& out, int& index) const
{
    std::wstring entry;
    WideStringPrintf(entry, L"dragHandlesList[%ld]", static_cast<long>(index));
    out.AppendLine(entry + L".x = " + GetXCodeName() + L"; " + entry + L".y = " + GetYCodeName() + L"; ");
    ++index;
}

std::wstring DragHandleInputUIElement::GetXMathematicaName() const
{
    return NotebookCodeText(vector.X());
}

std::wstring DragHandleInputUIElement::GetYMathematicaName() const
{
    return NotebookCodeText(vector.Y());
}

std::wstring DragHandleInputUIElement::GetMathematicaVariableName() const
{
    // Mathematica reads "_" in a name as a pattern, so "$" joins the two.
    return L"UIvec" + GetXMathematicaName() + L"$" + GetYMathematicaName();
}

std::wstring DragHandleInputUIElement::GetDiameterText() const
{
    std::wstring text;
    WideStringPrintf(text, L"%f", size.Value() * 2);
    return text;
}
