#include "export/applet/objects/AppletGeometryPolygon.h"

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryPoint.h"

namespace
{
std::wstring PointText(const AppletGeometryPoint& point)
{
    return L"new Point(" + point.XName() + L", " + point.YName() + L")";
}
} // namespace

AppletGeometryPolygon::~AppletGeometryPolygon() = default;

void AppletGeometryPolygon::AddPoint(AppletGeometryPoint* point)
{
    PolygonElement element;
    element.kind = 0;
    element.point = point;
    elements.push_back(element);
}

void AppletGeometryPolygon::AddArc(AppletGeometryObjectList& objects, const SymGCurveApproximation& approximation,
                                   bool forward)
{
    PolygonElement element;
    element.kind = 1;
    element.arc = SymScalarAppletGeometryArc::Create(approximation, objects, 150);
    element.forward = forward;
    elements.push_back(element);
}

std::vector<const AppletGeometryPoint*> AppletGeometryPolygon::Corners() const
{
    std::vector<const AppletGeometryPoint*> corners;
    for (const PolygonElement& element : elements)
        if (element.kind == 0 && element.point)
            corners.push_back(element.point);
    return corners;
}

void AppletGeometryPolygon::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    const std::vector<const AppletGeometryPoint*> corners = Corners();
    const std::wstring count = DecimalText(static_cast<long>(corners.size()));
    WriteJavaColour(prefix, out);
    out.AppendLine(L"double[] " + XName() + L" = new double[" + count + L"];");
    out.AppendLine(L"double[] " + YName() + L" = new double[" + count + L"];");
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const std::wstring index = DecimalText(static_cast<long>(i));
        out.AppendLine(XName() + L"[" + index + L"] = " + corners[i]->XName() + L";");
        out.AppendLine(YName() + L"[" + index + L"] = " + corners[i]->YName() + L";");
    }
    const std::wstring drawing =
        L"DrawPolygon(" + prefix + L" , " + XName() + L" , " + YName() + L" , " + count;
    // Filled as the drawing fills it: in the fill colour with its
    // transparency, then outlined in the line colour, so that what lies
    // beneath shows through. DrawPolygon fills in the current colour, which
    // was the opaque line colour.
    if (IsFilled())
    {
        out.AppendLine(JavaColourLine(prefix, FillRed(), FillGreen(), FillBlue(), fillTransparency));
        out.AppendLine(drawing + L" , 1 );");
        WriteJavaColour(prefix, out);
    }
    out.AppendLine(drawing + L" , 0 );");
}

void AppletGeometryPolygon::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    if (elements.empty())
        return;
    out.AppendLine(L"submitBeginPath(" + ctx + L");");
    const PolygonElement& first = elements.front();
    const bool startsAtCorner = first.kind == 0 && first.point;
    if (startsAtCorner)
        out.AppendLine(L"submitMoveTo(TranMat, " + ctx + L", " + PointText(*first.point) + L");");
    for (const PolygonElement& element : elements)
    {
        if (element.kind == 0 && element.point)
            out.AppendLine(L"submitLineTo(TranMat, " + ctx + L", " + PointText(*element.point) + L");");
        else if (element.kind == 1 && element.arc)
            element.arc->WriteJavaScriptPath(out, element.forward, ctx);
    }
    if (startsAtCorner)
        out.AppendLine(L"submitLineTo(TranMat, " + ctx + L", " + PointText(*first.point) + L");");
    if (IsFilled())
        out.AppendLine(L"submitFill(" + ctx + L", " +
                       RgbaComponents(FillRed(), FillGreen(), FillBlue(), fillTransparency) + L");");
    out.AppendLine(L"submitStroke(" + ctx + L", " + QuotedLineColour() + L", " + DecimalText(lineWidth) + L");");
}

void AppletGeometryPolygon::WriteMathematicaDraw(CodeWriter& out, bool isLast) const
{
    WriteMathematicaColour(out);
    std::wstring corners;
    for (const AppletGeometryPoint* corner : Corners())
        corners += (corners.empty() ? L"{" : L",{") + corner->XName() + L"," + corner->YName() + L"}";
    out.AppendLine(L"Polygon[{" + corners + L"}]" + EntrySeparator(isLast));
}
