#include "export/applet/objects/AppletGeometryPoint.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/applet/TargetText.h"

namespace
{
// The size with six decimals, as both applets read it.
std::wstring SizeText(const ZRReal& size)
{
    std::wstring text;
    WideStringPrintf(text, L"%f", size.Value());
    return text;
}
} // namespace

AppletGeometryPoint::~AppletGeometryPoint() = default;

void AppletGeometryPoint::WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const
{
    out.AppendLine(prefix + L".Extend(" + XName() + L" , " + YName() + L");");
}

void AppletGeometryPoint::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    if (labelShown)
    {
        out.AppendLine(JavaColourLine(prefix, LabelRed(), LabelGreen(), LabelBlue()));
        out.AppendLine(L"DrawString(" + prefix + L" , " + XName() + L" , " + YName() + L" , " +
                       QuotedText(JavaStringText(labelText)) + L");");
    }
    WriteJavaColour(prefix, out);
    // The size is in pixels, as the drawing shows a point: DrawCircle's
    // radius is in the figure's units, which made a point a disc across the
    // figure.
    out.AppendLine(L"DrawPoint(" + prefix + L" , " + XName() + L" , " + YName() + L" , " + SizeText(size) +
                   L");");
}

std::wstring AppletGeometryPoint::DrawPointLine(const std::wstring& ctx, bool asDraggable) const
{
    return L"drawPoint(TranMat, " + ctx + L", " + XName() + L", " + YName() + L", " + SizeText(2 * size.Value()) +
           L", " + QuotedLineColour() + L", " + (asDraggable ? L"true" : L"false") + L");";
}

void AppletGeometryPoint::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(DrawPointLine(ctx, draggable));
    if (labelShown)
        out.AppendLine(L"drawString(wrld, TranMat, " + ctx + L", " + XName() + L" , " + YName() + L" , " +
                       QuotedText(JavaScriptStringText(labelText)) + L", " + SizeText(2 * size.Value()) + L", " +
                       QuotedText(HtmlColour(LabelRed(), LabelGreen(), LabelBlue())) + L");");
}

void AppletGeometryPoint::WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(DrawPointLine(ctx, false));
}

void AppletGeometryPoint::WriteJavaScriptBounds(CodeWriter& out) const
{
    out.AppendLine(L"wrld.extend(" + XName() + L", " + YName() + L");");
}

void AppletGeometryPoint::WriteMathematicaDraw(CodeWriter& out, bool isLast) const
{
    WriteMathematicaColour(out);
    const std::wstring separator = EntrySeparator(isLast);
    if (labelShown)
        out.AppendLine(L"Text[" + QuotedText(MathematicaStringText(labelText)) + L" , {" + XName() + L"," + YName() +
                       L"},{1,1}]" + separator);
    else
        out.AppendLine(L"Point[{" + XName() + L" , " + YName() + L"}]" + separator);
}

SymScalarAppletGeometryPoint::SymScalarAppletGeometryPoint(const SymScalar& x, const SymScalar& y) : x(x), y(y) {}

SymScalarAppletGeometryPoint::~SymScalarAppletGeometryPoint() = default;

void SymScalarAppletGeometryPoint::AddIntermediateVariables(SymScalarList& list) const
{
    list.AppendCopy(AppletIntermediateVariable(XName(), x));
    list.AppendCopy(AppletIntermediateVariable(YName(), y));
}
