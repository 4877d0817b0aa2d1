#include "export/applet/objects/AppletGeometryLines.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/applet/objects/AppletGeometryPoint.h"

void AppletGeometryLineSegment::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    if (!HasEnds())
        return;
    WriteJavaColour(prefix, out);
    out.AppendLine(L"DrawLine(" + prefix + L" , " + start->XName() + L" , " + start->YName() + L" , " + end->XName() +
                   L" , " + end->YName() + L"," + DecimalText(lineWidth) + L" );");
}

void AppletGeometryLineSegment::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    if (!HasEnds())
        return;
    out.AppendLine(L"drawLine(TranMat, " + ctx + L", " + start->XName() + L", " + start->YName() + L", " +
                   end->XName() + L", " + end->YName() + L", " + QuotedLineColour() + L", " +
                   DecimalText(lineWidth) + L", " + DecimalText(arrowPlacement) + L");");
}

void AppletGeometryLineSegment::WriteMathematicaDraw(CodeWriter& out, bool isLast) const
{
    if (!HasEnds())
        return;
    WriteMathematicaColour(out);
    out.AppendLine(L"Line[{{" + start->XName() + L" , " + start->YName() + L"},{" + end->XName() + L" , " +
                   end->YName() + L" }}]" + EntrySeparator(isLast));
}

SymScalarAppletGeometryInfiniteLine::SymScalarAppletGeometryInfiniteLine(const SymScalar& coefficientA,
                                                                         const SymScalar& coefficientB,
                                                                         const SymScalar& coefficientC)
    : coefficientA(coefficientA), coefficientB(coefficientB), coefficientC(coefficientC)
{
}

SymScalarAppletGeometryInfiniteLine::~SymScalarAppletGeometryInfiniteLine() = default;

void SymScalarAppletGeometryInfiniteLine::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    WriteJavaColour(prefix, out);
    out.AppendLine(L"DrawInfiniteLine(" + prefix + L" , " + AName() + L" , " + BName() + L" , " + CName() + L");");
}

void SymScalarAppletGeometryInfiniteLine::AddIntermediateVariables(SymScalarList& list) const
{
    list.AppendCopy(AppletIntermediateVariable(AName(), coefficientA));
    list.AppendCopy(AppletIntermediateVariable(BName(), coefficientB));
    list.AppendCopy(AppletIntermediateVariable(CName(), coefficientC));
}

void SymScalarAppletGeometryInfiniteLine::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(L"drawInfiniteLine(wrld, TranMat, " + ctx + L", " + AName() + L", " + BName() + L", " + CName() +
                   L", " + QuotedLineColour() + L", " + DecimalText(lineWidth) + L");");
}

void SymScalarAppletGeometryInfiniteLine::WriteJavaScriptInfiniteLineBounds(CodeWriter& out) const
{
    out.AppendLine(L"iLineExtend(wrld, " + AName() + L", " + BName() + L", " + CName() + L");");
}

void SymScalarAppletGeometryInfiniteLine::WriteMathematicaDraw(CodeWriter& out, bool isLast) const
{
    WriteMathematicaColour(out);
    out.AppendLine(L"Red" + EntrySeparator(isLast));
}

void AppletGeometryAxis::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    const wchar_t* coefficients = nullptr;
    if (axisType == 0)
        coefficients = L", 0, 1, 0, \"";
    else if (axisType == 1)
        coefficients = L", 1, 0, 0, \"";
    else
        return;
    out.AppendLine(L"drawAxis(wrld, TranMat, InvTranMat, " + ctx + coefficients + HtmlColour(Red(), Green(), Blue()) +
                   L"\", " + DecimalText(lineWidth) + L", " + DecimalText(axisType) + L", " + DecimalText(units) +
                   L", " + DecimalText(showLabels ? 1 : 0) + L", " + QuotedText(HtmlColour(TextRed(), TextGreen(), TextBlue())) +
                   L");");
}

int AppletGeometryAxis::TextRed() const
{
    return textRed;
}

int AppletGeometryAxis::TextGreen() const
{
    return textGreen;
}

int AppletGeometryAxis::TextBlue() const
{
    return textBlue;
}
