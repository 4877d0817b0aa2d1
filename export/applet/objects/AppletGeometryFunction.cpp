#include "export/applet/objects/AppletGeometryFunction.h"

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletSampling.h"

AppletGeometryFunction::AppletGeometryFunction(AppletGeometryPoint* point, double start, double end,
                                               int32_t sampleCount)
    : point(point), sampleCount(sampleCount), start(start), end(end)
{
}

void AppletGeometryFunction::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var " + PointsName() + L" = new Array();");
}

void AppletGeometryFunction::WriteJavaScriptCompute(CodeWriter& out) const
{
    if (!point)
        return;
    std::wstring v;
    ParameterIdentifier(v);
    WriteSampleLoop(out, v, v, start.AsString(15), end.AsString(15), sampleCount, PointsName(), *point);
}

void AppletGeometryFunction::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(L"drawPolyLine(TranMat, " + ctx + L", " + PointsName() + L", " + QuotedLineColour() + L", " +
                   DecimalText(lineWidth) + L");");
}

void AppletGeometryFunction::WriteJavaScriptBounds(CodeWriter& out) const
{
    std::wstring v;
    ParameterIdentifier(v);
    const std::wstring sample = PointsName() + L"[" + v + L"_i" + L"]";
    out.AppendLine(SampleLoopHead(v + L"_i", sampleCount));
    out.AppendLine(L"{");
    out.AppendLine(L"if ((Math.abs(" + sample + L".y" + L") < 5* Math.abs(" + sample + L".x" + L"))");
    out.AppendLine(L"&& (Math.abs(" + sample + L".x" + L") < 5* Math.abs(" + sample + L".y" + L")))");
    out.AppendLine(L"    wrld.extend(" + sample + L".x" + L", " + sample + L".y" + L");");
    out.AppendLine(L"}");
}

void AppletGeometryFunction::UpdateStaticFlag(const SymScalarList&)
{
    isStatic = false;
}

SymScalarAppletGeometryFunction::SymScalarAppletGeometryFunction(AppletGeometryPoint* point,
                                                                 const SymScalar& parameter, double start,
                                                                 double end, int32_t sampleCount)
    : AppletGeometryFunction(point, start, end, sampleCount), parameter(parameter)
{
}

SymScalarAppletGeometryFunction::~SymScalarAppletGeometryFunction() = default;

std::wstring& SymScalarAppletGeometryFunction::ParameterText(std::wstring& text) const
{
    text = parameter.Node()->PrintText(15);
    return text;
}

std::wstring& SymScalarAppletGeometryFunction::ParameterIdentifier(std::wstring& text) const
{
    text = parameter.Node()->PrintMaple(1);
    return text;
}
