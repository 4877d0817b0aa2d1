#include "export/applet/elements/TextOutputElements.h"

#include "algebra/print/CodeGenerator.h"

namespace
{
// The table row of an output: its label and the span the script fills.
void WriteOutputRow(const std::wstring& labelCell, const std::wstring& htmlId, CodeWriter& out)
{
    out.AppendLine(L"<tr>");
    out.AppendLine(labelCell);
    out.AppendLine(L" <td> <span id=\"" + htmlId + L"\"></span> </td>");
    out.AppendLine(L"</tr>");
}
} // namespace

// Scalar outputs.

TextOutputScalarUIElement::TextOutputScalarUIElement(const SymScalar& result) : OutputScalarUIElement(result) {}

void TextOutputScalarUIElement::WriteJavaDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"RealLabel " + identifier + L";");
}

void TextOutputScalarUIElement::WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                                                      CodeWriter& out) const
{
    out.AppendLine(identifier + L" = new RealLabel( " + canvas + L"." + GetCodeName() + L" );");
    out.AppendLine(JavaLabelLine(panel));
    out.AppendLine(panel + L".add(" + identifier + L");");
}

void TextOutputScalarUIElement::WriteMathematicaControl(CodeWriter& out, bool isLast) const
{
    out.AppendLine(MathematicaRowOpening() + L"Dynamic[" + GetMathematicaName() + L"]}]" + (isLast ? L"" : L","));
}

void TextOutputScalarUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var text" + identifier + L";");
}

void TextOutputScalarUIElement::WriteJavaScriptUpdateOutput(CodeWriter& out) const
{
    out.AppendLine(L"text" + identifier + L".innerHTML = " + GetCodeName() + L".toPrecision(5);");
}

void TextOutputScalarUIElement::WriteJavaScriptBinding(CodeWriter& out) const
{
    out.AppendLine(PageLookupLine(L"text" + identifier, GetHtmlId()));
}

void TextOutputScalarUIElement::WriteHtmlRow(CodeWriter& out) const
{
    WriteOutputRow(HtmlLabelCell(L" <td>"), GetHtmlId(), out);
}

// Vector outputs.

TextOutputVectorUIElement::TextOutputVectorUIElement(const SymVector& result) : OutputVectorUIElement(result) {}

void TextOutputVectorUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var text" + identifier + L";");
}

void TextOutputVectorUIElement::WriteJavaScriptUpdateOutput(CodeWriter& out) const
{
    out.AppendLine(L"text" + identifier + L".innerHTML = \"(\" + " + GetXCodeName() + L".toPrecision(5) + \", \" + " +
                   GetYCodeName() + L".toPrecision(5) + \")\";");
}

void TextOutputVectorUIElement::WriteJavaScriptBinding(CodeWriter& out) const
{
    out.AppendLine(PageLookupLine(L"text" + identifier, GetHtmlId()));
}

void TextOutputVectorUIElement::WriteHtmlRow(CodeWriter& out) const
{
    WriteOutputRow(HtmlLabelCell(L" <td>"), GetHtmlId(), out);
}
