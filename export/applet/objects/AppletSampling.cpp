#include "export/applet/objects/AppletSampling.h"

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryPoint.h"

std::wstring SampleLoopHead(const std::wstring& index, int32_t count)
{
    return L"for (var " + index + L" = 0; " + index + L" < " + DecimalText(count) + L"; ++" + index + L")";
}

void WriteSampleLoop(CodeWriter& out, const std::wstring& stem, const std::wstring& variable,
                     const std::wstring& first, const std::wstring& last, int32_t count, const std::wstring& points,
                     const AppletGeometryPoint& point)
{
    const std::wstring index = stem + L"_i";
    out.AppendLine(L"var " + stem + L"_0" + L" = " + first + L";");
    out.AppendLine(L"var " + stem + L"_1" + L" = " + last + L";");
    out.AppendLine(L"var " + stem + L"_init" + L" = " + variable + L";");
    out.AppendLine(SampleLoopHead(index, count));
    out.AppendLine(L"{");
    out.AppendLine(variable + L" = lerp(0, " + DecimalText(count) + L"-1, " + stem + L"_0" + L", " + stem + L"_1" +
                   L", " + index + L");");
    out.AppendLine(L"recalcGeometry();");
    out.AppendLine(points + L"[" + index + L"] = new Point(" + point.XName() + L", " + point.YName() + L");");
    out.AppendLine(L"}");
    out.AppendLine(variable + L" = " + stem + L"_init" + L";");
    out.AppendLine(L"recalcGeometry();");
}
